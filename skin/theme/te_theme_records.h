// Records shared by every element kind: the glyph record (a picture and where it sits in its
// rectangle), the background record (what DrawControlBackground paints under a control) and the
// kind-independent vocabulary of theme operations.
#pragma once

#include "framework/classes/enum_info.h"
#include "platform/core/types.h"
#include "skin/graphics/te_rect.h"

namespace fw {
class TControl;
class TGraphic;
class TImageList;
}  // namespace fw

namespace te {

class TteBitmap;

// A size answered by a theme (x wide, y high).
using TteSize = plat::POINT;

Q88_ENUM(TteGlyphAlign, kgfaTopLeft, kgfaTopRight, kgfaBottomLeft, kgfaBottomRight, kgfaCenter)

struct TteGlyphInfo {
  RECT Rect{};
  const TteBitmap* Glyph = nullptr;  // not owned
  TteGlyphAlign Align = kgfaTopLeft;
};

struct TteBackground {
  RECT Rect{};
  fw::TControl* Control = nullptr;  // may be null
  RECT ClipRect{};
};

TteGlyphInfo GlyphInfo();
TteGlyphInfo GlyphInfo(const RECT& rect, const TteBitmap* glyph, TteGlyphAlign align);
// The picture forms convert into one process-wide scratch bitmap that the next conversion
// replaces, so the record is only good until then. An image-list picture is drawn on the key
// colour and marked Transparent when the list is masked.
TteGlyphInfo GlyphInfo(const RECT& rect, const fw::TGraphic* graphic, TteGlyphAlign align);
TteGlyphInfo GlyphInfo(const RECT& rect, const fw::TImageList* images, int index, TteGlyphAlign align);

// The process-wide scratch bitmap behind the picture forms of the glyph builders: `graphic`
// (nothing for null or empty) or the list's image `index` (drawn greyed when `enabled` is false)
// rendered into it. Answers null when there is nothing to show.
const TteBitmap* GlyphFromGraphic(const fw::TGraphic* graphic);
const TteBitmap* GlyphFromImageList(const fw::TImageList* images, int index, bool enabled = true);

TteBackground BackgroundInfo(const RECT& rect);
// The control's client rectangle as both rectangles; an empty rectangle for a null control.
TteBackground BackgroundInfo(fw::TControl* control);
TteBackground BackgroundInfo(const RECT& rect, fw::TControl* control, const RECT& clip_rect);

}  // namespace te

// Glyph and background records, and the process-wide scratch bitmap that pictures are converted
// into for the glyph records.
#include "framework/controls/control.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphic.h"
#include "framework/graphics/image_list.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/theme/te_theme_kinds.h"

namespace te {

namespace {

// One bitmap shared by the whole process. Every conversion below overwrites it, so a glyph pointer
// made from a graphic or an image list is valid only until the next conversion, and two records
// built that way one after the other point at the same pixels.
TteBitmap& GlyphScratch() {
  static TteBitmap scratch;
  return scratch;
}

}  // namespace

const TteBitmap* GlyphFromGraphic(const fw::TGraphic* graphic) {
  if (graphic == nullptr || graphic->Empty()) return nullptr;
  TteBitmap& scratch = GlyphScratch();
  // Both flags are cleared before Assign, so a Transparent setting left by an earlier image-list
  // conversion does not carry over into this one.
  scratch.Transparent = false;
  scratch.AlphaBlend = false;
  scratch.Assign(graphic);
  // A graphic that converts to an empty bitmap yields null, the same as a missing graphic.
  return scratch.Empty() ? nullptr : &scratch;
}

const TteBitmap* GlyphFromImageList(const fw::TImageList* images, int index, bool enabled) {
  // An index equal to Count is rejected, so with 5 images the last index accepted is 4. A list
  // with no width or height also yields null, and the scratch bitmap is not touched.
  if (images == nullptr || index < 0 || index >= images->Count() || images->Width() <= 0 || images->Height() <= 0) {
    return nullptr;
  }
  TteBitmap& scratch = GlyphScratch();
  scratch.SetSize(images->Width(), images->Height());
  // Pixels the image leaves uncovered stay the key colour, so a masked image keeps its holes.
  scratch.Clear(teTransparentVar);
  images->Draw(*scratch.GetCanvas(), 0, 0, index, enabled);
  scratch.AlphaBlend = false;
  // Transparency follows the list's Masked flag, which pairs with the key-colour clear above.
  scratch.Transparent = images->Masked();
  return &scratch;
}

// All fields are value-initialised: an empty rectangle and no glyph.
TteGlyphInfo GlyphInfo() { return TteGlyphInfo{}; }

TteGlyphInfo GlyphInfo(const RECT& rect, const TteBitmap* glyph, TteGlyphAlign align) {
  return TteGlyphInfo{rect, glyph, align};
}

TteGlyphInfo GlyphInfo(const RECT& rect, const fw::TGraphic* graphic, TteGlyphAlign align) {
  return TteGlyphInfo{rect, GlyphFromGraphic(graphic), align};
}

TteGlyphInfo GlyphInfo(const RECT& rect, const fw::TImageList* images, int index, TteGlyphAlign align) {
  return TteGlyphInfo{rect, GlyphFromImageList(images, index), align};
}

TteMenuGlyphInfo MenuGlyphInfo() { return TteMenuGlyphInfo{RECT{}, nullptr, kgfaCenter, kmgNone}; }
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, const TteBitmap* glyph, TteGlyphAlign align,
                               TteMenuGlyph menu_glyph) {
  return TteMenuGlyphInfo{rect, glyph, align, menu_glyph};
}
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, TteMenuGlyph menu_glyph) {
  return TteMenuGlyphInfo{rect, nullptr, kgfaCenter, menu_glyph};
}
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, const fw::TGraphic* graphic, TteGlyphAlign align) {
  // Records built from a graphic or an image list always get the kmgGlyph kind; the bitmap
  // overload takes the kind from the caller.
  return TteMenuGlyphInfo{rect, GlyphFromGraphic(graphic), align, kmgGlyph};
}
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, const fw::TImageList* images, int index, TteGlyphAlign align,
                               bool enabled) {
  return TteMenuGlyphInfo{rect, GlyphFromImageList(images, index, enabled), align, kmgGlyph};
}

TteToolGlyphInfo ToolGlyphInfo() { return TteToolGlyphInfo{RECT{}, nullptr, kgfaCenter, ktgNone}; }
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, const TteBitmap* glyph, TteGlyphAlign align,
                               TteToolGlyph tool_glyph) {
  return TteToolGlyphInfo{rect, glyph, align, tool_glyph};
}
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, TteToolGlyph tool_glyph) {
  return TteToolGlyphInfo{rect, nullptr, kgfaCenter, tool_glyph};
}
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, const fw::TGraphic* graphic, TteGlyphAlign align) {
  // As with menu records, records built from a graphic or an image list always get ktigGlyph.
  return TteToolGlyphInfo{rect, GlyphFromGraphic(graphic), align, ktigGlyph};
}
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, const fw::TImageList* images, int index, TteGlyphAlign align,
                               bool enabled) {
  return TteToolGlyphInfo{rect, GlyphFromImageList(images, index, enabled), align, ktigGlyph};
}

TteListGlyphInfo ListGlyphInfo(const RECT& rect, const TteBitmap* glyph, TteGlyphAlign align,
                               TteListGlyph list_glyph) {
  // List records take the alignment before the glyph, the reverse of the menu and tool records.
  return TteListGlyphInfo{rect, align, glyph, list_glyph};
}
TteListGlyphInfo ListGlyphInfo(const RECT& rect, TteListGlyph list_glyph) {
  return TteListGlyphInfo{rect, kgfaCenter, nullptr, list_glyph};
}
TteListGlyphInfo ListGlyphInfo(const RECT& rect, const fw::TGraphic* graphic, TteGlyphAlign align) {
  return TteListGlyphInfo{rect, align, GlyphFromGraphic(graphic), klgCustom};
}
// The alignment argument is not read: list records built from an image list are always centred.
TteListGlyphInfo ListGlyphInfo(const RECT& rect, const fw::TImageList* images, int index, TteGlyphAlign) {
  return TteListGlyphInfo{rect, kgfaCenter, GlyphFromImageList(images, index), klgCustom};
}

// With no control, the rectangle doubles as the clip rectangle.
TteBackground BackgroundInfo(const RECT& rect) { return TteBackground{rect, nullptr, rect}; }

TteBackground BackgroundInfo(fw::TControl* control) {
  // A null control gives an empty rectangle for both the area and the clip.
  const RECT client = control != nullptr ? control->ClientRect() : RECT{};
  return TteBackground{client, control, client};
}

TteBackground BackgroundInfo(const RECT& rect, fw::TControl* control, const RECT& clip_rect) {
  return TteBackground{rect, control, clip_rect};
}

}  // namespace te

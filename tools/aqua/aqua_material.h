// The generator's materials: gradients, glossy gel faces, round gels and the small glyphs that sit
// on them. Light comes from the top: raised faces are lighter at the top, pressed ones the reverse.
#pragma once

#include <initializer_list>
#include <vector>

#include "tools/aqua/aqua_canvas.h"
#include "tools/aqua/aqua_shapes.h"

namespace aqua {

struct TStop {
  double at;  // 0 at the start of the gradient, 1 at its end
  TRgba colour;
};

// A linear gradient along y (or x) between two pixel coordinates; outside it the end colours hold.
class TGradient {
 public:
  TGradient(double from, double to, std::initializer_list<TStop> stops, bool horizontal = false);
  TRgba operator()(int x, int y) const;

 private:
  double from_, to_;
  std::vector<TStop> stops_;
  bool horizontal_;
};

// The colours of one raised or pressed face.
struct TFace {
  TRgba top, bottom;  // the body's gradient
  TRgba border;       // the 1-pixel outline
  double gloss;       // strength of the white sheen on the upper half (0 none)
};

// A rounded face: gradient body, sheen on the upper half, a soft light line inside the top edge and
// a crisp outline.
void PaintFace(TAquaCanvas& canvas, const TRoundRect& shape, const TFace& face);

// A round gel: gradient body, a bright cap of light in the upper half, a thin rim.
void PaintGel(TAquaCanvas& canvas, double cx, double cy, double r, const TFace& face);

// Glyphs, drawn in `colour` inside the square cell centred on (cx, cy) of size `s` (its side).
enum class TGlyph { kClose, kMinimize, kMaximize, kRestore, kRollUp, kRollDown, kTray, kHelp };
void PaintGlyph(TAquaCanvas& canvas, TGlyph glyph, double cx, double cy, double s, const TRgba& colour);

// A filled triangle pointing up, down, left or right, centred on (cx, cy), `size` wide at its base.
enum class TDirection { kUp, kDown, kLeft, kRight };
void PaintArrow(TAquaCanvas& canvas, TDirection direction, double cx, double cy, double size, const TRgba& colour);

// A tick mark in the square whose top-left is (x, y) and side `s`.
void PaintCheck(TAquaCanvas& canvas, double x, double y, double s, const TRgba& colour);

// The states every control picture comes in, in the order the pictures are stacked.
enum class TLook { kNormal, kFocused, kPressed, kHot, kDisabled };
inline constexpr TLook kLooks[] = {TLook::kNormal, TLook::kFocused, TLook::kPressed, TLook::kHot, TLook::kDisabled};

// The light face of a raised control in a state: hot is always the blue tint, pressed darker and
// inverted, disabled flat. (Focus is drawn as a ring on the normal face by the caller.)
TFace ControlFace(TLook look);
// The blue accent face (slider thumbs, progress) in a state.
TFace AccentFace(TLook look);

}  // namespace aqua

// The pieces the base theme draws its plain look from: the classic two-pixel 3-D edges in the
// system colours, filled and framed boxes, and glyph placement. Used only by the base theme's
// element operations.
#pragma once

#include "framework/classes/colors.h"
#include "skin/graphics/te_rect.h"
#include "skin/theme/te_theme_records.h"

namespace fw {
class TCanvas;
}

namespace te::paint {

using fw::TColor;

inline RECT Inset(const RECT& r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}; }

// A solid fill; nothing for an empty (or inverted) rectangle.
void Fill(fw::TCanvas& canvas, const RECT& r, TColor color);
// Two-pixel classic edges: raised (light top-left, dark bottom-right) or sunken.
void RaisedEdge(fw::TCanvas& canvas, const RECT& r);
void SunkenEdge(fw::TCanvas& canvas, const RECT& r);
// One-pixel edges in `face` lightened and darkened by `delta`.
void ShadedEdge(fw::TCanvas& canvas, const RECT& r, TColor face, int delta, bool sunken);
// The face of a classic control: filled in `face`, with a raised or sunken two-pixel edge.
void Face(fw::TCanvas& canvas, const RECT& r, TColor face, bool sunken);
// Filled with `fill` inside a one-pixel frame in `frame`.
void FramedBox(fw::TCanvas& canvas, const RECT& r, TColor fill, TColor frame);
// A sunken well (edit fields, lists): filled with `fill` inside a sunken edge.
void Well(fw::TCanvas& canvas, const RECT& r, TColor fill);

// Where a glyph of `width` x `height` sits in `r` for an alignment.
POINT GlyphOrigin(const RECT& r, int width, int height, TteGlyphAlign align);
// The glyph unscaled, placed by `align` in `r`; nothing for a null or empty glyph or an empty `r`.
void DrawGlyph(fw::TCanvas& canvas, const TteBitmap* glyph, const RECT& r, TteGlyphAlign align);
// A plus or minus sign, 7 pixels wide, centred in `r`.
void Sign(fw::TCanvas& canvas, const RECT& r, bool plus, TColor color);
// An arrow of the platform's scroll glyphs (DFCS_SCROLLUP ... DFCS_SCROLLCOMBOBOX) centred in `r`.
void Arrow(fw::TCanvas& canvas, const RECT& r, unsigned direction, bool enabled);
// A placeholder face for a part the base theme has no picture for: a raised classic face, or a
// sunken one while pressed.
void ButtonFace(fw::TCanvas& canvas, const RECT& r, bool pressed);
// The roll mark (a small triangle, pointing up to roll up and down to unroll) and the tray mark
// (a 3 x 3 square near the bottom), centred in `r`.
void RollMark(fw::TCanvas& canvas, const RECT& r, bool up, TColor color);
void TrayMark(fw::TCanvas& canvas, const RECT& r, TColor color);
// A platform frame-control glyph (type, state) centred in `r` in a box of `size` pixels.
void FrameGlyph(fw::TCanvas& canvas, const RECT& r, unsigned type, unsigned state, int size, TColor color);

}  // namespace te::paint

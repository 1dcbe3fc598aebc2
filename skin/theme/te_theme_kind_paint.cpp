/*
 * Drawing helpers the base theme builds its classic look from, in the system colours or a colour
 * the caller passes. The drawing helpers return without painting for an empty or inverted
 * rectangle (Arrow does so through FrameGlyph), so callers may pass degenerate layouts. Faces are
 * a fill followed by an edge, so the edge lands on top of the fill. DrawGlyph and FrameGlyph, and
 * Arrow through FrameGlyph, place their glyphs with GlyphOrigin.
 */
#include "skin/theme/te_theme_kind_paint.h"

#include <algorithm>

#include "framework/graphics/canvas.h"
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_utils_canvas.h"

namespace te::paint {

void Fill(fw::TCanvas& canvas, const RECT& r, TColor color) {
  if (!IsRectEmpty(r)) FillRect(canvas, r, color);
}

void RaisedEdge(fw::TCanvas& canvas, const RECT& r) {
  if (IsRectEmpty(r)) return;
  // The outer ring goes on `r` and the inner ring on `r` inset by 1, so together they take two
  // pixels from each side.
  DrawEdge(canvas, r, fw::clBtnHighlight, fw::cl3DDkShadow);
  DrawEdge(canvas, Inset(r, 1, 1), fw::cl3DLight, fw::clBtnShadow);
}

void SunkenEdge(fw::TCanvas& canvas, const RECT& r) {
  if (IsRectEmpty(r)) return;
  DrawEdge(canvas, r, fw::clBtnShadow, fw::clBtnHighlight);
  DrawEdge(canvas, Inset(r, 1, 1), fw::cl3DDkShadow, fw::cl3DLight);
}

void ShadedEdge(fw::TCanvas& canvas, const RECT& r, TColor face, int delta, bool sunken) {
  if (IsRectEmpty(r)) return;
  // A larger `delta` widens the contrast between the two colours; `sunken` only swaps which one
  // goes top-left.
  const TColor light = StdChangeColor(face, delta);
  const TColor dark = StdChangeColor(face, -delta);
  DrawEdge(canvas, r, sunken ? dark : light, sunken ? light : dark);
}

void Face(fw::TCanvas& canvas, const RECT& r, TColor face, bool sunken) {
  if (IsRectEmpty(r)) return;
  FillRect(canvas, r, face);
  if (sunken) {
    SunkenEdge(canvas, r);
  } else {
    RaisedEdge(canvas, r);
  }
}

void FramedBox(fw::TCanvas& canvas, const RECT& r, TColor fill, TColor frame) {
  if (IsRectEmpty(r)) return;
  FillRect(canvas, r, fill);
  DrawRect(canvas, r, frame);
}

void Well(fw::TCanvas& canvas, const RECT& r, TColor fill) {
  if (IsRectEmpty(r)) return;
  FillRect(canvas, r, fill);
  SunkenEdge(canvas, r);
}

POINT GlyphOrigin(const RECT& r, int width, int height, TteGlyphAlign align) {
  switch (align) {
    case kgfaTopLeft: return POINT{r.left, r.top};
    case kgfaTopRight: return POINT{r.right - width, r.top};
    case kgfaBottomLeft: return POINT{r.left, r.bottom - height};
    case kgfaBottomRight: return POINT{r.right - width, r.bottom - height};
    case kgfaCenter: break;
  }
  // Centre, also for any alignment not listed: a 16 x 16 glyph in {0,0,20,16} lands at (2,0). A
  // glyph larger than `r` gets a negative offset and overhangs it.
  return POINT{r.left + (RectWidth(r) - width) / 2, r.top + (RectHeight(r) - height) / 2};
}

void DrawGlyph(fw::TCanvas& canvas, const TteBitmap* glyph, const RECT& r, TteGlyphAlign align) {
  if (glyph == nullptr || glyph->Empty() || IsRectEmpty(r)) return;
  const POINT at = GlyphOrigin(r, glyph->Width(), glyph->Height(), align);
  glyph->Draw(canvas, at.x, at.y);
}

void FrameGlyph(fw::TCanvas& canvas, const RECT& r, unsigned type, unsigned state, int size, TColor color) {
  if (IsRectEmpty(r)) return;
  // The mark box is the smallest of `size` and both sides: size 16 in a 12 x 20 rectangle gives a
  // 12-pixel box at (0,4) from the corner.
  const int side = std::min({size, RectWidth(r), RectHeight(r)});
  const POINT at = GlyphOrigin(r, side, side, kgfaCenter);
  DrawFrameControlGlyph(canvas, RECT{at.x, at.y, at.x + side, at.y + side}, type, state, color);
}

void Sign(fw::TCanvas& canvas, const RECT& r, bool plus, TColor color) {
  if (IsRectEmpty(r)) return;
  const int cx = r.left + RectWidth(r) / 2;
  const int cy = r.top + RectHeight(r) / 2;
  // The horizontal bar runs from cx-3 to cx+4, and for plus a vertical bar of the same length
  // crosses it. For r {0,0,11,11}, cx = 5 and the bar spans x 2..9.
  FillRect(canvas, RECT{cx - 3, cy, cx + 4, cy + 1}, color);
  if (plus) FillRect(canvas, RECT{cx, cy - 3, cx + 1, cy + 4}, color);
}

void Arrow(fw::TCanvas& canvas, const RECT& r, unsigned direction, bool enabled) {
  // A square box as large as the shorter side. The disabled state adds DFCS_INACTIVE and greys the
  // colour.
  const int size = std::min(RectWidth(r), RectHeight(r));
  FrameGlyph(canvas, r, plat::DFC_SCROLL, direction | (enabled ? 0u : plat::DFCS_INACTIVE), size,
             enabled ? fw::clBtnText : fw::clGrayText);
}

void RollMark(fw::TCanvas& canvas, const RECT& r, bool up, TColor color) {
  if (IsRectEmpty(r)) return;
  const POINT c{r.left + RectWidth(r) / 2, r.top + RectHeight(r) / 2};
  const int base = up ? c.y + 2 : c.y - 2;
  const POINT tri[3] = {POINT{c.x - 4, base}, POINT{c.x + 4, base}, POINT{c.x, up ? c.y - 2 : c.y + 2}};
  FillPolygon(canvas, tri, 2, color);
}

void TrayMark(fw::TCanvas& canvas, const RECT& r, TColor color) {
  if (IsRectEmpty(r)) return;
  const int x = r.left + (RectWidth(r) - 3) / 2;
  // The square starts 5 pixels above the bottom edge, leaving 2 pixels below it, and is clamped so
  // it never starts above `r`.
  const int y = std::max(r.top, r.bottom - 5);
  FillRect(canvas, RECT{x, y, x + 3, y + 3}, color);
}

void ButtonFace(fw::TCanvas& canvas, const RECT& r, bool pressed) {
  if (IsRectEmpty(r)) return;
  FillRect(canvas, r, fw::clBtnFace);
  if (pressed) {
    DrawRect(canvas, r, fw::clBtnShadow);
  } else {
    RaisedEdge(canvas, r);
  }
}

}  // namespace te::paint

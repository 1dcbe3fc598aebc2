#include "skin/theme/te_theme_kind_paint.h"

#include <algorithm>

#include "framework/graphics/canvas.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_utils_canvas.h"

namespace te::paint {

void RaisedEdge(fw::TCanvas& canvas, const RECT& r) {
  if (IsRectEmpty(r)) return;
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
  return POINT{r.left + (RectWidth(r) - width) / 2, r.top + (RectHeight(r) - height) / 2};
}

void DrawGlyph(fw::TCanvas& canvas, const TteBitmap* glyph, const RECT& r, TteGlyphAlign align) {
  if (glyph == nullptr || glyph->Empty()) return;
  const POINT at = GlyphOrigin(r, glyph->Width(), glyph->Height(), align);
  glyph->Draw(canvas, at.x, at.y);
}

void FrameGlyph(fw::TCanvas& canvas, const RECT& r, unsigned type, unsigned state, int size, TColor color) {
  if (IsRectEmpty(r)) return;
  const int side = std::min({size, RectWidth(r), RectHeight(r)});
  const POINT at = GlyphOrigin(r, side, side, kgfaCenter);
  DrawFrameControlGlyph(canvas, RECT{at.x, at.y, at.x + side, at.y + side}, type, state, color);
}

}  // namespace te::paint

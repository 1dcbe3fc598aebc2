/*
 * Computes the button's geometry from plain values. ButtonLayoutRect sizes and places the box that
 * holds glyph and caption. ButtonCaptionRect and ButtonGlyphRect split that box on the glyph's
 * side. PlaceCaptionText positions the measured text inside the caption part. The functions keep
 * no state, so callers pass the same TTeButtonGeometry to the layout call and to the split calls.
 */
#include "skin/controls/te_button_layout.h"

#include <algorithm>

#include "skin/graphics/te_rect.h"

namespace te {

namespace {

constexpr int kEdgeGap = 4;        // left and right aligned boxes keep this far from the edge
constexpr int kWrapMargin = 10;    // a wrapping caption leaves 5 pixels each side

bool Vertical(TButtonLayout layout) { return layout == blGlyphTop || layout == blGlyphBottom; }

}  // namespace

RECT ButtonLayoutRect(const TTeButtonGeometry& g, int text_width, int text_height) {
  const int gw = g.HasGlyph ? g.GlyphWidth : 0;
  const int gh = g.HasGlyph ? g.GlyphHeight : 0;
  int w = text_width;
  int h = text_height;
  if (g.WordWrap) {
    // With WordWrap the measured size is ignored. For example, a 100x30 button with spacing 4 and
    // a 16x16 glyph gives 100-4-16-10 = 70 by 30-4-16-10 = 0. For a left glyph this then becomes a
    // 90x16 box.
    w = g.Width - g.Spacing - gw - kWrapMargin;
    h = g.Height - g.Spacing - gh - kWrapMargin;
  }
  if (g.HasGlyph) {
    if (Vertical(g.Layout)) {
      h += gh + g.Spacing;
    } else {
      w += gw + g.Spacing;
    }
    // The box is never smaller than the glyph, which matters for an empty caption, for example.
    w = std::max(w, gw);
    h = std::max(h, gh);
  }
  RECT box{0, 0, w, h};
  switch (g.Alignment) {
    case fw::taLeftJustify:
      // Vertical centring rounds toward the top: a height of 30 and a box of 15 give a top of 7.
      box = RECT{kEdgeGap, (g.Height - h) / 2, kEdgeGap + w, (g.Height - h) / 2 + h};
      break;
    case fw::taRightJustify:
      box = RECT{g.Width - w - kEdgeGap, (g.Height - h) / 2, g.Width - kEdgeGap, (g.Height - h) / 2 + h};
      break;
    case fw::taCenter:
      box = CentreBox(RECT{0, 0, g.Width, g.Height}, w, h);
      break;
  }
  // The one-pixel shift makes the content look pushed in.
  if (g.Pressed) box = OffsetRectBy(box, 1, 1);
  return box;
}

RECT ButtonCaptionRect(const TTeButtonGeometry& g, const RECT& layout) {
  RECT r = layout;
  if (!g.HasGlyph) return r;
  switch (g.Layout) {
    case blGlyphLeft: r.left = layout.left + g.GlyphWidth + g.Spacing; break;
    case blGlyphRight: r.right = layout.right - g.GlyphWidth - g.Spacing; break;
    case blGlyphTop: r.top = layout.top + g.GlyphHeight + g.Spacing; break;
    case blGlyphBottom: r.bottom = layout.bottom - g.GlyphHeight - g.Spacing; break;
  }
  return r;
}

RECT ButtonGlyphRect(const TTeButtonGeometry& g, const RECT& layout) {
  RECT r = layout;
  if (!g.HasGlyph) return r;
  switch (g.Layout) {
    case blGlyphLeft: r.right = layout.left + g.GlyphWidth + g.Spacing; break;
    case blGlyphRight: r.left = layout.right - g.GlyphWidth - g.Spacing; break;
    case blGlyphTop: r.bottom = layout.top + g.GlyphHeight + g.Spacing; break;
    case blGlyphBottom: r.top = layout.bottom - g.GlyphHeight - g.Spacing; break;
  }
  return r;
}

RECT CentreBox(const RECT& area, int width, int height) {
  RECT box{0, 0, width, height};
  return RectCenter(box, area);
}

RECT PlaceCaptionText(const RECT& caption, int text_width, int text_height, fw::TAlignment alignment) {
  const int top = caption.top + (RectHeight(caption) - text_height) / 2;
  int left = caption.left + (RectWidth(caption) - text_width) / 2;
  if (alignment == fw::taLeftJustify) left = caption.left;
  if (alignment == fw::taRightJustify) left = caption.left + RectWidth(caption) - text_width;
  return RECT{left, top, left + text_width, top + text_height};
}

}  // namespace te

/*
 * Turns UTF-16 text into a row of placed glyphs and paints that row into a DC's surface.
 * LayoutLine builds the row one glyph per code point, taking faces and advances from the font's
 * lookup, and its total width feeds both measurement and the alignment done by callers; DrawLine
 * then blends each glyph's coverage into the surface pixels inside a clip region and adds
 * underline or strike-out bars, which UnderlineGlyphs can also draw over a glyph range. All
 * coordinates here are surface coordinates, and every write is reported to the surface's dirty
 * list.
 */
#include "platform/gdi/text_render.h"

#include <algorithm>

#include "platform/gdi/raster.h"

namespace plat {

namespace {

char32_t NextCodePoint(std::u16string_view text, std::size_t i, std::size_t* length) {
  char16_t u = text[i];
  // Only a high surrogate followed by a low one forms a pair; a lone surrogate of either half is
  // returned as it stands with length 1. The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
  // 0x1F600.
  if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
    *length = 2;
    return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
  }
  *length = 1;
  return u;
}

// Each colour channel becomes (s * a + d * (255 - a) + 127) / 255, rounded down. Red and blue
// share one 32-bit word (16 bits each), green has its own; every lane stays below 65,536 through
// the sums, and (v + (v >> 8) + 1) >> 8 equals v / 255 for every v below 65,535.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned a) {
  if (a == 255) return src;
  const std::uint32_t inv = 255 - a;
  std::uint32_t rb = (src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * inv + 0x007F007Fu;
  std::uint32_t g = ((src >> 8) & 0xFFu) * a + ((dst >> 8) & 0xFFu) * inv + 0x7Fu;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00010001u) >> 8) & 0x00FF00FFu;
  g = ((g + (g >> 8) + 1) >> 8) & 0xFFu;
  return rb | (g << 8);
}

// Fills the part of r inside clip with one colour, box by box, and marks the bounds of that part
// dirty only when something was written.
void FillSolid(DeviceContext& dc, const RECT& r, COLORREF color, const Region& clip) {
  Region area(r);
  area.Intersect(clip);
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(area.get(), &n);
  std::uint32_t px = ColorToPixel(color);
  for (int i = 0; i < n; ++i) {
    for (int y = boxes[i].y1; y < boxes[i].y2; ++y) std::fill(dc.surface->Row(y) + boxes[i].x1, dc.surface->Row(y) + boxes[i].x2, px);
  }
  if (n > 0) dc.surface->MarkDirty(area.Bounds());
}

}  // namespace

TextLine LayoutLine(FontInstance& font, std::u16string_view text) {
  TextLine line;
  line.glyphs.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = 1;
    char32_t c = NextCodePoint(text, i, &len);
    PlacedGlyph g;
    g.source = i;
    g.length = len;
    // Control characters and 0x7F keep a null face and zero advance, so they take a glyph slot for
    // source mapping but no room and no pixels.
    if (c >= 0x20 && c != 0x7F) {
      auto [face, index] = font.Lookup(c);
      g.face = face;
      g.index = index;
      g.advance = face->GetGlyph(index).advance;
    }
    line.width += g.advance;
    line.glyphs.push_back(g);
    i += len;
  }
  return line;
}

int LineWidth(FontInstance& font, std::u16string_view text) { return LayoutLine(font, text).width; }

void DrawLine(DeviceContext& dc, FontInstance& font, const TextLine& line, int x, int baseline, COLORREF color,
              const Region& clip) {
  std::uint32_t px = ColorToPixel(color);
  RECT bounds{x, baseline - font.ascent, x + line.width, baseline + font.descent};
  // The drawing area reaches one pixel size past the cell on every side, so glyph parts that
  // overhang their advance or the ascent and descent are not cut off.
  Region area(RECT{x - font.pixel_size, bounds.top - font.pixel_size, bounds.right + font.pixel_size,
                   bounds.bottom + font.pixel_size});
  area.Intersect(clip);
  if (area.Empty()) return;
  // The bounds of the clipped area give a quick test that skips glyphs wholly outside it before
  // the per-box work.
  RECT limit = area.Bounds();
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(area.get(), &n);
  int pen = x;
  for (const PlacedGlyph& pg : line.glyphs) {
    if (pg.face) {
      const Glyph& g = pg.face->GetGlyph(pg.index);
      int gx = pen + g.left, gy = baseline - g.top;
      if (g.width > 0 && gx < limit.right && gx + g.width > limit.left && gy < limit.bottom && gy + g.height > limit.top) {
        for (int b = 0; b < n; ++b) {
          // Each glyph is drawn once per clip box it overlaps, restricted to that box, so pixels
          // outside the clip region are never touched.
          int x0 = std::max(gx, boxes[b].x1), x1 = std::min(gx + g.width, boxes[b].x2);
          int y0 = std::max(gy, boxes[b].y1), y1 = std::min(gy + g.height, boxes[b].y2);
          for (int y = y0; y < y1; ++y) {
            std::uint32_t* row = dc.surface->Row(y);
            const std::uint8_t* cov = &g.coverage[static_cast<std::size_t>(y - gy) * static_cast<std::size_t>(g.width)];
            for (int xx = x0; xx < x1; ++xx) {
              unsigned a = cov[xx - gx];
              // Only covered pixels change, and the result's alpha byte is cleared.
              if (a) row[xx] = Blend(row[xx], px, a) & 0x00FFFFFF;
            }
          }
        }
      }
    }
    pen += pg.advance;
  }
  // Underline and strike-out both use the underline thickness and span the full line width,
  // clipped like the glyphs.
  if (font.logfont.lfUnderline) {
    int top = baseline + font.underline_offset;
    FillSolid(dc, RECT{x, top, x + line.width, top + font.underline_thickness}, color, clip);
  }
  if (font.logfont.lfStrikeOut) {
    int top = baseline - font.strikeout_offset;
    FillSolid(dc, RECT{x, top, x + line.width, top + font.underline_thickness}, color, clip);
  }
  MarkDirtyClipped(dc, RECT{x - font.pixel_size, bounds.top, bounds.right + font.pixel_size, bounds.bottom});
}

void UnderlineGlyphs(DeviceContext& dc, FontInstance& font, const TextLine& line, std::size_t from, std::size_t to,
                     int x, int baseline, COLORREF color, const Region& clip) {
  int start = x;
  // from and to count glyphs, not UTF-16 units: the bar starts after the advances of the glyphs
  // before from and covers those up to to, with both ends cut at the line's end.
  for (std::size_t i = 0; i < from && i < line.glyphs.size(); ++i) start += line.glyphs[i].advance;
  int end = start;
  for (std::size_t i = from; i < to && i < line.glyphs.size(); ++i) end += line.glyphs[i].advance;
  int top = baseline + font.underline_offset;
  FillSolid(dc, RECT{start, top, end, top + font.underline_thickness}, color, clip);
}

FontInstance* CurrentFont(DeviceContext& dc) {
  // With no font selected into the DC the result is null.
  if (!dc.state.font) return nullptr;
  return ResolveFont(*dc.state.font);
}

}  // namespace plat

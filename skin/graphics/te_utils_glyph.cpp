/*
 * Draws platform frame-control pictures and glyph shadows by recolouring a temporary TteBitmap,
 * then drawing it with transparency or alpha blending. Also builds a window region from the runs
 * of non-key pixels in a bitmap.
 */
#include "skin/graphics/te_utils_glyph.h"

#include <cstring>
#include <vector>

namespace te {

void DrawFrameControlGlyph(plat::HDC dc, const RECT& r, plat::UINT type, plat::UINT state, TColor color) {
  if (IsRectEmpty(r)) return;
  TteBitmap glyph;
  glyph.SetSize(RectWidth(r), RectHeight(r));
  RECT area{0, 0, glyph.Width(), glyph.Height()};
  plat::DrawFrameControl(glyph.DC(), &area, type, state);
  const TteColor ink = teColor(color, 255);
  TteColor* p = glyph.Bits();
  // Only pixels whose whole 32-bit value is zero become ink at full alpha; everything else turns
  // transparent.
  for (int i = 0; i < glyph.Width() * glyph.Height(); ++i) p[i] = p[i] == 0 ? ink : teTransparent;
  glyph.Transparent = true;
  glyph.Draw(dc, r.left, r.top);
}

void DrawGlyphShadow(plat::HDC dc, int x, int y, const TteBitmap& glyph, TColor color) {
  if (glyph.Empty()) return;
  TteBitmap shadow;
  shadow.Assign(glyph);
  shadow.AlphaBlend = true;
  shadow.CheckingTransparent(teTransparent);
  const TteColor ink = teColor(color, 100);
  TteColor* p = shadow.Bits();
  for (int i = 0; i < shadow.Width() * shadow.Height(); ++i) {
    // Any pixel with a non-zero top byte becomes the ink at alpha 100; the rest keep their value.
    if (p[i] > 0x00FFFFFF) p[i] = ink;
  }
  shadow.Draw(dc, x, y);
}

plat::HRGN CreateRegionFromBitmap(const TteBitmap& bitmap, int x, int y) {
  std::vector<RECT> runs;
  for (int row = 0; row < bitmap.Height(); ++row) {
    const TteColor* line = bitmap.GetScanLine(row);
    int col = 0;
    while (col < bitmap.Width()) {
      while (col < bitmap.Width() && IsKeyColor(line[col])) ++col;
      const int first = col;
      while (col < bitmap.Width() && !IsKeyColor(line[col])) ++col;
      // Each run becomes one rectangle, one pixel high: a row key, key, A, A, key, B gives [2,4)
      // and [5,6).
      if (col > first) runs.push_back(RECT{x + first, y + row, x + col, y + row + 1});
    }
  }
  // RGNDATA: the header followed directly by the rectangles.
  const std::size_t size = sizeof(plat::RGNDATAHEADER) + runs.size() * sizeof(RECT);
  std::vector<unsigned char> buffer(size);
  plat::RGNDATAHEADER header;
  header.nCount = static_cast<plat::DWORD>(runs.size());
  header.nRgnSize = static_cast<plat::DWORD>(runs.size() * sizeof(RECT));
  header.rcBound = RECT{0, 0, bitmap.Width(), bitmap.Height()};
  std::memcpy(buffer.data(), &header, sizeof(header));
  // With no runs, the buffer holds only the header, with a count of zero.
  if (!runs.empty()) std::memcpy(buffer.data() + sizeof(header), runs.data(), runs.size() * sizeof(RECT));
  return plat::ExtCreateRegion(nullptr, static_cast<plat::DWORD>(size), reinterpret_cast<const plat::RGNDATA*>(buffer.data()));
}

}  // namespace te

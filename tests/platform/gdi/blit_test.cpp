/*
 * Tests the bit-block transfers of the plat GDI layer on memory canvases and a window surface. It
 * covers overlapping copies within one surface, raster operations and what they do to alpha,
 * logical origins with clipping, nearest-pixel stretching and mirroring, and colour-keyed
 * transparency. Each test builds its own canvases and deletes the brushes, regions and surface DCs
 * it creates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gdi_test_support.h"
#include "platform/gdi/gdi.h"

namespace plat {
namespace {

using testing::Lines;
using testing::MemoryCanvas;

// Pixels numbered by position, with a non-zero alpha to see what a blit keeps.
void Number(MemoryCanvas& c) {
  // Each pixel holds y * 16 + x, unique on canvases up to 16 wide, with alpha 0x80.
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) c.At(x, y) = 0x80000000u | static_cast<std::uint32_t>(y * 16 + x);
}

TEST(Blit, OverlappingCopyInOneSurfaceBehavesLikeMemmove) {
  // The 4 x 4 block moves one pixel down-right and then one pixel up-left, so source and
  // destination overlap in both directions. A copy that always ran forward would reread pixels it
  // had already overwritten in one of them.
  for (int shift : {1, -1}) {
    MemoryCanvas c(6, 6);
    Number(c);
    MemoryCanvas before(6, 6);
    Number(before);
    ASSERT_TRUE(BitBlt(c.dc(), 1 + shift, 1 + shift, 4, 4, c.dc(), 1, 1, SRCCOPY));
    for (int y = 1; y < 5; ++y)
      for (int x = 1; x < 5; ++x)
        EXPECT_EQ(c.At(x + shift, y + shift), before.At(x, y)) << "shift " << shift << " at " << x << "," << y;
  }
}

// Every operation but SRCCOPY writes alpha 0, while the colour bits follow the usual formulas. For
// example, DSTINVERT gives ~0x123456 = 0xEDCBA9, SRCAND gives 0x123456 & 0x00FF00 = 0x003400, and
// SRCINVERT gives 0x123456 ^ 0x00FF00 = 0x12CB56.
TEST(Blit, RasterOperationsAndAlpha) {
  struct Case {
    DWORD rop;
    std::uint32_t expected;
  };
  // Destination 0x80123456 (alpha 0x80), source 0x7F00FF00, pattern (brush) 0x000000FF.
  const Case cases[] = {
      {SRCCOPY, 0x7F00FF00},       // all 32 bits copied
      {PATCOPY, 0x000000FF},
      {DSTINVERT, 0x00EDCBA9},
      {PATINVERT, 0x001234A9},
      {BLACKNESS, 0x00000000},
      {WHITENESS, 0x00FFFFFF},
      {SRCAND, 0x00003400},
      {SRCPAINT, 0x0012FF56},
      {SRCINVERT, 0x0012CB56},
  };
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  for (const Case& c : cases) {
    MemoryCanvas dst(2, 1, 0x80123456), src(2, 1, 0x7F00FF00);
    SelectObject(dst.dc(), blue);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, c.rop));
    EXPECT_EQ(dst.At(0, 0), c.expected) << std::hex << c.rop;
    EXPECT_EQ(dst.At(1, 0), 0x80123456u) << "outside the block";
    // The stock brush is put back so that the blue brush is no longer selected when the canvas
    // goes and when the brush is deleted.
    SelectObject(dst.dc(), GetStockObject(WHITE_BRUSH));
  }
  MemoryCanvas dst(2, 1, 0x80123456);
  SelectObject(dst.dc(), blue);
  EXPECT_TRUE(PatBlt(dst.dc(), 1, 0, 1, 1, PATCOPY));
  EXPECT_EQ(dst.At(1, 0), 0x000000FFu);
  // An operation that reads a source is rejected by PatBlt, which has none.
  EXPECT_FALSE(PatBlt(dst.dc(), 0, 0, 1, 1, SRCCOPY)) << "PatBlt takes no source";
  SelectObject(dst.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(blue);
}

TEST(Blit, OriginsClipAndWindowSurfaceBothWays) {
  auto surface = Surface::Allocate(6, 4);
  HRGN visible = CreateRectRgn(0, 0, 4, 4);
  // The window DC has its origin at surface (1, 0), and its visible region covers surface x 0 to
  // 4.
  HDC window = CreateSurfaceDC(surface, POINT{1, 0}, visible, nullptr);
  MemoryCanvas mem(4, 2, 0x00AAAAAA);
  SetWindowOrgEx(window, 1, 0, nullptr);  // logical (1, 0) is surface (1, 0)
  // The 4-wide block at logical x 1 covers surface x 1 to 5, and the visible region's right edge
  // cuts it at 4.
  BitBlt(window, 1, 1, 4, 2, mem.dc(), 0, 0, SRCCOPY);
  for (int x = 0; x < 6; ++x) {
    std::uint32_t expected = (x >= 1 && x < 4) ? 0x00AAAAAAu : 0u;  // clipped at surface x 4
    EXPECT_EQ(surface->Row(1)[x], expected) << x;
  }
  // Back from the window into a memory bitmap.
  surface->Row(3)[2] = 0x00123456;
  MemoryCanvas back(2, 2);
  // Logical (2, 2) of the window DC is surface (2, 2), so row 1 of `back` reads surface row 3.
  BitBlt(back.dc(), 0, 0, 2, 2, window, 2, 2, SRCCOPY);  // surface (2, 2)
  EXPECT_EQ(back.At(0, 1), 0x00123456u);
  DeleteSurfaceDC(window);
  DeleteObject(visible);
}

TEST(Blit, StretchColorOnColorDropsAndRepeatsPixels) {
  MemoryCanvas src(4, 2);
  Number(src);
  MemoryCanvas half(2, 1);
  SetStretchBltMode(half.dc(), COLORONCOLOR);
  StretchBlt(half.dc(), 0, 0, 2, 1, src.dc(), 0, 0, 4, 2, SRCCOPY);
  // Halving 4 x 2 to 2 x 1: destination (0, 0) has its centre at source (1, 1) and destination (1,
  // 0) at (3, 1).
  EXPECT_EQ(half.At(0, 0), src.At(1, 1)) << "every second row and column is dropped";
  EXPECT_EQ(half.At(1, 0), src.At(3, 1));

  // Each destination pixel takes the source pixel under its centre.
  struct Case {
    int src_width, dst_width;
    std::vector<int> columns;
  };
  // The source column is floor((x + 0.5) * src / dst). For 3 to 5 that is 0.3, 0.9, 1.5, 2.1, 2.7,
  // giving 0, 0, 1, 2, 2. For 4 to 3 it is 0.67, 2.0, 3.33, giving 0, 2, 3.
  const Case cases[] = {{3, 5, {0, 0, 1, 2, 2}}, {3, 1, {1}}, {4, 3, {0, 2, 3}}};
  for (const Case& c : cases) {
    MemoryCanvas out(c.dst_width, 1);
    StretchBlt(out.dc(), 0, 0, c.dst_width, 1, src.dc(), 0, 0, c.src_width, 1, SRCCOPY);
    for (int x = 0; x < c.dst_width; ++x) {
      EXPECT_EQ(out.At(x, 0), src.At(c.columns[static_cast<std::size_t>(x)], 0)) << c.src_width << "->" << c.dst_width;
    }
  }

  MemoryCanvas twice(8, 4);
  // Doubling repeats each source pixel in a 2 x 2 block.
  StretchBlt(twice.dc(), 0, 0, 8, 4, src.dc(), 0, 0, 4, 2, SRCCOPY);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(twice.At(x, y), src.At(x / 2, y / 2));

  MemoryCanvas mirrored(4, 1);
  // A negative destination width mirrors the copy, running left from x 3.
  StretchBlt(mirrored.dc(), 3, 0, -4, 1, src.dc(), 0, 0, 4, 1, SRCCOPY);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(mirrored.At(x, 0), src.At(3 - x, 0));
}

TEST(Blit, TransparentBltSkipsTheKeyColour) {
  MemoryCanvas src(3, 1, 0x007F007F);
  src.At(1, 0) = 0xFF102030;
  src.At(2, 0) = 0xFF7F007F;  // key colour whatever its alpha
  MemoryCanvas dst(6, 1, 0x00FFFFFF);
  // Stretching 3 to 6 gives each source pixel two columns. Only the 0xFF102030 pixel lands, at x 2
  // and 3, because the key is matched on colour alone.
  EXPECT_TRUE(TransparentBlt(dst.dc(), 0, 0, 6, 1, src.dc(), 0, 0, 3, 1, RGB(0x7F, 0, 0x7F)));
  EXPECT_EQ(dst.Picture(0xFF102030, 0x00FFFFFF), Lines({"..##.."}));
  // A negative width makes TransparentBlt fail.
  EXPECT_FALSE(TransparentBlt(dst.dc(), 0, 0, -1, 1, src.dc(), 0, 0, 3, 1, 0));
}

}  // namespace
}  // namespace plat

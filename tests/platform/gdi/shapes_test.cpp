/*
 * Pixel tests for lines, rectangles, ellipses, rounded rectangles, polygons, pattern brushes,
 * focus and inverted rectangles, framed regions and single pixels. Each check renders the canvas
 * with Picture and compares it with a pattern built by Lines, or checks single pixels. The DC
 * keeps its selected pen, brush and ROP2 mode between draws, so each test sets the objects and
 * modes it needs and selects a stock pen back before deleting its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "gdi_test_support.h"
#include "platform/gdi/gdi.h"

namespace plat {
namespace {

using testing::Lines;
using testing::MemoryCanvas;

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
// With the alpha byte set, untouched pixels differ from pixels written with alpha 0, and the
// rectangle test relies on that difference.
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

TEST(Shapes, LineExcludesEndPointAndXorRestores) {
  MemoryCanvas c(6, 4, kWhite);
  MoveToEx(c.dc(), 0, 0, nullptr);
  // From (0,0) to (5,2) the pixels run x = 0..4 and the end point (5,2) is left out.
  LineTo(c.dc(), 5, 2);
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"##....", "..##..", "....#.", "......"}));
  POINT pos;
  GetCurrentPositionEx(c.dc(), &pos);
  EXPECT_EQ(pos, (POINT{5, 2}));

  c.Fill(kWhite);
  HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  SelectObject(c.dc(), white);
  // A white pen XORed onto white gives 0xFFFFFF ^ 0xFFFFFF = 0, black, and a second pass restores
  // white.
  SetROP2(c.dc(), R2_XORPEN);
  POINT path[] = {{0, 3}, {5, 3}, {5, 0}};
  Polyline(c.dc(), path, 3);
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"......", ".....#", ".....#", "######"}))
      << "the corner pixel is drawn once: each segment leaves out its end point";
  Polyline(c.dc(), path, 3);
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"......", "......", "......", "......"}));
  // R2_NOT inverts the destination whatever the pen colour; x = 3 is the excluded end point.
  SetROP2(c.dc(), R2_NOT);
  MoveToEx(c.dc(), 0, 1, nullptr);
  LineTo(c.dc(), 3, 1);
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"......", "###...", "......", "......"}));
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(white);
}

// Lines reaching far outside the bitmap draw the same pixels inside it as the whole line would:
// pixel k of a line lies k steps along its longer axis, the other coordinate rounded.
TEST(Shapes, FarReachingLinesKeepTheirPixels) {
  const POINT lines[][2] = {
      {{-1000, -397}, {1000, 403}},  // shallow, falling
      {{1000, 403}, {-1000, -397}},  // the same drawn backwards
      {{-8, 900}, {20, -700}},       // steep, rising
      {{7, -5000}, {3, 5000}},       // almost vertical
  };
  for (const auto& l : lines) {
    MemoryCanvas c(16, 12, kWhite);
    MoveToEx(c.dc(), l[0].x, l[0].y, nullptr);
    LineTo(c.dc(), l[1].x, l[1].y);
    MemoryCanvas expected(16, 12, kWhite);
    long long dx = l[1].x - l[0].x, dy = l[1].y - l[0].y;
    long long major = std::max(std::llabs(dx), std::llabs(dy));
    for (long long k = 0; k < major; ++k) {
      bool x_major = std::llabs(dx) >= std::llabs(dy);
      long long minor = x_major ? std::llabs(dy) : std::llabs(dx);
      // m is round(k * minor / major) with halves rounded up. Example, first line: dx = 2000, dy =
      // 800, k = 1000 gives (1600000 + 2000) / 4000 = 400, so y = -397 + 400 = 3 and (0,3) is
      // black.
      long long m = (2 * k * minor + major) / (2 * major);
      long long x = l[0].x + (dx < 0 ? -1 : 1) * (x_major ? k : m);
      long long y = l[0].y + (dy < 0 ? -1 : 1) * (x_major ? m : k);
      if (x >= 0 && x < 16 && y >= 0 && y < 12) expected.At(static_cast<int>(x), static_cast<int>(y)) = kBlack;
    }
    EXPECT_EQ(c.Picture(kBlack, kWhite), expected.Picture(kBlack, kWhite)) << l[0].x << "," << l[0].y;
    // Makes sure the line crosses the canvas, since two blank pictures would match anyway.
    EXPECT_NE(c.Picture(kBlack, kWhite).find('#'), std::string::npos);
  }
}

TEST(Shapes, RectangleWithPenBrushAndNullPen) {
  MemoryCanvas c(6, 5, kOpaqueWhite);
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  SelectObject(c.dc(), grey);
  // The DC's current pen, black here, draws the outline, which takes in column 4 and row 3 of the
  // box {0,0,5,4}.
  Rectangle(c.dc(), 0, 0, 5, 4);
  // Outline black, inside grey, everything written has alpha 0; untouched pixels keep theirs.
  EXPECT_EQ(c.Picture(kBlack, kOpaqueWhite), Lines({"#####.", "#???#.", "#???#.", "#####.", "......"}));
  EXPECT_EQ(c.At(1, 1), 0x00808080u);

  c.Fill(kOpaqueWhite);
  SelectObject(c.dc(), GetStockObject(NULL_PEN));
  SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  Rectangle(c.dc(), 1, 1, 5, 5);
  EXPECT_EQ(c.Picture(kBlack, kOpaqueWhite), Lines({"......", ".###..", ".###..", ".###..", "......"}))
      << "without a pen the filled area is one pixel smaller at the right and bottom";

  c.Fill(kOpaqueWhite);
  // PS_INSIDEFRAME keeps the whole 2-pixel stroke inside the 6x5 box, leaving a 2x1 gap at
  // (2..3,2).
  HPEN thick = CreatePen(PS_INSIDEFRAME, 2, RGB(0, 0, 0));
  SelectObject(c.dc(), thick);
  SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
  Rectangle(c.dc(), 0, 0, 6, 5);
  EXPECT_EQ(c.Picture(kBlack, kOpaqueWhite), Lines({"######", "######", "##..##", "######", "######"}));
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(thick);
  DeleteObject(grey);
}

TEST(Shapes, EllipseAndRoundRectStayInsideTheirBoxAndAreSymmetric) {
  MemoryCanvas c(12, 9, kWhite);
  SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  Ellipse(c.dc(), 1, 1, 11, 8);
  std::string pic = c.Picture(kBlack, kWhite);
  // No '?' means every pixel is exactly black or white, with no blended colours.
  EXPECT_EQ(pic.find('?'), std::string::npos);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 12; ++x) {
      bool inside_box = x >= 1 && x < 11 && y >= 1 && y < 8;
      if (!inside_box) {
        EXPECT_EQ(c.At(x, y), kWhite) << x << "," << y;
      } else {
        // Mirror symmetry about the box centre.
        EXPECT_EQ(c.At(x, y), c.At(11 - x, y)) << x << "," << y;
        // The box covers x 1..10 and y 1..7, so the mirrors of x and y are 11 - x and 8 - y.
        EXPECT_EQ(c.At(x, y), c.At(x, 8 - y)) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(c.At(1, 1), kWhite) << "corners are outside the ellipse";
  EXPECT_EQ(c.At(1, 4), kBlack);
  EXPECT_EQ(c.At(6, 1), kBlack);

  c.Fill(kWhite);
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  RoundRect(c.dc(), 0, 0, 8, 6, 4, 4);
  // Each row is 12 characters plus '\n', so 13 * 6 takes the first six rows; the pen outline
  // leaves out the corner pixels.
  EXPECT_EQ(c.Picture(kBlack, kWhite).substr(0, 13 * 6),
            Lines({".######.....", "#......#....", "#......#....", "#......#....", "#......#....", ".######....."}));
}

TEST(Shapes, PolygonFillsAlternateAndPatternBrushFollowsOrigin) {
  MemoryCanvas c(6, 6, kWhite);
  SelectObject(c.dc(), GetStockObject(NULL_PEN));
  SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  POINT tri[] = {{0, 0}, {4, 0}, {0, 4}};
  Polygon(c.dc(), tri, 3);
  // Without a pen, the pixels on the hypotenuse and on the right and bottom edges are left
  // unfilled.
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"###...", "##....", "#.....", "......", "......", "......"}));

  // With XOR, outline and inside never cancel each other: drawn twice, the polygon is gone.
  c.Fill(kWhite);
  SelectObject(c.dc(), GetStockObject(WHITE_PEN));
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  SetROP2(c.dc(), R2_XORPEN);
  Polygon(c.dc(), tri, 3);
  // Outline and interior are XORed separately, so pixels covered by both come back white, while a
  // second pass clears everything.
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"#####.", "##.#..", "#.#...", "##....", "#.....", "......"}));
  Polygon(c.dc(), tri, 3);
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"......", "......", "......", "......", "......", "......"}));
  SetROP2(c.dc(), R2_COPYPEN);
  SelectObject(c.dc(), GetStockObject(BLACK_PEN));

  // A two-by-two checker pattern brush, shifted by the brush origin.
  MemoryCanvas pattern(2, 2, kWhite);
  pattern.At(0, 0) = kBlack;
  pattern.At(1, 1) = kBlack;
  // The brush tiles the 2x2 bitmap starting from the brush origin.
  HBRUSH checker = CreatePatternBrush(pattern.bitmap());
  ASSERT_NE(checker, nullptr);
  c.Fill(kWhite);
  RECT r{0, 0, 4, 2};
  FillRect(c.dc(), &r, checker);
  // Moving the origin one pixel right shifts the pattern, so row 2 repeats row 1's ".#.#" rather
  // than row 0's "#.#.".
  SetBrushOrgEx(c.dc(), 1, 0, nullptr);
  r = RECT{0, 2, 4, 3};
  FillRect(c.dc(), &r, checker);
  EXPECT_EQ(c.Picture(kBlack, kWhite).substr(0, 7 * 3), Lines({"#.#...", ".#.#..", ".#.#.."}));
  DeleteObject(checker);
}

TEST(Shapes, FocusRectInvertRectFrameRgnAndPixels) {
  MemoryCanvas c(5, 4, kWhite);
  RECT r{0, 0, 5, 4};
  DrawFocusRect(c.dc(), &r);
  // The dotted frame is drawn with XOR, so the second call below restores white.
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"#.#.#", "....." , "#...#", ".#.#."}));
  DrawFocusRect(c.dc(), &r);
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({".....", ".....", ".....", "....."}));

  RECT inner{1, 1, 3, 3};
  InvertRect(c.dc(), &inner);
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({".....", ".##..", ".##..", "....."}));

  c.Fill(kWhite);
  HRGN rgn = CreateRectRgn(0, 0, 5, 4);
  // A width of 2 and a height of 1 give two-pixel left and right sides and one-pixel top and
  // bottom.
  FrameRgn(c.dc(), rgn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 2, 1);
  EXPECT_EQ(c.Picture(kBlack, kWhite), Lines({"#####", "##.##", "##.##", "#####"}));
  DeleteObject(rgn);

  EXPECT_EQ(SetPixel(c.dc(), 2, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
  // A COLORREF keeps red in its low byte while the pixel keeps it in bits 16-23, so RGB(1,2,3)
  // reads 0x00010203.
  EXPECT_EQ(c.At(2, 1), 0x00010203u);
  EXPECT_EQ(GetPixel(c.dc(), 2, 1), RGB(1, 2, 3));
  // x = 5 is past the 5-pixel width, so both calls below report CLR_INVALID.
  EXPECT_EQ(GetPixel(c.dc(), 5, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(c.dc(), -1, 0, 0), CLR_INVALID);
}

}  // namespace
}  // namespace plat

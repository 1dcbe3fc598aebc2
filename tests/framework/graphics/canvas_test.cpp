/*
 * Checks TCanvas drawing on a TBitmap by reading the pixels back. The tests cover exclusive right
 * and bottom edges for fills, frames and outlines, lines and pen modes, shapes, pixel access with
 * system colours, text placement and formatting, drawing and copying graphics, a canvas that
 * borrows its device context through callbacks, and change notification. The helpers At, Picture
 * and InkBox turn the bitmap into masked colours, an ASCII picture or the bounding box of the ink,
 * so each check can be stated in pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/callback_canvas.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_errors.h"
#include "platform/gdi/gdi.h"

namespace fw {
namespace {

// Scanline words hold red in the high byte, so these are written as 0xRRGGBB. The SetPixel check
// shows clYellow and the scanline value 0xFFFF00 being compared separately.
constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kLime = 0x00FF00, kWhite = 0xFFFFFF;

// The colour part of a pixel (drawing leaves the alpha byte 0, as on a device bitmap).
std::uint32_t At(const TBitmap& b, int x, int y) { return b.ScanLine(y)[x] & 0x00FFFFFF; }

// One character per pixel: '#' for `ink`, '.' for anything else.
std::string Picture(const TBitmap& b, std::uint32_t ink) {
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) s += At(b, x, y) == ink ? '#' : '.';
    s += '\n';
  }
  return s;
}

// The box around every pixel that differs from `background`; empty when there is none.
TRect InkBox(const TBitmap& b, std::uint32_t background) {
  // The box starts inverted, with left at the width and right at 0, so the first ink pixel sets
  // all four sides.
  TRect box{b.Width(), b.Height(), 0, 0};
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      if (At(b, x, y) == background) continue;
      box.left = std::min<int>(box.left, x);
      box.top = std::min<int>(box.top, y);
      box.right = std::max<int>(box.right, x + 1);
      box.bottom = std::max<int>(box.bottom, y + 1);
    }
  }
  // With no ink, right stays 0 and is not greater than left, so an empty TRect is returned.
  return box.right > box.left ? box : TRect{};
}

TEST(Canvas, FillsFramesAndOutlinesWithExclusiveEdges) {
  TBitmap b(6, 5);
  TCanvas& c = *b.Canvas();
  c.Brush()->SetColor(clRed);
  // Right and bottom are exclusive, so Rect(1, 1, 4, 3) fills columns 1 to 3 of rows 1 and 2.
  c.FillRect(Rect(1, 1, 4, 3));
  EXPECT_EQ(Picture(b, kRed),
            "......\n"
            ".###..\n"
            ".###..\n"
            "......\n"
            "......\n");

  c.Brush()->SetColor(clLime);
  c.Pen()->SetColor(clBlue);
  // The pen outlines columns 0 to 4 and rows 0 to 3, and the lime brush fills the inside.
  c.Rectangle(0, 0, 5, 4);
  EXPECT_EQ(Picture(b, kBlue),
            "#####.\n"
            "#...#.\n"
            "#...#.\n"
            "#####.\n"
            "......\n");
  EXPECT_EQ(At(b, 2, 2), kLime);

  // A clear brush leaves the inside alone and fills nothing.
  c.Brush()->SetStyle(bsClear);
  c.Pen()->SetColor(clRed);
  // With a clear brush only the outline is drawn. Its bottom edge lands on row 4, and the lime
  // inside survives.
  c.Rectangle(1, 1, 4, 5);
  EXPECT_EQ(At(b, 2, 2), kLime);
  EXPECT_EQ(At(b, 1, 4), kRed);
  c.FillRect(Rect(0, 0, 6, 5));
  EXPECT_EQ(At(b, 2, 2), kLime);

  c.Brush()->SetColor(clBlue);  // a colour makes a clear brush solid again
  // FrameRect draws in the brush colour, so (5, 4), the bottom-right corner of a 6x5 frame, turns
  // blue.
  c.FrameRect(Rect(0, 0, 6, 5));
  EXPECT_EQ(At(b, 5, 4), kBlue);
  EXPECT_EQ(At(b, 2, 2), kLime);
}

TEST(Canvas, LineLeavesOutItsEndPointAndMovesThePen) {
  TBitmap b(6, 3);
  TCanvas& c = *b.Canvas();
  c.Pen()->SetColor(clWhite);
  c.MoveTo(0, 1);
  // The line covers x = 0 to 3. The end point x = 4 is left out, and the pen moves there.
  c.LineTo(4, 1);
  EXPECT_EQ(Picture(b, kWhite),
            "......\n"
            "####..\n"
            "......\n");
  EXPECT_EQ(c.PenPos(), Point(4, 1));
  c.SetPenPos(Point(5, 0));
  // The vertical line from y = 0 to y = 3 draws rows 0 to 2, so (5, 2) is its last pixel.
  c.LineTo(5, 3);
  EXPECT_EQ(At(b, 5, 2), kWhite);

  // The mode is applied with the pen: xor with white turns white to black.
  c.Pen()->SetMode(pmXor);
  c.MoveTo(0, 1);
  // The white pixels at x = 0 and 1 xor to black. The end point at x = 2 is not drawn and stays
  // white.
  c.LineTo(2, 1);
  EXPECT_EQ(At(b, 0, 1), 0u);
  EXPECT_EQ(At(b, 2, 1), kWhite);
}

TEST(Canvas, ShapesPixelsAndSystemColours) {
  TBitmap b(8, 8);
  TCanvas& c = *b.Canvas();
  c.Brush()->SetColor(clBtnFace);
  c.FillRect(Rect(0, 0, 8, 8));
  const plat::COLORREF face = plat::GetSysColor(plat::COLOR_BTNFACE);
  EXPECT_EQ(c.Pixel(3, 3), face);
  // x = 8 lies outside an 8-wide bitmap, so Pixel returns CLR_INVALID rather than a colour.
  EXPECT_EQ(c.Pixel(8, 0), plat::CLR_INVALID);

  c.SetPixel(7, 7, clYellow);
  EXPECT_EQ(c.Pixel(7, 7), clYellow);
  EXPECT_EQ(At(b, 7, 7), 0xFFFF00u);

  c.Pen()->SetStyle(psClear);
  c.Brush()->SetColor(clRed);
  const TPoint triangle[] = {{0, 0}, {7, 0}, {0, 7}};
  // With a clear pen only the fill is drawn. (6, 6) lies beyond the edge from (7, 0) to (0, 7),
  // since 6 + 6 > 7.
  c.Polygon(triangle);
  EXPECT_EQ(At(b, 1, 1), kRed);
  EXPECT_NE(At(b, 6, 6), kRed);

  c.Brush()->SetColor(clBlue);
  c.Ellipse(0, 0, 8, 8);
  EXPECT_EQ(At(b, 4, 4), kBlue);
  EXPECT_NE(At(b, 0, 7), kBlue) << "corners lie outside the ellipse";

  EXPECT_EQ(c.ClipRect(), Rect(0, 0, 8, 8));
}

TEST(Canvas, TextLandsInsideItsExtentInTheFontColour) {
  TBitmap b(80, 30);
  TCanvas& c = *b.Canvas();
  c.Brush()->SetColor(clWhite);
  c.FillRect(Rect(0, 0, 80, 30));
  c.Brush()->SetStyle(bsClear);
  c.Font()->SetColor(clRed);
  c.TextOut(3, 4, "Hg");
  const TPoint extent = c.TextExtent("Hg");
  ASSERT_GT(extent.x, 0);
  ASSERT_GT(extent.y, 0);
  // TextOut leaves the pen at the right end of the text, on the same y.
  EXPECT_EQ(c.PenPos(), Point(3 + extent.x, 4));

  TRect ink = InkBox(b, kWhite);
  ASSERT_GT(ink.right, ink.left) << "no text drawn";
  EXPECT_GE(ink.left, 3);
  EXPECT_GE(ink.top, 4);
  EXPECT_LE(ink.right, 3 + extent.x);
  EXPECT_LE(ink.bottom, 4 + extent.y);
  bool reddish = false;
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      std::uint32_t p = At(b, x, y);
      if (p == kWhite) continue;
      // Blending red into white keeps the red byte at 0xFF, since both colours have full red. Only
      // green and blue drop.
      EXPECT_EQ(p >> 16, 0xFFu) << "text in red over white keeps full red";
      reddish = reddish || (p & 0xFFFF) < 0x8080;
    }
  }
  EXPECT_TRUE(reddish);

  // The handle comes with the canvas's objects selected, for code that draws on it directly.
  c.Font()->SetColor(clBlue);
  // Handle() selects the current font and brush and applies the new text colour, so code that
  // draws on the handle directly sees blue.
  plat::HDC dc = c.Handle();
  EXPECT_EQ(plat::GetCurrentObject(dc, plat::OBJ_FONT), c.Font()->Handle());
  EXPECT_EQ(plat::GetCurrentObject(dc, plat::OBJ_BRUSH), c.Brush()->Handle());
  EXPECT_EQ(plat::GetTextColor(dc), plat::RGB(0, 0, 255));

  // A bigger font measures wider once the canvas selects it again.
  int small = c.TextWidth("WWWW");
  c.Font()->SetSize(20);
  EXPECT_GT(c.TextWidth("WWWW"), small);
}

TEST(Canvas, TextRectClipsAndFormats) {
  TBitmap b(60, 30);
  TCanvas& c = *b.Canvas();
  c.Brush()->SetColor(clWhite);
  c.FillRect(Rect(0, 0, 60, 30));
  c.Font()->SetColor(clBlack);

  // Clipped output with a solid brush fills the whole rectangle and nothing outside it.
  c.Brush()->SetColor(clLime);
  // The text starts at y = 5, above the clip rectangle. The solid lime brush still fills the whole
  // rectangle, so the ink box equals it exactly.
  c.TextRect(Rect(10, 10, 20, 20), 12, 5, "WWWW");
  TRect ink = InkBox(b, kWhite);
  EXPECT_EQ(ink, Rect(10, 10, 20, 20));

  // Calculating changes nothing on the bitmap and gives the extent.
  c.Brush()->SetColor(clWhite);
  c.FillRect(Rect(0, 0, 60, 30));
  TRect calc = Rect(0, 0, 0, 0);
  // tfCalcRect grows the rectangle from (0, 0) to the text's size without drawing anything.
  c.TextRect(calc, "Hi", TTextFormat{tfCalcRect, tfSingleLine});
  EXPECT_EQ(calc.right, c.TextWidth("Hi"));
  EXPECT_EQ(calc.bottom, c.TextHeight("Hi"));
  EXPECT_EQ(InkBox(b, kWhite), TRect{});

  // Centred both ways: the ink sits around the middle of the box.
  c.Brush()->SetStyle(bsClear);
  TRect box = Rect(0, 0, 60, 30);
  c.TextRect(box, "Hi", TTextFormat{tfCenter, tfVerticalCenter, tfSingleLine});
  ink = InkBox(b, kWhite);
  ASSERT_GT(ink.right, ink.left);
  // The tolerances allow for glyph ink not filling its measured cell.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 30.0, 3.0);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 15.0, 4.0);
}

TEST(Canvas, DrawsGraphicsAndCopiesRectangles) {
  TBitmap src(2, 2);
  src.ScanLine(0)[0] = 0xFF0000;
  src.ScanLine(0)[1] = 0x00FF00;
  src.ScanLine(1)[0] = 0x0000FF;
  src.ScanLine(1)[1] = 0xFFFFFF;

  TBitmap dst(6, 6);
  TCanvas& c = *dst.Canvas();
  // Draw copies at 1:1, so source (0, 0) lands at (1, 1) and source (1, 1) at (2, 2). (3, 3) keeps
  // the black of a new bitmap.
  c.Draw(1, 1, &src);
  EXPECT_EQ(At(dst, 1, 1), kRed);
  EXPECT_EQ(At(dst, 2, 2), kWhite);
  EXPECT_EQ(At(dst, 3, 3), 0u);

  // Each source pixel becomes a 2x2 block from (2, 2). (3, 3) is red, (4, 3) is lime and (5, 5) is
  // white.
  c.StretchDraw(Rect(2, 2, 6, 6), &src);
  EXPECT_EQ(At(dst, 3, 3), kRed);
  EXPECT_EQ(At(dst, 4, 3), kLime);
  EXPECT_EQ(At(dst, 5, 5), kWhite);

  // Transparent drawing leaves out the bottom-left pixel's colour.
  src.SetTransparent(true);
  // The default transparent colour is the bottom-left source pixel, blue.
  EXPECT_EQ(src.TransparentColor(), clBlue);
  c.Brush()->SetColor(clBlack);
  c.FillRect(Rect(0, 0, 6, 6));
  c.Draw(0, 0, &src);
  // The blue source pixel at (0, 1) is skipped, so the black fill underneath shows.
  EXPECT_EQ(At(dst, 0, 1), 0u);
  EXPECT_EQ(At(dst, 0, 0), kRed);
  src.SetTransparentColor(clRed);
  c.Draw(4, 4, &src);
  // With red now transparent, (4, 4) stays black and the blue pixel below it is drawn.
  EXPECT_EQ(At(dst, 4, 4), 0u);
  EXPECT_EQ(At(dst, 4, 5), kBlue);

  // CopyRect scales with the copy mode.
  TBitmap out(4, 4);
  // Copying 2x2 into 4x4 doubles each pixel, so (1, 1) comes from source (0, 0) and (3, 0) from
  // source (1, 0).
  out.Canvas()->CopyRect(Rect(0, 0, 4, 4), *src.Canvas(), Rect(0, 0, 2, 2));
  EXPECT_EQ(At(out, 1, 1), kRed);
  EXPECT_EQ(At(out, 3, 0), kLime);
  out.Canvas()->SetCopyMode(cmNotSrcCopy);
  out.Canvas()->CopyRect(Rect(0, 0, 1, 1), *src.Canvas(), Rect(0, 0, 1, 1));
  // cmNotSrcCopy inverts the source, so red 0xFF0000 becomes 0x00FFFF.
  EXPECT_EQ(At(out, 0, 0), 0x00FFFFu);
}

TEST(Canvas, BorrowsItsHandleThroughCallbacks) {
  TBitmap surface(4, 4);
  plat::HDC dc = surface.Canvas()->Handle();
  int acquired = 0;
  int released = 0;
  {
    // The canvas acquires the context on its first drawing and keeps it for the next one.
    // FreeHandle releases it, and drawing again acquires it anew. The release callback checks that
    // it gets the same context back.
    TCallbackCanvas c([&] { ++acquired; return dc; }, [&](plat::HDC given) { EXPECT_EQ(given, dc); ++released; });
    EXPECT_FALSE(c.HandleAllocated());
    c.Brush()->SetColor(clRed);
    c.FillRect(Rect(0, 0, 2, 2));
    c.FillRect(Rect(2, 2, 4, 4));
    EXPECT_EQ(acquired, 1);
    c.FreeHandle();
    EXPECT_EQ(released, 1);
    c.FillRect(Rect(0, 2, 1, 3));
    EXPECT_EQ(acquired, 2);
  }
  EXPECT_EQ(released, 2) << "the destructor gives the context back";
  EXPECT_EQ(At(surface, 3, 3), kRed);
  EXPECT_EQ(At(surface, 0, 2), kRed);

  // When acquire returns a null context, drawing throws. Release is null because there is nothing
  // to give back.
  TCallbackCanvas none([] { return plat::HDC{}; }, nullptr);
  EXPECT_THROW(none.FillRect(Rect(0, 0, 1, 1)), EInvalidGraphicOperation);

  TCanvas plain;
  // Locks nest: each Lock raises the count and each Unlock lowers it.
  plain.Lock();
  plain.Lock();
  EXPECT_EQ(plain.LockCount(), 2);
  plain.Unlock();
  plain.Unlock();
  EXPECT_EQ(plain.LockCount(), 0);
}

TEST(Canvas, ChangesOfTheBitmapAreReported) {
  TBitmap b(2, 2);
  int changes = 0;
  // Both a canvas drawing and a resize raise OnChange, and the resize marks the bitmap modified.
  b.OnChange = [&](TObject*) { ++changes; };
  b.Canvas()->FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(changes, 1);
  b.SetSize(3, 2);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(b.Modified());
}

}  // namespace
}  // namespace fw

// The canvas forms of the drawing helpers: they draw through the canvas's context, in its font,
// and leave its own pen and brush working.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/graphics/graphics.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_utils_canvas.h"

namespace te {
namespace {

// Masks off the alpha byte so only colour is compared.
TteColor Rgb(const TteBitmap& b, int x, int y) { return b.GetPixel(x, y) & 0x00FFFFFF; }

TEST(TeUtilsCanvas, ShapesDrawIntoTheCanvasAndGiveItsBrushBack) {
  TteBitmap b;
  b.SetSize(6, 3);
  fw::TCanvas& canvas = *b.GetCanvas();
  canvas.Brush()->SetColor(plat::RGB(0, 0, 0xFF));
  // Right and bottom are exclusive: this fill covers (0, 0) and (1, 0), and the outline below ends
  // at pixel (4, 2).
  FillRect(canvas, 0, 0, 2, 1, plat::RGB(0xFF, 0, 0));
  DrawRect(canvas, 2, 0, 5, 3, plat::RGB(0, 0xFF, 0));
  EXPECT_EQ(Rgb(b, 1, 0), 0xFF0000u);
  EXPECT_EQ(Rgb(b, 2, 0), 0x00FF00u);
  EXPECT_EQ(Rgb(b, 4, 2), 0x00FF00u);
  // (3, 1) is inside the outline and keeps the zero that a new bitmap starts with.
  EXPECT_EQ(Rgb(b, 3, 1), 0u);  // outline only
  // The canvas fills with its own brush again.
  canvas.FillRect(RECT{0, 2, 1, 3});
  EXPECT_EQ(Rgb(b, 0, 2), 0x0000FFu);

  // The coordinate form on a bare context.
  FillRect(b.DC(), 5, 0, 6, 3, plat::RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(Rgb(b, 5, 1), 0x102030u);

  // The canvas form of MoveTo updates the canvas's own pen position.
  MoveTo(canvas, 1, 1);
  EXPECT_EQ(canvas.PenPos().x, 1);
  EXPECT_EQ(canvas.PenPos().y, 1);
}

TEST(TeUtilsCanvas, TextIsMeasuredAndDrawnInTheCanvasFont) {
  TteBitmap b;
  b.SetSize(200, 60);
  fw::TCanvas& canvas = *b.GetCanvas();
  const std::u16string text = u"WWW";
  canvas.Font()->SetHeight(-10);
  const int small = TextWidth(canvas, text);
  const int small_height = TextHeight(canvas, text);
  // Font heights are negative here, so -30 is a larger font than -10.
  canvas.Font()->SetHeight(-30);
  EXPECT_GT(TextWidth(canvas, text), small);
  EXPECT_GT(TextHeight(canvas, text), small_height);

  canvas.Font()->SetColor(plat::RGB(0xFF, 0xFF, 0xFF));
  RECT r{0, 0, 200, 60};
  // Drawing returns a positive value. White ink on the zeroed bitmap makes any non-zero pixel
  // proof that text was painted.
  EXPECT_GT(DrawText(canvas, text, r, 0), 0);
  bool painted = false;
  for (int y = 0; y < 60 && !painted; ++y) {
    for (int x = 0; x < 200 && !painted; ++x) painted = Rgb(b, x, y) != 0;
  }
  EXPECT_TRUE(painted);
}

TEST(TeUtilsCanvas, IconsCentredOrNothing) {
  TteBitmap b;
  b.SetSize(40, 40);
  fw::TCanvas& canvas = *b.GetCanvas();
  // A null icon and an icon with no handle both draw nothing, so the centre stays zero.
  DrawIcon(canvas, RECT{0, 0, 40, 40}, static_cast<const fw::TIcon*>(nullptr));
  fw::TIcon empty;
  DrawIcon(canvas, RECT{0, 0, 40, 40}, &empty);
  EXPECT_EQ(b.GetPixel(20, 20), 0u);

  std::vector<std::uint32_t> red(16 * 16, 0xFFFF0000);
  fw::TIcon icon;
  icon.SetHandle(plat::CreateIconFromArgb(16, 16, red.data()));
  DrawIcon(canvas, RECT{0, 0, 40, 40}, &icon);
  // The icon is drawn at the system small-icon width w and centred. With w = 16 it covers columns
  // 12 to 27 and leaves 11 and 28 untouched.
  const int w = plat::GetSystemMetrics(plat::SM_CXSMICON);
  const int left = (40 - w) / 2;
  EXPECT_EQ(Rgb(b, left, 20), 0xFF0000u);
  EXPECT_EQ(Rgb(b, left - 1, 20), 0u);
  EXPECT_EQ(Rgb(b, left + w - 1, 20), 0xFF0000u);
  EXPECT_EQ(Rgb(b, left + w, 20), 0u);
}

}  // namespace
}  // namespace te

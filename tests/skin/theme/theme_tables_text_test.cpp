// Theme text: the text info built from drawing flags, the placement of aligned text, and the base
// theme's drawing of horizontal and vertical text.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/draw_text.h"
#include "skin/theme/te_theme.h"
#include "skin/graphics/te_utils_text.h"
#include "skin/theme/te_theme_text.h"

namespace {

using namespace te;

TEST(ThemeTextInfo, FromPlatformFlags) {
  struct Case {
    plat::UINT flags;
    TteTextAlign align;
    TteTextStyles style;
  };
  // Vertically, DT_VCENTER wins over DT_BOTTOM; horizontally, DT_CENTER wins over DT_RIGHT. Only
  // the single-line, right-to-left, no-prefix and word-break flags become styles.
  const Case cases[] = {
      {0, ktxaTopLeft, {}},
      {plat::DT_VCENTER, ktxaMiddleLeft, {}},
      {plat::DT_BOTTOM, ktxaBottomLeft, {}},
      {plat::DT_VCENTER | plat::DT_BOTTOM, ktxaMiddleLeft, {}},  // the centre flag wins
      {plat::DT_CENTER, ktxaTopCenter, {}},
      {plat::DT_CENTER | plat::DT_VCENTER | plat::DT_SINGLELINE, ktxaMiddleCenter, {ktxsSingleLine}},
      {plat::DT_RIGHT | plat::DT_BOTTOM, ktxaBottomRight, {}},
      {plat::DT_CENTER | plat::DT_RIGHT, ktxaTopCenter, {}},
      {plat::DT_RTLREADING | plat::DT_NOPREFIX | plat::DT_WORDBREAK, ktxaTopLeft,
       {ktxsRTLReading, ktxsNoPrefix, ktxsWordBreak}},
  };
  for (const Case& c : cases) {
    // The rectangle passes through unchanged, and the orientation is always horizontal.
    const TteTextInfo info = TextInfo(plat::RECT{1, 2, 3, 4}, u"x", c.flags);
    EXPECT_EQ(info.Align, c.align) << c.flags;
    EXPECT_EQ(info.Style, c.style) << c.flags;
    EXPECT_EQ(info.Orientation, ktxoHorizontal);
    EXPECT_EQ(info.Rect.right, 3);
  }
}

TEST(ThemeTextInfo, FlagsAndRightToLeftAlignment) {
  struct Case {
    TteTextAlign align;
    TteTextStyles style;
    plat::UINT flags;
    TteTextAlign used;
  };
  // Right-to-left reading turns a left alignment into a right one but leaves centred alignment
  // alone. The drop-shadow style adds no platform flag.
  const Case cases[] = {
      {ktxaTopLeft, {}, 0, ktxaTopLeft},
      {ktxaMiddleLeft, {ktxsRTLReading}, plat::DT_RTLREADING, ktxaMiddleRight},
      {ktxaBottomLeft, {ktxsRTLReading, ktxsSingleLine}, plat::DT_RTLREADING | plat::DT_SINGLELINE, ktxaBottomRight},
      {ktxaTopCenter, {ktxsRTLReading}, plat::DT_RTLREADING, ktxaTopCenter},
      {ktxaMiddleCenter, {ktxsDropShadow, ktxsNoPrefix, ktxsWordBreak}, plat::DT_NOPREFIX | plat::DT_WORDBREAK,
       ktxaMiddleCenter},
  };
  for (const Case& c : cases) {
    TteTextAlign used = ktxaTopLeft;
    // used is overwritten with the alignment actually applied after the right-to-left swap.
    EXPECT_EQ(ThemeTextFlags(TextInfo(plat::RECT{}, u"", c.align, c.style, ktxoHorizontal), used), c.flags);
    EXPECT_EQ(used, c.used);
  }
}

TEST(ThemeTextPlacement, BoxLandsByRowAndColumn) {
  const plat::RECT r{10, 20, 110, 60};  // 100 x 40
  struct Case {
    TteTextAlign align;
    int left, top;
  };
  // Width 100 with a box 30 wide: centre left = 10 + 70/2 = 45, right left = 110 - 30 = 80. Height
  // 40 with a box 13 tall: middle top = 20 + 27/2 = 33, bottom top = 60 - 13 = 47.
  const Case cases[] = {
      {ktxaTopLeft, 10, 20},      {ktxaMiddleLeft, 10, 33},   {ktxaBottomLeft, 10, 47},
      {ktxaTopCenter, 45, 20},    {ktxaMiddleCenter, 45, 33}, {ktxaBottomCenter, 45, 47},
      {ktxaTopRight, 80, 20},     {ktxaMiddleRight, 80, 33},  {ktxaBottomRight, 80, 47},
  };
  for (const Case& c : cases) {
    const plat::RECT box = PlaceTextBox(r, 30, 13, c.align);
    EXPECT_EQ(box.left, c.left) << int{c.align};
    EXPECT_EQ(box.top, c.top) << int{c.align};
    EXPECT_EQ(box.right - box.left, 30);
    EXPECT_EQ(box.bottom - box.top, 13);
  }
  // Halves round toward zero, also when the text is larger than the rectangle.
  const plat::RECT wide = PlaceTextBox(plat::RECT{0, 0, 10, 10}, 15, 13, ktxaMiddleCenter);
  // (10 - 15) / 2 = -2.5 truncates to -2, and (10 - 13) / 2 = -1.5 truncates to -1.
  EXPECT_EQ(wide.left, -2);
  EXPECT_EQ(wide.top, -1);
}

// The drawn pixels' bounding box in a white bitmap (right and bottom exclusive).
plat::RECT InkBox(fw::TBitmap& bitmap) {
  // Starts inverted, so the first inked pixel sets all four edges; if nothing is drawn, left stays
  // above right.
  plat::RECT ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Masks off the top byte, so only the colour is compared with white.
      if ((bitmap.Canvas()->Pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      ink = plat::RECT{std::min<int>(ink.left, x), std::min<int>(ink.top, y), std::max<int>(ink.right, x + 1),
                       std::max<int>(ink.bottom, y + 1)};
    }
  }
  return ink;
}

class ThemeTextDrawing : public ::testing::Test {
 protected:
  // Also called in the middle of tests to clear the bitmap to white before the next drawing.
  void SetUp() override {
    bitmap_.SetSize(120, 60);
    canvas().Brush()->SetColor(fw::clWhite);
    canvas().FillRect(fw::TRect{0, 0, 120, 60});
    canvas().Font()->SetName("Tahoma");
    canvas().Font()->SetSize(8);
    canvas().Font()->SetColor(fw::clBlack);
  }
  fw::TCanvas& canvas() { return *bitmap_.Canvas(); }
  fw::TBitmap bitmap_;
  TteTheme theme_;
};

TEST_F(ThemeTextDrawing, BottomRightTextEndsAtTheRectanglesCorner) {
  const plat::RECT r{10, 10, 110, 50};
  plat::RECT measured = r;
  // DT_CALCRECT only measures, giving the size of "Hello" in the current font.
  te::DrawText(canvas().Handle(), std::u16string(u"Hello"), measured, plat::DT_SINGLELINE | plat::DT_CALCRECT);
  const int w = measured.right - measured.left;
  const int h = measured.bottom - measured.top;
  ASSERT_GT(w, 0);
  theme_.DrawThemeText(canvas(), TextInfo(r, u"Hello", ktxaBottomRight, {ktxsSingleLine}, ktxoHorizontal));
  const plat::RECT ink = InkBox(bitmap_);
  ASSERT_LT(ink.left, ink.right) << "nothing drawn";
  // Every pixel lies in the placed box, which ends at the rectangle's bottom-right corner.
  EXPECT_GE(ink.left, r.right - w);
  EXPECT_GE(ink.top, r.bottom - h);
  EXPECT_LE(ink.right, r.right);
  EXPECT_LE(ink.bottom, r.bottom);
  // The ink reaching within 4 pixels of the right edge shows the text was really right-aligned,
  // not just placed somewhere inside.
  EXPECT_GT(ink.right, r.right - 4);
}

TEST_F(ThemeTextDrawing, TopLeftDrawsAtTheCornerAndCentredVerticalTextIsTall) {
  theme_.DrawThemeText(canvas(), TextInfo(plat::RECT{5, 5, 115, 55}, u"Hi", ktxaTopLeft, {}, ktxoHorizontal));
  plat::RECT ink = InkBox(bitmap_);
  // Top-left text starts near the rectangle's corner at 5, 5.
  EXPECT_LT(ink.left, 10);
  EXPECT_LT(ink.top, 12);

  SetUp();
  theme_.DrawThemeText(canvas(),
                       TextInfo(plat::RECT{0, 0, 120, 60}, u"Vertical", ktxaMiddleCenter, {}, ktxoVerticalTop));
  ink = InkBox(bitmap_);
  ASSERT_LT(ink.left, ink.right) << "nothing drawn";
  EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left);  // reads downward
  // The centre of the 120 x 60 bitmap is 60, 30; a tolerance of 6 allows for glyph shapes.
  EXPECT_NEAR((ink.left + ink.right) / 2, 60, 6);
  EXPECT_NEAR((ink.top + ink.bottom) / 2, 30, 6);

  // Vertical text aligned other than top-left or centred is not drawn.
  SetUp();
  theme_.DrawThemeText(canvas(),
                       TextInfo(plat::RECT{0, 0, 120, 60}, u"Vertical", ktxaBottomRight, {}, ktxoVerticalBottom));
  ink = InkBox(bitmap_);
  // left not below right means InkBox found no drawn pixel.
  EXPECT_GE(ink.left, ink.right);
}

}  // namespace

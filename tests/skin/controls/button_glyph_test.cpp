// The push button's picture rules on their own: the cell count a picture implies, the cell a state
// shows, the greys of disabled and black-and-white pictures, and the key colour left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "framework/graphics/bitmap.h"
#include "skin/controls/te_button_glyph.h"
#include "skin/graphics/te_bitmap.h"

namespace {

using te::TteColor;

TEST(ButtonGlyphRules, CellCountFollowsThePictureShape) {
  struct Case {
    int width, height, cells;
  };
  const Case cases[] = {
      {64, 16, 4},  // four square cells
      {80, 16, 1},  // five or more: one cell
      {40, 16, 0},  // not a whole multiple: the count stays
      {16, 16, 1}, {32, 16, 2}, {48, 16, 3},
      {16, 0, 0},  // no height
  };
  for (const Case& c : cases) {
    EXPECT_EQ(te::GlyphCountForSize(c.width, c.height), c.cells) << c.width << " x " << c.height;
  }
}

TEST(ButtonGlyphRules, StateChoosesTheCell) {
  struct Case {
    int num_glyphs;
    bool enabled, pressed;
    int cell;
  };
  const Case cases[] = {
      {1, false, false, 0}, {2, false, false, 1}, {2, true, true, 0},
      {3, true, true, 2},   {4, true, true, 2},   {4, false, false, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(te::GlyphSourceCell(c.num_glyphs, c.enabled, c.pressed), c.cell)
        << c.num_glyphs << " cells, enabled " << c.enabled << ", pressed " << c.pressed;
  }
}

TEST(ButtonGlyphRules, GreysFollowTheLightness) {
  EXPECT_EQ(te::DisabledGrey(0xFF000000), 160);  // black
  EXPECT_EQ(te::DisabledGrey(0xFFFFFFFF), 210);  // white
  EXPECT_EQ(te::DisabledGrey(0xFFFF0000), 185);  // lightness 0.5
  EXPECT_EQ(te::LightnessGrey(0xFFFF0000), 128);  // 127.5 rounds to even
  EXPECT_EQ(te::LightnessGrey(0xFF000000), 0);
  EXPECT_EQ(te::LightnessGrey(0xFFFFFFFF), 255);
}

// A picture of `cells` 3 x 2 cells on green, whose bottom-left pixel makes green the key.
std::unique_ptr<fw::TBitmap> Picture(int cells) {
  auto picture = std::make_unique<fw::TBitmap>(3 * cells, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3 * cells; ++x) picture->ScanLine(y)[x] = 0xFF00FF00;
  }
  return picture;
}

TEST(ButtonGlyphRules, KeyColourIsLeftOutWhereverItLies) {
  auto owned = Picture(2);
  fw::TBitmap& picture = *owned;
  picture.ScanLine(0)[0] = 0xFF000000;  // black
  picture.ScanLine(0)[2] = 0xFFFF0000;  // red
  picture.ScanLine(1)[4] = 0xFFFFFFFF;  // white, in the second cell
  // The key is compared by colour alone: another alpha is still the key.
  picture.ScanLine(1)[1] = 0x0000FF00;

  te::TteBitmap cell;
  te::BuildGlyphCell(picture, te::TTeGlyphCell{0, 3, 0x0000FF00, false, false}, cell);
  ASSERT_EQ(cell.Width(), 3);
  ASSERT_EQ(cell.Height(), 2);
  EXPECT_TRUE(cell.Transparent);
  EXPECT_EQ(cell.GetPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(cell.GetPixel(2, 0), 0xFFFF0000u);
  for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}, {2, 1}}) {
    EXPECT_EQ(cell.GetPixel(x, y), te::teTransparent) << x << "," << y;
  }

  te::BuildGlyphCell(picture, te::TTeGlyphCell{1, 3, 0x0000FF00, false, false}, cell);
  EXPECT_EQ(cell.GetPixel(1, 1), 0xFFFFFFFFu);
  EXPECT_EQ(cell.GetPixel(0, 0), te::teTransparent);
}

TEST(ButtonGlyphRules, DisabledAndBlackAndWhiteGreys) {
  auto owned = Picture(1);
  fw::TBitmap& picture = *owned;
  picture.ScanLine(0)[0] = 0xFF000000;
  picture.ScanLine(0)[1] = 0xFFFFFFFF;
  picture.ScanLine(0)[2] = 0xFFFF0000;
  te::TteBitmap cell;

  te::BuildGlyphCell(picture, te::TTeGlyphCell{0, 3, 0xFF00FF00, false, true}, cell);
  EXPECT_EQ(cell.GetPixel(0, 0), 0xFFA0A0A0u);  // 160
  EXPECT_EQ(cell.GetPixel(1, 0), 0xFFD2D2D2u);  // 210
  EXPECT_EQ(cell.GetPixel(0, 1), te::teTransparent);

  te::BuildGlyphCell(picture, te::TTeGlyphCell{0, 3, 0xFF00FF00, true, false}, cell);
  EXPECT_EQ(cell.GetPixel(2, 0), 0xFF808080u);  // red -> 128

  // Both: the lightness grey, then its disabled grey (128 -> 0.502 -> 185).
  te::BuildGlyphCell(picture, te::TTeGlyphCell{0, 3, 0xFF00FF00, true, true}, cell);
  EXPECT_EQ(cell.GetPixel(2, 0), 0xFFB9B9B9u);
}

TEST(ButtonGlyphRules, CellsBeyondThePictureStayTransparent) {
  auto owned = Picture(1);
  fw::TBitmap& picture = *owned;
  picture.ScanLine(0)[0] = 0xFF000000;
  te::TteBitmap cell;
  // A third cell of a one-cell picture (a three-cell setting on the wrong picture).
  te::BuildGlyphCell(picture, te::TTeGlyphCell{2, 3, 0xFF00FF00, false, false}, cell);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(cell.GetPixel(x, y), te::teTransparent);
  }
}

}  // namespace

#include "skin/graphics/te_bitmap_blit.h"
#include "skin/graphics/te_bitmap_rows.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace te {
namespace {

// A top-down or bottom-up pixel buffer for the cores.
struct Pixels {
  Pixels(int w, int h, TteColor fill = 0, bool bottom_up = false) : data(static_cast<std::size_t>(w * h), fill) {
    view = bottom_up ? TtePixelView{data.data() + (h - 1) * w, -w, w, h} : TtePixelView{data.data(), w, w, h};
  }
  TteColor At(int x, int y) const { return view.Row(y)[x]; }
  std::vector<TteColor> data;
  TtePixelView view;
};

// A source row 0..w-1 where pixel x holds x (opaque), so the picked columns can be read back.
Pixels Ramp(int w, int h) {
  Pixels p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.view.Row(y)[x] = 0xFF000000u | static_cast<TteColor>(y << 8 | x);
  return p;
}

std::vector<int> PickedColumns(const Pixels& dst, int y) {
  std::vector<int> columns;
  for (int x = 0; x < dst.view.width; ++x) columns.push_back(static_cast<int>(dst.At(x, y) & 0xFF));
  return columns;
}

TEST(TeBitmapBlit, StretchColumnMaps) {
  struct Case {
    int src_w, dst_w;
    TteMapRounding rounding;
    std::vector<int> columns;
  };
  const Case cases[] = {
      {3, 5, TteMapRounding::kTruncate, {0, 0, 1, 1, 2}},
      {3, 5, TteMapRounding::kNearest, {0, 0, 1, 2, 2}},
      {3, 1, TteMapRounding::kTruncate, {1}},
      {4, 1, TteMapRounding::kNearest, {1}},
      {5, 3, TteMapRounding::kTruncate, {0, 2, 4}},
      {1, 4, TteMapRounding::kTruncate, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Pixels src = Ramp(c.src_w, 1);
    Pixels dst(c.dst_w, 1, 0, c.rounding == TteMapRounding::kNearest);
    DrawPixels(dst.view, RECT{0, 0, c.dst_w, 1}, RECT{0, 0, c.dst_w, 1}, src.view, RECT{0, 0, c.src_w, 1},
               TteDrawMode::kOpaque, c.rounding);
    EXPECT_EQ(PickedColumns(dst, 0), c.columns) << c.src_w << " -> " << c.dst_w;
  }
}

TEST(TeBitmapBlit, ScaledRowsAndClippingKeepTheMapOfTheWholeRectangle) {
  // 3x3 into 5x5 with only the right-bottom 2x2 of the destination visible: the visible pixels
  // are those the unclipped drawing would give there.
  const Pixels src = Ramp(3, 3);
  Pixels full(5, 5), clipped(5, 5);
  DrawPixels(full.view, RECT{0, 0, 5, 5}, RECT{0, 0, 5, 5}, src.view, RECT{0, 0, 3, 3}, TteDrawMode::kOpaque);
  DrawPixels(clipped.view, RECT{0, 0, 5, 5}, RECT{3, 3, 9, 9}, src.view, RECT{0, 0, 3, 3}, TteDrawMode::kOpaque);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(clipped.At(x, y), x >= 3 && y >= 3 ? full.At(x, y) : 0u) << x << "," << y;
  }
  // Rows map like columns: 0, 0, 1, 1, 2.
  for (int y = 0; y < 5; ++y) EXPECT_EQ((full.At(0, y) >> 8) & 0xFF, static_cast<TteColor>((y * 2) / 4)) << y;
}

TEST(TeBitmapBlit, NothingIsDrawnForBadRectangles) {
  const Pixels src = Ramp(4, 4);
  const RECT cases[][3] = {
      // dst, clip, src
      {{0, 0, 5, 4}, {0, 0, 5, 4}, {-1, 0, 4, 4}},  // source reaches left of the image
      {{0, 0, 4, 4}, {0, 0, 4, 4}, {0, 0, 5, 4}},   // ... and right of it
      {{0, 0, 4, 4}, {0, 0, 4, 4}, {2, 2, 2, 4}},   // empty source
      {{6, 0, 10, 4}, {6, 0, 10, 4}, {0, 0, 4, 4}}, // destination outside the target
      {{0, 0, 4, 4}, {4, 4, 8, 8}, {0, 0, 4, 4}},   // clip misses
  };
  for (const auto& c : cases) {
    Pixels dst(5, 5, 0x12345678);
    DrawPixels(dst.view, c[0], c[1], src.view, c[2], TteDrawMode::kOpaque);
    EXPECT_EQ(dst.data, std::vector<TteColor>(25, 0x12345678));
  }
}

TEST(TeBitmapBlit, ModesOnUnscaledAndScaledDrawing) {
  // One source row: transparent key (alpha 0x80), half-transparent white, opaque red, alpha 0.
  Pixels src(4, 1);
  src.data = {0x807F007F, 0x80FFFFFF, 0xFFFF0000, 0x0000FF00};
  for (bool scaled : {false, true}) {
    const int w = scaled ? 8 : 4;
    Pixels trans(w, 1, 0xFF000000), alpha(w, 1, 0xFF000000);
    DrawPixels(trans.view, RECT{0, 0, w, 1}, RECT{0, 0, w, 1}, src.view, RECT{0, 0, 4, 1}, TteDrawMode::kTransparent);
    DrawPixels(alpha.view, RECT{0, 0, w, 1}, RECT{0, 0, w, 1}, src.view, RECT{0, 0, 4, 1}, TteDrawMode::kAlphaBlend);
    // 4 -> 8 picks columns 0,0,0,1,1,2,2,3: look where each source pixel first appears.
    const int at[4] = {0, scaled ? 3 : 1, scaled ? 5 : 2, w - 1};
    EXPECT_EQ(trans.At(at[0], 0), 0xFF000000u);
    EXPECT_EQ(trans.At(at[1], 0), 0xFFFFFFFFu);
    EXPECT_EQ(trans.At(at[2], 0), 0xFFFF0000u);
    EXPECT_EQ(trans.At(at[3], 0), 0xFF00FF00u);
    EXPECT_EQ(alpha.At(at[1], 0), 0xBF7F7F7Fu);
    EXPECT_EQ(alpha.At(at[2], 0), 0xFFFF0000u);
    EXPECT_EQ(alpha.At(at[3], 0), 0xFF000000u);
  }
}

TEST(TeBitmapBlit, BottomUpTargetsTakeTopRowFirst) {
  const Pixels src = Ramp(2, 2);
  Pixels dst(2, 2, 0, true);
  DrawPixels(dst.view, RECT{0, 0, 2, 2}, RECT{0, 0, 2, 2}, src.view, RECT{0, 0, 2, 2}, TteDrawMode::kOpaque,
             TteMapRounding::kNearest);
  // In memory the bottom row comes first.
  EXPECT_EQ(dst.data, (std::vector<TteColor>{0xFF000100, 0xFF000101, 0xFF000000, 0xFF000001}));
}

TEST(TeBitmapBlit, TileLayout) {
  const std::vector<TteTile> tiles = LayoutTiles(RECT{0, 0, 25, 10}, RECT{3, 4, 13, 14}, RECT{});
  ASSERT_EQ(tiles.size(), 3u);
  EXPECT_EQ(tiles[0].dst, (RECT{0, 0, 10, 10}));
  EXPECT_EQ(tiles[1].dst, (RECT{10, 0, 20, 10}));
  EXPECT_EQ(tiles[2].dst, (RECT{20, 0, 25, 10}));
  EXPECT_EQ(tiles[2].src, (RECT{3, 4, 8, 14}));
  // Clipped: only the tiles that meet the clip, each whole.
  const std::vector<TteTile> some = LayoutTiles(RECT{0, 0, 25, 25}, RECT{0, 0, 10, 10}, RECT{12, 12, 13, 23});
  ASSERT_EQ(some.size(), 2u);
  EXPECT_EQ(some[0].dst, (RECT{10, 10, 20, 20}));
  EXPECT_EQ(some[1].dst, (RECT{10, 20, 20, 25}));
  EXPECT_TRUE(LayoutTiles(RECT{0, 0, 25, 25}, RECT{0, 0, 0, 10}, RECT{}).empty());
}

// A source spanning almost the whole int range: its width does not fit an int, the tiles' source
// rectangles must still come out as the covered part of the source (UBSan caught the old sum).
TEST(TeBitmapBlit, TileLayoutWithHugeSource) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  const std::vector<TteTile> tiles = LayoutTiles(RECT{0, 0, 30, 20}, RECT{kMin + 1, -5, kMax, 5}, RECT{});
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0].dst, (RECT{0, 0, 30, 10}));
  EXPECT_EQ(tiles[0].src, (RECT{kMin + 1, -5, kMin + 31, 5}));
  EXPECT_EQ(tiles[1].src, (RECT{kMin + 1, -5, kMin + 31, 5}));
}

TEST(TeBitmapBlit, MergeLaysSourceBehind) {
  Pixels dst(4, 1);
  dst.data = {0x00000000, 0x80FFFFFF, 0xFF123456, 0x00000000};
  Pixels src(6, 1);
  src.data = {0xDEAD0000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF0000FF, 0xFFABCDEF};
  // A negative source left moves the drawing right by as much: source pixel 0 lands at x = 0.
  MergePixels(dst.view, src.view, -1, 0, RECT{-1, 0, 9, 1});
  EXPECT_EQ(dst.data[0], 0xDEAD0000u);
  EXPECT_EQ(dst.data[1], 0xBF7F7F7Fu);  // white at 128 over opaque black
  EXPECT_EQ(dst.data[2], 0xFF123456u);  // opaque foreground kept
  EXPECT_EQ(dst.data[3], 0xFF000000u);
}

TEST(TeBitmapBlit, FastAndPlainDrawingAgreeOnRandomImages) {
  std::mt19937 rng(99);
  Pixels src(37, 23);
  for (TteColor& p : src.data) p = (rng() % 5 == 0) ? (rng() & 0xFF000000) | 0x7F007F : rng();
  for (TteDrawMode mode : {TteDrawMode::kOpaque, TteDrawMode::kTransparent, TteDrawMode::kAlphaBlend}) {
    for (int trial = 0; trial < 20; ++trial) {
      const RECT dst_rect{static_cast<int>(rng() % 20) - 5, static_cast<int>(rng() % 20) - 5,
                          static_cast<int>(rng() % 60) + 1, static_cast<int>(rng() % 60) + 1};
      const RECT src_rect{static_cast<int>(rng() % 10), static_cast<int>(rng() % 10), 10 + static_cast<int>(rng() % 27),
                          10 + static_cast<int>(rng() % 13)};
      Pixels a(50, 50), b(50, 50);
      for (std::size_t i = 0; i < a.data.size(); ++i) a.data[i] = b.data[i] = rng();
      SetFastRowRoutines(false);
      DrawPixels(a.view, dst_rect, dst_rect, src.view, src_rect, mode);
      SetFastRowRoutines(true);
      DrawPixels(b.view, dst_rect, dst_rect, src.view, src_rect, mode);
      ASSERT_EQ(a.data, b.data);
    }
  }
}

}  // namespace
}  // namespace te

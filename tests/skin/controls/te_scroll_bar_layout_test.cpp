// The drawn scroll bar's arithmetic: rounding, the thumb's size and place, the positions that
// coordinates map back to, the layout of a bar too short for its buttons, and the step targets.
#include <gtest/gtest.h>

#include "skin/controls/te_scroll_bar_layout.h"

namespace {

using namespace te;

TEST(ScrollBarLayout, RoundsHalvesToEven) {
  struct Case {
    std::int64_t num, den, expected;
  };
  const Case cases[] = {{5, 2, 2}, {7, 2, 4}, {3, 2, 2}, {1, 2, 0}, {-5, 2, -2}, {-7, 2, -4},
                        {10, 4, 2}, {11, 4, 3}, {9, 4, 2}, {0, 7, 0}, {-1, 3, 0}, {-2, 3, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
  }
}

// A vertical bar whose track is 100 long: buttons of 16 at both ends of a 132-high bar.
TTeScrollBarShape HundredTrack() { return TTeScrollBarShape{16, 132, 0, true, true, 16}; }

TEST(ScrollBarLayout, ThumbArithmeticOfAHundredPixelTrack) {
  const TTeScrollBarShape shape = HundredTrack();
  TTeScrollRange range{0, 99, 10, 0};
  ASSERT_EQ(ScrollTrackLength(shape), 100);
  const int g = ScrollBackgroundRect(shape).top;
  ASSERT_EQ(g, 16);
  EXPECT_EQ(ScrollSliderSize(shape, range), 10);

  struct Case {
    std::int32_t position;
    int coordinate;
  };
  const Case to_coordinate[] = {{0, 0}, {45, 45}, {90, 90}, {91, 90}, {99, 90}, {-5, -5}};
  for (const Case& c : to_coordinate) {
    EXPECT_EQ(PositionCoordinate(shape, range, c.position), g + c.coordinate) << "position " << c.position;
  }
  const Case to_position[] = {{45, 45}, {0, 0}, {90, 90}, {90, 95}, {90, 400}, {0, -30}};
  for (const Case& c : to_position) {
    EXPECT_EQ(CoordinatePosition(shape, range, static_cast<std::int16_t>(g + c.coordinate)), c.position)
        << "coordinate " << c.coordinate;
  }

  range.Position = 45;
  const plat::RECT thumb = ScrollSliderRect(shape, range);
  EXPECT_EQ(thumb.top, g + 45);
  EXPECT_EQ(thumb.bottom, g + 55);
  EXPECT_EQ(ScrollLeftTopTrackRect(shape, range).bottom, thumb.top);
  EXPECT_EQ(ScrollRightBottomTrackRect(shape, range).top, thumb.bottom);
  EXPECT_EQ(ScrollRightBottomTrackRect(shape, range).bottom, g + 100);
}

TEST(ScrollBarLayout, ThumbSizeHasAMinimumAndVanishesWhenThePageShowsEverything) {
  const TTeScrollBarShape shape = HundredTrack();
  struct Case {
    TTeScrollRange range;
    int size;
  };
  const Case cases[] = {
      {{0, 999, 10, 0}, 10},   // 1 pixel by proportion, raised to (16 div 3) * 2
      {{0, 99, 25, 0}, 25},    // proportional
      {{0, 199, 5, 0}, 10},    // 2.5 rounds to 2, raised to the minimum
      {{0, 39, 1, 0}, 10},     // exactly 2.5 -> 2 -> 10
      {{0, 99, 0, 0}, 16},     // no page: the metric
      {{0, 9, 10, 0}, 0},      // the page is the whole range: no thumb
      {{0, 9, 20, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrollSliderSize(shape, c.range), c.size) << c.range.Max << "/" << c.range.PageSize;
  }
}

TEST(ScrollBarLayout, ExactHalvesOfTheThumbMappingGoToEven) {
  // Free travel 10 (track 20, thumb 10), 4 positions across it: 2.5 pixels per position.
  const TTeScrollBarShape shape{52, 16, 0, false, true, 16};
  const TTeScrollRange range{0, 4, 1, 0};
  ASSERT_EQ(ScrollTrackLength(shape), 20);
  ASSERT_EQ(ScrollSliderSize(shape, range), 10);
  const int g = ScrollBackgroundRect(shape).left;
  EXPECT_EQ(PositionCoordinate(shape, range, 1), g + 2);  // 2.5 -> 2
  EXPECT_EQ(PositionCoordinate(shape, range, 3), g + 8);  // 7.5 -> 8
  EXPECT_EQ(CoordinatePosition(shape, range, static_cast<std::int16_t>(g + 5)), 2);
}

TEST(ScrollBarLayout, ShortBarSplitsItselfBetweenTheButtons) {
  const TTeScrollBarShape shape{16, 24, 2, true, true, 16};  // 20 inside the border
  EXPECT_EQ(ScrollButtonSize(shape), 10);
  const plat::RECT up = ScrollLeftTopButtonRect(shape);
  const plat::RECT down = ScrollRightBottomButtonRect(shape);
  EXPECT_EQ(up.top, 2);
  EXPECT_EQ(up.bottom, 12);
  EXPECT_EQ(down.top, 12);
  EXPECT_EQ(down.bottom, 22);
  EXPECT_EQ(ScrollTrackLength(shape), 0);
  EXPECT_EQ(ScrollSliderSize(shape, TTeScrollRange{0, 100, 0, 0}), 0);
  // Positions of a bar without travel all map to the start, and back to Min.
  EXPECT_EQ(CoordinatePosition(shape, TTeScrollRange{5, 100, 0, 0}, 40), 5);
}

TEST(ScrollBarLayout, HorizontalLayoutAndPointTestsExcludeTheFarEdges) {
  const TTeScrollBarShape shape{100, 16, 0, false, true, 16};
  const plat::RECT left = ScrollLeftTopButtonRect(shape);
  EXPECT_TRUE(PointInRect(left, 0, 0));
  EXPECT_TRUE(PointInRect(left, 15, 15));
  EXPECT_FALSE(PointInRect(left, 16, 5));
  EXPECT_FALSE(PointInRect(left, 5, 16));
  EXPECT_EQ(ScrollRightBottomButtonRect(shape).left, 84);
  const TTeScrollBarShape no_buttons{100, 16, 0, false, false, 16};
  EXPECT_EQ(ScrollTrackLength(no_buttons), 100);
}

TEST(ScrollBarLayout, StepTargets) {
  struct Case {
    unsigned key;
    TTeScrollRange range;
    std::int32_t position;
    TTeScrollCode code;
  };
  const Case cases[] = {
      {33, {0, 100, 0, 50}, 40, zucPageUp},     // no page: LargeChange 10
      {34, {0, 100, 0, 50}, 60, zucPageDown},
      {34, {0, 100, 25, 50}, 75, zucPageDown},  // the page when there is one
      {34, {0, 100, 25, 90}, 100, zucPageDown},  // limited to Max
      {33, {0, 100, 25, 10}, 0, zucPageUp},
      {35, {0, 100, 0, 50}, 100, zucBottom},
      {36, {-5, 100, 0, 50}, -5, zucTop},
      {37, {0, 100, 0, 50}, 47, zucLineUp},
      {38, {0, 100, 0, 50}, 47, zucLineUp},
      {39, {0, 100, 0, 50}, 53, zucLineDown},
      {40, {0, 100, 0, 99}, 100, zucLineDown},
  };
  for (const Case& c : cases) {
    const auto step = ScrollStepForKey(c.key, c.range, 3, 10);
    ASSERT_TRUE(step.has_value()) << c.key;
    EXPECT_EQ(step->Position, c.position) << c.key;
    EXPECT_EQ(step->Code, c.code) << c.key;
  }
  EXPECT_FALSE(ScrollStepForKey(32, TTeScrollRange{}, 1, 1).has_value());
  EXPECT_FALSE(ScrollStepForKey(41, TTeScrollRange{}, 1, 1).has_value());
}

}  // namespace

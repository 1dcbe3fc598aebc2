// The region value type and its conversion to and from region handles.
#include "platform/gdi/region_value.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

namespace plat {
namespace {

TEST(RegionValue, HandleRoundTripKeepsEveryBand) {
  // An L shape with a hole: several bands of several rectangles.
  HRGN source = CreateRectRgn(0, 0, 40, 30);
  HRGN leg = CreateRectRgn(0, 30, 10, 60);
  HRGN hole = CreateRectRgn(15, 10, 25, 20);
  CombineRgn(source, source, leg, RGN_OR);
  CombineRgn(source, source, hole, RGN_DIFF);

  Region value = RegionFromHrgn(source);
  EXPECT_EQ(value.Bounds().bottom, 60);
  EXPECT_TRUE(value.Contains(POINT{5, 50}));
  EXPECT_FALSE(value.Contains(POINT{20, 15}));
  EXPECT_EQ(value.Complexity(), COMPLEXREGION);

  HRGN back = HrgnFromRegion(value);
  EXPECT_TRUE(EqualRgn(back, source));
  // The handle owns a copy: changing the value afterwards leaves it alone.
  value.Offset(100, 100);
  EXPECT_TRUE(EqualRgn(back, source));

  for (HRGN r : {source, leg, hole, back}) DeleteObject(r);
}

TEST(RegionValue, BadHandlesAndEmptyRectanglesGiveTheEmptyRegion) {
  EXPECT_TRUE(RegionFromHrgn(nullptr).Empty());
  HRGN gone = CreateRectRgn(0, 0, 5, 5);
  DeleteObject(gone);
  EXPECT_TRUE(RegionFromHrgn(gone).Empty());

  Region r(RECT{0, 0, 10, 10});
  EXPECT_TRUE(Region(r).Intersect(RECT{5, 5, 5, 9}).Empty());
  EXPECT_TRUE(Region(RECT{10, 0, 0, 10}).Empty());
  EXPECT_EQ(Region(r).Union(RECT{3, 3, 3, 3}), r);
  const RECT none = Region().Bounds();
  EXPECT_EQ(none.right - none.left, 0);
}

}  // namespace
}  // namespace plat

/*
 * Table and case tests for the rectangle helpers and for region handles: combine modes, combining
 * into a source, error returns, point and rectangle queries, offsets, and a round trip through
 * RGNDATA. Regions are read back as rectangle lists through GetRegionData, so the expected results
 * also fix the order and banding of those rectangles. RegionGuard deletes each region on scope
 * exit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/region_internal.h"

namespace plat {
namespace {

TEST(Rect, IntersectUnionSubtractTable) {
  // Two inputs with the expected IntersectRect output and result, and the expected UnionRect and
  // SubtractRect outputs.
  struct Case {
    RECT a, b;
    RECT intersect;
    BOOL intersect_result;
    RECT unite;
    RECT subtract;
  };
  const Case cases[] = {
      // overlapping corner
      {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, TRUE, {0, 0, 15, 15}, {0, 0, 10, 10}},
      // touching edges do not intersect (right is exclusive)
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, FALSE, {0, 0, 20, 10}, {0, 0, 10, 10}},
      // b covers the whole top band of a: the difference stays a rectangle
      {{0, 0, 10, 10}, {-5, -5, 15, 4}, {0, 0, 10, 4}, TRUE, {-5, -5, 15, 10}, {0, 4, 10, 10}},
      // b covers the right band
      {{0, 0, 10, 10}, {6, -1, 11, 11}, {6, 0, 10, 10}, TRUE, {0, -1, 11, 11}, {0, 0, 6, 10}},
      // an empty rectangle takes part in nothing
      {{0, 0, 10, 10}, {3, 3, 3, 8}, {0, 0, 0, 0}, FALSE, {0, 0, 10, 10}, {0, 0, 10, 10}},
      // b covers all of a
      {{2, 2, 4, 4}, {0, 0, 10, 10}, {2, 2, 4, 4}, TRUE, {0, 0, 10, 10}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // r starts non-empty, so a failed intersection must write the zero rectangle rather than leave
    // r as it was.
    RECT r{1, 1, 1, 1};
    EXPECT_EQ(IntersectRect(&r, &c.a, &c.b), c.intersect_result);
    EXPECT_EQ(r, c.intersect);
    UnionRect(&r, &c.a, &c.b);
    EXPECT_EQ(r, c.unite);
    // As the table shows, SubtractRect removes b only when the rest of a is still one rectangle; a
    // corner overlap leaves a unchanged, and full cover gives the empty rectangle.
    SubtractRect(&r, &c.a, &c.b);
    EXPECT_EQ(r, c.subtract);
  }
}

TEST(Rect, PointsAndEmptiness) {
  RECT r;
  SetRect(&r, 0, 0, 4, 3);
  EXPECT_TRUE(PtInRect(&r, POINT{0, 0}));
  EXPECT_TRUE(PtInRect(&r, POINT{3, 2}));
  // Right and bottom are exclusive: x = 4 and y = 3 fall outside {0,0,4,3}.
  EXPECT_FALSE(PtInRect(&r, POINT{4, 2}));
  EXPECT_FALSE(PtInRect(&r, POINT{3, 3}));
  OffsetRect(&r, 2, 1);
  // The offset gives {2,1,6,4}; inflating by 1 across and -1 down then gives {1,2,7,3}.
  InflateRect(&r, 1, -1);
  EXPECT_EQ(r, (RECT{1, 2, 7, 3}));
  // left > right makes the rectangle empty, however tall it is.
  RECT inverted{5, 5, 2, 9};
  EXPECT_TRUE(IsRectEmpty(&inverted));
  EXPECT_FALSE(IsRectEmpty(&r));
}

// Deletes the region when the guard leaves scope, and converts to HRGN so that it can be passed
// straight to region calls.
struct RegionGuard {
  HRGN h;
  explicit RegionGuard(HRGN rgn) : h(rgn) {}
  ~RegionGuard() { DeleteObject(h); }
  operator HRGN() const { return h; }
};

// First asks for the size with a null buffer, then fills a buffer of that size and copies out the
// rdh.nCount rectangles that follow the header.
std::vector<RECT> Rects(HRGN rgn) {
  DWORD size = GetRegionData(rgn, 0, nullptr);
  std::vector<char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  EXPECT_EQ(GetRegionData(rgn, size, data), size);
  std::vector<RECT> out(data->rdh.nCount);
  std::memcpy(out.data(), data->Buffer, out.size() * sizeof(RECT));
  return out;
}

TEST(Region, CombineModesTable) {
  struct Case {
    int mode;
    int result;
    std::vector<RECT> rects;
  };
  // a = (0,0)-(10,10), b = (5,0)-(15,10): side by side, overlapping in the middle.
  const Case cases[] = {
      {RGN_AND, SIMPLEREGION, {{5, 0, 10, 10}}},
      {RGN_OR, SIMPLEREGION, {{0, 0, 15, 10}}},
      {RGN_XOR, COMPLEXREGION, {{0, 0, 5, 10}, {10, 0, 15, 10}}},
      {RGN_DIFF, SIMPLEREGION, {{0, 0, 5, 10}}},
      {RGN_COPY, SIMPLEREGION, {{0, 0, 10, 10}}},
  };
  for (const Case& c : cases) {
    // Fresh regions for each mode; d starts empty and receives the result.
    RegionGuard a(CreateRectRgn(0, 0, 10, 10)), b(CreateRectRgn(5, 0, 15, 10)), d(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.result) << c.mode;
    std::vector<RECT> got = Rects(d);
    EXPECT_EQ(got, c.rects) << c.mode;
  }
}

TEST(Region, CombineIntoASourceAndErrors) {
  RegionGuard a(CreateRectRgn(0, 0, 10, 10)), b(CreateRectRgn(20, 20, 30, 30));
  // The destination may also be a source; two regions that do not meet give NULLREGION under
  // RGN_AND.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_AND), NULLREGION);
  RECT box{1, 1, 1, 1};
  EXPECT_EQ(GetRgnBox(a, &box), NULLREGION);
  // For an empty region the box is zeroed rather than left as it was.
  EXPECT_EQ(box, (RECT{}));
  // A null second source is an error for RGN_OR but accepted for RGN_COPY, which reads only the
  // first source.
  EXPECT_EQ(CombineRgn(a, a, nullptr, RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(a, b, nullptr, RGN_COPY), SIMPLEREGION);
  EXPECT_EQ(CombineRgn(a, a, b, 99), ERROR);
  HRGN gone = CreateRectRgn(0, 0, 1, 1);
  DeleteObject(gone);
  EXPECT_EQ(CombineRgn(a, gone, b, RGN_OR), ERROR) << "a deleted handle is rejected";
  EXPECT_EQ(RegionOf(gone), nullptr);
}

TEST(Region, QueriesAndOffset) {
  RegionGuard r(CreateRectRgn(0, 0, 10, 10)), hole(CreateRectRgn(3, 3, 6, 6));
  EXPECT_EQ(CombineRgn(r, r, hole, RGN_DIFF), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(r, 0, 0));
  EXPECT_FALSE(PtInRegion(r, 4, 4));
  // x = 10 is on the exclusive right edge.
  EXPECT_FALSE(PtInRegion(r, 10, 5));
  RECT inside{3, 3, 6, 6}, touching{5, 5, 7, 7}, empty{2, 2, 2, 2};
  EXPECT_FALSE(RectInRegion(r, &inside));
  // {5,5,7,7} covers hole pixels and region pixels alike, and a partial overlap counts.
  EXPECT_TRUE(RectInRegion(r, &touching));
  EXPECT_FALSE(RectInRegion(r, &empty));
  EXPECT_EQ(OffsetRgn(r, -2, 5), COMPLEXREGION);
  RECT box;
  EXPECT_EQ(GetRgnBox(r, &box), COMPLEXREGION);
  // Offsetting {0,0,10,10} by (-2,5) gives {-2,5,8,15}, and the hole moves to {1,8,4,11}, which is
  // what hole2 rebuilds.
  EXPECT_EQ(box, (RECT{-2, 5, 8, 15}));
  RegionGuard same(CreateRectRgn(-2, 5, 8, 15)), hole2(CreateRectRgn(1, 8, 4, 11));
  CombineRgn(same, same, hole2, RGN_DIFF);
  EXPECT_TRUE(EqualRgn(r, same));
  // The corners are given right-to-left and bottom-to-top and come back ordered.
  SetRectRgn(same, 4, 4, 0, 0);  // corners in either order
  EXPECT_EQ(GetRgnBox(same, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
}

TEST(Region, RegionDataRoundTripAndBadInput) {
  RegionGuard r(CreateRectRgn(0, 0, 4, 4)), other(CreateRectRgn(2, 2, 8, 6));
  CombineRgn(r, r, other, RGN_OR);
  DWORD size = GetRegionData(r, 0, nullptr);
  // The union banded by rows: y 0-2 gives {0,0,4,2}, y 2-4 gives {0,2,8,4}, y 4-6 gives {2,4,8,6},
  // three rectangles.
  ASSERT_EQ(size, sizeof(RGNDATAHEADER) + 3 * sizeof(RECT));
  std::vector<char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  // One byte short of the needed size gives 0.
  EXPECT_EQ(GetRegionData(r, size - 1, data), 0u) << "a short buffer is refused";
  ASSERT_EQ(GetRegionData(r, size, data), size);
  EXPECT_EQ(data->rdh.rcBound, (RECT{0, 0, 8, 6}));
  RegionGuard copy(ExtCreateRegion(nullptr, size, data));
  EXPECT_TRUE(EqualRgn(copy, r));

  // Overlapping, unsorted rectangles are accepted; a count beyond the buffer is not.
  struct {
    RGNDATAHEADER h;
    RECT r[3];
  } raw{};
  raw.h.nCount = 3;
  raw.r[0] = RECT{5, 5, 10, 10};
  raw.r[1] = RECT{0, 0, 6, 6};
  raw.r[2] = RECT{1, 1, 1, 9};  // empty, skipped
  RegionGuard built(ExtCreateRegion(nullptr, sizeof raw, reinterpret_cast<RGNDATA*>(&raw)));
  ASSERT_NE(built.h, nullptr);
  EXPECT_TRUE(PtInRegion(built, 5, 5));
  // (1,7) lies only in the empty rectangle, which adds nothing.
  EXPECT_FALSE(PtInRegion(built, 1, 7));
  // Four rectangles need more bytes than sizeof raw, so creation fails.
  raw.h.nCount = 4;
  EXPECT_EQ(ExtCreateRegion(nullptr, sizeof raw, reinterpret_cast<RGNDATA*>(&raw)), nullptr);
}

}  // namespace
}  // namespace plat

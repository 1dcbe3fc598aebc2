// Scroll-bar geometry: arrow and thumb placement, hit testing and thumb-to-position mapping.
#include <gtest/gtest.h>

#include "platform/win/controls/scroll_bar_geometry.h"

namespace plat::controls {
namespace {

SCROLLINFO Info(int min, int max, UINT page, int pos) {
  SCROLLINFO si;
  si.nMin = min;
  si.nMax = max;
  si.nPage = page;
  si.nPos = pos;
  return si;
}

TEST(ScrollBarGeometry, ThumbSizeAndPlaceFollowPageAndPosition) {
  // A 16 x 216 vertical bar: 16-pixel arrows, a 184-pixel track.
  const RECT bar{0, 0, 16, 216};
  struct Case {
    SCROLLINFO si;
    int thumb_top, thumb_bottom;
  };
  const Case cases[] = {
      {Info(0, 99, 50, 0), 16, 16 + 92},              // half the range visible: half the track
      {Info(0, 99, 50, 50), 200 - 92, 200},           // at the last position: at the end
      {Info(0, 99, 10, 45), 16 + (184 - 18) / 2, 16 + (184 - 18) / 2 + 18},
      {Info(0, 999, 1, 0), 16, 16 + 8},               // never thinner than the minimum
      {Info(0, 99, 0, 99), 200 - 16, 200},            // no page: a square thumb
  };
  for (const Case& c : cases) {
    const ScrollBarGeometry g = ComputeScrollBarGeometry(bar, true, c.si, c.si.nPos, true);
    EXPECT_EQ(g.thumb.top, c.thumb_top) << c.si.nPage << " " << c.si.nPos;
    EXPECT_EQ(g.thumb.bottom, c.thumb_bottom) << c.si.nPage << " " << c.si.nPos;
    EXPECT_EQ(g.line_up.bottom, 16);
    EXPECT_EQ(g.line_down.top, 200);
  }
}

TEST(ScrollBarGeometry, NoThumbWhenNothingScrollsOrTheTrackIsTooShort) {
  EXPECT_TRUE(ComputeScrollBarGeometry({0, 0, 16, 216}, true, Info(0, 9, 10, 0), 0, true).thumb.bottom == 0);
  EXPECT_TRUE(ComputeScrollBarGeometry({0, 0, 16, 216}, true, Info(0, 99, 10, 0), 0, false).thumb.bottom == 0);
  // A 36-pixel bar leaves a 4-pixel track: arrows only.
  const ScrollBarGeometry g = ComputeScrollBarGeometry({0, 0, 16, 36}, true, Info(0, 99, 10, 0), 0, true);
  EXPECT_EQ(g.thumb.bottom, 0);
  // A bar shorter than two arrows shares its length between them.
  const ScrollBarGeometry tiny = ComputeScrollBarGeometry({0, 0, 16, 20}, true, Info(0, 99, 10, 0), 0, true);
  EXPECT_EQ(tiny.arrow, 10);
}

TEST(ScrollBarGeometry, HitTestAndThumbMappingAgree) {
  const SCROLLINFO si = Info(0, 99, 10, 30);
  const ScrollBarGeometry g = ComputeScrollBarGeometry({0, 0, 216, 16}, false, si, si.nPos, true);
  EXPECT_EQ(HitTestScrollBar(g, {5, 8}), ScrollPart::kLineUp);
  EXPECT_EQ(HitTestScrollBar(g, {210, 8}), ScrollPart::kLineDown);
  EXPECT_EQ(HitTestScrollBar(g, {g.thumb.left + 1, 8}), ScrollPart::kThumb);
  EXPECT_EQ(HitTestScrollBar(g, {g.thumb.left - 1, 8}), ScrollPart::kPageUp);
  EXPECT_EQ(HitTestScrollBar(g, {g.thumb.right, 8}), ScrollPart::kPageDown);
  EXPECT_EQ(HitTestScrollBar(g, {300, 8}), ScrollPart::kNone);
  // The thumb's own leading edge maps back to its position; the ends clamp.
  EXPECT_EQ(ScrollPosFromThumb(g, si, g.thumb.left), 30);
  EXPECT_EQ(ScrollPosFromThumb(g, si, -50), 0);
  EXPECT_EQ(ScrollPosFromThumb(g, si, 500), MaxScrollPos(si));
  EXPECT_EQ(MaxScrollPos(si), 90);
}

}  // namespace
}  // namespace plat::controls

// The progress bar: range and position arithmetic through its messages, and its blocks on screen.
#include "platform/win/controls/progress_range.h"
#include "tests/platform/win/controls/controls_fixture.h"

namespace plat::test {
namespace {

using Progress = ControlsTest;

TEST_F(Progress, MessagesKeepThePositionInsideTheRange) {
  HWND parent = CreateParent();
  HWND bar = CreateControl(parent, "msctls_progress32", "", 0, {10, 10, 210, 30});
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 0);
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, FALSE, 0), 100);  // the default range is 0..100
  EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 40, 0), 0);
  EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 500, 0), 40);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 100);
  EXPECT_EQ(SendMessage(bar, PBM_DELTAPOS, static_cast<WPARAM>(-30), 0), 100);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 70);

  // A 32-bit range shrinks the position into it; the 16-bit one answers the old range.
  SendMessage(bar, PBM_SETRANGE32, 1000, 50000);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 1000);
  PBRANGE range;
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 1000);
  EXPECT_EQ(range.iHigh, 50000);
  EXPECT_EQ(SendMessage(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 10)), static_cast<LRESULT>(MAKELONG(1000, 50000)));

  // Steps wrap around past the end.
  EXPECT_EQ(SendMessage(bar, PBM_SETSTEP, 4, 0), 10);
  SendMessage(bar, PBM_SETPOS, 8, 0);
  EXPECT_EQ(SendMessage(bar, PBM_STEPIT, 0, 0), 8);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 2);
}

TEST_F(Progress, FilledPartIsDrawnInTheHighlightColour) {
  HWND parent = CreateParent();
  HWND bar = CreateControl(parent, "msctls_progress32", "", 0, {10, 10, 210, 30});
  SendMessage(bar, PBM_SETPOS, 50, 0);
  Pump();
  const std::uint32_t highlight = 0x000080;  // COLOR_HIGHLIGHT is navy: 0x00RRGGBB
  EXPECT_EQ(ScreenPixel(ScreenPoint(bar, 4, 10)), highlight);
  EXPECT_NE(ScreenPixel(ScreenPoint(bar, 150, 10)), highlight);
  SendMessage(bar, PBM_SETPOS, 100, 0);
  Pump();
  EXPECT_EQ(ScreenPixel(ScreenPoint(bar, 190, 10)), highlight);
}

TEST(ProgressModel, EmptyAndReversedRangesFillNothing) {
  controls::ProgressModel m;
  m.SetRange(5, 1);  // reversed: empty at 5
  EXPECT_EQ(m.high, 5);
  EXPECT_EQ(m.FilledLength(100), 0);
  m.SetRange(0, 10);
  m.SetPos(5);
  EXPECT_EQ(m.FilledLength(100), 50);
  EXPECT_EQ(m.FilledLength(0), 0);
}

}  // namespace
}  // namespace plat::test

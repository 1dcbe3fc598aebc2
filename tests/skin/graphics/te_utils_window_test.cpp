/*
 * Checks the window helpers against real popup windows. A fixture registers a probe class with the
 * default window procedure and creates two windows before each test, destroying them afterwards.
 * The tests cover nested mouse capture, class names and window text, and scroll bar information,
 * including the record filled in when the platform gives no answer. The scroll bar test swaps the
 * shared GetScrollBarInfoFunc pointer and puts it back before it ends, so later code sees the
 * original.
 */
#include "skin/graphics/te_utils_window.h"

#include <gtest/gtest.h>

#include "platform/win/controls/scroll_bar.h"
#include "platform/win/win.h"
#include "skin/graphics/te_winapi.h"

namespace te {
namespace {

struct WindowFixture : ::testing::Test {
  void SetUp() override {
    plat::WNDCLASSEX wc;
    wc.lpfnWndProc = &plat::DefWindowProc;
    wc.lpszClassName = "TeUtilsProbe";
    plat::RegisterClassEx(&wc);
    first = plat::CreateWindowEx(0, "TeUtilsProbe", "First window", plat::WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    second = plat::CreateWindowEx(0, "TeUtilsProbe", "", plat::WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
  }
  void TearDown() override {
    plat::DestroyWindow(first);
    plat::DestroyWindow(second);
  }
  plat::HWND first = nullptr;
  plat::HWND second = nullptr;
};

// CaptureMouse counts nested calls: only the first takes capture, and a second only raises the
// count. Each EndCapture lowers the count, and capture is released when it reaches zero. An
// EndCapture with no capture open does nothing.
TEST_F(WindowFixture, NestedCaptureReleasesOnTheLastEnd) {
  CaptureMouse(first);
  CaptureMouse(second);  // only counts
  EXPECT_EQ(plat::GetCapture(), first);
  EndCapture();
  EXPECT_EQ(plat::GetCapture(), first);
  EXPECT_EQ(CaptureHandle(), first);
  EndCapture();
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EXPECT_EQ(CaptureHandle(), nullptr);
  EndCapture();  // unbalanced: harmless
  // A capture taken over by another window in between is left alone.
  CaptureMouse(first);
  plat::SetCapture(second);
  EndCapture();
  EXPECT_EQ(plat::GetCapture(), second);
  plat::ReleaseCapture();
}

TEST_F(WindowFixture, Names) {
  EXPECT_EQ(GetWndClassName(first), "TeUtilsProbe");
  EXPECT_EQ(GetWndText(first), "First window");
  EXPECT_EQ(GetWndText(second), "");
  const std::string long_text(1500, 'x');
  plat::SetWindowText(second, long_text.c_str());
  // GetWndText returns at most 1000 characters, so the 1500-character title comes back cut.
  EXPECT_EQ(GetWndText(second), std::string(1000, 'x'));
  EXPECT_EQ(GetWndClassName(nullptr), "");
}

TEST_F(WindowFixture, ScrollBarInfoAndItsFallback) {
  plat::HWND scrolled = plat::CreateWindowEx(0, "TeUtilsProbe", "", plat::WS_POPUP | plat::WS_VSCROLL, 10, 20, 100,
                                             80, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(scrolled, nullptr);
  plat::SCROLLBARINFO info;
  ASSERT_TRUE(MyGetScrollBarInfo(scrolled, plat::OBJID_VSCROLL, &info));
  EXPECT_EQ(info.rgstate[0] & plat::STATE_SYSTEM_INVISIBLE, 0u);
  EXPECT_GT(info.rcScrollBar.bottom - info.rcScrollBar.top, 0);
  // The window sits at x = 10 with width 100, so in screen coordinates the bar's right edge is 10
  // + 100 = 110.
  EXPECT_EQ(info.rcScrollBar.right, 110);  // screen coordinates, at the window's right edge

  // The platform cannot answer (no such window, no such bar) or lacks the entry point: the bar
  // reads as not there, whatever the record held.
  plat::SCROLLBARINFO stale;
  stale.rcScrollBar = RECT{1, 2, 3, 4};
  stale.rgstate[3] = 7;
  EXPECT_FALSE(MyGetScrollBarInfo(nullptr, plat::OBJID_VSCROLL, &stale));
  // On failure the record is overwritten whatever it held: state entry 0 becomes 0x8000, and the
  // other entries and the bar rect are cleared.
  EXPECT_EQ(stale.rgstate[0], 0x8000u);
  EXPECT_EQ(stale.rgstate[3], 0u);
  EXPECT_EQ(stale.rcScrollBar.right, 0);
  EXPECT_FALSE(MyGetScrollBarInfo(scrolled, plat::OBJID_CLIENT, &info));
  EXPECT_EQ(info.rgstate[0], 0x8000u);
  const TteGetScrollBarInfoProc saved = GetScrollBarInfoFunc;
  GetScrollBarInfoFunc = nullptr;
  EXPECT_FALSE(MyGetScrollBarInfo(scrolled, plat::OBJID_VSCROLL, &info));
  EXPECT_EQ(info.rgstate[0], 0x8000u);
  GetScrollBarInfoFunc = saved;
  // A null record gives false.
  EXPECT_FALSE(MyGetScrollBarInfo(scrolled, plat::OBJID_VSCROLL, nullptr));
  plat::DestroyWindow(scrolled);
}

}  // namespace
}  // namespace te

// Activation, focus, capture and mouse-leave tracking.
#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using Focus = WinTest;

// Activation moves from a to b in the order shown: a's frame and then a's client area are
// deactivated, b is activated the same way, and only after that does the focus pass from a to b.
// WM_ACTIVATEAPP is in the filter, so the comparison also proves that no application-level notice
// is sent for a switch inside the application.
TEST_F(Focus, SwitchingActiveWindowsFollowsTheWin32Sequence) {
  HWND a = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 200});
  HWND b = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {300, 0, 500, 200});
  SetActiveWindow(a);
  Pump();
  // Activating a top-level window also gives it the focus.
  ASSERT_EQ(GetFocus(), a);
  MessageLog::Get().Clear();
  // SetActiveWindow returns the window that was active before. Its messages are sent, not posted,
  // so the log is complete here without a Pump.
  EXPECT_EQ(SetActiveWindow(b), a);
  const std::vector<std::pair<HWND, UINT>> expected = {
      {a, WM_NCACTIVATE}, {a, WM_ACTIVATE}, {b, WM_NCACTIVATE}, {b, WM_ACTIVATE}, {a, WM_KILLFOCUS}, {b, WM_SETFOCUS}};
  EXPECT_EQ(MessageLog::Get().Sequence({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS, WM_SETFOCUS}), expected);
  // a's WM_ACTIVATE carries WA_INACTIVE in its low word and names the newly active window in
  // lParam. b's WM_SETFOCUS names the window that lost the focus in wParam.
  const Recorded* deact = MessageLog::Get().Last(a, WM_ACTIVATE);
  EXPECT_EQ(LOWORD(deact->wparam), WA_INACTIVE);
  EXPECT_EQ(reinterpret_cast<HWND>(deact->lparam), b);
  EXPECT_EQ(reinterpret_cast<HWND>(MessageLog::Get().Last(b, WM_SETFOCUS)->wparam), a);
  // GW_HWNDFIRST returns the top of the Z order, so activation also raised b.
  EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), b);  // on top now

  // Focus leaving the application, and coming back.
  MessageLog::Get().Clear();
  // A focus of 0 stands for a native window outside the application. Both the active and the focus
  // window become null, and each top-level window gets one WM_ACTIVATEAPP with FALSE. Focus then
  // returns to the native window under (50, 50), which is a's, so a becomes active again and b
  // hears TRUE.
  display_->InjectFocus(0);
  Pump();
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(MessageLog::Get().Count(a, WM_ACTIVATEAPP), 1);
  EXPECT_EQ(MessageLog::Get().Last(b, WM_ACTIVATEAPP)->wparam, static_cast<WPARAM>(FALSE));
  display_->InjectFocus(display_->WindowAt({50, 50}));
  Pump();
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(MessageLog::Get().Last(b, WM_ACTIVATEAPP)->wparam, static_cast<WPARAM>(TRUE));
}

// b was created last and is active. Focusing a child of the inactive a first activates a, which
// briefly gives a the focus, and then moves the focus on to the child, so a gets both WM_SETFOCUS
// and WM_KILLFOCUS.
TEST_F(Focus, SetFocusOnAChildOfAnInactiveWindowActivatesItFirst) {
  HWND a = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 200});
  HWND child = CreateChild(a, {0, 0, 50, 50});
  HWND b = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {300, 0, 500, 200});
  Pump();
  ASSERT_EQ(GetActiveWindow(), b);
  MessageLog::Get().Clear();
  SetFocus(child);
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), child);
  const std::vector<std::pair<HWND, UINT>> expected = {{b, WM_ACTIVATE}, {a, WM_ACTIVATE}, {b, WM_KILLFOCUS},
                                                       {a, WM_SETFOCUS},  {a, WM_KILLFOCUS}, {child, WM_SETFOCUS}};
  EXPECT_EQ(MessageLog::Get().Sequence({WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS}), expected);

  // Hiding or disabling the focus window takes the focus away.
  EnableWindow(child, FALSE);
  // Disabling leaves no focus window at all. Hiding, just below, hands the focus to the parent
  // instead.
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(EnableWindow(child, TRUE));  // it was disabled
  SetFocus(child);
  ShowWindow(child, SW_HIDE);
  EXPECT_EQ(GetFocus(), a);
}

// While child holds the capture, every move goes to it in child's client coordinates: (350, 50)
// minus child's screen origin (10, 10) gives (340, 40). No WM_NCHITTEST or WM_SETCURSOR is sent to
// it.
TEST_F(Focus, CaptureRoutesTheMouseAndReportsItsLoss) {
  HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND child = CreateChild(top, {10, 10, 60, 60});
  HWND other = CreateTop(WS_POPUP | WS_VISIBLE, {300, 0, 400, 100});
  Pump();
  SetCapture(child);
  EXPECT_EQ(GetCapture(), child);
  MessageLog::Get().Clear();
  display_->InjectMouseMove({350, 50});  // over another window
  Pump();
  const Recorded* move = MessageLog::Get().Last(child, WM_MOUSEMOVE);
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->lparam, MAKELPARAM(340, 40));
  EXPECT_EQ(MessageLog::Get().Count(other, WM_MOUSEMOVE), 0);
  EXPECT_EQ(MessageLog::Get().Count(child, WM_NCHITTEST), 0);
  EXPECT_EQ(MessageLog::Get().Count(child, WM_SETCURSOR), 0);

  // Moving the capture tells the old holder with lParam set to the new one. ReleaseCapture tells
  // the holder with lParam 0.
  SetCapture(top);
  const Recorded* lost = MessageLog::Get().Last(child, WM_CAPTURECHANGED);
  ASSERT_NE(lost, nullptr);
  EXPECT_EQ(reinterpret_cast<HWND>(lost->lparam), top);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(MessageLog::Get().Last(top, WM_CAPTURECHANGED)->lparam, 0);

  // Without a capture, the move goes to the window under the pointer again.
  MessageLog::Get().Clear();
  display_->InjectMouseMove({360, 50});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(other, WM_MOUSEMOVE), 1);
}

TEST_F(Focus, MouseLeaveTrackingForClientAndFrame) {
  HWND top = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 300});
  HWND child = CreateChild(top, {0, 0, 50, 50});
  Pump();
  TRACKMOUSEEVENT tme;
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = top;
  // Not over the window yet: the leave comes at once.
  MessageLog::Get().Clear();
  // The pointer has not been moved over top yet, so the leave is posted as soon as tracking
  // starts.
  ASSERT_TRUE(TrackMouseEvent(&tme));
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(top, WM_MOUSELEAVE), 1);

  // Tracking starts with the pointer inside top. Entering the child counts as leaving top's client
  // area. Tracking ends with that one leave, so the second move in the child adds nothing.
  display_->InjectMouseMove({250, 250});
  Pump();
  TrackMouseEvent(&tme);
  display_->InjectMouseMove({260, 250});  // still inside
  Pump();
  MessageLog::Get().Clear();
  display_->InjectMouseMove({120, 140});  // into the child
  display_->InjectMouseMove({125, 140});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(top, WM_MOUSELEAVE), 1);  // once, not per move

  // The frame: leaving the caption for the client area ends non-client tracking.
  display_->InjectMouseMove({200, 110});
  Pump();
  tme.dwFlags = TME_LEAVE | TME_NONCLIENT;
  TrackMouseEvent(&tme);
  TRACKMOUSEEVENT query;
  query.dwFlags = TME_QUERY;
  TrackMouseEvent(&query);
  EXPECT_EQ(query.hwndTrack, top);
  EXPECT_EQ(query.dwFlags, TME_LEAVE | TME_NONCLIENT);
  MessageLog::Get().Clear();
  display_->InjectMouseMove({200, 200});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(top, WM_NCMOUSELEAVE), 1);
  EXPECT_EQ(MessageLog::Get().Count(top, WM_MOUSELEAVE), 0);

  // Leaving the native window altogether.
  tme.dwFlags = TME_LEAVE;
  TrackMouseEvent(&tme);
  MessageLog::Get().Clear();
  display_->InjectMouseMove({600, 600});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(top, WM_MOUSELEAVE), 1);
  (void)child;
}

TEST_F(Focus, DisabledWindowsGetNoMouseInput) {
  HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND child = CreateChild(top, {10, 10, 60, 60});
  Pump();
  // EnableWindow returns FALSE because child was enabled before the call.
  EXPECT_FALSE(EnableWindow(child, FALSE));
  MessageLog::Get().Clear();
  // (20, 20) falls inside child's rectangle (10..60), yet the button message goes to top.
  display_->InjectClick({20, 20});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(child, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(MessageLog::Get().Count(top, WM_LBUTTONDOWN), 1);  // the parent gets it

  EnableWindow(top, FALSE);
  MessageLog::Get().Clear();
  // Time is advanced so that this click is not joined to the previous one as a double click.
  display_->AdvanceTime(1000);
  display_->InjectClick({100, 100});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(top, WM_LBUTTONDOWN), 0);
  const Recorded* cursor = MessageLog::Get().Last(top, WM_SETCURSOR);
  ASSERT_NE(cursor, nullptr);
  // For a disabled window, the low word of WM_SETCURSOR's lParam carries HTERROR instead of a hit
  // code.
  EXPECT_EQ(static_cast<SHORT>(LOWORD(cursor->lparam)), HTERROR);
}

}  // namespace
}  // namespace plat::test

namespace plat::test {
namespace {

TEST_F(Focus, WheelGoesToTheFocusWindowAndCursorFollowsTheHitCode) {
  HWND top = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 300});
  HWND child = CreateChild(top, {0, 0, 50, 50});
  SetFocus(child);
  Pump();
  MessageLog::Get().Clear();
  // The wheel message goes to the focus window wherever the pointer is. Its lParam stays in screen
  // coordinates.
  display_->InjectWheel({250, 250}, -WHEEL_DELTA);  // over the parent, not the child
  Pump();
  const Recorded* wheel = MessageLog::Get().Last(child, WM_MOUSEWHEEL);
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheel->wparam), -WHEEL_DELTA);
  EXPECT_EQ(wheel->lparam, MAKELPARAM(250, 250));
  EXPECT_EQ(MessageLog::Get().Count(top, WM_MOUSEWHEEL), 1);  // DefWindowProc passes it up

  const auto native = display_->WindowAt({250, 250});
  // The cursor shape comes from default WM_SETCURSOR handling of the hit code. On the left sizing
  // border it is a horizontal sizing cursor. In the client area it is the arrow that SetUp
  // registers for the class.
  display_->InjectMouseMove({101, 200});  // left sizing border
  Pump();
  EXPECT_EQ(display_->Find(native)->cursor, display::CursorShape::kSizeWE);
  display_->InjectMouseMove({200, 200});
  Pump();
  EXPECT_EQ(display_->Find(native)->cursor, display::CursorShape::kArrow);  // the class cursor
  POINT p;
  // GetCursorPos reports the last injected position.
  GetCursorPos(&p);
  EXPECT_EQ(p, (POINT{200, 200}));
}

}  // namespace
}  // namespace plat::test

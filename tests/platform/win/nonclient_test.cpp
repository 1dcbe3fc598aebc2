// The non-client protocol: client rectangle, hit testing, non-client mouse messages and the
// default frame behaviour (moving, sizing, caption buttons).
#include "platform/win/frame_layout.h"
#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using NonClient = WinTest;
using win::ComputeFrameLayout;
using win::FrameHitTest;
using win::FrameMetrics;

// Each expected client rectangle is in window coordinates of a 300 by 200 window, so the insets
// give the frame parts. The overlapped frame is 4 pixels with the caption ending at row 23.
// WS_EX_CLIENTEDGE adds 2 more on each side, the dialog frame is 3 and WS_BORDER is 1. Each scroll
// bar takes 16 (300 - 16 = 284), and the tool window's small caption ends at 18 instead of 22.
TEST(FrameLayout, ClientRectanglePerStyle) {
  const FrameMetrics m;
  struct Case {
    DWORD style, ex;
    RECT client;
  } cases[] = {
      {WS_OVERLAPPEDWINDOW, 0, {4, 23, 296, 196}},
      {WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, {6, 25, 294, 194}},
      {WS_CAPTION | WS_SYSMENU, 0, {3, 22, 297, 197}},        // dialog frame
      {WS_POPUP | WS_BORDER, 0, {1, 1, 299, 199}},
      {WS_POPUP, 0, {0, 0, 300, 200}},
      {WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, {0, 0, 284, 184}},
      {WS_CAPTION, WS_EX_TOOLWINDOW, {3, 18, 297, 197}},      // small caption
  };
  for (const Case& c : cases) {
    // Failure output names a case by its style in hex only, so the two overlapped rows, which
    // differ only in the extended style, print the same.
    EXPECT_EQ(ComputeFrameLayout(c.style, c.ex, 300, 200, false, m).client, c.client) << std::hex << c.style;
  }
}

// Points are window coordinates of a 300 by 200 frame that is not maximized. The right and bottom
// edges are exclusive, so x 300 gives HTNOWHERE like x -1. The corner zones reach past the frame
// thickness along both edges: (1, 20) and (20, 1) are still HTTOPLEFT.
TEST(FrameLayout, HitTestTable) {
  const FrameMetrics m;
  const auto f = ComputeFrameLayout(WS_OVERLAPPEDWINDOW, 0, 300, 200, false, m);
  struct Case {
    POINT p;
    LRESULT hit;
  } cases[] = {
      {{150, 100}, HTCLIENT},    {{150, 10}, HTCAPTION},     {{285, 12}, HTCLOSE},      {{265, 12}, HTMAXBUTTON},
      {{250, 12}, HTMINBUTTON},  {{10, 12}, HTSYSMENU},      {{1, 100}, HTLEFT},        {{298, 100}, HTRIGHT},
      {{150, 1}, HTTOP},         {{150, 198}, HTBOTTOM},     {{1, 1}, HTTOPLEFT},       {{298, 1}, HTTOPRIGHT},
      {{1, 198}, HTBOTTOMLEFT},  {{298, 198}, HTBOTTOMRIGHT}, {{1, 20}, HTTOPLEFT},     {{20, 1}, HTTOPLEFT},
      {{-1, 5}, HTNOWHERE},      {{300, 5}, HTNOWHERE},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameHitTest(f, c.p, m), c.hit) << c.p.x << "," << c.p.y;

  // Without a sizing frame, or maximized, the edges are plain border.
  const auto fixed = ComputeFrameLayout(WS_CAPTION | WS_SYSMENU, 0, 300, 200, false, m);
  EXPECT_EQ(FrameHitTest(fixed, {1, 100}, m), HTBORDER);
  // x 270 holds the maximize box on the sizing frame, but this style has only the close box, so
  // the spot is caption.
  EXPECT_EQ(FrameHitTest(fixed, {270, 12}, m), HTCAPTION);  // no min/max boxes
  const auto zoomed = ComputeFrameLayout(WS_OVERLAPPEDWINDOW, 0, 300, 200, true, m);
  // A maximized window cannot be resized, so the left edge gives HTBORDER instead of HTLEFT.
  EXPECT_EQ(FrameHitTest(zoomed, {1, 100}, m), HTBORDER);
  const auto scrolled = ComputeFrameLayout(WS_POPUP | WS_VSCROLL, 0, 300, 200, false, m);
  // The popup has no frame and its client ends at 284, so x 290 lies in the 16-pixel vertical
  // scroll bar.
  EXPECT_EQ(FrameHitTest(scrolled, {290, 50}, m), HTVSCROLL);
}

TEST_F(NonClient, NcCalcSizeDecidesTheClientRectangleInBothForms) {
  // The counters are static and reset here so a repeated run starts from zero.
  static int with_params = 0, plain = 0;
  with_params = plain = 0;
  // Whatever rectangle it is given shrinks by 10 on the left, 30 on the top and 5 on the right and
  // bottom, so the client is 15 narrower and 35 shorter than the window.
  SetOverride(nullptr, WM_NCCALCSIZE, [](HWND, UINT, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
    RECT* r;
    // A nonzero wparam selects the NCCALCSIZE_PARAMS form, whose first rectangle is the new window
    // rectangle to turn into the client; zero passes a bare RECT.
    if (w) {
      auto* p = reinterpret_cast<NCCALCSIZE_PARAMS*>(l);
      ++with_params;
      EXPECT_EQ(p->rgrc[1].right - p->rgrc[1].left, 200);  // the old window rectangle
      EXPECT_NE(p->lppos, nullptr);
      r = &p->rgrc[0];
    } else {
      ++plain;
      r = reinterpret_cast<RECT*>(l);
    }
    *r = RECT{r->left + 10, r->top + 30, r->right - 5, r->bottom - 5};
    return 0;
  });
  // The 200 by 100 popup at (50, 60) gets a screen client of 60..245 by 90..155, which is 185 by
  // 65 with its origin at (60, 90).
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {50, 60, 250, 160});
  RECT c;
  GetClientRect(w, &c);
  EXPECT_EQ(c, (RECT{0, 0, 185, 65}));
  POINT p{0, 0};
  ClientToScreen(w, &p);
  EXPECT_EQ(p, (POINT{60, 90}));
  EXPECT_EQ(plain, 1);

  // Resizing to 300 by 100 asks in the parameter form, with rgrc[1] still holding the old 200-wide
  // rectangle. The client becomes 300 - 15 = 285 by 65, and WM_SIZE reports that size.
  SetWindowPos(w, nullptr, 0, 0, 300, 100, SWP_NOMOVE | SWP_NOZORDER);
  GetClientRect(w, &c);
  EXPECT_EQ(c, (RECT{0, 0, 285, 65}));
  EXPECT_EQ(with_params, 1);
  const Recorded* size = MessageLog::Get().Last(w, WM_SIZE);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->lparam, MAKELPARAM(285, 65));
}

TEST_F(NonClient, HitTestAnswerDecidesClientOrNonClientMessages) {
  // `other` is created last and ends up active, so the first click on `w` shows the activation
  // messages.
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {100, 100, 300, 200});
  HWND other = CreateTop(WS_POPUP | WS_VISIBLE, {400, 100, 500, 200});
  Pump();
  ASSERT_EQ(GetActiveWindow(), other);
  // Hit testing gets screen coordinates, so points above y 120, the top 20 rows of `w`, count as
  // caption.
  SetOverride(w, WM_NCHITTEST, [](HWND, UINT, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    return GET_Y_LPARAM(l) < 120 ? HTCAPTION : HTCLIENT;
  });
  // Answering WM_NCLBUTTONDOWN itself keeps DefWindowProc from starting a caption drag, so the
  // click stays a plain down and up.
  SetOverride(w, WM_NCLBUTTONDOWN, [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return 0; });
  MessageLog::Get().Clear();
  display_->InjectClick({150, 110});
  Pump();
  const std::vector<UINT> keep = {WM_NCHITTEST, WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETCURSOR,
                                  WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP};
  // The button down and the button up each bring their own WM_NCHITTEST and WM_SETCURSOR.
  // Activation comes between the hit test and the non-client down.
  EXPECT_EQ(Describe(MessageLog::Get().Messages(w, keep)),
            Describe({WM_NCHITTEST, WM_SETCURSOR,  // the pointer moving there first
                      WM_NCHITTEST, WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETCURSOR, WM_NCLBUTTONDOWN,
                      WM_NCHITTEST, WM_SETCURSOR, WM_NCLBUTTONUP}));
  const Recorded* down = MessageLog::Get().Last(w, WM_NCLBUTTONDOWN);
  EXPECT_EQ(static_cast<LRESULT>(down->wparam), HTCAPTION);
  EXPECT_EQ(down->lparam, MAKELPARAM(150, 110));  // screen coordinates
  EXPECT_EQ(GetActiveWindow(), w);

  MessageLog::Get().Clear();
  // y 150 is not above 120, so the override answers HTCLIENT.
  display_->InjectClick({160, 150});
  Pump();
  const Recorded* client = MessageLog::Get().Last(w, WM_LBUTTONDOWN);
  ASSERT_NE(client, nullptr);
  // The popup has no frame, so its client origin is (100, 100) and (160, 150) becomes (60, 50).
  EXPECT_EQ(client->lparam, MAKELPARAM(60, 50));  // client coordinates
  EXPECT_EQ(client->wparam, MK_LBUTTON);
  EXPECT_EQ(MessageLog::Get().Count(w, WM_NCLBUTTONDOWN), 0);
  EXPECT_EQ(MessageLog::Get().Count(w, WM_MOUSEACTIVATE), 0);  // already active
}

TEST_F(NonClient, TransparentChildPassesTheClickToItsParent) {
  HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND child = CreateChild(top, {10, 10, 100, 100});
  // HTTRANSPARENT gives up the point, so the search goes on to the window underneath.
  SetOverride(child, WM_NCHITTEST, [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return HTTRANSPARENT; });
  Pump();
  MessageLog::Get().Clear();
  display_->InjectClick({50, 50});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(child, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(MessageLog::Get().Count(top, WM_LBUTTONDOWN), 1);
}

TEST_F(NonClient, DoubleClicksNeedTheClassStyleInTheClientAreaOnly) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  Pump();
  MessageLog::Get().Clear();
  // The second click is one pixel off and no time has passed, so it counts as a double click.
  display_->InjectClick({50, 50});
  display_->InjectClick({51, 50});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(w, WM_LBUTTONDBLCLK), 1);  // the test class has CS_DBLCLKS
  // The clock moves on so the next click cannot pair with the earlier ones.
  display_->AdvanceTime(1000);
  MessageLog::Get().Clear();
  display_->InjectClick({50, 50});
  // Both presses arrive as plain button downs, since 600 ms lies outside the double-click interval
  // the backend uses.
  display_->AdvanceTime(600);  // too slow
  display_->InjectClick({50, 50});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(w, WM_LBUTTONDBLCLK), 0);
  EXPECT_EQ(MessageLog::Get().Count(w, WM_LBUTTONDOWN), 2);
}

TEST_F(NonClient, DraggingTheCaptionMovesAndTheBorderSizes) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  Pump();
  MessageLog::Get().Clear();
  // (200, 110) is 10 rows into the window, on the caption, which ends at row 23.
  display_->InjectMouseButton({200, 110}, display::MouseButton::kLeft, true);
  display_->InjectMouseMove({230, 130});
  display_->InjectMouseMove({250, 150});
  // The moves add up to (50, 40), taking the window from (100, 100) to (150, 140) at the same
  // size; each move gives one WM_MOVING.
  display_->InjectMouseButton({250, 150}, display::MouseButton::kLeft, false);
  Pump();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{150, 140, 450, 340}));
  // WM_LBUTTONUP is in the filter but not in the expected list, because the move loop takes the
  // release itself.
  EXPECT_EQ(Describe(MessageLog::Get().Messages(w, {WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_MOVING,
                                                    WM_CAPTURECHANGED, WM_EXITSIZEMOVE, WM_LBUTTONUP})),
            Describe({WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_MOVING, WM_MOVING, WM_CAPTURECHANGED,
                      WM_EXITSIZEMOVE}));
  EXPECT_EQ(display_->Find(1)->params.rect, r);  // the native window followed
  EXPECT_EQ(GetCapture(), nullptr);

  // Bottom-right corner: grows with the pointer, and never below the minimum tracking size.
  display_->InjectMouseButton({449, 339}, display::MouseButton::kLeft, true);
  // (449, 339) is the window's last pixel column and row (right 450 and bottom 340 are exclusive),
  // so the hit is HTBOTTOMRIGHT. The 30 by 20 move shifts only the right and bottom edges.
  display_->InjectMouseMove({479, 359});
  // This pump runs while the button is still down, so the sizing loop is checked in the middle of
  // the drag.
  Pump();
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{150, 140, 480, 360}));
  // Dragging to (0, 0) would make the size negative. The loop clamps it to the minimum tracking
  // size, and left stays 150 because only the right and bottom edges move.
  display_->InjectMouseMove({0, 0});
  display_->InjectMouseButton({0, 0}, display::MouseButton::kLeft, false);
  Pump();
  GetWindowRect(w, &r);
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINTRACK));
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMINTRACK));
  EXPECT_EQ(r.left, 150);

  // Escape in the middle of a drag cancels it.
  GetWindowRect(w, &r);
  // The press is 8 rows into the window, on the caption, so it starts a move rather than a resize.
  display_->InjectMouseButton({r.left + 50, r.top + 8}, display::MouseButton::kLeft, true);
  display_->InjectMouseMove({r.left + 90, r.top + 60});
  display_->InjectKey(VK_ESCAPE, true);
  display_->InjectKey(VK_ESCAPE, false);
  display_->InjectMouseMove({r.left + 120, r.top + 90});
  display_->InjectMouseButton({r.left + 120, r.top + 90}, display::MouseButton::kLeft, false);
  Pump();
  RECT after;
  GetWindowRect(w, &after);
  EXPECT_EQ(after, r);
}

TEST_F(NonClient, CloseButtonClosesOnlyWhenReleasedOverIt) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  Pump();
  // The close button of a 300-pixel window lies at x 278..293, y 6..19 in window coordinates.
  display_->InjectMouseButton({385, 112}, display::MouseButton::kLeft, true);
  display_->InjectMouseMove({300, 200});
  display_->InjectMouseButton({300, 200}, display::MouseButton::kLeft, false);
  Pump();
  ASSERT_TRUE(IsWindow(w));
  EXPECT_EQ(MessageLog::Get().Count(w, WM_CLOSE), 0);

  MessageLog::Get().Clear();
  display_->AdvanceTime(1000);  // not a double click
  // (385, 112) is window point (285, 12), inside the close box.
  display_->InjectClick({385, 112});
  Pump();
  EXPECT_FALSE(IsWindow(w));
  // The log keeps entries for the destroyed handle, so its messages can still be looked up.
  const Recorded* cmd = MessageLog::Get().Last(w, WM_SYSCOMMAND);
  ASSERT_NE(cmd, nullptr);
  // The low four bits of a WM_SYSCOMMAND wparam belong to the system, so they are masked off
  // before comparing.
  EXPECT_EQ(cmd->wparam & 0xFFF0, SC_CLOSE);
  EXPECT_EQ(MessageLog::Get().Count(w, WM_CLOSE), 1);
}

TEST_F(NonClient, CaptionDoubleClickMaximizesAndRestores) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  Pump();
  // Two clicks on the same caption point with no time between them make a caption double click.
  display_->InjectClick({200, 110});
  display_->InjectClick({200, 110});
  Pump();
  ASSERT_TRUE(IsZoomed(w));
  RECT r;
  GetWindowRect(w, &r);
  const RECT work = display_->WorkArea();
  // The maximized window reaches 4 pixels past each side of the work area, the width of its sizing
  // frame.
  EXPECT_EQ(r, (RECT{work.left - 4, work.top - 4, work.right + 4, work.bottom + 4}));
  const Recorded* size = MessageLog::Get().Last(w, WM_SIZE);
  EXPECT_EQ(size->wparam, SIZE_MAXIMIZED);
  // The clock moves on so the restore clicks cannot pair with the maximize clicks.
  display_->AdvanceTime(1000);
  display_->InjectClick({200, 10});
  display_->InjectClick({200, 10});
  Pump();
  EXPECT_FALSE(IsZoomed(w));
  GetWindowRect(w, &r);
  EXPECT_EQ(r, (RECT{100, 100, 400, 300}));
}

}  // namespace
}  // namespace plat::test

// Our windows under a real window manager (openbox on the test's own Xvfb): no decoration of its
// own, minimise and restore both ways, staying on top, and the work area it reports.
#include "desktop_fixture.h"

#include <X11/Xutil.h>

#include <algorithm>

#include "platform/gdi/gdi.h"

namespace q88::test {
namespace {

using namespace plat;

using X11WindowManager = DesktopTest;

TEST_F(X11WindowManager, UndecoratedWindowIconifiesAndRestoresBothWays) {
  Q88_REQUIRE_DESKTOP(StartOpenbox());
  HWND hwnd = MakeWindow("q88 managed", WS_OVERLAPPEDWINDOW, {100, 100, 400, 300}, RGB(0x20, 0x40, 0xC0));
  ASSERT_NE(hwnd, nullptr);
  Window xid = 0;
  auto wm_state = [&] {
    auto items = Property(xid, "WM_STATE", A("WM_STATE"));
    return items.empty() ? -1L : static_cast<long>(items[0]);
  };
  ASSERT_TRUE(Loop([&] { return (xid = XWindowOf("q88 managed")) != 0 && wm_state() == NormalState; }));
  // The manager draws no frame of its own around the skinned one, and leaves the window where it is.
  ASSERT_TRUE(Loop([&] { return !Property(xid, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty(); }));
  EXPECT_EQ(Property(xid, "_NET_FRAME_EXTENTS", XA_CARDINAL), (std::vector<unsigned long>{0, 0, 0, 0}));
  EXPECT_TRUE(Loop([&] { return ScreenPixel(250, 200) == 0x2040C0u; }));

  // Our minimise and restore.
  plat::ShowWindow(hwnd, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(hwnd));
  ASSERT_TRUE(Loop([&] { return wm_state() == IconicState; }));
  plat::ShowWindow(hwnd, SW_RESTORE);
  ASSERT_TRUE(Loop([&] {
    XWindowAttributes attributes{};
    XGetWindowAttributes(client_, xid, &attributes);
    return wm_state() == NormalState && attributes.map_state == IsViewable;
  }));
  EXPECT_FALSE(IsIconic(hwnd));

  // The manager's minimise (what a task bar asks for) and restore (a pager activating it) reach
  // the program as system commands.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = A("WM_CHANGE_STATE");
  event.xclient.format = 32;
  event.xclient.data.l[0] = IconicState;
  XSendEvent(client_, DefaultRootWindow(client_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  ASSERT_TRUE(Loop([&] { return IsIconic(hwnd) != FALSE; })) << "WM_STATE " << wm_state();
  EXPECT_EQ(CountSeen(hwnd, WM_SYSCOMMAND, SC_MINIMIZE), 1);
  event = XEvent{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = A("_NET_ACTIVE_WINDOW");
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;  // from a pager
  XSendEvent(client_, DefaultRootWindow(client_), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  ASSERT_TRUE(Loop([&] { return IsIconic(hwnd) == FALSE; }));
  EXPECT_EQ(CountSeen(hwnd, WM_SYSCOMMAND, SC_RESTORE), 1);
  EXPECT_TRUE(Loop([&] { return ScreenPixel(250, 200) == 0x2040C0u; }));
}

TEST_F(X11WindowManager, TopmostAndTheWorkAreaOfAPanel) {
  Q88_REQUIRE_DESKTOP(StartOpenbox());
  HWND hwnd = MakeWindow("q88 on top", WS_OVERLAPPEDWINDOW, {100, 100, 400, 300}, RGB(0, 0xFF, 0));
  Window xid = 0;
  ASSERT_TRUE(Loop([&] { return (xid = XWindowOf("q88 on top")) != 0; }));
  auto above = [&] {
    auto states = Property(xid, "_NET_WM_STATE", XA_ATOM);
    return std::find(states.begin(), states.end(), A("_NET_WM_STATE_ABOVE")) != states.end();
  };
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(Loop(above));
  SetWindowPos(hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(Loop([&] { return !above(); }));

  MONITORINFO info;
  ASSERT_TRUE(GetMonitorInfo(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info));
  EXPECT_EQ(info.rcWork, (RECT{0, 0, 1024, 768}));
  // A panel along the top edge: the manager takes its strut out of the work area.
  Window panel = XCreateSimpleWindow(client_, DefaultRootWindow(client_), 0, 0, 1024, 30, 0, 0, 0);
  Atom dock = A("_NET_WM_WINDOW_TYPE_DOCK");
  XChangeProperty(client_, panel, A("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&dock), 1);
  long strut[12] = {0, 0, 30, 0, 0, 0, 0, 0, 0, 1023, 0, 0};
  XChangeProperty(client_, panel, A("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(strut), 12);
  XMapWindow(client_, panel);
  XSync(client_, False);
  // The window system hears of the change by itself: the figures change without any query.
  RECT work;
  ASSERT_TRUE(Loop([&] { return SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0) && work.top == 30; }));
  EXPECT_EQ(work, (RECT{0, 30, 1024, 768}));
  EXPECT_GE(CountSeen(hwnd, WM_SETTINGCHANGE, 0x2F), 1);
  ASSERT_TRUE(GetMonitorInfo(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info));
  EXPECT_EQ(info.rcWork, work);
}

}  // namespace
}  // namespace q88::test

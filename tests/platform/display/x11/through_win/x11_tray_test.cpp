// Tray icons and window opacity on a real X server, with the test's own connection playing the
// tray manager and the compositing manager.
#include "desktop_fixture.h"

#include <cstdio>

#include "platform/gdi/gdi.h"

namespace q88::test {
namespace {

using namespace plat;

constexpr UINT kTrayCallback = WM_APP + 5;

// The test's connection as a minimal tray manager: owns the selection with a window of its own
// and docks the icons it is asked to take.
class TrayManager {
 public:
  TrayManager(Display* display, int x) : display_(display) {
    Window root = DefaultRootWindow(display_);
    window_ = XCreateSimpleWindow(display_, root, x, 0, 200, 40, 0, 0, 0xFFFFFF);
    XMapWindow(display_, window_);
    XSetSelectionOwner(display_, Selection(), window_, CurrentTime);
    // Announce it, as a manager that starts while clients run does.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = root;
    event.xclient.message_type = XInternAtom(display_, "MANAGER", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = static_cast<long>(Selection());
    event.xclient.data.l[2] = static_cast<long>(window_);
    XSendEvent(display_, root, False, StructureNotifyMask, &event);
    XSync(display_, False);
  }
  void Quit() {
    XDestroyWindow(display_, window_);
    XSync(display_, False);
  }
  Atom Selection() { return XInternAtom(display_, "_NET_SYSTEM_TRAY_S0", False); }

  // The window of a dock request that has arrived, or 0.
  Window TakeDockRequest() {
    while (XPending(display_) > 0) {
      XEvent event{};
      XNextEvent(display_, &event);
      if (event.type == ClientMessage && event.xclient.window == window_ &&
          event.xclient.message_type == XInternAtom(display_, "_NET_SYSTEM_TRAY_OPCODE", False) &&
          event.xclient.data.l[1] == 0) {
        return static_cast<Window>(event.xclient.data.l[2]);
      }
    }
    return 0;
  }
  // What a manager does with a docked icon: into its own window, its size, shown.
  void Dock(Window icon) {
    XReparentWindow(display_, icon, window_, 10, 8);
    XResizeWindow(display_, icon, 24, 24);
    XMapWindow(display_, icon);
    XSync(display_, False);
  }

 private:
  Display* display_;
  Window window_ = 0;
};

using X11Tray = DesktopTest;

std::vector<LPARAM> Callbacks(HWND hwnd) {
  std::vector<LPARAM> out;
  for (const SeenMessage& s : DesktopTest::Seen()) {
    if (s.hwnd == hwnd && s.message == kTrayCallback && s.wparam == 3) out.push_back(s.lparam);
  }
  return out;
}

TEST_F(X11Tray, IconDocksAndClicksOnItReachTheCallbackMessage) {
  HWND hwnd = MakeWindow("tray owner", WS_POPUP, {300, 300, 400, 400}, RGB(0, 0, 255));
  ASSERT_NE(hwnd, nullptr);
  TrayManager manager(client_, 0);
  EXPECT_TRUE(IsNotifyAreaAvailable());

  std::vector<std::uint32_t> red(16 * 16, 0xFFFF0000u);
  HICON icon = CreateIconFromArgb(16, 16, red.data());
  NOTIFYICONDATA data;
  data.hWnd = hwnd;
  data.uID = 3;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayCallback;
  data.hIcon = icon;
  std::snprintf(data.szTip, sizeof data.szTip, "%s", "Q88 \xE6\x9B\xB4\xE6\x96\xB0");
  ASSERT_TRUE(Shell_NotifyIcon(NIM_ADD, &data));

  Window docked = 0;
  ASSERT_TRUE(Loop([&] { return (docked = manager.TakeDockRequest()) != 0; }));
  // The XEmbed information says "map me"; the tip is the icon window's name.
  EXPECT_EQ(Property(docked, "_XEMBED_INFO", A("_XEMBED_INFO")), (std::vector<unsigned long>{0, 1}));
  EXPECT_EQ(docked, XWindowOf("Q88 \xE6\x9B\xB4\xE6\x96\xB0"));
  manager.Dock(docked);
  ASSERT_TRUE(Loop([&] { return ScreenPixel(22, 20) == 0xFF0000u; }));  // the picture, drawn at its new size

  ClickAt(22, 20, Button1);
  ClickAt(22, 20, Button3);
  ASSERT_TRUE(Loop([&] { return Callbacks(hwnd).size() == 4; }));
  EXPECT_EQ(Callbacks(hwnd), (std::vector<LPARAM>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}));

  // The manager goes: the tray is gone; a new one announces itself and gets the icon again.
  manager.Quit();
  ASSERT_TRUE(Loop([&] { return Callbacks(hwnd).size() == 5; }));
  EXPECT_EQ(Callbacks(hwnd).back(), NIN_TRAYLOST);
  EXPECT_FALSE(IsNotifyAreaAvailable());
  TrayManager second(client_, 300);
  EXPECT_TRUE(Loop([&] { return second.TakeDockRequest() != 0; }));
  EXPECT_TRUE(Shell_NotifyIcon(NIM_DELETE, &data));
  DestroyIcon(icon);
}

TEST_F(X11Tray, WithoutATrayManagerTheIconIsRefused) {
  HWND hwnd = MakeWindow("no tray", WS_POPUP, {300, 300, 400, 400}, RGB(0, 0, 255));
  EXPECT_FALSE(IsNotifyAreaAvailable());
  NOTIFYICONDATA data;
  data.hWnd = hwnd;
  data.uFlags = NIF_MESSAGE;
  data.uCallbackMessage = kTrayCallback;
  SetLastError(0);
  EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, &data));
  EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);
}

TEST_F(X11Tray, OpacityIsSetOnlyWhileACompositorOwnsItsSelection) {
  HWND hwnd = MakeWindow("layered", WS_POPUP, {100, 100, 200, 200}, RGB(255, 0, 0), WS_EX_LAYERED);
  ASSERT_TRUE(Loop([&] { return XWindowOf("layered") != 0; }));
  const Window xid = XWindowOf("layered");
  BOOL composited = TRUE;
  DwmIsCompositionEnabled(&composited);
  EXPECT_FALSE(composited);
  EXPECT_FALSE(SetLayeredWindowAttributes(hwnd, 0, 128, LWA_ALPHA));
  SyncClients();
  EXPECT_TRUE(Property(xid, "_NET_WM_WINDOW_OPACITY", XA_CARDINAL).empty());

  // The test's connection stands in for a compositing manager.
  Window owner = XCreateSimpleWindow(client_, DefaultRootWindow(client_), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(client_, A("_NET_WM_CM_S0"), owner, CurrentTime);
  XSync(client_, False);
  DwmIsCompositionEnabled(&composited);
  EXPECT_TRUE(composited);
  ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 128, LWA_ALPHA));
  SyncClients();
  EXPECT_EQ(Property(xid, "_NET_WM_WINDOW_OPACITY", XA_CARDINAL), (std::vector<unsigned long>{0x80808080ul}));
  ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA));
  SyncClients();
  EXPECT_TRUE(Property(xid, "_NET_WM_WINDOW_OPACITY", XA_CARDINAL).empty());
}

}  // namespace
}  // namespace q88::test

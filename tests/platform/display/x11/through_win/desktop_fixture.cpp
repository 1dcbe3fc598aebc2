/*
 * Sets up the X11-backed window system for a test and gives it helpers to drive it. SetUp swaps
 * the fixture's backend in and registers a window class whose procedure logs every message into
 * the shared Seen list and paints its client area in the color kept in GWLP_USERDATA. TearDown
 * destroys all top-level windows, drains the queue, unregisters the class and restores the
 * previous backend before stopping the helper programs. Loop pumps X and the message queue until a
 * condition holds, and StartOpenbox and StartCompositor use it to wait until their program has
 * taken over the display.
 */
#include "desktop_fixture.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/display/display.h"
#include "platform/display/x11/properties.h"
#include "platform/gdi/gdi.h"

namespace q88::test {

using namespace plat;

namespace {

// Each message is recorded before it is handled, so messages left to DefWindowProc can be counted
// too.
LRESULT DesktopProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  DesktopTest::Seen().push_back({hwnd, msg, wparam, lparam});
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtr(hwnd, GWLP_USERDATA)));
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wparam, lparam);
}

}  // namespace

std::vector<SeenMessage>& DesktopTest::Seen() {
  // A function-local static shared by every window and test; SetUp clears it.
  static std::vector<SeenMessage> seen;
  return seen;
}

void DesktopTest::SetUp() {
  X11Test::SetUp();
  // installed_ stays false on this path, so TearDown does not try to restore a backend that was
  // never swapped.
  if (IsSkipped() || HasFatalFailure()) return;
  previous_ = display::InstallBackend(std::move(backend_));
  installed_ = true;
  Seen().clear();
  WNDCLASSEX wc{};
  wc.lpfnWndProc = DesktopProc;
  wc.lpszClassName = kClass;
  ASSERT_NE(RegisterClassEx(&wc), 0);
}

void DesktopTest::TearDown() {
  if (installed_) {
    std::vector<HWND> tops;
    // The handles are collected through the LPARAM first and destroyed afterwards; the queue is
    // then emptied without dispatching before the class is unregistered.
    EnumWindows([](HWND h, LPARAM p) {
      reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
      return TRUE;
    }, reinterpret_cast<LPARAM>(&tops));
    for (HWND h : tops) DestroyWindow(h);
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    UnregisterClass(kClass, nullptr);
    // The X11 back end closes before the server stops.
    display::InstallBackend(std::move(previous_)).reset();
  }
  // These run even when SetUp returned early; Stop does nothing for a program that never started.
  compositor_.Stop();
  window_manager_.Stop();
  if (!openbox_config_.empty()) unlink(openbox_config_.c_str());
  X11Test::TearDown();
}

bool DesktopTest::Loop(const std::function<bool()>& done, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    // done is checked before the deadline, so a condition that already holds returns true without
    // pumping; false comes only after the deadline passes.
    if (std::chrono::steady_clock::now() > deadline) return false;
    // XSync flushes the test connection's own requests and waits for the server to process them
    // before messages are pumped.
    XSync(client_, False);
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    FlushWindowDrawing();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

HWND DesktopTest::MakeWindow(const char* title, DWORD style, const RECT& r, COLORREF rgb, DWORD ex_style) {
  HWND hwnd = CreateWindowEx(ex_style, kClass, title, style, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr,
                             nullptr, nullptr, nullptr);
  if (hwnd == nullptr) return nullptr;
  // The color is stored before the window is shown, so the first WM_PAINT, sent by UpdateWindow,
  // already uses it.
  SetWindowLongPtr(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(rgb));
  plat::ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  return hwnd;
}

Window DesktopTest::XWindowOf(const std::string& title) {
  Window found = 0;
  // Managed windows sit inside their manager's frame: search the whole tree.
  std::function<void(Window)> visit = [&](Window w) {
    std::string name;
    if (display::x11::ReadByteProperty(client_, w, A("_NET_WM_NAME"), A("UTF8_STRING"), name) && name == title) {
      found = w;
      return;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(client_, w, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count && found == 0; ++i) visit(children[i]);
    if (children != nullptr) XFree(children);
  };
  visit(DefaultRootWindow(client_));
  return found;
}

std::vector<unsigned long> DesktopTest::Property(Window window, const char* name, Atom type) {
  return display::x11::ReadWindowProperty(client_, window, A(name), type);
}

bool DesktopTest::StartOpenbox() {
  if (DesktopProgram::FindBinary("openbox").empty()) {
    if (MaySkipWithout("openbox")) {
      skip_reason_ = "openbox is not installed (Debian package openbox); window-manager tests skipped";
    } else {
      ADD_FAILURE() << "openbox is not installed but Q88_REQUIRE_X11=1 asks for the window-manager tests";
    }
    return false;
  }
  // Our own configuration, so that nothing of the user's own set-up takes part.
  char path[] = "/tmp/q88-openbox-XXXXXX";
  // mkstemp fills in the XXXXXX in place, and that unique path is then passed as openbox's
  // --config-file.
  int fd = mkstemp(path);
  if (fd < 0) return false;
  const std::string config = "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                             "<focus><focusNew>yes</focusNew></focus>\n</openbox_config>\n";
  // A short write counts as failure.
  const bool written = write(fd, config.data(), config.size()) == static_cast<ssize_t>(config.size());
  close(fd);
  // This is recorded before openbox starts, so TearDown removes the file even when the start
  // fails.
  openbox_config_ = path;
  std::string error;
  if (!written || !window_manager_.Start("openbox", {"--sm-disable", "--config-file", path}, server_.display_name(),
                                         error)) {
    ADD_FAILURE() << "openbox did not start: " << error;
    return false;
  }
  // The manager has announced itself and takes on new windows once it manages a probe of ours.
  Window probe = XCreateSimpleWindow(client_, DefaultRootWindow(client_), 0, 0, 10, 10, 0, 0, 0);
  const bool ready = Loop([&] {
    // Waits first for the manager's check window on the root, then for the WM_STATE the manager
    // puts on the probe once it manages it.
    if (Property(DefaultRootWindow(client_), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty()) return false;
    if (!Property(probe, "WM_STATE", A("WM_STATE")).empty()) return true;
    // Mapped again each time: a map before the manager took over went past it.
    XUnmapWindow(client_, probe);
    XMapWindow(client_, probe);
    return false;
  }, 20);
  // The probe is destroyed whether or not the wait succeeded.
  XDestroyWindow(client_, probe);
  XSync(client_, False);
  if (!ready) ADD_FAILURE() << "openbox did not take over the display";
  return ready;
}

bool DesktopTest::StartCompositor() {
  if (DesktopProgram::FindBinary("xcompmgr").empty()) {
    if (MaySkipWithout("xcompmgr")) {
      skip_reason_ = "xcompmgr is not installed (Debian package xcompmgr); compositor tests skipped";
    } else {
      ADD_FAILURE() << "xcompmgr is not installed but Q88_REQUIRE_X11=1 asks for the compositor tests";
    }
    return false;
  }
  std::string error;
  if (!compositor_.Start("xcompmgr", {}, server_.display_name(), error)) {
    ADD_FAILURE() << "xcompmgr did not start: " << error;
    return false;
  }
  // The compositor counts as running once some client owns the _NET_WM_CM_S0 selection.
  const bool ready = Loop([&] { return XGetSelectionOwner(client_, A("_NET_WM_CM_S0")) != None; }, 20);
  if (!ready) ADD_FAILURE() << "xcompmgr did not take the compositor selection";
  return ready;
}

int DesktopTest::CountSeen(HWND hwnd, UINT message, WPARAM wparam) const {
  int count = 0;
  for (const SeenMessage& s : Seen()) {
    // lparam is not compared; a message counts only when window, message and wparam all match.
    if (s.hwnd == hwnd && s.message == message && s.wparam == wparam) ++count;
  }
  return count;
}

}  // namespace q88::test

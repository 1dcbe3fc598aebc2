// The window system on the X11 back end: a real window created with CreateWindowEx appears with
// its painted pixels and its region, and XTest input arrives as window messages.
#include "x11_fixture.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <thread>

#include "platform/display/display.h"
#include "platform/display/x11/properties.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"

namespace q88::test {
namespace {

using namespace plat;

// RecordingProc fills the whole client area with one colour on WM_PAINT and appends each button,
// key, character and close message to g_seen before passing it on, except WM_CLOSE, which it keeps
// from DefWindowProc. The fixture hands the X11 back end to the display layer with InstallBackend
// in SetUp and takes it back in TearDown, so the Win-style calls in the test reach the private
// Xvfb. Loop drives the Win message pump, FindByTitle looks up the X window by its _NET_WM_NAME,
// and SawMessage searches g_seen. The test works in phases (paint and shape, click, key, retitle,
// close) and clears g_seen between them.
struct Seen {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};
// RecordingProc is a plain function with no state of its own, so what it sees is kept here; SetUp
// clears it so messages from an earlier test do not count.
std::vector<Seen> g_seen;

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      // RGB(0x20, 0x40, 0xC0) is the colour the test later reads back from the screen as 0x2040C0;
      // the brush is deleted as soon as the fill is done.
      HBRUSH brush = CreateSolidBrush(RGB(0x20, 0x40, 0xC0));
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(dc, &client, brush);
      DeleteObject(brush);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_CLOSE:
      g_seen.push_back({msg, wparam, lparam});
      // Returning here keeps WM_CLOSE away from DefWindowProc, so the window is still there for
      // DestroyWindow in TearDown.
      if (msg == WM_CLOSE) return 0;  // recorded, not acted on
      break;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wparam, lparam);
}

class X11WindowSystemTest : public X11Test {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // InstallBackend returns the back end it replaces, which is kept in previous_; after the move
    // backend_ is empty while the test runs.
    previous_ = display::InstallBackend(std::move(backend_));
    g_seen.clear();
  }
  void TearDown() override {
    // The window goes first, while the X11 back end is still installed.
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    // Take the X11 back end back so that it closes before the server stops.
    if (!IsSkipped()) {
      // The swap puts previous_ back and returns the X11 back end, which is destroyed on the next
      // line.
      std::unique_ptr<display::DisplayBackend> ours = display::InstallBackend(std::move(previous_));
      ours.reset();
    }
    X11Test::TearDown();
  }

  // Runs the message loop until `done` holds or two seconds pass.
  bool Loop(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // The test's own requests (XTest input, XSendEvent) must reach the server before the pump
      // can see what they cause.
      XSync(client_, False);
      MSG msg;
      while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
      // The 5 ms pause keeps the loop from spinning; done() is checked before each round, so a
      // condition that already holds returns true at once.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  // The top-level X window whose _NET_WM_NAME is `title`, or 0.
  Window FindByTitle(const std::string& title) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    // Only direct children of the root are examined; if several carry the title, the last one
    // found wins.
    XQueryTree(client_, DefaultRootWindow(client_), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
      std::string name;
      if (display::x11::ReadByteProperty(client_, children[i], XInternAtom(client_, "_NET_WM_NAME", False),
                                         XInternAtom(client_, "UTF8_STRING", False), name) &&
          name == title) {
        found = children[i];
      }
    }
    // XQueryTree leaves children null when there are none.
    if (children != nullptr) XFree(children);
    return found;
  }

  bool SawMessage(UINT message) const {
    return std::any_of(g_seen.begin(), g_seen.end(), [&](const Seen& s) { return s.message == message; });
  }

  std::unique_ptr<display::DisplayBackend> previous_;
  HWND hwnd_ = nullptr;
};

TEST_F(X11WindowSystemTest, PaintedShapedWindowReceivesClicksKeysTitleAndCloseRequests) {
  // The root's pixel is sampled before the window exists, so the notch can be shown later to let
  // it through unchanged.
  const std::uint32_t root_corner = ScreenPixel(102, 102);
  WNDCLASSEX wc{};
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = "X11ThroughWin";
  ASSERT_NE(RegisterClassEx(&wc), 0);
  // A 200 x 150 popup at screen 100,100, so client coordinates are screen coordinates minus 100.
  hwnd_ = CreateWindowEx(0, "X11ThroughWin", "q88 x11 test", WS_POPUP, 100, 100, 200, 150, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd_, nullptr);
  // Everything but a 10 x 10 notch in the top-left corner.
  HRGN shape = CreateRectRgn(0, 0, 200, 150);
  HRGN notch = CreateRectRgn(0, 0, 10, 10);
  // With the 10 x 10 corner removed, screen 102,102 (client 2,2) lies in the notch and 112,102
  // (client 12,2) lies just to its right.
  CombineRgn(shape, shape, notch, RGN_DIFF);
  DeleteObject(notch);
  SetWindowRgn(hwnd_, shape, TRUE);
  // Qualified because X11Test::ShowWindow would otherwise hide the plat function inside this
  // member.
  plat::ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);

  // The window's colour at 150,150 (client 50,50) shows it was both mapped and painted.
  EXPECT_TRUE(Loop([&] { return ScreenPixel(150, 150) == 0x2040C0u; }));
  Window xid = FindByTitle("q88 x11 test");
  ASSERT_NE(xid, 0u);

  EXPECT_EQ(ScreenPixel(102, 102), root_corner);
  EXPECT_EQ(ScreenPixel(112, 102), 0x2040C0u);

  // Screen 130,120 is client 130 − 100 = 30 and 120 − 100 = 20, the values checked below.
  ClickAt(130, 120, Button1);
  ASSERT_TRUE(Loop([&] { return SawMessage(WM_LBUTTONUP); }));
  auto down = std::find_if(g_seen.begin(), g_seen.end(), [](const Seen& s) { return s.message == WM_LBUTTONDOWN; });
  ASSERT_NE(down, g_seen.end());
  EXPECT_EQ(GET_X_LPARAM(down->lparam), 30);
  EXPECT_EQ(GET_Y_LPARAM(down->lparam), 20);

  g_seen.clear();
  SetForegroundWindow(hwnd_);
  SetFocus(hwnd_);
  // XTest keys go to the window holding the X input focus, so the test waits until the server
  // reports it.
  ASSERT_TRUE(Loop([&] {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(client_, &focus, &revert);
    return focus == xid;
  }));
  KeyCode key = XKeysymToKeycode(client_, XK_q);
  XTestFakeKeyEvent(client_, key, True, CurrentTime);
  XTestFakeKeyEvent(client_, key, False, CurrentTime);
  ASSERT_TRUE(Loop([&] { return SawMessage(WM_KEYUP); }));
  auto key_down = std::find_if(g_seen.begin(), g_seen.end(), [](const Seen& s) { return s.message == WM_KEYDOWN; });
  auto character = std::find_if(g_seen.begin(), g_seen.end(), [](const Seen& s) { return s.message == WM_CHAR; });
  ASSERT_NE(key_down, g_seen.end());
  ASSERT_NE(character, g_seen.end());
  // WM_KEYDOWN carries the virtual key, which for a letter is its upper-case code;
  // TranslateMessage yields WM_CHAR with the unshifted 'q'.
  EXPECT_EQ(key_down->wparam, static_cast<WPARAM>('Q'));
  EXPECT_EQ(character->wparam, static_cast<WPARAM>('q'));

  // A Traditional Chinese title set through the wide API reaches the window manager as UTF-8.
  SetWindowTextW(hwnd_, u"燒錄完成.");
  // FindByTitle reads the property as UTF8_STRING, so a match shows the wide title was converted.
  EXPECT_TRUE(Loop([&] { return FindByTitle("燒錄完成.") == xid; }));

  // The window manager's close button: WM_DELETE_WINDOW becomes SC_CLOSE, then WM_CLOSE.
  g_seen.clear();
  // The close request is built as a window manager sends it: WM_PROTOCOLS with the
  // WM_DELETE_WINDOW atom in the first 32-bit data slot.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = xid;
  event.xclient.message_type = XInternAtom(client_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(client_, "WM_DELETE_WINDOW", False));
  XSendEvent(client_, xid, False, NoEventMask, &event);
  EXPECT_TRUE(Loop([&] { return SawMessage(WM_CLOSE); }));
}

}  // namespace
}  // namespace q88::test

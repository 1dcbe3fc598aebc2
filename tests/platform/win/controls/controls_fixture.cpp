/*
 * Gives each controls test a fresh headless back end on virtual time, the standard control
 * classes, and a parent class. The parent's procedure records WM_COMMAND notifications and answers
 * control-colour requests. The notification list, brush and text colour are statics shared with
 * that procedure and reset by SetUp and TearDown. Each input helper injects into the back end and
 * then calls Pump, which dispatches the queue and flushes drawing, so effects are visible when the
 * helper returns.
 */
#include "tests/platform/win/controls/controls_fixture.h"

#include "platform/display/display.h"

namespace plat::test {

namespace {

LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  // A control's notification: lParam is its handle, the low word of wParam its id and the high
  // word the code.
  if (msg == WM_COMMAND) {
    ControlsTest::Notifications().push_back(
        Notification{reinterpret_cast<HWND>(l), LOWORD(static_cast<DWORD_PTR>(w)), HIWORD(static_cast<DWORD_PTR>(w))});
    return 0;
  }
  // Only while a test has set ColorBrush; otherwise DefWindowProc picks the colours.
  if ((msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN) && ControlsTest::ColorBrush()) {
    SetTextColor(reinterpret_cast<HDC>(w), ControlsTest::ColorText());
    return reinterpret_cast<LRESULT>(ControlsTest::ColorBrush());
  }
  return DefWindowProc(hwnd, msg, w, l);
}

}  // namespace

std::vector<Notification>& ControlsTest::Notifications() {
  static std::vector<Notification> list;
  return list;
}

HBRUSH& ControlsTest::ColorBrush() {
  static HBRUSH brush = nullptr;
  return brush;
}

COLORREF& ControlsTest::ColorText() {
  static COLORREF color = 0;
  return color;
}

int ControlsTest::CountNotifications(WORD code) const {
  int n = 0;
  for (const Notification& x : Notifications()) n += x.code == code;
  return n;
}

void ControlsTest::SetUp() {
  display::HeadlessBackend::Options options;
  options.virtual_time = true;
  auto backend = std::make_unique<display::HeadlessBackend>(options);
  // Taken before the move hands ownership to InstallBackend; the fixture keeps only this borrowed
  // pointer.
  display_ = backend.get();
  display::InstallBackend(std::move(backend));
  ASSERT_TRUE(RegisterStandardControls());
  WNDCLASSEX wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ParentProc;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kParentClass;
  ASSERT_NE(RegisterClassEx(&wc), 0);
  Notifications().clear();
}

void ControlsTest::TearDown() {
  std::vector<HWND> tops;
  // Collected first and destroyed afterwards, so no window is destroyed during the enumeration.
  EnumWindows(
      [](HWND h, LPARAM p) {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tops));
  for (HWND h : tops) DestroyWindow(h);
  MSG m;
  // Drains what the destruction posted so nothing reaches the next test.
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
  }
  EXPECT_TRUE(UnregisterClass(kParentClass, nullptr));
  Notifications().clear();
  if (ColorBrush()) DeleteObject(ColorBrush());
  ColorBrush() = nullptr;
}

HWND ControlsTest::CreateParent(RECT r) {
  // The rectangle becomes origin and size: the default {100,100,500,450} gives a 400 by 350 window
  // at (100,100).
  HWND h = CreateWindowEx(0, kParentClass, "Parent", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_CLIPCHILDREN,
                          r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
  Pump();
  return h;
}

HWND ControlsTest::CreateControl(HWND parent, const char* cls, const char* text, DWORD style, RECT r, int id, DWORD ex) {
  // WS_CHILD and WS_VISIBLE are always added; the id travels as the HMENU, so id 5 comes back as
  // the low word of WM_COMMAND's wParam.
  HWND h = CreateWindowEx(ex, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                          parent, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  Pump();
  return h;
}

void ControlsTest::Pump() {
  MSG m;
  // At most 10000 messages per call, so a window that keeps posting cannot hang the test; WM_QUIT
  // is dropped rather than ending the pump.
  for (int guard = 0; guard < 10000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
    if (m.message == WM_QUIT) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  // Drawing is flushed after dispatch so that ComposeScreen sees what the messages painted.
  FlushWindowDrawing();
}

void ControlsTest::Advance(DWORD ms) {
  // In steps, so that a repeating timer fires once per period.
  for (DWORD done = 0; done < ms; done += 10) {
    // ms is rounded up to a multiple of 10: Advance(395) runs 40 steps, 400 ms in all.
    display_->AdvanceTime(10);
    Pump();
  }
}

void ControlsTest::Click(POINT screen) {
  Press(screen);
  Release(screen);
}

void ControlsTest::Press(POINT screen) {
  display_->InjectMouseMove(screen);
  display_->InjectMouseButton(screen, display::MouseButton::kLeft, true);
  Pump();
}

void ControlsTest::Release(POINT screen) {
  display_->InjectMouseButton(screen, display::MouseButton::kLeft, false);
  Pump();
}

void ControlsTest::MoveTo(POINT screen) {
  display_->InjectMouseMove(screen);
  Pump();
}

void ControlsTest::Key(UINT vk, const std::string& text) {
  KeyDown(vk, text);
  KeyUp(vk);
}

void ControlsTest::KeyDown(UINT vk, const std::string& text) {
  display_->InjectKey(vk, true, text);
  Pump();
}

void ControlsTest::KeyUp(UINT vk) {
  display_->InjectKey(vk, false);
  Pump();
}

POINT ControlsTest::ScreenPoint(HWND hwnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(hwnd, &p);
  return p;
}

std::uint32_t ControlsTest::ScreenPixel(POINT screen) {
  const std::vector<std::uint32_t> pixels = display_->ComposeScreen();
  const SIZE size = display_->ScreenSize();
  // Row-major index y * width + x, so (10,2) on an 800-pixel-wide screen is 1610; the mask drops
  // the top byte.
  return pixels[static_cast<std::size_t>(screen.y) * static_cast<std::size_t>(size.cx) + static_cast<std::size_t>(screen.x)] &
         0xFFFFFF;
}

}  // namespace plat::test

// The desktop around the windows, on the headless display: monitors and work area, the window
// manager's minimise and restore, owned windows going with a minimised owner, tray icons with
// their callback messages and their fallback, translucency, the drag outline and screen copies.
#include <cstdio>
#include <cstring>

#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using Desktop = WinTest;

constexpr UINT kTrayCallback = WM_APP + 12;

std::vector<LPARAM> TrayCallbacks(HWND w) {
  std::vector<LPARAM> out;
  for (const Recorded& r : MessageLog::Get().Entries()) {
    if (r.hwnd == w && r.msg == kTrayCallback) {
      EXPECT_EQ(r.wparam, 7u);  // the icon's id
      out.push_back(r.lparam);
    }
  }
  return out;
}

NOTIFYICONDATA TrayData(HWND w, const char* tip) {
  NOTIFYICONDATA data;
  data.hWnd = w;
  data.uID = 7;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayCallback;
  data.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  std::snprintf(data.szTip, sizeof data.szTip, "%s", tip);
  return data;
}

TEST_F(Desktop, OneMonitorWithTheBackEndsWorkArea) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  HMONITOR m = MonitorFromWindow(w, MONITOR_DEFAULTTONULL);
  ASSERT_NE(m, nullptr);
  MONITORINFO info;
  ASSERT_TRUE(GetMonitorInfo(m, &info));
  EXPECT_EQ(info.rcMonitor, (RECT{0, 0, 1024, 768}));
  EXPECT_EQ(info.rcWork, (RECT{0, 0, 1024, 738}));  // the headless task bar is 30 pixels high
  EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
  RECT work;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work, info.rcWork);

  // Off every monitor: the flags decide.
  const RECT far_away{5000, 5000, 5100, 5100};
  EXPECT_EQ(MonitorFromRect(&far_away, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(MonitorFromRect(&far_away, MONITOR_DEFAULTTONEAREST), m);
  EXPECT_EQ(MonitorFromPoint(POINT{-10, 10}, MONITOR_DEFAULTTOPRIMARY), m);
  EXPECT_EQ(MonitorFromPoint(POINT{-10, 10}, MONITOR_DEFAULTTONULL), nullptr);
  HWND child = CreateChild(w, {0, 0, 10, 10});
  EXPECT_EQ(MonitorFromWindow(child, MONITOR_DEFAULTTONULL), m);

  info.cbSize = 4;
  EXPECT_FALSE(GetMonitorInfo(m, &info));
  EXPECT_FALSE(GetMonitorInfo(nullptr, &info));

  // A taller task bar: the figures follow at once, and top-level windows are told.
  MessageLog::Get().Clear();
  display_->SetTaskbarHeight(50);
  Pump();
  ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work, (RECT{0, 0, 1024, 718}));
  const Recorded* change = MessageLog::Get().Last(w, WM_SETTINGCHANGE);
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->wparam, 0x2Fu);  // SPI_SETWORKAREA
}

TEST_F(Desktop, ManagerMinimiseAndRestoreArriveAsSystemCommands) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
  HWND dialog = CreateWindowEx(0, kClass, "owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, 150, 150, 100, 80, w, nullptr,
                               nullptr, nullptr);
  Pump();
  const display::NativeWindow native = display_->Stacking().back();  // created first, now below
  ASSERT_EQ(display_->Find(native)->params.title, "Test");
  MessageLog::Get().Clear();

  display_->InjectIconic(native, true);  // the manager's doing
  Pump();
  EXPECT_TRUE(IsIconic(w));
  const Recorded* command = MessageLog::Get().Last(w, WM_SYSCOMMAND);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->wparam, SC_MINIMIZE);
  // The owned window went with it and comes back with it.
  EXPECT_FALSE(IsWindowVisible(dialog));
  EXPECT_EQ(MessageLog::Get().Last(dialog, WM_SHOWWINDOW)->lparam, 1);  // its owner is closing

  display_->InjectIconic(native, false);
  Pump();
  EXPECT_FALSE(IsIconic(w));
  EXPECT_EQ(MessageLog::Get().Last(w, WM_SYSCOMMAND)->wparam, SC_RESTORE);
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_FALSE(display_->Find(native)->iconic);

  // A program that keeps its window as it is wins: the native window is put back.
  SetOverride(w, WM_SYSCOMMAND, [](HWND, UINT, WPARAM, LPARAM) -> std::optional<LRESULT> { return 0; });
  display_->InjectIconic(native, true);
  Pump();
  EXPECT_FALSE(IsIconic(w));
  EXPECT_FALSE(display_->Find(native)->iconic);
}

TEST_F(Desktop, TrayIconClicksReachTheCallbackMessage) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EXPECT_TRUE(IsNotifyAreaAvailable());
  NOTIFYICONDATA data = TrayData(w, "Q88 \xE7\x87\x92\xE9\x8C\x84");
  ASSERT_TRUE(Shell_NotifyIcon(NIM_ADD, &data));
  EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, &data));  // one icon per window and id
  ASSERT_EQ(display_->TrayIcons().size(), 1u);
  const auto& [icon, record] = *display_->TrayIcons().begin();
  EXPECT_EQ(record.tip, "Q88 \xE7\x87\x92\xE9\x8C\x84");
  EXPECT_EQ(record.image.width, 32);

  MessageLog::Get().Clear();
  ASSERT_TRUE(display_->InjectTrayClick(icon, display::MouseButton::kLeft));
  ASSERT_TRUE(display_->InjectTrayClick(icon, display::MouseButton::kLeft));  // at once: a double click
  display_->AdvanceTime(1000);
  ASSERT_TRUE(display_->InjectTrayClick(icon, display::MouseButton::kLeft));
  ASSERT_TRUE(display_->InjectTrayClick(icon, display::MouseButton::kRight));
  Pump();
  EXPECT_EQ(TrayCallbacks(w), (std::vector<LPARAM>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                                   WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}));

  // A tip that would be cut inside a character loses the whole character.
  std::string long_tip(61, 'x');
  long_tip += "\xE7\x87\x92";  // 64 bytes: only 63 fit
  std::memcpy(data.szTip, long_tip.data(), sizeof data.szTip);
  data.uFlags = NIF_TIP;
  ASSERT_TRUE(Shell_NotifyIcon(NIM_MODIFY, &data));
  EXPECT_EQ(display_->TrayIcons().begin()->second.tip, std::string(61, 'x'));

  ASSERT_TRUE(Shell_NotifyIcon(NIM_DELETE, &data));
  EXPECT_TRUE(display_->TrayIcons().empty());
  EXPECT_FALSE(Shell_NotifyIcon(NIM_DELETE, &data));
  EXPECT_FALSE(Shell_NotifyIcon(NIM_MODIFY, &data));
}

TEST_F(Desktop, WithoutATrayManagerAddingFailsAndIconsComeBackWithANewManager) {
  HWND w = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  NOTIFYICONDATA data = TrayData(w, "tip");
  display_->SetTrayManagerRunning(false);
  Pump();
  EXPECT_FALSE(IsNotifyAreaAvailable());
  SetLastError(0);
  EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, &data));
  EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);

  display_->SetTrayManagerRunning(true);
  Pump();
  ASSERT_TRUE(Shell_NotifyIcon(NIM_ADD, &data));
  // The manager ends: the icon is gone from the tray but not forgotten, and a new manager gets it.
  // Meanwhile its window hears of the loss, so that it can show itself.
  MessageLog::Get().Clear();
  display_->SetTrayManagerRunning(false);
  Pump();
  EXPECT_TRUE(display_->TrayIcons().empty());
  EXPECT_EQ(TrayCallbacks(w), (std::vector<LPARAM>{NIN_TRAYLOST}));
  data.uFlags = NIF_TIP;
  std::snprintf(data.szTip, sizeof data.szTip, "%s", "changed meanwhile");
  EXPECT_TRUE(Shell_NotifyIcon(NIM_MODIFY, &data));
  display_->SetTrayManagerRunning(true);
  Pump();
  ASSERT_EQ(display_->TrayIcons().size(), 1u);
  EXPECT_EQ(display_->TrayIcons().begin()->second.tip, "changed meanwhile");
  MessageLog::Get().Clear();
  display_->InjectTrayClick(display_->TrayIcons().begin()->first, display::MouseButton::kRight);
  Pump();
  EXPECT_EQ(TrayCallbacks(w), (std::vector<LPARAM>{WM_RBUTTONDOWN, WM_RBUTTONUP}));

  // A destroyed window takes its icons with it.
  DestroyWindow(w);
  EXPECT_TRUE(display_->TrayIcons().empty());
}

TEST_F(Desktop, OpacityNeedsALayeredWindowAndACompositor) {
  HWND plain = CreateTop(WS_POPUP | WS_VISIBLE, {200, 0, 300, 100});
  HWND layered = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, WS_EX_LAYERED);
  BOOL composited = TRUE;
  ASSERT_EQ(DwmIsCompositionEnabled(&composited), S_OK);
  EXPECT_FALSE(composited);
  SetLastError(0);
  EXPECT_FALSE(SetLayeredWindowAttributes(layered, 0, 128, LWA_ALPHA));
  EXPECT_EQ(GetLastError(), ERROR_NOT_SUPPORTED);  // the caller blends over a screen copy instead

  display_->SetCompositorRunning(true);
  ASSERT_EQ(DwmIsCompositionEnabled(&composited), S_OK);
  EXPECT_TRUE(composited);
  EXPECT_FALSE(SetLayeredWindowAttributes(plain, 0, 128, LWA_ALPHA));
  EXPECT_FALSE(SetLayeredWindowAttributes(layered, RGB(255, 0, 255), 0, LWA_COLORKEY));
  ASSERT_TRUE(SetLayeredWindowAttributes(layered, 0, 128, LWA_ALPHA));
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(layered, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  EXPECT_EQ(flags, LWA_ALPHA);

  // On the composed screen the window lies half over the desktop: black at half strength.
  HDC dc = GetDC(layered);
  RECT all{0, 0, 100, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(layered, dc);
  FlushWindowDrawing();
  std::vector<std::uint32_t> screen = display_->ComposeScreen();
  EXPECT_EQ(screen[50 * 1024 + 50], 0xFF1D3752u);  // 0x3A6EA5 * 127 / 255, rounded

  // Taking the layered style away makes the window opaque again.
  SetWindowLongPtr(layered, GWL_EXSTYLE, 0);
  EXPECT_EQ(display_->ComposeScreen()[50 * 1024 + 50], 0xFF000000u);
  EXPECT_FALSE(GetLayeredWindowAttributes(layered, nullptr, &alpha, &flags));
}

TEST_F(Desktop, DragOutlineShowsMovesAndGoes) {
  const RECT r{100, 120, 300, 260};
  ASSERT_TRUE(SetDragOutline(&r, 2));
  EXPECT_EQ(display_->DragOutline(), r);
  EXPECT_EQ(display_->DragOutlineThickness(), 2);
  const std::vector<std::uint32_t> screen = display_->ComposeScreen();
  const std::uint32_t desktop = 0xFF3A6EA5u;
  EXPECT_EQ(screen[121 * 1024 + 150], desktop ^ 0x00FFFFFFu);  // on the frame
  EXPECT_EQ(screen[122 * 1024 + 150], desktop);                // just inside it
  EXPECT_FALSE(SetDragOutline(&r, 0));
  ASSERT_TRUE(SetDragOutline(nullptr, 2));
  EXPECT_EQ(display_->DragOutlineThickness(), 0);
}

TEST_F(Desktop, ScreenCopyLandsInADcWithAlphaZero) {
  HWND w = CreateTop(WS_POPUP | WS_VISIBLE, {10, 10, 60, 60});
  HDC dc = GetDC(w);
  RECT all{0, 0, 50, 50};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &all, red);
  DeleteObject(red);
  ReleaseDC(w, dc);
  FlushWindowDrawing();

  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = 40;
  bi.bmiHeader.biHeight = -20;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC memory = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Half the copy is off the screen to the left, part of it on the window.
  const RECT source{-10, 0, 30, 20};
  ASSERT_TRUE(CopyScreenToDC(memory, 0, 0, &source));
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  EXPECT_EQ(pixels[5 * 40 + 2], 0x000000u);    // off the screen: black
  EXPECT_EQ(pixels[5 * 40 + 12], 0x3A6EA5u);   // the desktop at (2, 5)
  EXPECT_EQ(pixels[15 * 40 + 25], 0xFF0000u);  // the window at (15, 15)
  const RECT empty{5, 5, 5, 9};
  EXPECT_FALSE(CopyScreenToDC(memory, 0, 0, &empty));
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
}

}  // namespace
}  // namespace plat::test

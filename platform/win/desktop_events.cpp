// Events of the desktop around our windows: the window manager minimising and restoring them, and
// the notification area.
#include <vector>

#include "platform/gdi/sys_metrics.h"
#include "platform/win/messages.h"
#include "platform/win/notify_icon_internal.h"
#include "platform/win/styles.h"
#include "platform/win/window_system.h"

namespace plat::win {

namespace {
constexpr WPARAM kSpiSetWorkArea = 0x002F;  // SPI_SETWORKAREA: what WM_SETTINGCHANGE names
}  // namespace

void WindowSystem::OnIconicChange(display::NativeWindow window, bool iconic) {
  RawInput in;
  in.kind = RawInput::Kind::kIconic;
  in.native = window;
  in.down = iconic;
  QueueRaw(std::move(in));
}

void WindowSystem::OnTrayIconButton(display::TrayIcon icon, display::MouseButton button, bool down, POINT screen,
                                    DWORD time) {
  RawInput in;
  in.kind = RawInput::Kind::kTrayButton;
  in.tray = icon;
  in.button = button;
  in.down = down;
  in.pt = screen;
  in.time = time;
  QueueRaw(std::move(in));
}

void WindowSystem::OnTrayAvailability(bool available) {
  RawInput in;
  in.kind = RawInput::Kind::kTrayAvailability;
  in.down = available;
  QueueRaw(std::move(in));
}

void WindowSystem::OnScreenChange() {
  RawInput in;
  in.kind = RawInput::Kind::kScreen;
  QueueRaw(std::move(in));
}

void WindowSystem::ProcessDesktopEvent(const RawInput& in) {
  switch (in.kind) {
    case RawInput::Kind::kIconic: {
      // The manager's minimise or restore reaches the program as the system command a task bar
      // button gives, so a procedure that runs its own minimise or restore sees it.
      HWND h = tree_.FromNative(in.native);
      Window* w = Find(h);
      if (w == nullptr || in.down == ((w->style & WS_MINIMIZE) != 0)) return;
      Send(h, WM_SYSCOMMAND, in.down ? SC_MINIMIZE : SC_RESTORE, 0);
      w = Find(h);
      // A program that kept its window as it was wins: the native window goes back to match.
      if (w != nullptr && w->native != 0 && in.down != ((w->style & WS_MINIMIZE) != 0)) {
        Display().SetNativeIconic(w->native, (w->style & WS_MINIMIZE) != 0);
      }
      return;
    }
    case RawInput::Kind::kTrayButton:
      NotifyIconButton(in.tray, in.button, in.down, in.time);
      return;
    case RawInput::Kind::kTrayAvailability:
      NotifyAreaAvailability(in.down);
      return;
    case RawInput::Kind::kScreen: {
      // SPI_GETWORKAREA and the screen metrics answer the new figures from now on; top-level
      // windows hear of it as from a desktop whose work area changed.
      const SIZE size = Display().ScreenSize();
      SetScreenMetrics(size.cx, size.cy, Display().WorkArea());
      for (HWND h : std::vector<HWND>(tree_.TopLevels())) {
        if (Find(h)) Send(h, WM_SETTINGCHANGE, kSpiSetWorkArea, 0);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace plat::win

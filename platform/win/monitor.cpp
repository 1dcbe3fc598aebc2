// The one monitor of the display back end.
#include "platform/win/monitor.h"

#include "platform/gdi/rect.h"
#include "platform/gdi/sys_metrics.h"
#include "platform/win/window_system.h"

namespace plat {

namespace {

// Any non-null value serves: there is only the one monitor, and callers only compare and pass it.
HMONITOR const kPrimary = reinterpret_cast<HMONITOR>(static_cast<std::uintptr_t>(0x10001));

HMONITOR Choose(bool on_screen, DWORD flags) {
  if (on_screen || flags == MONITOR_DEFAULTTOPRIMARY || flags == MONITOR_DEFAULTTONEAREST) return kPrimary;
  return nullptr;
}

RECT ScreenRect() {
  SIZE s = win::Sys().Display().ScreenSize();
  return RECT{0, 0, s.cx, s.cy};
}

}  // namespace

HMONITOR MonitorFromRect(const RECT* screen, DWORD flags) {
  if (screen == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  RECT overlap;
  const RECT monitor = ScreenRect();
  return Choose(IntersectRect(&overlap, screen, &monitor) != FALSE, flags);
}

HMONITOR MonitorFromPoint(POINT screen, DWORD flags) {
  const RECT monitor = ScreenRect();
  return Choose(PtInRect(&monitor, screen) != FALSE, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
  win::Window* w = win::Sys().Lookup(hwnd);
  if (w == nullptr) return nullptr;
  RECT r = w->rect;
  if (win::Window* root = win::Sys().Tree().Root(hwnd); root != nullptr && root != w) {
    // A child: its rectangle is relative to its parent; the top-level window decides.
    r = root->rect;
  }
  if (r.right <= r.left || r.bottom <= r.top) {
    const POINT corner{r.left, r.top};
    return MonitorFromPoint(corner, flags);
  }
  return MonitorFromRect(&r, flags);
}

BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info) {
  if (monitor != kPrimary || info == nullptr || info->cbSize < sizeof(MONITORINFO)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  display::DisplayBackend& backend = win::Sys().Display();
  const SIZE size = backend.ScreenSize();
  RECT work = backend.WorkArea();
  RECT whole{0, 0, size.cx, size.cy};
  RECT clipped;
  // A work area that leaves the screen, or none at all, means the whole screen.
  if (!IntersectRect(&clipped, &work, &whole)) clipped = whole;
  SetScreenMetrics(size.cx, size.cy, clipped);
  info->rcMonitor = whole;
  info->rcWork = clipped;
  info->dwFlags = MONITORINFOF_PRIMARY;
  return TRUE;
}

}  // namespace plat

#include "skin/graphics/te_winapi.h"

#include <mutex>

#include "platform/sys/os_version.h"

namespace te {

namespace {

struct Version {
  bool nt = false;
  bool nt4 = false;
};

const Version& SystemVersion() {
  static const Version version = [] {
    plat::OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(info);
    Version v;
    if (plat::GetVersionExA(&info)) {
      v.nt = info.dwPlatformId == plat::VER_PLATFORM_WIN32_NT;
      v.nt4 = v.nt && info.dwMajorVersion == 4;
    }
    return v;
  }();
  return version;
}

// The visual-style library's reference count. The library is never present on this platform,
// so acquiring fails and the count stays 0, but the lock keeps the contract for callers on any
// thread.
std::mutex g_theme_lock;
int g_theme_references = 0;
bool g_use_themes = false;

}  // namespace

TteTransparentBltProc TransparentBltFunc = &plat::TransparentBlt;
TteGetScrollBarInfoProc GetScrollBarInfoFunc = &plat::GetScrollBarInfo;

HTHEME (*OpenThemeData)(plat::HWND, const plat::WCHAR*) = nullptr;
plat::LONG (*CloseThemeData)(HTHEME) = nullptr;
plat::LONG (*DrawThemeBackground)(HTHEME, plat::HDC, int, int, const RECT*, const RECT*) = nullptr;
plat::LONG (*DrawThemeText)(HTHEME, plat::HDC, int, int, const plat::WCHAR*, int, plat::DWORD, plat::DWORD,
                            const RECT*) = nullptr;
plat::LONG (*GetThemePartSize)(HTHEME, plat::HDC, int, int, const RECT*, int, plat::SIZE*) = nullptr;
plat::BOOL (*IsThemeActive)() = nullptr;
plat::BOOL (*IsAppThemed)() = nullptr;
plat::LONG (*SetWindowTheme)(plat::HWND, const plat::WCHAR*, const plat::WCHAR*) = nullptr;

bool IsWinNT() { return SystemVersion().nt; }
bool IsWinNT4() { return SystemVersion().nt4; }
bool IsWin2k() { return false; }
bool IsWinXP() { return OpenThemeData != nullptr; }
bool IsMsImg() { return TransparentBltFunc != nullptr; }

RECT GetRectOfPrimaryMonitor(bool work_area) {
  RECT area{};
  if (work_area && plat::SystemParametersInfoA(plat::SPI_GETWORKAREA, 0, &area, 0) && !IsRectEmpty(area)) return area;
  return RECT{0, 0, plat::GetSystemMetrics(plat::SM_CXSCREEN), plat::GetSystemMetrics(plat::SM_CYSCREEN)};
}

// The platform reports one monitor and has no multi-monitor entry points, so every query falls
// back to the primary monitor.
RECT GetRectOfMonitorContainingRect(const RECT&, bool work_area) { return GetRectOfPrimaryMonitor(work_area); }
RECT GetRectOfMonitorContainingPoint(const POINT&, bool work_area) { return GetRectOfPrimaryMonitor(work_area); }
RECT GetRectOfMonitorContainingWindow(plat::HWND, bool work_area) { return GetRectOfPrimaryMonitor(work_area); }

bool MyGetScrollBarInfo(plat::HWND window, plat::LONG bar, plat::SCROLLBARINFO* info) {
  if (info == nullptr) return false;
  if (GetScrollBarInfoFunc != nullptr && GetScrollBarInfoFunc(window, bar, info)) return true;
  // A failed query may leave the record half written; callers then see a bar that is not there.
  *info = plat::SCROLLBARINFO{};
  info->rgstate[0] = plat::STATE_SYSTEM_INVISIBLE;
  return false;
}

bool UseThemesSlow() {
  std::lock_guard<std::mutex> lock(g_theme_lock);
  g_use_themes = g_theme_references > 0 && IsThemeActive != nullptr && IsAppThemed != nullptr && IsThemeActive() &&
                 IsAppThemed();
  return g_use_themes;
}

bool UseThemes() { return g_use_themes; }

bool AcquireThemeLibrary() {
  std::lock_guard<std::mutex> lock(g_theme_lock);
  return false;
}

void ReleaseThemeLibrary() {
  std::lock_guard<std::mutex> lock(g_theme_lock);
  if (g_theme_references > 0) --g_theme_references;
}

}  // namespace te

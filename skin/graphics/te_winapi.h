// Platform facilities that may be absent: version flags, optional entry points found at
// start-up, monitor rectangles and the visual-style library. This platform has no visual-style
// library, so its entry points stay null and UseThemes() is false.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/win/controls/scroll_bar.h"
#include "skin/graphics/te_rect.h"

namespace te {

bool IsWinNT();
bool IsWinNT4();
// Layered windows are available (their entry points were found).
bool IsWin2k();
// The visual-style library is loaded.
bool IsWinXP();
// The key-colour blit is available (as TransparentBltFunc).
bool IsMsImg();

using TteTransparentBltProc = plat::BOOL (*)(plat::HDC dst, int x, int y, int width, int height, plat::HDC src,
                                             int src_x, int src_y, int src_width, int src_height, plat::UINT key);
extern TteTransparentBltProc TransparentBltFunc;

// The primary monitor's work area (when asked for and known) or its whole screen.
RECT GetRectOfPrimaryMonitor(bool work_area);
RECT GetRectOfMonitorContainingRect(const RECT& r, bool work_area);
RECT GetRectOfMonitorContainingPoint(const POINT& p, bool work_area);
RECT GetRectOfMonitorContainingWindow(plat::HWND window, bool work_area);

// The scroll-bar information entry point; null where the platform lacks it.
using TteGetScrollBarInfoProc = plat::BOOL (*)(plat::HWND window, plat::LONG object, plat::SCROLLBARINFO* info);
extern TteGetScrollBarInfoProc GetScrollBarInfoFunc;

// The platform's information on the window's scroll bar `bar` (OBJID_VSCROLL or OBJID_HSCROLL).
// Without the entry point, or when the platform cannot answer, the bar is reported invisible
// (rgstate[0] = STATE_SYSTEM_INVISIBLE, everything else zero) and the answer is false.
bool MyGetScrollBarInfo(plat::HWND window, plat::LONG bar, plat::SCROLLBARINFO* info);

// Visual styles: re-reads whether they are active for this program (never, here).
bool UseThemesSlow();
bool UseThemes();

// The visual-style entry points; null while the library is not loaded.
using HTHEME = void*;
extern HTHEME (*OpenThemeData)(plat::HWND window, const plat::WCHAR* class_list);
extern plat::LONG (*CloseThemeData)(HTHEME theme);
extern plat::LONG (*DrawThemeBackground)(HTHEME theme, plat::HDC dc, int part, int state, const RECT* rect,
                                         const RECT* clip);
extern plat::LONG (*DrawThemeText)(HTHEME theme, plat::HDC dc, int part, int state, const plat::WCHAR* text, int count,
                                   plat::DWORD flags, plat::DWORD flags2, const RECT* rect);
extern plat::LONG (*GetThemePartSize)(HTHEME theme, plat::HDC dc, int part, int state, const RECT* rect, int size_kind,
                                      plat::SIZE* size);
extern plat::BOOL (*IsThemeActive)();
extern plat::BOOL (*IsAppThemed)();
extern plat::LONG (*SetWindowTheme)(plat::HWND window, const plat::WCHAR* app_name, const plat::WCHAR* id_list);

// Takes and drops a reference on the visual-style library; false when it cannot be loaded.
bool AcquireThemeLibrary();
void ReleaseThemeLibrary();

}  // namespace te

// Notification-area icons (the system tray).
//
// A window puts an icon into the tray with NIM_ADD; mouse buttons on the icon come back to that
// window as its callback message, posted with the icon's id in wParam and the mouse message
// (WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP, ...) in lParam.
//
// When no tray manager runs, NIM_ADD fails with ERROR_NOT_SUPPORTED: a window that was going to
// hide itself behind a tray icon must stay reachable some other way (minimise it instead). When
// the tray manager goes away later, its icons go with it and each icon's window gets the callback
// message with NIN_TRAYLOST, so that a window hidden behind its icon can show itself again; the
// icons come back by themselves when a tray manager starts again. A window's icons are removed
// when the window is destroyed.
#pragma once

#include "platform/core/types.h"
#include "platform/win/desktop_errors.h"

namespace plat {

constexpr DWORD NIM_ADD = 0x00000000;
constexpr DWORD NIM_MODIFY = 0x00000001;
constexpr DWORD NIM_DELETE = 0x00000002;

// lParam of the callback message when the tray with the icon has gone (our own; Win32 has none).
constexpr LPARAM NIN_TRAYLOST = 0x0400 + 0x100;  // WM_USER + 0x100, apart from the NIN_* of Win32

constexpr UINT NIF_MESSAGE = 0x00000001;
constexpr UINT NIF_ICON = 0x00000002;
constexpr UINT NIF_TIP = 0x00000004;

struct NOTIFYICONDATA {
  DWORD cbSize = sizeof(NOTIFYICONDATA);
  HWND hWnd = nullptr;
  UINT uID = 0;
  UINT uFlags = 0;              // which of the fields below count (NIF_*)
  UINT uCallbackMessage = 0;
  HICON hIcon = nullptr;
  CHAR szTip[64] = {};          // UTF-8, at most 63 bytes and a terminator
};

BOOL Shell_NotifyIcon(DWORD message, const NOTIFYICONDATA* data);

// Whether a tray manager runs now, so that NIM_ADD can succeed.
BOOL IsNotifyAreaAvailable();

}  // namespace plat

// Monitors and their work areas.
//
// The display back end shows one screen, so there is one monitor, the primary one. Its work area
// (the screen less the panels a desktop keeps free) is read from the back end on every query, so
// a panel that appears after start-up is taken into account; the query also refreshes what
// SystemParametersInfo(SPI_GETWORKAREA) and the screen metrics answer.
#pragma once

#include "platform/core/types.h"

namespace plat {

constexpr DWORD MONITOR_DEFAULTTONULL = 0x00000000;
constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 0x00000001;
constexpr DWORD MONITOR_DEFAULTTONEAREST = 0x00000002;
constexpr DWORD MONITORINFOF_PRIMARY = 0x00000001;

struct MONITORINFO {
  DWORD cbSize = sizeof(MONITORINFO);
  RECT rcMonitor;  // screen coordinates
  RECT rcWork;
  DWORD dwFlags = 0;
};

// The monitor that the window (its window rectangle, on screen) overlaps; a window off every
// monitor gets the nearest or the primary one as `flags` say, or null with MONITOR_DEFAULTTONULL.
HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
HMONITOR MonitorFromPoint(POINT screen, DWORD flags);
HMONITOR MonitorFromRect(const RECT* screen, DWORD flags);
// `info->cbSize` must be set.
BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info);

}  // namespace plat

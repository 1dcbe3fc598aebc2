// Update regions, painting and device contexts of windows.
//
// Every device context of a window draws into the backing store of its top-level window, clipped
// to the window's visible part: its parents' client areas, the window region, and per the clip
// styles its children and the siblings above it.
#pragma once

#include "platform/core/types.h"
#include "platform/win/styles.h"
#include "platform/win/win_types.h"

namespace plat {

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN rgn);
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase);
// Returns the region type (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* update, HRGN update_rgn, UINT flags);

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);

HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
int ReleaseDC(HWND hwnd, HDC dc);

// Shows the changed parts of every backing store on the display. The message loop does this when
// it runs out of messages; call it to see drawing at once.
void FlushWindowDrawing();

}  // namespace plat

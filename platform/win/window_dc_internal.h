// Device contexts over a window's part of its top-level backing store.
#pragma once

#include "platform/core/types.h"
#include "platform/gdi/region_value.h"

namespace plat::win {

// Takes the clip styles from the window (WS_CLIPCHILDREN, WS_CLIPSIBLINGS), as GetDC does.
constexpr DWORD kDcxUseStyle = 0x00010000;

// A DC for the client area (or the whole window) of `hwnd`, clipped to its visible region and,
// with DCX_INTERSECTRGN or DCX_EXCLUDERGN, by `clip` given in backing-store coordinates.
HDC MakeWindowDC(HWND hwnd, bool window_area, DWORD flags, const Region* clip);

}  // namespace plat::win

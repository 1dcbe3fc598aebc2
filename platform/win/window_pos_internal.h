// Flags the window system adds to the WINDOWPOS of WM_WINDOWPOSCHANGED, as Win32 does: they tell
// DefWindowProc whether the client area changed size or position (and so whether WM_SIZE and
// WM_MOVE follow).
#pragma once

#include "platform/core/types.h"

namespace plat::win {

constexpr UINT kSwpNoClientSize = 0x0800;
constexpr UINT kSwpNoClientMove = 0x1000;

}  // namespace plat::win

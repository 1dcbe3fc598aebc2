// The window class behind MessageBox.
#pragma once

#include "platform/core/types.h"

namespace plat::controls {

inline constexpr const char* kMessageBoxClass = "#32770";
LRESULT MessageBoxProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

}  // namespace plat::controls

// Drawing of the plain classic frame that DefWindowProc gives a window.
#pragma once

#include "platform/core/types.h"

namespace plat::win {

// Paints the frame of `hwnd` through `dc`, a DC over the whole window (window coordinates).
void DrawClassicFrame(HWND hwnd, HDC dc);

}  // namespace plat::win

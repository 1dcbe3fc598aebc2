// Nested mouse capture and window names.
#pragma once

#include <string>

#include "platform/core/types.h"

namespace te {

// The first call captures the mouse for `window`; later calls only count.
void CaptureMouse(plat::HWND window);
// The call that brings the count back to 0 releases the capture if that window still holds it.
void EndCapture();
// The window holding the nested capture, or null.
plat::HWND CaptureHandle();

// The class name and the text (at most 1000 characters) of a window; empty on failure.
std::string GetWndClassName(plat::HWND window);
std::string GetWndText(plat::HWND window);

}  // namespace te

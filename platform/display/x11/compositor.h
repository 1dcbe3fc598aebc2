// Window opacity under a compositing manager (the owner of _NET_WM_CM_S<screen>).
#pragma once

#include "platform/display/x11/xlib.h"

#include "platform/core/types.h"
#include "platform/display/x11/connection.h"

namespace plat::display::x11 {

bool CompositorRunning(const Connection& connection);

// Writes _NET_WM_WINDOW_OPACITY (255 removes it: opaque is the default).
void SetWindowOpacity(const Connection& connection, Window window, BYTE alpha);

}  // namespace plat::display::x11

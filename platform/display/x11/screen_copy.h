// Reading what the screen shows.
#pragma once

#include "platform/display/x11/xlib.h"

#include "platform/core/types.h"
#include "platform/display/x11/connection.h"
#include "platform/gdi/surface.h"

namespace plat::display::x11 {

// Copies `screen_rect` of the root window (with everything on it) into `into` at (0, 0) as opaque
// 0xFFRRGGBB pixels; parts off the screen become black. False when the server refuses.
bool CopyScreenRect(const Connection& connection, const RECT& screen_rect, Surface& into);

}  // namespace plat::display::x11

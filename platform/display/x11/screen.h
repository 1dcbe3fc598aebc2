// Screen size and work area (the screen less panels and docks, as the window manager reports it).
#pragma once

#include <vector>

#include "platform/core/types.h"
#include "platform/display/x11/connection.h"

namespace plat::display::x11 {

SIZE ScreenSize(const Connection& connection);

// The work area of the current desktop from _NET_WORKAREA, else the whole screen.
RECT WorkArea(const Connection& connection);

// The work area for `desktop` out of the _NET_WORKAREA items (x, y, width, height per desktop),
// kept inside the screen; the whole screen when the items are missing or make no sense.
RECT WorkAreaFromItems(const std::vector<unsigned long>& items, unsigned long desktop, SIZE screen);

}  // namespace plat::display::x11

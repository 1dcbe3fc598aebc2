// Opening the X11 back end for the back-end selection.
#pragma once

#include <memory>

#include "platform/display/backend.h"
#include "platform/display/x11/x11_backend.h"

namespace plat::display::x11 {

// The X11 back end on `display_name` (null: $DISPLAY), or null when no X server answers there.
std::unique_ptr<DisplayBackend> OpenX11Backend(const char* display_name, const X11Options& options = {});

// The X11 back end unless the environment asks for another one: Q88_DISPLAY=headless (or any
// value other than "x11" and empty) keeps X11 out; no reachable $DISPLAY gives null as well.
std::unique_ptr<DisplayBackend> OpenX11BackendIfWanted();

}  // namespace plat::display::x11

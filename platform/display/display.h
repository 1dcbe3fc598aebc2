// The display back end the window system talks to.
//
// The choice of back end is made in one place (SelectDisplayBackend). A test or tool may install
// its own back end before the first window is created, for example a headless one with virtual time.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/backend.h"

namespace plat::display {

// The back end in use, chosen on first call.
DisplayBackend& Backend();

// Counts the back ends put in place (chosen on first use or installed); 0 before the first. A
// user of the back end compares it, not the back end's address, to notice a replacement: a new
// back end may well be allocated where the old one was.
std::uint64_t BackendGeneration();

// Replaces the back end. Only safe while no window exists; returns the previous one (may be null).
std::unique_ptr<DisplayBackend> InstallBackend(std::unique_ptr<DisplayBackend> backend);

// Makes the back end that suits this process: X11 when $DISPLAY answers, headless when it does
// not or when Q88_DISPLAY=headless asks for it (tests do).
std::unique_ptr<DisplayBackend> SelectDisplayBackend();

}  // namespace plat::display

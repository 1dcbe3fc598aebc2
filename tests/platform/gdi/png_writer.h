// Writes a 32-bit surface to an opaque RGB PNG file so that rendering can be inspected by eye.
#pragma once

#include <string>

#include "platform/gdi/surface.h"

namespace plat::testing {

bool WritePng(const Surface& surface, const std::string& path);

}  // namespace plat::testing

// Writes 32-bit 0xAARRGGBB pixels as an RGBA PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat::display {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels,
              std::string* error);

}  // namespace plat::display

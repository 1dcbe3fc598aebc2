// Reads a PNG file of any colour type as 32-bit 0xAARRGGBB pixels, rows top to bottom (images
// without alpha come out opaque).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q88skin {

struct TPngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Raises fw::EInvalidGraphic for files that are not readable PNGs or are larger than the
// framework's image limits.
TPngImage ReadPng(const std::string& path);

}  // namespace q88skin

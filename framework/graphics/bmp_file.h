// The bitmap file: "BM", the file size, two reserved words and the offset of the pixel rows,
// followed by a device-independent bitmap (header, colour table, rows).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/graphics/dib_image.h"

namespace fw {

struct TBmpFile {
  TDecodedImage image;
  // Bytes the file occupies in the data it was read from.
  std::size_t size = 0;
};

// Reads a bitmap file from the start of `data`. 1, 4 and 8 bits per pixel with a colour table
// (4 and 8 also run-length encoded), 16 and 32 bits with or without channel masks, and 24 bits
// are understood. Throws EInvalidGraphic for anything else, for a bad pixel offset and for
// missing rows.
TBmpFile ReadBmpFile(std::span<const std::uint8_t> data);

// Writes top-down 0xAARRGGBB pixels as a bottom-up bitmap file with an info header, at 24 bits
// per pixel (alpha dropped) or 32 (alpha kept in the fourth byte).
std::vector<std::uint8_t> WriteBmpFile(int width, int height, std::span<const std::uint32_t> pixels,
                                       int bits_per_pixel);

}  // namespace fw

// Run-length encoded rows of 8 and 4 bits per pixel: pairs of a count and a colour index (two
// alternating indexes at 4 bits), and escapes after a zero count: 0 ends a row, 1 ends the image,
// 2 moves by the next two bytes, and n >= 3 copies n literal indexes padded to a 16-bit boundary.
// Rows run bottom to top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/graphics/dib_image.h"

namespace fw {

// Paints `runs` into `pixels` (width * height of `header`, top-down) through `palette`. Pixels
// outside the image are dropped; data that ends without the end-of-image escape ends the image.
// Returns the bytes used.
std::size_t DecodeRunLength(std::span<const std::uint8_t> runs, const TDibHeader& header,
                            const std::vector<std::uint32_t>& palette, std::vector<std::uint32_t>& pixels);

}  // namespace fw

/*
 * Walks count/value pairs and escapes from the start of `runs`, painting palette colours into the
 * top-down buffer while x and row track the position with row counted from the bottom. It stops
 * when the rows run out, at the end-of-image escape, or when an escape's bytes are cut off, and
 * returns how far it read.
 */
#include "framework/graphics/dib_run_length.h"

namespace fw {

std::size_t DecodeRunLength(std::span<const std::uint8_t> runs, const TDibHeader& header,
                            const std::vector<std::uint32_t>& palette, std::vector<std::uint32_t>& pixels) {
  const bool four_bits = header.bits_per_pixel == 4;
  const long width = header.width;
  const long height = header.height;
  long x = 0;
  long row = 0;  // counted from the bottom
  std::size_t at = 0;

  // put always advances x, so pixels beyond the width or height are dropped and the ones after
  // them stay aligned.
  auto put = [&](unsigned index) {
    if (x < width && row < height) {
      std::size_t y = static_cast<std::size_t>(height - 1 - row);
      pixels[y * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          index < palette.size() ? palette[index] : 0;
    }
    ++x;
  };

  while (at + 2 <= runs.size() && row < height) {
    const unsigned count = runs[at];
    const unsigned value = runs[at + 1];
    at += 2;
    if (count > 0) {
      // At 4 bits the value holds two indexes used in turn, high nibble first: count 3 with 0x12
      // paints 1, 2, 1.
      for (unsigned i = 0; i < count && x < width; ++i) put(four_bits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      continue;
    }
    if (value == 0) {  // end of row
      x = 0;
      ++row;
    } else if (value == 1) {  // end of image
      break;
    } else if (value == 2) {  // move right and up
      if (at + 2 > runs.size()) break;
      x += runs[at];
      row += runs[at + 1];
      at += 2;
    } else {  // literal indexes
      const std::size_t bytes = four_bits ? (value + 1) / 2 : value;
      if (at + bytes > runs.size()) break;
      for (unsigned i = 0; i < value; ++i) {
        const std::uint8_t b = runs[at + (four_bits ? i / 2 : i)];
        put(four_bits ? (i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
      }
      // Literal bytes are padded to an even count: 3 literal indexes at 8 bits take 3 bytes plus 1
      // of padding.
      at += bytes + (bytes & 1);
    }
  }
  return at < runs.size() ? at : runs.size();
}

}  // namespace fw

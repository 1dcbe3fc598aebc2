// Device-independent bitmap data as the image readers see it: a header (core, info or one of the
// later versions), an optional colour table, and rows of 1, 4, 8, 16, 24 or 32 bits per pixel,
// or run-length encoded rows of 4 or 8 bits.
// Decoding produces top-down 0xAARRGGBB pixels; sizes are bounded before anything is allocated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace fw {

// The largest image the readers accept: each side and the whole area (256 MiB of pixels).
inline constexpr int kMaxImageSide = 32768;
inline constexpr std::uint64_t kMaxImagePixels = std::uint64_t{1} << 26;
// Run-length data may describe up to this many pixels whatever its size, and beyond that at most
// this many pixels per byte.
inline constexpr std::uint64_t kRunLengthFreePixels = std::uint64_t{1} << 20;
inline constexpr std::uint64_t kRunLengthPixelsPerByte = 1024;

struct TDecodedImage {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;             // as stored in the data
  std::vector<std::uint32_t> pixels;  // width * height, rows top to bottom
  std::size_t data_size = 0;          // bytes of pixel data read
};

struct TDibHeader {
  std::uint32_t header_size = 0;
  int width = 0;
  int height = 0;  // rows in the data, always positive
  bool top_down = false;
  int bits_per_pixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t image_size = 0;  // the header's byte count of the pixel data (0: not given)
  // Channel masks for 16 and 32 bits per pixel (red, green, blue, alpha; 0 = no such channel).
  std::uint32_t masks[4] = {0, 0, 0, 0};
  bool has_masks = false;
  // The colour table: where it starts, bytes per entry (3 for core headers, else 4) and how many
  // entries the header asks for.
  std::size_t palette_offset = 0;
  std::size_t palette_entry_size = 4;
  std::size_t palette_count = 0;
  // Where the header, its masks and its colour table end.
  std::size_t headers_end = 0;

  bool RunLength() const { return compression == 1 || compression == 2; }
  std::uint64_t Stride() const { return ((std::uint64_t(width) * unsigned(bits_per_pixel) + 31) / 32) * 4; }
  std::uint64_t PixelBytes() const { return Stride() * std::uint64_t(height); }
};

// Reads the header at `at`. For icon images the header's height covers the colour rows and the
// mask rows together (`icon`): the result then describes the colour rows only. Throws
// EInvalidGraphic for anything unreadable or unsupported.
TDibHeader ReadDibHeader(std::span<const std::uint8_t> data, std::size_t at, bool icon);

// Decodes the rows at `pixel_offset` (which must all be present; run-length data may end early,
// leaving the rest at colour 0) with the colour table of `header`; table entries missing from the
// data read as black, and so do indexes past the table.
// Alpha is the stored byte for 32-bit data without masks, the alpha mask's channel when there is
// one, and 0 otherwise.
TDecodedImage DecodeDibPixels(std::span<const std::uint8_t> data, const TDibHeader& header,
                              std::size_t pixel_offset);

}  // namespace fw

/*
 * Parses a bitmap header and turns its pixel rows into top-down 0xAARRGGBB pixels. ReadDibHeader
 * checks the header at a given offset, makes the height positive with the row order kept in
 * top_down, collects channel masks and sizes the colour table, and records where the headers end.
 * DecodeDibPixels takes that header and a pixel offset from the caller, checks that enough data is
 * present, and builds the palette. It then either hands run-length data to DecodeRunLength or
 * unpacks uncompressed rows itself. It relies on ReadDibHeader's checks of bit count, size and
 * masks, so its header must come from there.
 */
#include "framework/graphics/dib_image.h"

#include <bit>
#include <limits>

#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/dib_run_length.h"
#include "framework/graphics/image_bytes.h"

namespace fw {

namespace {

using image_bytes::I32;
using image_bytes::Require;
using image_bytes::U16;
using image_bytes::U32;

constexpr const char* kTruncated = "Bitmap image is truncated";

// The compression values the reader accepts; ReadDibHeader throws for any other value.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// A bit count of 0 or any value not listed is refused before decoding, so the decoder's switch
// covers every case it can meet.
bool ValidBitCount(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// One channel of a masked pixel scaled to 0..255.
struct Channel {
  // shift is the position of the lowest set mask bit and max is the mask moved down by it, so the
  // mask 0x7C00 gives shift 10 and max 31.
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;

  // A zero mask leaves max at 0, and Extract then returns 0 for a channel the pixel does not have.
  explicit Channel(std::uint32_t m) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    max = m >> shift;
  }
  std::uint32_t Extract(std::uint32_t pixel) const {
    if (max == 0) return 0;
    // Scales v from 0..max to 0..255 with rounding: for max 31, v 31 gives (7905 + 15) / 31 = 255
    // and v 16 gives (4080 + 15) / 31 = 132.
    std::uint64_t v = (pixel & mask) >> shift;
    // Bits of the mask that are not contiguous still give a value no larger than max.
    return static_cast<std::uint32_t>((v * 255 + max / 2) / max) & 0xFF;
  }
};

}  // namespace

TDibHeader ReadDibHeader(std::span<const std::uint8_t> data, std::size_t at, bool icon) {
  TDibHeader h;
  // The header size selects the layout: 12 is the core header with unsigned 16-bit sizes and
  // 3-byte colour entries, and 40 to 4096 covers the info header and its longer versions with
  // signed 32-bit sizes.
  h.header_size = U32(data, at, kTruncated);
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (h.header_size == 12) {
    width = U16(data, at + 4, kTruncated);
    height = U16(data, at + 6, kTruncated);
    h.bits_per_pixel = U16(data, at + 10, kTruncated);
    h.palette_entry_size = 3;
  } else if (h.header_size >= 40 && h.header_size <= 4096) {
    // The whole declared header must be present, so the reads within its first 40 bytes below stay
    // inside the data.
    Require(data, at, h.header_size, kTruncated);
    width = I32(data, at + 4, kTruncated);
    height = I32(data, at + 8, kTruncated);
    h.bits_per_pixel = U16(data, at + 14, kTruncated);
    h.compression = U32(data, at + 16, kTruncated);
    h.palette_count = U32(data, at + 32, kTruncated);
  } else {
    throw EInvalidGraphic("Unknown bitmap header");
  }
  if (!ValidBitCount(h.bits_per_pixel)) throw EInvalidGraphic("Unsupported bitmap bit count");
  // Run-length data must match its bit count and be stored bottom-up; only then is the header's
  // byte count of the pixel data read, which later limits the runs.
  if (h.compression == kBiRle8 || h.compression == kBiRle4) {
    if (h.bits_per_pixel != (h.compression == kBiRle8 ? 8 : 4)) throw EInvalidGraphic("Unsupported bitmap compression");
    if (height < 0) throw EInvalidGraphic("A compressed bitmap cannot be stored top-down");
    h.image_size = U32(data, at + 20, kTruncated);
  } else if (h.compression != kBiRgb && h.compression != kBiBitfields && h.compression != kBiAlphaBitfields) {
    throw EInvalidGraphic("Unsupported bitmap compression");
  }
  bool masked = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  if (masked && h.bits_per_pixel != 16 && h.bits_per_pixel != 32) {
    throw EInvalidGraphic("Unsupported bitmap compression");
  }

  // A negative height marks top-down rows; it is kept positive with top_down set.
  if (height < 0) {
    h.top_down = true;
    height = -height;
  }
  // Icon heights count colour and mask rows together, so a stored 64 gives 32 rows; a stored 1
  // gives 0 and is refused below.
  if (icon) height /= 2;
  if (width <= 0 || height <= 0) throw EInvalidGraphic("Bitmap has no pixels");
  // Both sides are bounded before they are multiplied, so the int casts below keep their values
  // and later pixel buffers stay within kMaxImagePixels.
  if (width > kMaxImageSide || height > kMaxImageSide ||
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxImagePixels) {
    throw EInvalidGraphic("Bitmap is too large");
  }
  h.width = static_cast<int>(width);
  h.height = static_cast<int>(height);

  std::size_t after_header = at + h.header_size;
  if (masked) {
    // The masks live inside headers of 52 bytes and more; an info header is followed by them.
    std::size_t masks_at = h.header_size >= 52 ? at + 40 : after_header;
    // For a 40-byte info header with alpha-bitfield compression, four masks are read just after it
    // and the end of the headers moves 16 bytes further.
    int count = (h.compression == kBiAlphaBitfields || h.header_size >= 56) ? 4 : 3;
    for (int i = 0; i < count; ++i) h.masks[i] = U32(data, masks_at + 4 * i, kTruncated);
    if (h.header_size < 52) after_header += 4 * static_cast<std::size_t>(count);
    h.has_masks = true;
  } else if (h.bits_per_pixel == 16) {
    h.masks[0] = 0x7C00;
    h.masks[1] = 0x03E0;
    h.masks[2] = 0x001F;
    h.has_masks = true;
  }

  // A count of 0 or above 2^bits means the full table, so 8 bits with a count of 300 uses 256
  // entries.
  if (h.bits_per_pixel <= 8) {
    std::size_t full = std::size_t{1} << h.bits_per_pixel;
    if (h.palette_count == 0 || h.palette_count > full) h.palette_count = full;
  } else {
    // A colour table beside direct colours is only a display hint; it is skipped.
    if (h.palette_count > 256) throw EInvalidGraphic("Invalid bitmap colour table");
  }
  h.palette_offset = after_header;
  // headers_end comes from the count alone; the table bytes are only checked when DecodeDibPixels
  // reads them.
  h.headers_end = after_header + h.palette_count * h.palette_entry_size;
  return h;
}

TDecodedImage DecodeDibPixels(std::span<const std::uint8_t> data, const TDibHeader& h, std::size_t pixel_offset) {
  // Rows are padded to a multiple of 4 bytes: a width of 3 at 24 bits gives (72 + 31) / 32 * 4 =
  // 12 bytes.
  const std::uint64_t stride = h.Stride();
  if (h.RunLength()) {
    // Only the start of the run data is checked here, since its length is not known before
    // decoding.
    Require(data, pixel_offset, 0, kTruncated);
    // Runs can describe a large area with a few bytes; an image out of all proportion to its
    // data is refused rather than allocated.
    const std::uint64_t pixels = std::uint64_t(h.width) * std::uint64_t(h.height);
    const std::uint64_t bytes = data.size() - pixel_offset;
    // A 2048x2048 image has 4194304 pixels, above the free 1048576, so it needs at least 4194304 /
    // 1024 = 4096 bytes of run data.
    if (pixels > kRunLengthFreePixels && pixels / kRunLengthPixelsPerByte > bytes) {
      throw EInvalidGraphic("Compressed bitmap is too large for its data");
    }
  } else {
    Require(data, pixel_offset, h.PixelBytes(), kTruncated);
  }

  TDecodedImage image;
  image.width = h.width;
  image.height = h.height;
  image.bits_per_pixel = h.bits_per_pixel;

  std::vector<std::uint32_t> palette;
  // The palette always has 2^bits entries, so every index the bits can hold is in range; entries
  // missing from the table stay 0.
  if (h.bits_per_pixel <= 8) {
    palette.assign(std::size_t{1} << h.bits_per_pixel, 0);
    for (std::size_t i = 0; i < h.palette_count; ++i) {
      std::size_t entry = h.palette_offset + i * h.palette_entry_size;
      // Testing entry > size first keeps the subtraction from wrapping; the first entry without
      // three bytes left ends the table.
      if (entry > data.size() || data.size() - entry < 3) break;
      palette[i] = (std::uint32_t{data[entry + 2]} << 16) | (std::uint32_t{data[entry + 1]} << 8) | data[entry];
    }
  }
  const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]), alpha(h.masks[3]);

  image.pixels.resize(static_cast<std::size_t>(h.width) * static_cast<std::size_t>(h.height));
  if (h.RunLength()) {
    std::span<const std::uint8_t> runs = data.subspan(pixel_offset);
    // A nonzero byte count shorter than the remaining data trims the runs, so the bytes after it
    // are not read as runs.
    if (h.image_size != 0 && h.image_size < runs.size()) runs = runs.first(h.image_size);
    image.data_size = DecodeRunLength(runs, h, palette, image.pixels);
    return image;
  }
  image.data_size = static_cast<std::size_t>(h.PixelBytes());
  for (int row = 0; row < h.height; ++row) {
    const std::uint8_t* src = data.data() + pixel_offset + stride * static_cast<std::uint64_t>(row);
    // Bottom-up data stores the bottom row first, so stored row 0 lands at y = height - 1.
    int y = h.top_down ? row : h.height - 1 - row;
    std::uint32_t* dst = image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(h.width);
    switch (h.bits_per_pixel) {
      case 1:
      case 4:
      case 8: {
        const int bits = h.bits_per_pixel;
        const int per_byte = 8 / bits;
        const unsigned value_mask = (1u << bits) - 1;
        for (int x = 0; x < h.width; ++x) {
          std::uint8_t byte = src[x / per_byte];
          // Packed indexes run from the high bits down: at 4 bits x = 0 uses shift 4 and x = 1
          // shift 0; at 1 bit x = 2 uses shift 5.
          int shift = 8 - bits * (x % per_byte + 1);
          dst[x] = palette[(byte >> shift) & value_mask];
        }
        break;
      }
      case 16:
        for (int x = 0; x < h.width; ++x) {
          // Pixels are little-endian 16-bit values, each channel scaled through its mask.
          std::uint32_t p = src[2 * x] | (src[2 * x + 1] << 8);
          dst[x] = (alpha.Extract(p) << 24) | (red.Extract(p) << 16) | (green.Extract(p) << 8) | blue.Extract(p);
        }
        break;
      case 24:
        for (int x = 0; x < h.width; ++x) {
          const std::uint8_t* p = src + 3 * x;
          // Bytes are stored blue, green, red and become 0x00RRGGBB with alpha 0.
          dst[x] = (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        }
        break;
      case 32:
        for (int x = 0; x < h.width; ++x) {
          const std::uint8_t* q = src + 4 * x;
          std::uint32_t p = std::uint32_t{q[0]} | (std::uint32_t{q[1]} << 8) | (std::uint32_t{q[2]} << 16) |
                            (std::uint32_t{q[3]} << 24);
          // Without masks the little-endian bytes blue, green, red, alpha already form 0xAARRGGBB
          // and are copied as they are.
          dst[x] = h.has_masks ? (alpha.Extract(p) << 24) | (red.Extract(p) << 16) | (green.Extract(p) << 8) |
                                     blue.Extract(p)
                               : p;
        }
        break;
    }
  }
  return image;
}

}  // namespace fw

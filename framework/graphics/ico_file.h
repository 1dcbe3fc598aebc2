// The icon file: a 6-byte header (0, type 1, image count), a 16-byte directory entry per image
// (width, height, colour count, planes, bit count, byte count, offset), and the images, each a
// device-independent bitmap whose rows are followed by a 1-bit AND mask.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/graphics/dib_image.h"

namespace fw {

struct TIconEntry {
  // From the image header when it can be read, else from the directory (where 0 means 256).
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
  bool png = false;  // stored as PNG, which this reader does not decode
};

// The directory of an icon file. Throws EInvalidGraphic when the header is wrong, there are no
// images, or an entry points outside the data.
std::vector<TIconEntry> ReadIconDirectory(std::span<const std::uint8_t> data);

// The entry to show at `width` x `height`: a bitmap entry of that size with the most colours,
// else the largest bitmap entry with the most colours. -1 when every entry is PNG.
int ChooseIconEntry(const std::vector<TIconEntry>& entries, int width, int height);

// Decodes one image to top-down 0xAARRGGBB pixels: the image's own alpha when it has any, else
// opaque where the AND mask is clear and transparent where it is set (so a 32-bit image with
// alpha may omit its mask; others may not). Throws EInvalidGraphic for unreadable data.
TDecodedImage ReadIconImage(std::span<const std::uint8_t> data, const TIconEntry& entry);

// A one-image icon file: 32 bits per pixel with alpha, and a mask set where alpha is 0.
std::vector<std::uint8_t> WriteIconFile(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace fw

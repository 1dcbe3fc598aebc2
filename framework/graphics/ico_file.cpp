/*
 * Reads and writes icon files. ReadIconDirectory checks the file header and turns each 16-byte
 * directory entry into a TIconEntry, correcting size and bit count from the image's own bitmap
 * header. ChooseIconEntry picks one entry that is not PNG by size and colour depth. ReadIconImage
 * decodes that entry through the bitmap reader and applies the 1-bit mask unless 32-bit data
 * already carries alpha. WriteIconFile builds a file with one 32-bit image whose mask marks the
 * pixels of alpha 0.
 */
#include "framework/graphics/ico_file.h"

#include <cstdlib>

#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/image_bytes.h"

namespace fw {

namespace {

using image_bytes::Put16;
using image_bytes::Put32;
using image_bytes::U16;
using image_bytes::U32;

constexpr const char* kNotIcon = "Not an icon file";
constexpr const char* kTruncated = "Icon image is truncated";
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

bool StartsWithPng(std::span<const std::uint8_t> image) {
  if (image.size() < sizeof kPngSignature) return false;
  for (std::size_t i = 0; i < sizeof kPngSignature; ++i) {
    if (image[i] != kPngSignature[i]) return false;
  }
  return true;
}

// Better for display: more colours first, then the larger picture.
bool Better(const TIconEntry& a, const TIconEntry& b) {
  if (a.bits_per_pixel != b.bits_per_pixel) return a.bits_per_pixel > b.bits_per_pixel;
  return a.width * a.height > b.width * b.height;
}

}  // namespace

std::vector<TIconEntry> ReadIconDirectory(std::span<const std::uint8_t> data) {
  // The first two 16-bit fields must read 0 and 1; the third counts the entries, and the whole
  // directory of 16 bytes each must be present before any entry is read.
  if (U16(data, 0, kNotIcon) != 0 || U16(data, 2, kNotIcon) != 1) throw EInvalidGraphic(kNotIcon);
  const std::uint16_t count = U16(data, 4, kNotIcon);
  if (count == 0) throw EInvalidGraphic("Icon file has no images");
  image_bytes::Require(data, 6, std::uint64_t{count} * 16, kNotIcon);

  std::vector<TIconEntry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = 6 + 16 * i;
    TIconEntry e;
    // A stored 0 means 256, which is how WriteIconFile stores 256.
    e.width = data[at] == 0 ? 256 : data[at];
    e.height = data[at + 1] == 0 ? 256 : data[at + 1];
    e.bits_per_pixel = U16(data, at + 6, kNotIcon);
    e.size = U32(data, at + 8, kNotIcon);
    e.offset = U32(data, at + 12, kNotIcon);
    // One entry pointing outside the file makes the whole directory fail.
    image_bytes::Require(data, e.offset, e.size, "Icon directory points outside the file");
    std::span<const std::uint8_t> image = data.subspan(e.offset, e.size);
    e.png = StartsWithPng(image);
    if (!e.png && image.size() >= 16 && U32(image, 0, kTruncated) >= 40) {
      // The directory's bit count is often 0 and its sizes stop at 256; the image header knows
      // better.
      std::int32_t width = image_bytes::I32(image, 4, kTruncated);
      std::int32_t height = image_bytes::I32(image, 8, kTruncated);
      if (width > 0 && width <= kMaxImageSide) e.width = width;
      // Header heights cover the colour and mask rows, so 64 becomes 32; the height / 2 > 0 test
      // rejects a stored 1.
      if (height > 0 && height / 2 > 0 && height / 2 <= kMaxImageSide) e.height = height / 2;
      e.bits_per_pixel = U16(image, 14, kTruncated);
    }
    entries.push_back(e);
  }
  return entries;
}

// An exact size match wins, the best by Better among several; otherwise the largest area wins,
// ties going to more bits per pixel. PNG entries are never chosen, so -1 comes back when every
// entry is PNG or there are none.
int ChooseIconEntry(const std::vector<TIconEntry>& entries, int width, int height) {
  int exact = -1;
  int largest = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const TIconEntry& e = entries[i];
    if (e.png) continue;
    int index = static_cast<int>(i);
    if (e.width == width && e.height == height && (exact < 0 || Better(e, entries[exact]))) exact = index;
    if (largest < 0) {
      largest = index;
    } else {
      const TIconEntry& l = entries[largest];
      long area = long{e.width} * e.height;
      long best = long{l.width} * l.height;
      if (area > best || (area == best && e.bits_per_pixel > l.bits_per_pixel)) largest = index;
    }
  }
  return exact >= 0 ? exact : largest;
}

TDecodedImage ReadIconImage(std::span<const std::uint8_t> data, const TIconEntry& entry) {
  if (entry.png) throw EInvalidGraphic("PNG icon images are not supported");
  image_bytes::Require(data, entry.offset, entry.size, kTruncated);
  std::span<const std::uint8_t> image = data.subspan(entry.offset, entry.size);

  TDibHeader header = ReadDibHeader(image, 0, true);
  if (header.RunLength()) throw EInvalidGraphic("Compressed icon images are not supported");
  // The pixel rows are taken to start right after the header, its masks and its colour table.
  const std::size_t pixel_offset = header.headers_end;
  TDecodedImage decoded = DecodeDibPixels(image, header, pixel_offset);

  // 32-bit data with any nonzero alpha byte is returned as it is and its mask is not read; in
  // every other case alpha is rebuilt from the mask.
  bool has_alpha = false;
  if (decoded.bits_per_pixel == 32) {
    for (std::uint32_t p : decoded.pixels) {
      if ((p >> 24) != 0) {
        has_alpha = true;
        break;
      }
    }
  }
  if (has_alpha) return decoded;

  // The mask has 1 bit per pixel in rows padded to 4 bytes: a width of 48 gives (48 + 31) / 32 * 4
  // = 8 bytes per row.
  const std::uint64_t mask_stride = ((std::uint64_t(header.width) + 31) / 32) * 4;
  const std::uint64_t mask_offset = pixel_offset + header.PixelBytes();
  const std::uint64_t mask_size = mask_stride * std::uint64_t(header.height);
  image_bytes::Require(image, mask_offset, mask_size, kTruncated);
  for (int row = 0; row < header.height; ++row) {
    const std::uint8_t* bits = image.data() + mask_offset + mask_stride * static_cast<std::uint64_t>(row);
    int y = header.top_down ? row : header.height - 1 - row;
    std::uint32_t* dst = decoded.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(header.width);
    for (int x = 0; x < header.width; ++x) {
      // A set bit makes the pixel fully transparent (0), a clear one keeps the colour with alpha
      // 0xFF; mask rows follow the colour rows' order.
      bool see_through = (bits[x / 8] >> (7 - x % 8)) & 1;
      dst[x] = see_through ? 0 : (dst[x] & 0x00FFFFFF) | 0xFF000000;
    }
  }
  return decoded;
}

std::vector<std::uint8_t> WriteIconFile(int width, int height, std::span<const std::uint32_t> pixels) {
  // The width and height must each be 1 to 256, and the pixel count must match them.
  if (width <= 0 || height <= 0 || width > 256 || height > 256 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw EInvalidGraphicOperation("Invalid icon size");
  }
  const std::size_t color_bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  const std::size_t mask_stride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
  const std::size_t mask_bytes = mask_stride * static_cast<std::size_t>(height);
  // For 16x16 this is 1024 colour bytes and 16 mask rows of 4 bytes, so 40 + 1024 + 64 = 1128
  // bytes.
  const std::size_t image_size = 40 + color_bytes + mask_bytes;

  std::vector<std::uint8_t> out;
  out.reserve(6 + 16 + image_size);
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(static_cast<std::uint8_t>(width & 0xFF));  // 256 is stored as 0
  out.push_back(static_cast<std::uint8_t>(height & 0xFF));
  out.push_back(0);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, static_cast<std::uint32_t>(image_size));
  // The image starts after the 6 bytes of file header and the single 16-byte entry.
  Put32(out, 22);

  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  // The header height counts colour and mask rows together, which ReadDibHeader halves again for
  // icons.
  Put32(out, static_cast<std::uint32_t>(height * 2));
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(color_bytes + mask_bytes));
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  // Rows are written bottom-up, as the positive height declares.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) Put32(out, pixels[static_cast<std::size_t>(y) * width + x]);
  }
  for (int y = height - 1; y >= 0; --y) {
    std::size_t start = out.size();
    out.resize(start + mask_stride, 0);
    for (int x = 0; x < width; ++x) {
      // Pixels with alpha 0 get their mask bit set, the highest bit first, so the mask shows them
      // as transparent.
      if ((pixels[static_cast<std::size_t>(y) * width + x] >> 24) == 0) {
        out[start + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return out;
}

}  // namespace fw

/*
 * Reads and writes bitmap files as byte vectors. ReadBmpFile checks the signature, takes the file
 * size and pixel offset from the file header, trims the colour table to the space before the rows
 * and hands the rest to the shared bitmap decoder. WriteBmpFile builds a file header and a 40-byte
 * info header, then the rows from bottom to top.
 */
#include "framework/graphics/bmp_file.h"

#include <algorithm>

#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/image_bytes.h"

namespace fw {

namespace {
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
}  // namespace

TBmpFile ReadBmpFile(std::span<const std::uint8_t> data) {
  if (data.size() < kFileHeaderSize || data[0] != 'B' || data[1] != 'M') {
    throw EInvalidGraphic("Not a bitmap file");
  }
  const std::uint32_t file_size = image_bytes::U32(data, 2, "Not a bitmap file");
  const std::uint32_t pixel_offset = image_bytes::U32(data, 10, "Not a bitmap file");

  TDibHeader header = ReadDibHeader(data, kFileHeaderSize, false);
  std::size_t header_end = header.palette_offset;
  // The rows may not start inside the headers or past the end of the data; an offset equal to the
  // data size passes this check.
  if (pixel_offset < header_end || pixel_offset > data.size()) {
    throw EInvalidGraphic("Invalid bitmap pixel offset");
  }
  // The rows start where the file says; a colour table that would run into them is shorter than
  // its header claims.
  std::size_t room = (pixel_offset - header.palette_offset) / header.palette_entry_size;
  // Example: the table starts at 54, the rows at 118 and entries take 4 bytes, so room is 16 and a
  // header claiming 256 colours is read as 16.
  header.palette_count = std::min(header.palette_count, room);

  TBmpFile file;
  file.image = DecodeDibPixels(data, header, pixel_offset);
  std::size_t end = pixel_offset + file.image.data_size;
  // The file's own size counts only when it lies beyond the end of the rows and within the data.
  // Rows ending at 1000 with a claimed size of 1200 in 1300 bytes give 1200; a claimed size of 0
  // gives 1000.
  file.size = file_size > end && file_size <= data.size() ? file_size : end;
  return file;
}

std::vector<std::uint8_t> WriteBmpFile(int width, int height, std::span<const std::uint32_t> pixels,
                                       int bits_per_pixel) {
  using image_bytes::Put16;
  using image_bytes::Put32;
  if (bits_per_pixel != 24 && bits_per_pixel != 32) throw EInvalidGraphicOperation("Unsupported bit count");
  if (width < 0 || height < 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw EInvalidGraphicOperation("Bitmap size does not match its pixels");
  }
  // Each row is padded to whole 4-byte words. 5 pixels at 24 bits give (120 + 31) / 32 * 4 = 16
  // bytes, which is 15 bytes of pixels and 1 of padding; at 32 bits no padding is ever needed.
  const std::size_t stride = ((static_cast<std::size_t>(width) * bits_per_pixel + 31) / 32) * 4;
  const std::size_t image_size = stride * static_cast<std::size_t>(height);
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;

  std::vector<std::uint8_t> out;
  out.reserve(offset + image_size);
  out.push_back('B');
  out.push_back('M');
  Put32(out, static_cast<std::uint32_t>(offset + image_size));
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(offset));
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits_per_pixel));
  Put32(out, 0);  // uncompressed
  Put32(out, static_cast<std::uint32_t>(image_size));
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
  // The file stores rows bottom-up, so the last row of the top-down input is written first.
  for (int y = height - 1; y >= 0; --y) {
    const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    std::size_t start = out.size();
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      // Low byte first: from 0xAARRGGBB this writes blue, green and red, then alpha only at 32
      // bits.
      out.push_back(static_cast<std::uint8_t>(p));
      out.push_back(static_cast<std::uint8_t>(p >> 8));
      out.push_back(static_cast<std::uint8_t>(p >> 16));
      if (bits_per_pixel == 32) out.push_back(static_cast<std::uint8_t>(p >> 24));
    }
    // Zero-fills the row out to the stride.
    out.resize(start + stride, 0);
  }
  return out;
}

}  // namespace fw

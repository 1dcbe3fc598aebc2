// Hand-made bitmap and icon bytes for the reader tests: little-endian writers for the headers,
// so each test spells out exactly the fields it cares about.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fwtest {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
inline void Append(Bytes& b, std::initializer_list<std::uint8_t> bytes) { b.insert(b.end(), bytes); }
inline void Append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

// A 40-byte info header.
inline Bytes InfoHeader(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression = 0,
                        std::uint32_t colors_used = 0) {
  Bytes b;
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);
  Put16(b, static_cast<std::uint32_t>(bits));
  Put32(b, compression);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, colors_used);
  Put32(b, 0);
  return b;
}

// "BM" file header; `offset` defaults to right after the 14 bytes plus `dib` (header and table).
inline Bytes BmpFile(const Bytes& dib, const Bytes& rows, std::int64_t offset = -1) {
  Bytes b{'B', 'M'};
  std::uint32_t off = offset >= 0 ? static_cast<std::uint32_t>(offset) : static_cast<std::uint32_t>(14 + dib.size());
  Put32(b, static_cast<std::uint32_t>(14 + dib.size() + rows.size()));
  Put32(b, 0);
  Put32(b, off);
  Append(b, dib);
  Append(b, rows);
  return b;
}

struct IconImage {
  int width;
  int height;
  int bits;
  Bytes data;  // header, table, rows and mask
};

inline Bytes IcoFile(std::initializer_list<IconImage> images) {
  Bytes b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const IconImage& image : images) {
    b.push_back(static_cast<std::uint8_t>(image.width & 0xFF));
    b.push_back(static_cast<std::uint8_t>(image.height & 0xFF));
    b.push_back(0);
    b.push_back(0);
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(image.bits));
    Put32(b, static_cast<std::uint32_t>(image.data.size()));
    Put32(b, offset);
    offset += static_cast<std::uint32_t>(image.data.size());
  }
  for (const IconImage& image : images) Append(b, image.data);
  return b;
}

}  // namespace fwtest

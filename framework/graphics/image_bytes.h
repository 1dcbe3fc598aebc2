// Little-endian reading from a byte span with every access checked, and appending to a byte
// vector: the image readers and writers share these so that no read can leave its span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/graphics/graphics_errors.h"

namespace fw::image_bytes {

// Throws EInvalidGraphic with `what` when [offset, offset + count) is not inside `data`.
inline void Require(std::span<const std::uint8_t> data, std::uint64_t offset, std::uint64_t count,
                    const char* what) {
  if (offset > data.size() || count > data.size() - offset) throw EInvalidGraphic(what);
}

inline std::uint16_t U16(std::span<const std::uint8_t> data, std::size_t at, const char* what) {
  Require(data, at, 2, what);
  return static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
}

inline std::uint32_t U32(std::span<const std::uint8_t> data, std::size_t at, const char* what) {
  Require(data, at, 4, what);
  return static_cast<std::uint32_t>(data[at]) | (static_cast<std::uint32_t>(data[at + 1]) << 8) |
         (static_cast<std::uint32_t>(data[at + 2]) << 16) | (static_cast<std::uint32_t>(data[at + 3]) << 24);
}

inline std::int32_t I32(std::span<const std::uint8_t> data, std::size_t at, const char* what) {
  return static_cast<std::int32_t>(U32(data, at, what));
}

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace fw::image_bytes

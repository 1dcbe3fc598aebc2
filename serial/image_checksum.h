// The two closing checksum bytes of an image transfer: c0 is the XOR of the bytes at even offsets,
// c1 of those at odd offsets (an odd-sized image counts a 0 for its missing last odd byte).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace q88 {

inline std::array<std::uint8_t, 2> Image_Checksum(const std::uint8_t* data, std::size_t size) {
  // Eight bytes at a time: every word starts at an even offset, so folding the word's halves onto
  // each other leaves the even bytes' XOR in its lowest byte and the odd bytes' in the next.
  std::uint64_t words = 0;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    words ^= word;
  }
  std::array<std::uint8_t, 8> bytes;
  std::memcpy(bytes.data(), &words, 8);
  std::array<std::uint8_t, 2> sum{0, 0};
  for (std::size_t b = 0; b < 8; ++b) sum[b & 1] ^= bytes[b];
  for (; i < size; ++i) sum[i & 1] ^= data[i];
  return sum;
}

}  // namespace q88

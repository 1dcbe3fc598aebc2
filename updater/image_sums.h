// The start-up test of the firmware image: two 32-bit byte sums of the whole file, one taking the
// bytes as unsigned and one as signed. A genuine image is recognised by the XOR of the two sums.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace q88 {

inline constexpr char kImageFileName[] = "Q88-TAVU-TW-D103-1-V4_2_0.bin";
inline constexpr std::uint32_t kImageSumKey = 0x45438D00;

struct ImageSums {
  std::uint32_t unsigned_sum = 0;  // U: bytes 0..255, wrapping modulo 2^32
  std::uint32_t signed_sum = 0;    // S: bytes -128..127, wrapping modulo 2^32

  std::uint32_t Key() const { return unsigned_sum ^ signed_sum; }
  bool Passes() const { return Key() == kImageSumKey; }
};

// Folds more bytes into the sums. Every byte of 0x80 or more counts 256 less in S than in U, so
// one pass keeps U and the number of such bytes.
class ImageSummer {
 public:
  void Add(std::span<const std::uint8_t> bytes);
  ImageSums Sums() const;

 private:
  std::uint32_t unsigned_sum_ = 0;
  std::uint32_t high_bytes_ = 0;
};

ImageSums SumImageBytes(std::span<const std::uint8_t> bytes);

// Sums a whole file; nothing when it cannot be opened or read.
std::optional<ImageSums> SumImageFile(const std::string& path);

}  // namespace q88

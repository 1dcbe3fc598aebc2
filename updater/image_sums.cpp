/*
 * Computes the unsigned sum U and the count of bytes of 0x80 or more in one pass, and derives the
 * signed sum S as U less 256 per such byte, modulo 2^32. For example, bytes 0x01 and 0xFF give U =
 * 256, one high byte, and S = 0. SumImageFile feeds the file in 64 KiB blocks.
 */
#include "updater/image_sums.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace q88 {

void ImageSummer::Add(std::span<const std::uint8_t> bytes) {
  std::uint32_t sum = 0;
  std::uint32_t high = 0;
  for (std::uint8_t b : bytes) {
    sum += b;
    high += b >> 7;
  }
  unsigned_sum_ += sum;
  high_bytes_ += high;
}

ImageSums ImageSummer::Sums() const {
  return ImageSums{unsigned_sum_, unsigned_sum_ - 256u * high_bytes_};
}

ImageSums SumImageBytes(std::span<const std::uint8_t> bytes) {
  ImageSummer summer;
  // Blocks keep the per-call 32-bit partial sums far from wrapping between folds.
  constexpr std::size_t kBlock = 1 << 16;
  for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
    summer.Add(bytes.subspan(at, std::min(kBlock, bytes.size() - at)));
  }
  return summer.Sums();
}

std::optional<ImageSums> SumImageFile(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  ImageSummer summer;
  std::vector<std::uint8_t> block(1 << 16);
  for (;;) {
    std::size_t got = std::fread(block.data(), 1, block.size(), file.get());
    summer.Add(std::span<const std::uint8_t>(block.data(), got));
    // A short read ends the loop; ferror then tells a read error from end of file.
    if (got < block.size()) break;
  }
  if (std::ferror(file.get())) return std::nullopt;
  return summer.Sums();
}

}  // namespace q88

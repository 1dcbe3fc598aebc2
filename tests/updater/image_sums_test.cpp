/*
 * Checks that SumImageBytes keeps an unsigned byte sum and a sign-extended byte sum, and that Key
 * is their XOR. SumImageFile reads a file into the same sums, or returns nothing when the file
 * cannot be opened.
 */
#include "updater/image_sums.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace q88 {
namespace {

ImageSums SumOf(const std::vector<std::uint8_t>& bytes) { return SumImageBytes(bytes); }

TEST(ImageSums, KnownExamples) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::uint32_t key;
  };
  // For {0xFF}, U = 0xFF and S = 0xFFFFFFFF, so the key is 0xFFFFFF00. For {0x80, 0x80}, U = 0x100
  // and S = 0xFFFFFF00, which the expected value spells out as an XOR.
  const Case cases[] = {
      {{'a', 'b', 'c'}, 0x00000000},  // all below 0x80: U == S
      {{0xFF}, 0xFFFFFF00},           // U = 255, S = -1
      {{}, 0x00000000},               // an empty file can never pass
      {{0x80, 0x80}, 0x00000100 ^ 0xFFFFFF00},
  };
  for (const Case& c : cases) {
    ImageSums sums = SumOf(c.bytes);
    EXPECT_EQ(sums.Key(), c.key);
    EXPECT_FALSE(sums.Passes());
  }
}

TEST(ImageSums, OnePassMatchesByteWiseSignedAndUnsignedSums) {
  // A fixed seed keeps the random bytes, and any failure, the same on every run.
  std::mt19937 random(7);
  std::vector<std::uint8_t> bytes(200000);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  std::uint32_t u = 0;
  std::uint32_t s = 0;
  for (std::uint8_t b : bytes) {
    u += b;
    // Going through int8_t and then int32_t sign-extends each byte, so 0x80 adds 0xFFFFFF80.
    s += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(b)));
  }
  ImageSums sums = SumOf(bytes);
  EXPECT_EQ(sums.unsigned_sum, u);
  EXPECT_EQ(sums.signed_sum, s);
}

TEST(ImageSums, FileSumsMatchMemorySumsAndMissingFileIsNothing) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "q88_image_sums_test.bin";
  std::vector<std::uint8_t> bytes(70000);
  // Taking i * 31 modulo 256 gives varied byte values across all 70000 positions.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
  {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
  }
  std::optional<ImageSums> from_file = SumImageFile(path.string());
  ASSERT_TRUE(from_file.has_value());
  EXPECT_EQ(from_file->Key(), SumOf(bytes).Key());
  std::filesystem::remove(path);
  // Once the file is removed, SumImageFile returns no value rather than sums of zero.
  EXPECT_FALSE(SumImageFile(path.string()).has_value());
}

}  // namespace
}  // namespace q88

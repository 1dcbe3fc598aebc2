// The protocol operations against a line whose answers each test scripts byte by byte, checking
// exactly what goes out on the wire.
#include <gtest/gtest.h>

#include <chrono>
#include <numeric>

#include "serial/comport.h"
#include "serial/image_checksum.h"
#include "tests/serial/phone_fixture.h"

namespace q88 {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class ScriptedProtocol : public ::testing::Test {
 protected:
  ScriptedProtocol() : line_(map_, 6) {
    port_.Set_ProgressBar(&bar_);
    EXPECT_TRUE(port_.Open_Port("\\\\.\\COM6"));
  }
  ~ScriptedProtocol() override { port_.Close_Port(); }

  testing::DeviceMap map_;
  testing::ScriptedLine line_;
  testing::RecordingBar bar_;
  CComport port_;
};

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Adding i >> 8 keeps the pattern from repeating every 256 bytes.
Bytes Image(std::size_t size) {
  Bytes image(size);
  for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i * 31 + (i >> 8));
  return image;
}

// Byte 0 of the checksum XORs the even offsets and byte 1 the odd ones. For {1, 2, 3, 4} that is
// {1^3, 2^4} = {2, 6}; for {0x10, 0x20, 0x40} it is {0x10^0x40, 0x20} = {0x50, 0x20}.
TEST(Image_Checksum, XorsEvenAndOddOffsets) {
  const Bytes four = {0x01, 0x02, 0x03, 0x04};
  EXPECT_EQ(Image_Checksum(four.data(), 4), (std::array<std::uint8_t, 2>{0x02, 0x06}));
  const Bytes odd = {0x10, 0x20, 0x40};
  EXPECT_EQ(Image_Checksum(odd.data(), 3), (std::array<std::uint8_t, 2>{0x50, 0x20}));
  EXPECT_EQ(Image_Checksum(nullptr, 0), (std::array<std::uint8_t, 2>{0, 0}));
  // Every length and starting alignment, against the byte-by-byte definition.
  const Bytes data = Image(64);
  // Start offsets 0 through 7 vary the pointer's alignment, and every size that fits after each
  // start is checked.
  for (std::size_t start = 0; start < 8; ++start) {
    for (std::size_t size = 0; start + size <= data.size(); ++size) {
      std::array<std::uint8_t, 2> expected{0, 0};
      for (std::size_t i = 0; i < size; ++i) expected[i & 1] ^= data[start + i];
      ASSERT_EQ(Image_Checksum(data.data() + start, size), expected) << start << "+" << size;
    }
  }
}

// The leading 0x55 bytes are skipped before 0xAA. Any other byte fails at once instead of waiting
// out the 120000 ms limit.
TEST_F(ScriptedProtocol, WaitAckSkipsFillersAndFailsAtOnceOnAnythingElse) {
  line_.Answer({0x55, 0x55, 0xAA});
  EXPECT_TRUE(port_.Wait_Ack(0xAA, 2000));
  line_.Answer({0x41});
  const auto start = Clock::now();
  EXPECT_FALSE(port_.Wait_Ack(0xAA, 120000));
  EXPECT_LT(Clock::now() - start, milliseconds(60000)) << "a wrong byte does not wait out the time limit";
}

TEST_F(ScriptedProtocol, HandshakeSendsTheConfirmationAfterTheEcho) {
  line_.Answer({0x52, 0x5C});
  EXPECT_TRUE(port_.Cmd_Handshake(0x52));
  EXPECT_EQ(line_.Sent(2), (Bytes{0xA3, 0xA5}));

  line_.Answer({0x53});
  EXPECT_FALSE(port_.Cmd_Handshake(0x52)) << "a wrong echo";
  EXPECT_EQ(line_.Sent(2).size(), 2u) << "nothing more is sent after a wrong echo";
}

// The size 0x01020304 goes out low byte first as 04 03 02 01. The report 5 comes after 10 and adds
// no bar position.
TEST_F(ScriptedProtocol, EraseFollowsRisingReportsAndEmptiesTheBarAtOneHundred) {
  line_.Answer({0x56, 0x5C, 10, 5, 50, 100, 0xA5});
  EXPECT_TRUE(port_.Erase_Flash(0x01020304));
  EXPECT_EQ(line_.Sent(7), (Bytes{0x56, 0xA3, 0xA5, 0x04, 0x03, 0x02, 0x01}));
  // Reset to 0, then steps of 10, 40 and 50; reaching 100 empties the bar.
  EXPECT_EQ(bar_.positions, (std::vector<int>{0, 10, 50, 100, 0}));
}

// 0xC8 is 200, above the 100 limit, so the erase fails.
TEST_F(ScriptedProtocol, EraseFailsOnAReportAboveOneHundred) {
  line_.Answer({0x56, 0x5C, 10, 0xC8, 0xA5});
  EXPECT_FALSE(port_.Erase_Flash(8000));
}

// 8000 is 0x1F40, sent little-endian as 40 1F 00 00 ahead of the image and its two checksum bytes.
// Two blocks of 4000 fill the bar to 4000 and then 8000.
TEST_F(ScriptedProtocol, SendImageOfTwoFullBlocks) {
  const Bytes image = Image(8000);
  line_.Answer({0xAA, 0x55, 0xAA, 0x55, 0xA5});
  EXPECT_TRUE(port_.Send_Image(8000, image.data(), 4000, true));
  const auto sum = Image_Checksum(image.data(), image.size());
  const Bytes expected = Cat({{0x40, 0x1F, 0x00, 0x00}, image, {sum[0], sum[1]}});
  EXPECT_EQ(line_.Sent(expected.size()), expected);
  EXPECT_EQ(bar_.positions, (std::vector<int>{0, 4000, 8000, 0, 0})) << "fills block by block, then empties";
}

// 4001 is 0x0FA1. The odd last byte forms its own short block, and the checksum is computed here
// independently of Image_Checksum.
TEST_F(ScriptedProtocol, SendImageWithAnOddTail) {
  const Bytes image = Image(4001);
  line_.Answer({0xAA, 0xA5});
  EXPECT_TRUE(port_.Send_Image(4001, image.data(), 4000, true));
  std::uint8_t c0 = 0, c1 = 0;
  for (std::size_t i = 0; i < image.size(); i += 2) c0 ^= image[i];
  for (std::size_t i = 1; i < image.size(); i += 2) c1 ^= image[i];
  const Bytes expected = Cat({{0xA1, 0x0F, 0x00, 0x00}, image, {c0, c1}});
  EXPECT_EQ(line_.Sent(expected.size()), expected);
}

TEST_F(ScriptedProtocol, SendImageStopsAtAMissingAcknowledgement) {
  const Bytes image = Image(12000);
  line_.Answer({0xAA});
  const auto start = Clock::now();
  // Only the first block is acknowledged. The port waits at least 2000 ms for the second block's
  // acknowledgement and then stops, having sent the 4-byte header and two blocks.
  EXPECT_FALSE(port_.Send_Image(12000, image.data(), 4000, true));
  EXPECT_GE(Clock::now() - start, milliseconds(2000));
  EXPECT_EQ(line_.Sent(4 + 8000).size(), 4u + 8000u) << "the third block is not sent";

  EXPECT_FALSE(port_.Send_Image(12000, image.data(), 0, true)) << "a block size of 0";
}

// The answer gives a length of 5 and then the text. Only those 5 characters overwrite the '#'
// fill.
TEST_F(ScriptedProtocol, GetVersionWritesOnlyWhatArrivedWithinTheDestination) {
  std::array<char, 64> version{};
  version.fill('#');
  line_.Answer(Cat({{0x52, 0x5C, 5}, Bytes{'a', 'b', 'c', 'd', 'e'}}));
  ASSERT_TRUE(port_.Get_Version(version));
  EXPECT_EQ(std::string(version.data(), 7), "abcde##") << "no terminator is added";

  // An over-long answer is taken off the line whole and cut to the destination.
  Bytes long_text(200);
  // The bytes run 1..200, so index 63 holds 64. That is the last byte that fits into the 64-byte
  // span.
  std::iota(long_text.begin(), long_text.end(), std::uint8_t{1});
  line_.Answer(Cat({{0x52, 0x5C, 200}, long_text, {0x99}}));
  std::array<char, 80> guarded{};
  ASSERT_TRUE(port_.Get_Version(std::span<char>(guarded.data(), 64)));
  EXPECT_EQ(static_cast<std::uint8_t>(guarded[63]), 64);
  EXPECT_EQ(guarded[64], 0) << "nothing written past the destination";
  std::uint8_t next = 0;
  ASSERT_TRUE(port_.Read_Data(&next, 1, 500));
  // 0x99 being next shows that all 200 text bytes were consumed.
  EXPECT_EQ(next, 0x99) << "the rest of the string is not left on the line";

  line_.Answer(Cat({{0x52, 0x5C, 0}}));
  EXPECT_TRUE(port_.Get_Version(version)) << "an empty edition string";
}

// The length says 18 but only 10 bytes arrive, so the call fails after waiting at least 1000 ms
// and leaves the destination zeroed.
TEST_F(ScriptedProtocol, GetVersionFailsOnAShortAnswerAndKeepsTheDestination) {
  std::array<char, 64> version{};
  line_.Answer(Cat({{0x52, 0x5C, 18}, Bytes{'Q', '8', '8', '-', 'T', 'A', 'V', 'U', '-', 'T'}}));
  const auto start = Clock::now();
  EXPECT_FALSE(port_.Get_Version(version));
  EXPECT_GE(Clock::now() - start, milliseconds(1000));
  EXPECT_EQ(version[0], 0);
}

TEST_F(ScriptedProtocol, SendFinishIsOneByteWithoutAnswer) {
  EXPECT_TRUE(port_.Send_Finish());
  EXPECT_EQ(line_.Sent(1), (Bytes{0x60}));
}

}  // namespace
}  // namespace q88

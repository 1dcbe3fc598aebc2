/*
 * Checks two formatting helpers. Is_Accepted_Edition compares the start of a fixed buffer against
 * known edition prefixes, ignoring case. Format_Time_Stamp and Time_Stamp produce a fixed
 * 25-character text ending in a line feed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "updater/edition.h"
#include "updater/time_stamp.h"

namespace q88 {
namespace {

// Copies `length` bytes into a zeroed 64-byte array, so every byte past the text is zero.
std::array<char, 64> Buffer(const char* text, std::size_t length) {
  std::array<char, 64> buffer{};
  std::memcpy(buffer.data(), text, length);
  return buffer;
}

TEST(Edition, PrefixComparisonWithoutRegardToCase) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // "Q88-TAVU-TW-D103-" has 17 characters, so the eighteenth byte the prefix needs is a zero and
  // the match fails.
  const Case cases[] = {
      {"Q88-TAVU-TW-D103-1", true},
      {"q88-tavu-tw-d103-1", true},               // lower case is the same edition
      {"Q88-OPR-TW-D103-1", true},
      {"Q88-TAVU-TW-D103-1-V4_2_0 extra", true},  // anything after the prefix is ignored
      {"Q88-TAVU-TW-D103-", false},               // one character short, then zeros
      {"Q88-OPR-TW-D103-2", false},
      {"Q88-TAVU-HK-D103-1", false},
      {"", false},                                // a never-filled buffer
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Is_Accepted_Edition(Buffer(c.text, std::strlen(c.text))), c.accepted) << c.text;
  }
}

TEST(Edition, ZeroInsideThePrefixOrShortBufferIsAMismatch) {
  std::array<char, 64> buffer = Buffer("Q88-OPR-TW-D103-1", 17);
  // A zero inside the prefix does not end the comparison as a C string would; the edition is still
  // a mismatch.
  buffer[5] = '\0';
  EXPECT_FALSE(Is_Accepted_Edition(buffer));
  // Seven bytes are fewer than any prefix needs, so the check fails instead of reading past the
  // span.
  const char exact[] = {'Q', '8', '8', '-', 'O', 'P', 'R'};
  EXPECT_FALSE(Is_Accepted_Edition(std::span<const char>(exact, sizeof exact)));
}

TEST(TimeStamp, TwoDigitDayAndLineFeedAtTheEnd) {
  struct Case {
    plat::SYSTEMTIME time;
    const char* text;
  };
  // The fields run year, month, weekday, day, hour, minute, second, milliseconds. Weekday 3 prints
  // Wed and 0 prints Sun. The day is padded to two digits and the milliseconds are dropped.
  const Case cases[] = {
      {{2008, 1, 3, 2, 3, 4, 5, 0}, "Wed Jan 02 03:04:05 2008\n"},
      {{2026, 12, 6, 12, 16, 59, 0, 999}, "Sat Dec 12 16:59:00 2026\n"},
      {{1999, 8, 0, 1, 23, 0, 9, 0}, "Sun Aug 01 23:00:09 1999\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Format_Time_Stamp(c.time), c.text);
}

TEST(TimeStamp, CurrentTimeHasTheSameShape) {
  std::string stamp = Time_Stamp();
  // "Wed Jan 02 03:04:05 2008\n" is 25 characters: index 3 is the space after the weekday and
  // index 13 is the first colon.
  ASSERT_EQ(stamp.size(), 25u) << stamp;
  EXPECT_EQ(stamp.back(), '\n');
  EXPECT_EQ(stamp[3], ' ');
  EXPECT_EQ(stamp[13], ':');
}

}  // namespace
}  // namespace q88

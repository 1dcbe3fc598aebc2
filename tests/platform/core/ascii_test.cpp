#include "platform/core/ascii.h"

#include <gtest/gtest.h>

namespace {

TEST(Ascii, OnlyLettersAToZFoldAndLengthsMustMatch) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"EDIT", "edit", true},
      {"msctls_progress32", "MSCTLS_PROGRESS32", true},
      {"", "", true},
      {"Edit", "Edit ", false},
      {"[", "{", false},                        // 0x5B and 0x7B differ by the case bit but are no letters
      {"\xC3\xA9", "\xC3\x89", false},          // e-acute and E-acute in UTF-8 are different bytes
      {"K", "\xE2\x84\xAA", false},             // the Kelvin sign is not a K
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::EqualsIgnoringAsciiCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  }
  EXPECT_TRUE(plat::StartsWithIgnoringAsciiCase("COM7", "com"));
  EXPECT_FALSE(plat::StartsWithIgnoringAsciiCase("CO", "com"));
}

}  // namespace

/*
 * Checks the shared skin-filter registry: its four entries in order with their class names,
 * five-byte signatures, extensions and names, the dialog filter string built from them, and lookup
 * by file extension and by stream signature. The last test removes the maximum-compression filter
 * and adds it back, which returns the registry to its starting order because that filter is
 * registered last.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "skin/skins/se_skin_filter.h"

namespace {

using se::TSeSkinFilterClass;

TEST(SkinFilters, RegistryOrderSignaturesExtensionsAndNames) {
  struct Row {
    const char* class_name;
    const char* sign;
    const char* extension;
    const char* name;
  };
  const Row rows[] = {
      {"TSeSkinFilterUncompressed", "_UCT", "uskn", "Uncompressed Skin"},
      {"TSeSkinFilterCompressed", "_DCT", "zukn", "Compressed Skin"},
      {"TSeSkinFilterUltraCompressed", "_TCT", "xskn", "Ultra Compressed Skin"},
      {"TSeSkinFilterMaxCompression", "_MCT", "mskn", "Maximum Compressed"},
  };
  const auto& filters = se::SkinFilters();
  ASSERT_EQ(filters.size(), std::size(rows));
  for (std::size_t i = 0; i < filters.size(); ++i) {
    EXPECT_STREQ(filters[i]->class_name, rows[i].class_name);
    // A signature is four characters followed by a zero byte, so five bytes are compared to check
    // the terminator too.
    EXPECT_EQ(std::string(se::SignOf(filters[i]).data(), 5), std::string(rows[i].sign) + '\0');
    EXPECT_EQ(filters[i]->file_extension(), rows[i].extension);
    EXPECT_EQ(filters[i]->filter_name(), rows[i].name);
  }
  se::TSeSkinFilter base;
  // The base filter's signature is "0000" plus the zero byte, which matches no registered filter.
  EXPECT_EQ(std::string(base.Sign().data(), 5), std::string("0000\0", 5));
  EXPECT_TRUE(se::TSeSkinFilterMaxCompression().InheritsFrom(se::TSeSkinFilterUltraCompressed::StaticClass()));
  EXPECT_EQ(se::DefaultFilter(), &se::TSeSkinFilterCompressed::ClassInfo());
}

TEST(SkinFilters, DialogFilterListsEveryFilterInOrder) {
  EXPECT_EQ(se::GetDialogFilter3(),
            "Uncompressed Skin (*.uskn)|*.uskn|Compressed Skin (*.zukn)|*.zukn|"
            "Ultra Compressed Skin (*.xskn)|*.xskn|Maximum Compressed (*.mskn)|*.mskn");
}

TEST(SkinFilters, ExtensionLookupIgnoresCaseAndUsesTheLastDot) {
  const struct {
    const char* file;
    TSeSkinFilterClass expected;
  } cases[] = {
      {"aqua.mskn", &se::TSeSkinFilterMaxCompression::ClassInfo()},
      {"/skins/A.B.USKN", &se::TSeSkinFilterUncompressed::ClassInfo()},
      {"x.Zukn", &se::TSeSkinFilterCompressed::ClassInfo()},
      {"x.xskn.bak", nullptr},
      {"xskn", nullptr},
      {"", nullptr},
  };
  // Only the text after the last dot counts: "x.xskn.bak" gives "bak" and matches nothing, and
  // "xskn" has no dot at all.
  for (const auto& c : cases) EXPECT_EQ(se::GetThemeFilterByExtension(c.file), c.expected) << c.file;
}

TEST(SkinFilters, SignLookupLeavesTheStreamWhereItWas) {
  const struct {
    std::string bytes;
    TSeSkinFilterClass expected;
  } cases[] = {
      {std::string("ab_TCT\0ZULZ", 11), &se::TSeSkinFilterUltraCompressed::ClassInfo()},
      {std::string("ab_TCTxZULZ", 11), nullptr},  // the fifth byte must be 0
      {std::string("abZULZ....", 10), nullptr},
      {std::string("ab_MC", 5), nullptr},         // too short to hold a signature
  };
  for (const auto& c : cases) {
    std::istringstream in(c.bytes);
    // Starting at offset 2 shows that the lookup reads from the current position and seeks back
    // there, not to the stream's start.
    in.seekg(2);
    EXPECT_EQ(se::GetThemeFilterBySign(in), c.expected);
    // Even the five-byte case, which is too short to hold a signature, must leave the stream
    // without eof or fail bits.
    EXPECT_TRUE(in.good());
    EXPECT_EQ(in.tellg(), 2);
  }
}

TEST(SkinFilters, RegisteringAndUnregisteringKeepsOrder) {
  const TSeSkinFilterClass max = &se::TSeSkinFilterMaxCompression::ClassInfo();
  // Once unregistered, the filter can no longer be found by extension or by signature.
  se::UnregisterSkinFilter(max);
  EXPECT_EQ(se::SkinFilters().size(), 3u);
  EXPECT_EQ(se::GetThemeFilterByExtension("a.mskn"), nullptr);
  std::istringstream in(std::string("_MCT\0", 5));
  EXPECT_EQ(se::GetThemeFilterBySign(in), nullptr);
  se::RegisterSkinFilter(max);
  EXPECT_EQ(se::SkinFilters().back(), max);
}

}  // namespace

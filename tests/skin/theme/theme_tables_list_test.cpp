// Stored themes: the "ThemeStream" value of a theme list item, on its own and through the
// component stream.
#include <gtest/gtest.h>

#include "framework/classes/exceptions.h"
#include "skin/theme/te_engine_list.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"
#include "theme_tables_test_kind.h"

namespace {

using namespace te;
using Bytes = std::vector<std::uint8_t>;

// Appends v as four bytes, low byte first; for example, 0x01020304 gives 04 03 02 01.
void Put32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A kind-2 value with that name, inner bytes and high length word.
Bytes StoredValue(const std::string& name, const Bytes& inner, std::uint32_t high = 0) {
  // Layout is the kind byte 2, the name length, the name, the low length word, the high length
  // word, then the inner bytes; for "Aqua" the inner bytes start at offset 1+4+4+4+4 = 17.
  Bytes out{2};
  Put32(out, static_cast<std::uint32_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  Put32(out, static_cast<std::uint32_t>(inner.size()));
  Put32(out, high);
  out.insert(out.end(), inner.begin(), inner.end());
  return out;
}

// Captures exactly what WriteThemeStream emits into a fresh memory stream, so tests can compare
// whole byte vectors.
Bytes Written(const TTeThemeStream& item) {
  fw::TMemoryStream out;
  item.WriteThemeStream(out);
  return out.Bytes();
}

void Read(TTeThemeStream& item, const Bytes& value) {
  fw::TMemoryStream in(value);
  item.ReadThemeStream(in);
}

class ThemeStreamTest : public ::testing::Test {
 protected:
  // Declared before inner_, so the test kinds are registered for the whole test and taken out
  // again when the fixture ends.
  tt::KindRegistration kinds_;
  const Bytes inner_ = tt::TestThemeBytes("Aqua", "aqua payload");
};

// An empty item serialises as the single kind byte 0, and reading that byte back leaves an item
// with no theme.
TEST_F(ThemeStreamTest, EmptyItemWritesOneZeroByteAndReadsBackEmpty) {
  TTeThemeStream item;
  EXPECT_EQ(item.DisplayName(), "(empty)");
  EXPECT_EQ(Written(item), Bytes{0});
  TTeThemeStream back;
  Read(back, Bytes{0});
  EXPECT_EQ(back.ThemeStore(), "(empty)");
  EXPECT_EQ(back.GetTheme(), nullptr);
}

TEST_F(ThemeStreamTest, StoredThemeRoundTripsAndTheHighLengthWordIsIgnored) {
  // Writing back always emits a high word of 0, whatever high word was read.
  for (std::uint32_t high : {0u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
    TTeThemeStream item;
    Read(item, StoredValue("Aqua", inner_, high));
    EXPECT_EQ(item.DisplayName(), "Aqua") << high;
    EXPECT_EQ(item.Stream().Bytes(), inner_) << high;
    EXPECT_EQ(Written(item), StoredValue("Aqua", inner_, 0)) << high;
    // GetTheme decodes the stored inner bytes through the registered test kind, and the payload
    // shows that this happened.
    std::unique_ptr<TteTheme> theme = item.GetTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(static_cast<tt::TTestTheme&>(*theme).Payload, "aqua payload");
  }
}

// Each malformed value must throw EStreamError without changing the item that was read as "Kept".
TEST_F(ThemeStreamTest, BadValuesRaiseAndLeaveTheItemAsItWas) {
  TTeThemeStream item;
  Read(item, StoredValue("Kept", inner_));
  // Dropping the last byte leaves the declared inner length one byte longer than the data.
  Bytes too_long = StoredValue("Aqua", inner_);
  too_long.pop_back();
  Bytes negative_name{2};
  // A name length with its top bit set, and no name bytes after it.
  Put32(negative_name, 0xFFFFFFF0u);
  Bytes negative_length = StoredValue("Aqua", {});
  // Index 9 is the low byte of the inner length (1 kind byte, 4 length bytes, 4 name bytes), and
  // index 12 is its top byte, so the length becomes 0xFF0000FF.
  negative_length[1 + 4 + 4] = 0xFF;
  negative_length[1 + 4 + 4 + 3] = 0xFF;
  // Bytes{2, 1} has only one byte of the name length, and Bytes{} has no kind byte at all.
  for (const Bytes& bad : {too_long, negative_name, negative_length, Bytes{2, 1}, Bytes{}}) {
    EXPECT_THROW(Read(item, bad), fw::EStreamError);
    EXPECT_EQ(item.DisplayName(), "Kept");
    EXPECT_EQ(item.Stream().Bytes(), inner_);
  }
  Read(item, Bytes{7, 1, 2, 3});  // an unknown kind reads nothing more
  EXPECT_EQ(item.DisplayName(), "Kept");
}

TEST_F(ThemeStreamTest, LegacyItemsLoadTheThemeAndKeepItUntilTheListHasLoaded) {
  TTeThemeList list;
  TTeThemeStream* item = list.Themes()->Add();
  // Kind 1 is followed directly by the theme's own bytes, with no name or length words.
  Bytes legacy{1};
  legacy.insert(legacy.end(), inner_.begin(), inner_.end());
  Read(*item, legacy);
  ASSERT_NE(item->LegacyTheme(), nullptr);
  EXPECT_EQ(item->DisplayName(), "Aqua");
  EXPECT_EQ(item->Stream().Bytes(), inner_);
  // Loaded drops the theme held by the legacy item but keeps its stored bytes.
  list.Loaded();
  EXPECT_EQ(item->LegacyTheme(), nullptr);
  EXPECT_EQ(item->Stream().Bytes(), inner_);
}

TEST_F(ThemeStreamTest, SetThemeStoresThroughTheKindAndTellsTheOwner) {
  auto theme = tt::TestThemeBytes("Mine", "p");
  fw::TMemoryStream bytes(theme);
  std::unique_ptr<TteTheme> loaded = LoadThemeFromStream(bytes);
  ASSERT_NE(loaded, nullptr);
  TTeThemeStream item;
  int changes = 0;
  // Counts only notifications that name this item.
  item.OnChange = [&](TTeThemeStream* changed) { changes += changed == &item; };
  // A null theme changes nothing and raises no event.
  item.SetTheme(nullptr);
  EXPECT_EQ(changes, 0);
  item.SetTheme(loaded.get());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(item.DisplayName(), "Mine");
  EXPECT_EQ(item.Stream().Bytes(), tt::TestThemeBytes("Mine", "p"));
  // The store name follows the theme, so a separately set name does not take effect.
  item.SetThemeStore("ignored");
  EXPECT_EQ(item.ThemeStore(), "Mine");
}

}  // namespace

// The skin theme as a theme kind: recognising, loading and saving skins, the hue shift applied to
// a fresh copy, copies of the theme, and the theme-wide answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "skin/skins/se_byte_stream.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_manager.h"
#include "tests/skin/skins/st_theme_fixture.h"

namespace st_test {
namespace {

using namespace te;

using SkinThemeKind = SkinThemeTest;
using SkinThemeLoad = SkinThemeTest;

// Views the string's characters as unsigned bytes, so literal and generated skin bytes can be
// handed to the stream-reading calls under test.
fw::TMemoryStream StreamOf(const std::string& bytes) {
  return fw::TMemoryStream(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string BytesOf(fw::TMemoryStream& stream) {
  // Rewinds first, so the result holds every byte written however far the last write left the
  // position.
  stream.SetPosition(0);
  const std::vector<std::uint8_t> bytes = stream.ReadToEnd();
  return std::string(bytes.begin(), bytes.end());
}

// Checks the kind's fixed name and its file configuration, then which leading bytes CheckStream
// accepts.
TEST_F(SkinThemeKind, NameConfigAndStreamCheck) {
  EXPECT_EQ(TTeSkinFile::GetThemeName(), "Tessary 3 theme");
  const TteThemeConfig config = TTeSkinFile::GetThemeConfig();
  EXPECT_FALSE(config.BuiltIn);
  EXPECT_TRUE(config.CanSave);
  EXPECT_TRUE(config.CanLoad);
  EXPECT_EQ(config.DefaultExt, "mskn");
  EXPECT_NE(config.Filter.find("*.mskn"), std::string::npos);

  struct Case {
    std::string bytes;
    bool recognised;
  };
  // "_UCT" with a nul and more bytes (9 in all) is recognised, while the same four characters
  // alone are not, so a signature needs bytes after it. A bare "ZULZ" mark passes, but its first
  // three characters, another signature and an empty stream do not.
  const Case cases[] = {
      {ThemeSkinBytes(), true}, {std::string("_UCT\0rest", 9), true}, {"ZULZ", true},  // a compressed payload without a
                                                                                       // signature
      {"ZUL", false},           {std::string("_UCT", 4), false},      {"TTK1....", false}, {"", false},
  };
  for (const Case& c : cases) {
    fw::TMemoryStream stream = StreamOf(c.bytes);
    // The byte count in the message tells which case failed, since some cases hold a nul and do
    // not print well.
    EXPECT_EQ(TTeSkinFile::CheckStream(stream), c.recognised) << c.bytes.size();
  }
}

TEST_F(SkinThemeKind, RegistrationLetsTheManagerBuildTheThemeFromAStream) {
  RegisterSkinFileTheme();
  // Registering a second time must not add a second entry: the loop below counts entries that
  // point at this kind's class object and expects exactly one.
  RegisterSkinFileTheme();
  int registered = 0;
  for (int i = 0; i < ThemeManager()->GetThemeCount(); ++i) {
    if (ThemeManager()->GetTheme(i) == &TTeSkinFile::ThemeClass()) ++registered;
  }
  EXPECT_EQ(registered, 1);
  fw::TMemoryStream stream = StreamOf(ThemeSkinBytes());
  std::unique_ptr<TteTheme> theme = LoadThemeFromStream(stream);
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(&theme->ThemeClassType(), &TTeSkinFile::ThemeClass());
  EXPECT_EQ(theme->Name(), "Theme test");
  EXPECT_TRUE(theme->IsWindowDefined(kwscStandard, "default"));
  // A copy through the registry is a skin theme with its own working objects.
  std::unique_ptr<TteTheme> copy = theme->CreateCopy();
  ASSERT_NE(copy, nullptr);
  auto* skin_copy = dynamic_cast<TTeSkinFile*>(copy.get());
  ASSERT_NE(skin_copy, nullptr);
  // Different Entry pointers show the copy built its own working objects rather than sharing the
  // original's.
  EXPECT_NE(skin_copy->Entry(kseForm), static_cast<TTeSkinFile*>(theme.get())->Entry(kseForm));
  EXPECT_TRUE(copy->IsWindowDefined(kwscStandard, "default"));
  // Unregistering keeps this kind out of the process-wide registry for the tests that run after
  // this one.
  UnregisterTheme(TTeSkinFile::ThemeClass());
}

TEST_F(SkinThemeLoad, SkinsWithoutObjectsAreRefusedAndBadBytesRaise) {
  TTeSkinFile theme;
  se::TSeSkinSource empty;
  std::ostringstream out;
  se::TSeSkinFilterMaxCompression filter;
  filter.SetSkinSource(&empty);
  // An empty skin source is written with the maximum-compression filter; loading it returns false
  // rather than raising.
  filter.WriteSkin(out);
  fw::TMemoryStream stream = StreamOf(out.str());
  EXPECT_FALSE(theme.LoadFromStream(stream));
  EXPECT_FALSE(theme.IsWindowDefined(kwscStandard, "default"));

  // Truncated compressed data is an error for the caller; the theme stays usable.
  const std::string bytes = ThemeSkinBytes();
  fw::TMemoryStream truncated = StreamOf(bytes.substr(0, bytes.size() / 2));
  // Half the skin raises, and the theme keeps no objects from it, so drawing afterwards leaves the
  // target untouched.
  EXPECT_ANY_THROW(theme.LoadFromStream(truncated));
  EXPECT_FALSE(theme.IsWindowDefined(kwscStandard, "default"));
  Target target(20, 20);
  theme.WindowDraw(kwscStandard, target.Canvas(), WindowInfo(RECT{0, 0, 20, 20}, {}, RECT{}, {}, u"", false),
                   "default");
  EXPECT_TRUE(target.Untouched(5, 5));

  // A compressed payload without its signature is read by the compressed variant.
  se::TSeSkinSource skin;
  BuildThemeSkin(skin);
  std::ostringstream compressed;
  se::TSeSkinFilterCompressed zukn;
  zukn.SetSkinSource(&skin);
  zukn.WriteSkin(compressed);
  // The default filter is set to the uncompressed variant; the load still succeeds, so the
  // compressed reader is chosen from the payload itself. The fixture's TearDown puts the default
  // filter back afterwards.
  se::SetDefaultFilter(&se::TSeSkinFilterUncompressed::ClassInfo());
  // Dropping the leading five bytes removes the signature and leaves the stream starting at the
  // compressed payload.
  fw::TMemoryStream bare = StreamOf(compressed.str().substr(5));
  ASSERT_TRUE(TTeSkinFile::CheckStream(bare));
  bare.SetPosition(0);
  EXPECT_TRUE(theme.LoadFromStream(bare));
  EXPECT_TRUE(theme.IsButtonDefined(kbscButton, "default"));

  // A good skin afterwards loads as usual.
  fw::TMemoryStream good = StreamOf(bytes);
  EXPECT_TRUE(theme.LoadFromStream(good));
  EXPECT_TRUE(theme.IsWindowDefined(kwscStandard, "default"));
}

TEST_F(SkinThemeLoad, SaveKeepsShiftedTablesAndUnshiftedImages) {
  auto theme = LoadTheme(ThemeSkinBytes());
  const TColor border = theme->Colors()->GetColor(ktcBorder);
  const TteColor close_pixel = theme->LoadedSource().Bitmaps().GetImage(0)->GetPixel(1, 1);
  // A hue shift changes the colour table to ShiftColorHue of the loaded value, and changes the
  // working images. The loaded images keep their pixels.
  theme->ChangeThemeHue(30);
  const TColor shifted_once = theme->Colors()->GetColor(ktcBorder);
  EXPECT_EQ(shifted_once, ShiftColorHue(border, 30));
  // The working images are shifted, the loaded ones are not.
  EXPECT_NE(theme->WorkingSource().Bitmaps().GetImage(0)->GetPixel(1, 1), close_pixel);
  EXPECT_EQ(theme->LoadedSource().Bitmaps().GetImage(0)->GetPixel(1, 1), close_pixel);

  fw::TMemoryStream saved;
  EXPECT_TRUE(theme->SaveToStream(saved));
  const std::string bytes = BytesOf(saved);
  EXPECT_EQ(bytes.substr(0, 4), "_MCT");  // saving writes the maximum variant
  // After a reload, the table comes back shifted and the working image comes back with the
  // unshifted pixel. So a save writes the shifted table but the loaded images.
  auto reloaded = LoadTheme(bytes);
  EXPECT_EQ(reloaded->Colors()->GetColor(ktcBorder), shifted_once);
  EXPECT_EQ(reloaded->WorkingSource().Bitmaps().GetImage(0)->GetPixel(1, 1), close_pixel);
  reloaded->ChangeThemeHue(30);
  // Shifting the reloaded theme by 30 again compounds on the table, giving
  // ShiftColorHue(ShiftColorHue(border, 30), 30).
  EXPECT_EQ(reloaded->Colors()->GetColor(ktcBorder), ShiftColorHue(shifted_once, 30));
}

TEST_F(SkinThemeLoad, ShiftsApplyToAFreshCopyEachTime) {
  auto theme = LoadTheme(ThemeSkinBytes());
  const TteColor original = theme->WorkingSource().Bitmaps().GetImage(0)->GetPixel(1, 1);
  theme->ChangeThemeHue(40);
  const TteColor shifted = theme->WorkingSource().Bitmaps().GetImage(0)->GetPixel(1, 1);
  theme->ChangeThemeHueAndBrightness(40, 10);
  // After hue 40 with brightness 10, then hue 40 with brightness 0, the pixel equals that of plain
  // hue 40. Each call starts from the loaded images, not from the previous result.
  theme->ChangeThemeHueAndBrightness(40, 0);
  EXPECT_EQ(theme->WorkingSource().Bitmaps().GetImage(0)->GetPixel(1, 1), shifted);
  // A zero shift gives back the original pixel, for the same reason.
  theme->ChangeThemeHue(0);
  EXPECT_EQ(theme->WorkingSource().Bitmaps().GetImage(0)->GetPixel(1, 1), original);
  // The table is rebuilt from the new copy: drawing still works.
  EXPECT_TRUE(theme->IsWindowDefined(kwscStandard, "default"));
  EXPECT_NE(theme->Entry(kseFormClient), nullptr);
}

TEST_F(SkinThemeLoad, AssignCopiesTheSkinAndFileRoundTrips) {
  auto source = LoadTheme(ThemeSkinBytes());
  source->ChangeThemeHue(20);
  TTeSkinFile copy;
  // Assign copies the name and the loaded bitmaps but builds separate working entries, as the
  // differing pointers show.
  copy.Assign(source.get());
  EXPECT_EQ(copy.Name(), "Theme test");
  EXPECT_EQ(copy.LoadedSource().Bitmaps().Count(), source->LoadedSource().Bitmaps().Count());
  EXPECT_NE(copy.Entry(kseButton), nullptr);
  EXPECT_NE(copy.Entry(kseButton), source->Entry(kseButton));

  const std::string path = ::testing::TempDir() + "st_theme_" + std::to_string(::getpid()) + ".mskn";
  EXPECT_TRUE(source->SaveToFile(path));
  TTeSkinFile from_file;
  EXPECT_TRUE(from_file.LoadFromFile(path));
  // LoadFromFile records the path it read, as FileName shows.
  EXPECT_EQ(from_file.FileName(), path);
  EXPECT_TRUE(from_file.IsButtonDefined(kbscButton, "default"));
  std::remove(path.c_str());
  TTeSkinFile missing;
  // After the file is removed, loading from that path returns false instead of raising.
  EXPECT_FALSE(missing.LoadFromFile(path));
}

TEST_F(SkinTheme, ObjectsByNameFallBackToTheTable) {
  // A name the skin has is used; "parent\child" reaches inside a top-level object.
  EXPECT_TRUE(theme_->IsButtonDefined(kbscComboButton, "Edit"));
  // A backslash path reaches a child of a top-level object.
  EXPECT_TRUE(theme_->IsButtonDefined(kbscComboButton, "Edit\\Button"));
  // The combo button answers only to names the skin has. A plain button falls back to the table
  // for an unknown name, and a spin-down button is defined by the table while spin-left is not.
  EXPECT_FALSE(theme_->IsButtonDefined(kbscComboButton, "default"));
  EXPECT_FALSE(theme_->IsButtonDefined(kbscComboButton, "Nothing"));
  EXPECT_TRUE(theme_->IsButtonDefined(kbscButton, "Nothing"));
  EXPECT_TRUE(theme_->IsButtonDefined(kbscSpinDown, "default"));
  EXPECT_FALSE(theme_->IsButtonDefined(kbscSpinLeft, "default"));
}

TEST_F(SkinTheme, BoundsAndCustomColours) {
  // Only "Gauge" has bounds in the test skin. Other objects, and the "default" table entry, give
  // an empty rectangle.
  const RECT bounds = theme_->GetBounds("Gauge");
  EXPECT_EQ(RectToString(bounds), RectToString(RECT{1, 2, 30, 40}));
  EXPECT_TRUE(IsRectEmpty(theme_->GetBounds("Button")));
  EXPECT_TRUE(IsRectEmpty(theme_->GetBounds("default")));
  EXPECT_EQ(theme_->CustomColor("Accent"), kAccent);
  // A custom colour is found by its bare name or under the "CustomColors\" prefix; an unknown name
  // gives clNone.
  EXPECT_EQ(theme_->CustomColor("CustomColors\\Accent"), kAccent);
  EXPECT_EQ(theme_->CustomColor("Nothing"), fw::clNone);
}

}  // namespace
}  // namespace st_test

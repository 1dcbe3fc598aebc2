// The colour, system-colour, font and option tables of a theme: their stream blocks, the font
// text, the lookups and the hue and brightness shifts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "framework/classes/exceptions.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_options.h"
#include "skin/theme/te_theme_sys_colors.h"

namespace {

using namespace te;

// Reads one table entry as a block stores it, three strings in a row, and joins them so a whole
// entry compares as one string such as "CaptionNormal:clBlue".
std::string ReadTriple(std::istream& in) {
  std::string name = ReadString(in);
  std::string colon = ReadString(in);
  std::string value = ReadString(in);
  return name + colon + value;
}

TEST(ThemeColorBlock, BaseThemeWritesTheTableInOrder) {
  TteTheme theme;
  std::stringstream block;
  theme.Colors()->SaveToStream(block);
  // The block opens with one byte holding the last entry's index, not the count: 21 here means 22
  // entries follow.
  EXPECT_EQ(block.get(), 21);
  EXPECT_EQ(ReadTriple(block), "CaptionNormal:clBlue");
  EXPECT_EQ(ReadTriple(block), "CaptionInactive:clSilver");
  // Skips entries 2, 3 and 4, so the next one read is entry 5.
  for (int i = 2; i < 5; ++i) ReadTriple(block);
  EXPECT_EQ(ReadTriple(block), "PanelNormal:clBtnFace");
}

TEST(ThemeColorBlock, ReadsBackAndAppliesByPositionWhateverTheNames) {
  TteThemeColors written;
  written.SetColor(ktcBorder, 0x00E8E8E8);
  written.SetColor(ktcGrid, fw::clInfoBk);
  std::stringstream block;
  written.SaveToStream(block);
  TteThemeColors read;
  read.LoadFromStream(block);
  for (std::size_t i = 0; i < kThemeColorCount; ++i) {
    EXPECT_EQ(read.GetColor(static_cast<TteThemeColor>(i)), written.GetColor(static_cast<TteThemeColor>(i))) << i;
  }

  // Names out of order (and too many entries) still land by position; the extra entries are skipped.
  std::stringstream shuffled;
  // The byte announces kThemeColorCount + 1 entries, one more than the table holds, and the loop
  // writes exactly that many, each named "Grid".
  shuffled.put(static_cast<char>(kThemeColorCount));
  for (std::size_t i = 0; i <= kThemeColorCount; ++i) {
    WriteString(shuffled, "Grid");
    WriteString(shuffled, ":");
    // Entry i carries "0x" and then 100 + i in decimal, which the loader reads as hex: entry 0
    // gives 0x100 and entry 21 gives 0x121.
    WriteString(shuffled, "0x" + std::to_string(100 + i));
  }
  shuffled.put('X');
  read.LoadFromStream(shuffled);
  // Position, not the repeated name, decides the slot: ktcCaptionNormal takes entry 0 and
  // ktcBarDock entry 21, while the extra entry is read and dropped, leaving the marker next.
  EXPECT_EQ(read.GetColor(ktcCaptionNormal), 0x100u);
  EXPECT_EQ(read.GetColor(ktcBarDock), 0x121u);
  EXPECT_EQ(shuffled.get(), 'X');
}

TEST(ThemeColorBlock, BadBlocksRaiseAndKeepTheColours) {
  TteThemeColors colors;
  colors.SetColor(ktcWindow, 0x123456);
  std::stringstream bad_value;
  // Count byte 0 means one entry, and its value cannot be parsed as a colour.
  bad_value.put(0);
  WriteString(bad_value, "CaptionNormal");
  WriteString(bad_value, ":");
  WriteString(bad_value, "notAColour");
  EXPECT_THROW(colors.LoadFromStream(bad_value), fw::EConvertError);

  std::stringstream full;
  colors.SaveToStream(full);
  // Cutting the last three bytes leaves the final entry incomplete, so the read runs out of data.
  std::string truncated = full.str().substr(0, full.str().size() - 3);
  TteThemeColors other;
  std::stringstream cut(truncated);
  EXPECT_THROW(other.LoadFromStream(cut), TteStreamError);
  // Neither failed read shows up: the fresh table still answers 0 and the first keeps the colour
  // set before its bad read.
  EXPECT_EQ(other.GetColor(ktcWindow), 0u);
  EXPECT_EQ(colors.GetColor(ktcWindow), 0x123456u);
}

TEST(ThemeSysColors, AnswersTheFirstTwentySixMapEntriesOnly) {
  TteThemeSysColors colors;
  colors.SetColor(fw::clActiveCaption, 0x0000FF);
  // SetColor writes entry 1, the first map entry with that identifier; the later entry 10 with the
  // same identifier keeps the resolved platform colour.
  EXPECT_EQ(colors.GetEntry(1), 0x0000FFu);
  EXPECT_EQ(colors.GetEntry(10), ResolveColor(fw::clActiveCaption));  // the repeated entry is never reached
  EXPECT_EQ(colors.GetColor(fw::clActiveCaption), 0x0000FFu);
  EXPECT_EQ(colors.GetColor(fw::clWindow), ResolveColor(fw::clWindow));
  EXPECT_EQ(colors.GetColor(fw::clWindowText), fw::clNone);  // listed, but the 27th entry
  EXPECT_EQ(colors.GetColor(0x00123456), fw::clNone);
}

TEST(ThemeSysColors, BlockRoundTripsWithCountAndIdentifiers) {
  TteThemeSysColors written;
  written.SetColor(fw::clBtnFace, 0x00E8E8E8);
  std::stringstream block;
  written.SaveToStream(block);
  std::stringstream copy(block.str());
  // Unlike the colour table's single byte, this block opens with a 32-bit count equal to the
  // entries, 26, followed by identifier names.
  EXPECT_EQ(ReadInt32(copy), 26);
  EXPECT_EQ(ReadString(copy), "clActiveBorder");
  TteThemeSysColors read;
  read.SetColor(fw::clBtnFace, 0);
  read.LoadFromStream(block);
  EXPECT_EQ(read.GetColor(fw::clBtnFace), 0x00E8E8E8u);
  EXPECT_EQ(read.GetColor(fw::clHighlight), written.GetColor(fw::clHighlight));
}

TEST(ThemeFontText, RoundTripsNameSizeColourAndStyles) {
  struct Case {
    const char* name;
    int size;
    fw::TColor color;
    fw::TFontStyles style;
  };
  const Case cases[] = {
      {"Arial", 8, 0x00800000, {fw::fsBold}},
      {"Tahoma", 10, 0x00FFFFFF, {}},
      {"DejaVu Sans", 12, 0x00010203, {fw::fsItalic}},
      {"Tahoma", 9, 0x00C0C0C0, {fw::fsBold, fw::fsItalic, fw::fsUnderline, fw::fsStrikeOut}},
      {"Tahoma", 7, 0x000000FF, {fw::fsUnderline, fw::fsStrikeOut}},
  };
  for (const Case& c : cases) {
    fw::TFont font;
    font.SetName(c.name);
    font.SetSize(c.size);
    font.SetColor(c.color);
    font.SetStyle(c.style);
    const std::string text = FontToString(font);
    fw::TFont back;
    StringToFont(text, back);
    EXPECT_EQ(back.Name(), c.name) << text;
    EXPECT_EQ(back.Size(), c.size) << text;
    EXPECT_EQ(back.Color(), c.color) << text;
    EXPECT_EQ(back.Style(), c.style) << text;
  }
}

TEST(ThemeFontText, WritesTheDocumentedFormAndReadsLooseText) {
  fw::TFont font;
  font.SetName("Arial");
  font.SetSize(8);
  font.SetCharset(1);
  font.SetColor(0x00800000);
  font.SetStyle({fw::fsItalic});
  // Fields are name, size, charset, the colour's three bytes in decimal with the low byte first
  // (0x00800000 gives 0,0,128), then the style names.
  EXPECT_EQ(FontToString(font), "Arial,8,1,0,0,128,italic");
  font.SetStyle({fw::fsBold});
  EXPECT_EQ(FontToString(font), "Arial,8,1,0,0,128,bold");

  // Blanks around items, a ";" after the name, a number ended by punctuation, styles in any order.
  fw::TFont loose;
  // Traced: name "Courier New", size 11, charset 0, then 255, 0 and 16 as the colour bytes low
  // first, giving 0x001000FF; the "0 (x)" item still reads as 0.
  StringToFont(" Courier New ; 11 ,0, 255,0 (x), 16 ,underline, bold", loose);
  EXPECT_EQ(loose.Name(), "Courier New");
  EXPECT_EQ(loose.Size(), 11);
  EXPECT_EQ(loose.Color(), 0x001000FFu);
  EXPECT_EQ(loose.Style(), (fw::TFontStyles{fw::fsBold, fw::fsUnderline}));

  fw::TFont kept;
  kept.SetName("Kept");
  // A size that is not a number, or a colour with only two of its three parts, raises
  // EConvertError and leaves the target font's name as it was.
  EXPECT_THROW(StringToFont("Arial,eight,1,0,0,0", kept), fw::EConvertError);
  EXPECT_THROW(StringToFont("Arial,8,1,0,0", kept), fw::EConvertError);
  EXPECT_EQ(kept.Name(), "Kept");
}

TEST(ThemeFontBlock, RoundTripsAllSixtySixFonts) {
  TteTheme theme;
  theme.Fonts()->GetFont(ktfListItemTextHot)->SetName("Serif");
  theme.Fonts()->GetFont(ktfListItemTextHot)->SetStyle({fw::fsItalic});
  std::stringstream block;
  theme.Fonts()->SaveToStream(block);
  std::stringstream copy(block.str());
  // 65 is the last index of the sixty-six fonts, the same rule as the colour block.
  EXPECT_EQ(copy.get(), 65);
  EXPECT_EQ(ReadTriple(copy), "CaptionTextNormal:Tahoma,10,1,255,255,255,bold");

  TteThemeFonts read;
  read.LoadFromStream(block);
  for (std::size_t i = 0; i < kThemeFontCount; ++i) {
    const auto index = static_cast<TteThemeFont>(i);
    EXPECT_EQ(FontToString(*read.GetFont(index)), FontToString(*theme.Fonts()->GetFont(index))) << i;
  }
}

TEST(ThemeFonts, FontForDefaultIsTheStoredFontOtherNamesGetTheScratchCopy) {
  TteTheme theme;
  TteThemeFonts* fonts = theme.Fonts();
  fw::TFont* stored = fonts->GetFont(ktfButtonTextHot);
  EXPECT_EQ(fonts->GetFontForObject(ktfButtonTextHot, "default"), stored);
  // Any other name gets a scratch font filled from the stored one; editing it leaves the stored
  // font alone.
  fw::TFont* scratch = fonts->GetFontForObject(ktfButtonTextHot, "bigbutton");
  ASSERT_NE(scratch, stored);
  EXPECT_EQ(FontToString(*scratch), FontToString(*stored));
  scratch->SetName("Changed");
  EXPECT_EQ(stored->Name(), "Tahoma");
  // The same scratch object serves each later non-default request, refilled each time: it now
  // holds ktfCaptionTextNormal's size, 10, so a pointer kept from an earlier call changes under
  // its holder.
  EXPECT_EQ(fonts->GetFontForObject(ktfCaptionTextNormal, "other"), scratch);
  EXPECT_EQ(scratch->Size(), 10);

  TteThemeFonts ownerless;
  // A fonts table not owned by a theme hands out the stored font even for a non-default name.
  EXPECT_EQ(ownerless.GetFontForObject(ktfButtonTextHot, "other"), ownerless.GetFont(ktfButtonTextHot));
}

TEST(ThemeOptionBlock, RoundTripsAndSkipsExtraEntries) {
  TteThemeOptions options;
  options.SetOptions(ktoptOneComboBox, true);
  std::stringstream block;
  options.SaveToStream(block);
  // One byte with the last index, 1, then one byte per option: ktoptOneEdit off, ktoptOneComboBox
  // on.
  EXPECT_EQ(block.str(), std::string("\x01\x00\x01", 3));
  TteThemeOptions read;
  // Byte 3 announces four entries; the first two set ktoptOneEdit on and ktoptOneComboBox off, the
  // other two are read and dropped, leaving 'Z' next.
  std::stringstream longer(std::string("\x03\x01\x00\x01\x01Z", 6));
  read.LoadFromStream(longer);
  EXPECT_TRUE(read.GetOptions(ktoptOneEdit));
  EXPECT_FALSE(read.GetOptions(ktoptOneComboBox));
  EXPECT_EQ(longer.get(), 'Z');
}

TEST(ThemeShift, TwoHueChangesShiftColoursAndFontsOnceFromTheDefaults) {
  TteTheme reference;
  reference.ChangeThemeHue(40);
  TteTheme theme;
  theme.ChangeThemeHue(20);
  // Each change shifts from the unshifted defaults, so 20 followed by 40 equals a single shift of
  // 40.
  theme.ChangeThemeHue(40);
  for (std::size_t i = 0; i < kThemeColorCount; ++i) {
    const auto index = static_cast<TteThemeColor>(i);
    EXPECT_EQ(theme.Colors()->GetColor(index), reference.Colors()->GetColor(index)) << i;
  }
  // ktcCaptionNormal starts as 0x00FF0000 and ktfCaptionTextInactive's colour as 0x00C0C0C0, so
  // both now hold those values shifted by 40.
  EXPECT_EQ(theme.Colors()->GetColor(ktcCaptionNormal), ShiftColorHue(0x00FF0000, 40));
  EXPECT_EQ(theme.Fonts()->GetFont(ktfCaptionTextInactive)->Color(), ShiftColorHue(0x00C0C0C0, 40));
  // The system colours are shifted from the platform's values, not from the previous shift.
  for (std::size_t i = 0; i < kSysColorCount; ++i) {
    EXPECT_EQ(theme.SysColors()->GetEntry(i), ShiftColorHue(ResolveColor(SysColors[i].value), 40)) << i;
  }
  // A hue of 0 puts the system colours back to the platform values and restores ktcButtonNormal to
  // the clBtnFace reference rather than a resolved RGB.
  theme.ChangeThemeHue(0);
  TteTheme plain;
  for (std::size_t i = 0; i < kSysColorCount; ++i) {
    EXPECT_EQ(theme.SysColors()->GetEntry(i), plain.SysColors()->GetEntry(i)) << i;
  }
  EXPECT_EQ(theme.Colors()->GetColor(ktcButtonNormal), fw::clBtnFace);
}

TEST(ThemeShift, ZeroDeltasLeaveColoursButFontHueStillRoundTrips) {
  TteThemeColors colors;
  colors.SetColor(ktcWindow, fw::clBtnFace);
  // Zero shifts leave a colour holding a system-colour reference untouched, while a brightness of
  // 10 first resolves it and then shifts it.
  colors.ChangeColorsHue(0);
  colors.ChangeColorsBrightness(0);
  EXPECT_EQ(colors.GetColor(ktcWindow), fw::clBtnFace);
  colors.ChangeColorsBrightness(10);
  EXPECT_EQ(colors.GetColor(ktcWindow), ShiftColorBrightness(ResolveColor(fw::clBtnFace), 10));

  TteThemeFonts fonts;
  fonts.GetFont(ktfButtonTextDisabled)->SetColor(fw::clBtnShadow);
  fonts.ChangeFontsBrightness(0);
  EXPECT_EQ(fonts.GetFont(ktfButtonTextDisabled)->Color(), fw::clBtnShadow);
  fonts.ChangeFontsHue(0);  // resolves the reference through HSL even without a shift
  EXPECT_EQ(fonts.GetFont(ktfButtonTextDisabled)->Color(), ShiftColorHue(fw::clBtnShadow, 0));
  EXPECT_EQ(fonts.GetFont(ktfButtonTextDisabled)->Color() & 0xFF000000u, 0u);
}

TEST(ThemeResets, BaseFontsFollowTheTable) {
  TteTheme theme;
  struct Case {
    TteThemeFont font;
    const char* text;
  };
  const Case cases[] = {
      {ktfCaptionTextNormal, "Tahoma,10,1,255,255,255,bold"},
      {ktfSmCaptionTextInactive, "Tahoma,8,1,192,192,192,bold"},
      {ktfButtonTextFocused, "Tahoma,8,1,0,0,0"},
      {ktfEditBoxTextSelected, "Tahoma,8,1,255,255,255"},
  };
  for (const Case& c : cases) EXPECT_EQ(FontToString(*theme.Fonts()->GetFont(c.font)), c.text) << int{c.font};
  // Even a zero hue shift resolves the system-colour reference to plain RGB.
  EXPECT_EQ(theme.Fonts()->GetFont(ktfPopupMenuItemTextDisabled)->Color(), ShiftColorHue(fw::clBtnShadow, 0));
  EXPECT_EQ(theme.Fonts()->GetFont(ktfTabTextActiveHot)->Name(), "Tahoma");
  // ktcBorder is 0 in the base theme, while ktcHint keeps the clInfoBk reference unresolved.
  EXPECT_EQ(theme.Colors()->GetColor(ktcBorder), 0u);
  EXPECT_EQ(theme.Colors()->GetColor(ktcHint), fw::clInfoBk);
}

}  // namespace

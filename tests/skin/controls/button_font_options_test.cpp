// TTeFontOptions: what ApplyOptions changes in a font and what it leaves, and when the change
// event fires.
#include <gtest/gtest.h>

#include "framework/graphics/font.h"
#include "skin/controls/te_font_options.h"

namespace {

using te::TTeFontOptions;

// Default options change no property of the font, and a null font is accepted.
TEST(ButtonFontOptions, NeutralOptionsLeaveTheFontAlone) {
  fw::TFont font;
  font.SetName("DejaVu Sans");
  font.SetSize(8);
  font.SetColor(fw::clRed);
  font.SetStyle(fw::TFontStyles{fw::fsItalic});
  TTeFontOptions options;
  options.ApplyOptions(&font);
  EXPECT_EQ(font.Name(), "DejaVu Sans");
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Color(), fw::clRed);
  EXPECT_EQ(font.Style(), fw::TFontStyles{fw::fsItalic});
  options.ApplyOptions(nullptr);  // nothing to do, and no fault
}

TEST(ButtonFontOptions, StylesAreAddedNeverRemoved) {
  fw::TFont font;
  font.SetSize(8);
  font.SetStyle(fw::TFontStyles{fw::fsItalic});
  TTeFontOptions options;
  options.SetBold(true);
  options.SetUnderline(true);
  options.SetStrikeOut(true);
  // The delta is added to the font's size, so 8 + 10 gives 18. Styles are added to the existing
  // italic, while the name and colour are replaced.
  options.SetSizeDelta(10);
  options.SetFontName("DejaVu Serif");
  options.SetFontColor(fw::clBlue);
  options.ApplyOptions(&font);
  EXPECT_EQ(font.Style(), (fw::TFontStyles{fw::fsBold, fw::fsItalic, fw::fsUnderline, fw::fsStrikeOut}));
  EXPECT_EQ(font.Size(), 18);
  EXPECT_EQ(font.Name(), "DejaVu Serif");
  EXPECT_EQ(font.Color(), fw::clBlue);
}

TEST(ButtonFontOptions, ChangeEventFiresOnRealChangesAndOnceForAssign) {
  TTeFontOptions options;
  int changes = 0;
  options.OnChange = [&](fw::TObject*) { ++changes; };
  // Setting a value equal to the current one (delta 0, kKeepColor, bold false) fires no event,
  // which shows these are the defaults.
  options.SetSizeDelta(0);
  options.SetFontColor(TTeFontOptions::kKeepColor);
  options.SetBold(false);
  EXPECT_EQ(changes, 0);
  options.SetSizeDelta(10);
  options.SetItalic(true);
  EXPECT_EQ(changes, 2);

  TTeFontOptions source;
  source.SetBold(true);
  source.SetSizeDelta(-2);
  source.SetFontName("Mono");
  source.SetFontColor(fw::clGreen);
  source.SetUnderline(true);
  changes = 0;
  // Assign copies every property, clearing the Italic set earlier, and fires OnChange once rather
  // than once per property.
  options.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(options.Bold());
  EXPECT_FALSE(options.Italic());
  EXPECT_EQ(options.SizeDelta(), -2);
  EXPECT_EQ(options.FontName(), "Mono");
  EXPECT_EQ(options.FontColor(), fw::clGreen);
  EXPECT_TRUE(options.Underline());
  EXPECT_FALSE(options.StrikeOut());
}

}  // namespace

// The base theme's own colours, system colours and fonts, and its text drawing.
#include <string_view>

#include "framework/graphics/canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_sys_colors.h"
#include "skin/theme/te_theme_text.h"

namespace te {

namespace {

// The face that every font listed in kFontDefaults receives.
constexpr const char* kFaceName = "Tahoma";
constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kSilver = 0x00C0C0C0;
constexpr TColor kBlack = 0x00000000;

// One font's base values; the style it builds is either bold or empty.
struct FontDefault {
  TteThemeFont font;
  int size;
  bool bold;
  TColor color;
};

// The fonts the base theme sets; the others keep what they have.
constexpr FontDefault kFontDefaults[] = {
    {ktfCaptionTextNormal, 10, true, kWhite},
    {ktfCaptionTextInactive, 10, true, kSilver},
    {ktfSmCaptionTextNormal, 8, true, kWhite},
    {ktfSmCaptionTextInactive, 8, true, kSilver},
    {ktfButtonTextNormal, 8, false, kBlack},
    {ktfButtonTextPressed, 8, false, kBlack},
    {ktfButtonTextHot, 8, false, kBlack},
    {ktfButtonTextFocused, 8, false, kBlack},
    {ktfCheckBoxTextNormal, 8, false, kBlack},
    {ktfCheckBoxTextPressed, 8, false, kBlack},
    {ktfCheckBoxTextHot, 8, false, kBlack},
    {ktfCheckBoxTextFocused, 8, false, kBlack},
    {ktfCheckBoxTextDisabled, 8, false, kBlack},
    {ktfRadioButtonTextNormal, 8, false, kBlack},
    {ktfRadioButtonTextPressed, 8, false, kBlack},
    {ktfRadioButtonTextHot, 8, false, kBlack},
    {ktfRadioButtonTextFocused, 8, false, kBlack},
    {ktfRadioButtonTextDisabled, 8, false, kBlack},
    {ktfGroupBoxTextNormal, 8, false, kBlack},
    {ktfWindowTextNormal, 8, false, kBlack},
    {ktfStaticTextNormal, 8, false, kBlack},
    {ktfStaticTextHot, 8, false, kBlack},
    {ktfStaticTextFocused, 8, false, kBlack},
    {ktfStaticTextDisabled, 8, false, kBlack},
    {ktfEditBoxTextNormal, 8, false, kBlack},
    {ktfEditBoxTextFocused, 8, false, kBlack},
    {ktfEditBoxTextHot, 8, false, kBlack},
    {ktfHeaderSectionTextHot, 8, false, kBlack},
    {ktfEditBoxTextSelected, 8, false, kWhite},
    {ktfButtonTextDisabled, 8, false, fw::clBtnShadow},
    {ktfGroupBoxTextDisabled, 8, false, fw::clBtnShadow},
    {ktfWindowTextDisabled, 8, false, fw::clBtnShadow},
    {ktfEditBoxTextDisabled, 8, false, fw::clBtnShadow},
    {ktfMenuItemTextDisabled, 8, false, fw::clBtnShadow},
    {ktfToolItemTextDisabled, 8, false, fw::clBtnShadow},
    {ktfPopupMenuItemTextDisabled, 8, false, fw::clBtnShadow},
};

}  // namespace

// Only colours whose default is not kKeepThemeColor are overwritten; in the table that leaves
// Border alone. The defaults are set before the hue and brightness shift so that the shift applies
// to them.
void TteTheme::ResetThemeColors() {
  for (std::size_t i = 0; i < kThemeColorCount; ++i) {
    if (ThemeColorDefaults[i] != kKeepThemeColor) {
      Colors()->SetColor(static_cast<TteThemeColor>(i), ThemeColorDefaults[i]);
    }
  }
  Colors()->ChangeColorsHue(DeltaHue());
  Colors()->ChangeColorsBrightness(DeltaBrightness());
  // The system colours go back to the platform's too, so that ResetThemeSysColors shifts them from
  // their true values and a second shift replaces the first instead of adding to it.
  SysColors()->LoadSystemColors();
}

// Shifts whatever the system colour table holds at the time of the call. It depends on
// ResetThemeColors having just reloaded the platform values.
void TteTheme::ResetThemeSysColors() {
  SysColors()->ChangeColorsHue(DeltaHue());
  SysColors()->ChangeColorsBrightness(DeltaBrightness());
}

void TteTheme::ResetThemeFonts() {
  // Each listed font is rebuilt from Tahoma, its size, its colour and a style that starts empty.
  // Any italic or underline it had is dropped. For example, ktfCaptionTextNormal becomes Tahoma
  // 10, bold and white.
  for (const FontDefault& d : kFontDefaults) {
    fw::TFontStyles style;
    if (d.bold) style.Include(fw::fsBold);
    SetFont(Fonts()->GetFont(d.font), kFaceName, d.size, d.color, style);
  }
  // The shift runs after the defaults are set, so the base fonts are tinted by the theme's deltas.
  Fonts()->ChangeFontsHue(DeltaHue());
  Fonts()->ChangeFontsBrightness(DeltaBrightness());
}

// The object name is ignored; every caller gets the theme's font for that index, and a null font
// does nothing.
void TteTheme::SetFontForObject(fw::TFont* font, TteThemeFont font_index, const std::string&) {
  if (font != nullptr) font->Assign(Fonts()->GetFont(font_index));
}

// Forwards unchanged to DrawThemeTextOn.
void TteTheme::DrawThemeText(fw::TCanvas& canvas, const TteTextInfo& text_info) { DrawThemeTextOn(canvas, text_info); }

}  // namespace te

/*
 * Registers the seven font options with their streaming defaults and keeps them so that a setter
 * stores a value and fires OnChange only when it differs. Assign copies everything from another
 * TTeFontOptions, and ApplyOptions layers the options onto a font the theme already set up.
 */
#include "skin/controls/te_font_options.h"

#include "framework/classes/prop_list.h"
#include "framework/graphics/font.h"

namespace te {

const fw::TClassInfo& TTeFontOptions::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeFontOptions>("TTeFontOptions", [](auto& p) {
    p.Boolean("Bold", &TTeFontOptions::Bold, &TTeFontOptions::SetBold).Default(false);
    p.Boolean("Italic", &TTeFontOptions::Italic, &TTeFontOptions::SetItalic).Default(false);
    p.Integer("SizeDelta", &TTeFontOptions::SizeDelta, &TTeFontOptions::SetSizeDelta).Default(0);
    p.String("FontName", &TTeFontOptions::FontName, &TTeFontOptions::SetFontName);
    p.Color("FontColor", &TTeFontOptions::FontColor, &TTeFontOptions::SetFontColor).Default(kKeepColor);
    p.Boolean("StrikeOut", &TTeFontOptions::StrikeOut, &TTeFontOptions::SetStrikeOut).Default(false);
    p.Boolean("Underline", &TTeFontOptions::Underline, &TTeFontOptions::SetUnderline).Default(false);
  });
  return *info;
}

// An equal value skips both the assignment and the event, so SetBold(false) on a fresh object
// fires nothing.
template <class T>
void TTeFontOptions::Store(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Changed();
}

void TTeFontOptions::Changed() { OnChange(this); }

void TTeFontOptions::SetBold(bool value) { Store(bold_, value); }
void TTeFontOptions::SetItalic(bool value) { Store(italic_, value); }
void TTeFontOptions::SetSizeDelta(int value) { Store(size_delta_, value); }
void TTeFontOptions::SetFontName(const std::string& value) { Store(font_name_, value); }
void TTeFontOptions::SetFontColor(fw::TColor value) { Store(font_color_, value); }
void TTeFontOptions::SetStrikeOut(bool value) { Store(strike_out_, value); }
void TTeFontOptions::SetUnderline(bool value) { Store(underline_, value); }

// Any source that is not a TTeFontOptions goes to the base Assign; a matching source raises
// exactly one change event, even when every value was already equal.
void TTeFontOptions::Assign(const fw::TPersistent* source) {
  const auto* other = fw::As<TTeFontOptions>(source);
  if (other == nullptr) {
    fw::TPersistent::Assign(source);
    return;
  }
  bold_ = other->bold_;
  italic_ = other->italic_;
  size_delta_ = other->size_delta_;
  font_name_ = other->font_name_;
  font_color_ = other->font_color_;
  strike_out_ = other->strike_out_;
  underline_ = other->underline_;
  Changed();
}

// Styles are only included, never removed, and the size is added to whatever the font has now, so
// a 10-point font with SizeDelta -2 becomes 8, and applying the options twice to the same font
// gives 6.
void TTeFontOptions::ApplyOptions(fw::TFont* font) const {
  if (font == nullptr) return;
  fw::TFontStyles style = font->Style();
  if (bold_) style.Include(fw::fsBold);
  if (italic_) style.Include(fw::fsItalic);
  if (underline_) style.Include(fw::fsUnderline);
  if (strike_out_) style.Include(fw::fsStrikeOut);
  font->SetStyle(style);
  font->SetSize(font->Size() + size_delta_);
  if (!font_name_.empty()) font->SetName(font_name_);
  if (font_color_ != kKeepColor) font->SetColor(font_color_);
}

}  // namespace te

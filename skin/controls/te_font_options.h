// TTeFontOptions: how a control adjusts the font its theme gives it. Styles are only ever added,
// the size moves by SizeDelta points, and an empty FontName or a FontColor of clNone keeps the
// theme's face or colour, so a theme's per-state fonts still show through.
#pragma once

#include <string>

#include "framework/classes/colors.h"
#include "framework/classes/method.h"
#include "framework/classes/persistent.h"

namespace fw {
class TFont;
}

namespace te {

class TTeFontOptions : public fw::TPersistent {
  Q88_CLASS(TTeFontOptions, fw::TPersistent)
 public:
  // The colour value that leaves the font's colour alone.
  static constexpr fw::TColor kKeepColor = fw::clNone;

  bool Bold() const { return bold_; }
  void SetBold(bool value);
  bool Italic() const { return italic_; }
  void SetItalic(bool value);
  int SizeDelta() const { return size_delta_; }
  void SetSizeDelta(int value);
  const std::string& FontName() const { return font_name_; }
  void SetFontName(const std::string& value);
  fw::TColor FontColor() const { return font_color_; }
  void SetFontColor(fw::TColor value);
  bool StrikeOut() const { return strike_out_; }
  void SetStrikeOut(bool value);
  bool Underline() const { return underline_; }
  void SetUnderline(bool value);

  // Another TTeFontOptions: all seven values, then one change event.
  void Assign(const fw::TPersistent* source) override;
  // Applies the options to `font` (nothing for null).
  void ApplyOptions(fw::TFont* font) const;

  // Set by the owner; fired after every change.
  fw::TNotifyEvent OnChange;

 private:
  template <class T>
  void Store(T& field, const T& value);
  void Changed();

  bool bold_ = false;
  bool italic_ = false;
  int size_delta_ = 0;
  std::string font_name_;
  fw::TColor font_color_ = kKeepColor;
  bool strike_out_ = false;
  bool underline_ = false;
};

}  // namespace te

// TteThemeColors: the 22 named colours of a theme (framework colours: RGB or system-colour
// references), their hue and brightness shifts and their stream block.
#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "framework/classes/persistent.h"
#include "skin/theme/te_theme_names.h"

namespace te {

class TteTheme;

// The text a colour is stored as: its framework name where it has one ("clBlue"), else eight hex
// digits ("0x00E8E8E8").
std::string ThemeColorToString(TColor color);
// Names and numbers as the framework's colour parser takes them; raises its conversion error.
TColor ThemeStringToColor(const std::string& text);
// A colour after a hue or brightness shift; system-colour references are resolved first, so the
// result is always plain RGB.
TColor ShiftColorHue(TColor color, int delta);
TColor ShiftColorBrightness(TColor color, int delta);

class TteThemeColors : public fw::TPersistent {
  Q88_CLASS(TteThemeColors, fw::TPersistent)
 public:
  explicit TteThemeColors(TteTheme* theme = nullptr) : theme_(theme) {}

  TteTheme* Theme() const { return theme_; }

  // Out-of-range indexes read clNone and are not stored.
  TColor GetColor(TteThemeColor index) const;
  void SetColor(TteThemeColor index, TColor color);

  // Do nothing for a delta of 0.
  void ChangeColorsHue(int delta);
  void ChangeColorsBrightness(int delta);

  // The block: a byte with the highest index, then (name, ":", value) string triples applied by
  // position. A block that fails to read leaves the colours as they were.
  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out) const;

  void Assign(const fw::TPersistent* source) override;

 private:
  std::array<TColor, kThemeColorCount> colors_{};
  TteTheme* theme_;
};

}  // namespace te

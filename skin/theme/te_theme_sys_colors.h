// TteThemeSysColors: the theme's replacements for the system colours of the SysColors map, looked
// up by system-colour value, with their hue and brightness shifts and their stream block.
#pragma once

#include <array>
#include <iosfwd>

#include "framework/classes/persistent.h"
#include "skin/theme/te_theme_names.h"

namespace te {

class TteTheme;

class TteThemeSysColors : public fw::TPersistent {
  Q88_CLASS(TteThemeSysColors, fw::TPersistent)
 public:
  // Starts from the platform's present system colours.
  explicit TteThemeSysColors(TteTheme* theme = nullptr);

  TteTheme* Theme() const { return theme_; }

  // The stored replacement of a system colour; clNone for colours outside the answered entries.
  TColor GetColor(TColor system_color) const;
  void SetColor(TColor system_color, TColor color);
  // By map position (0 to 25), for the stream block and editors.
  TColor GetEntry(std::size_t index) const;
  void SetEntry(std::size_t index, TColor color);

  // Sets every entry to the platform's present value of its system colour, as plain RGB.
  void LoadSystemColors();

  // Do nothing for a delta of 0.
  void ChangeColorsHue(int delta);
  void ChangeColorsBrightness(int delta);

  // The block: an int32 count, then (identifier, ":", value) string triples applied by position.
  // A block that fails to read leaves the colours as they were.
  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out) const;

  void Assign(const fw::TPersistent* source) override;

 private:
  std::array<TColor, SysColors.size()> colors_{};
  TteTheme* theme_;
};

}  // namespace te

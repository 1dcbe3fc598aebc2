// TteThemeFonts: the 66 named fonts of a theme, the per-object font choice, the fonts' colour
// shifts, the stream block and the font text ("Tahoma,8,1,0,0,0,bold").
#pragma once

#include <array>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "framework/classes/persistent.h"
#include "framework/graphics/font.h"
#include "skin/theme/te_theme_names.h"

namespace te {

class TteTheme;

// Name, size, charset, red, green, blue, then ",bold", ",italic", ",underline", ",strikeout".
std::string FontToString(const fw::TFont& font);
// Takes the name, size, colour and styles of the text into `font` (the charset item is not
// applied); a malformed number raises the framework's conversion error and leaves `font` as it was.
void StringToFont(const std::string& text, fw::TFont& font);

class TteThemeFonts : public fw::TPersistent {
  Q88_CLASS(TteThemeFonts, fw::TPersistent)
 public:
  explicit TteThemeFonts(TteTheme* theme = nullptr);
  ~TteThemeFonts() override;

  TteTheme* Theme() const { return theme_; }

  // The stored font itself (changing it changes the theme); null for an index out of range.
  fw::TFont* GetFont(TteThemeFont index) const;
  void SetFont(TteThemeFont index, const fw::TFont* font);

  // For "default" or without an owner theme: the stored font. Otherwise a copy in the shared
  // scratch font, adjusted by the theme's SetFontForObject; valid until the next such call.
  fw::TFont* GetFontForObject(TteThemeFont index, std::string_view object_name);

  // The hue shift always runs: a delta of 0 still passes every colour once through HSL. A
  // brightness delta of 0 changes nothing.
  void ChangeFontsHue(int delta);
  void ChangeFontsBrightness(int delta);

  // The block: a byte with the highest index, then (name, ":", font text) string triples applied
  // by position. A block that fails to read leaves the fonts as they were.
  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out) const;

  void Assign(const fw::TPersistent* source) override;

 private:
  std::array<std::unique_ptr<fw::TFont>, kThemeFontCount> fonts_;
  TteTheme* theme_;
  std::unique_ptr<fw::TFont> scratch_;
};

}  // namespace te

/*
 * Turns theme colours to and from their stored text, shifts the hue or brightness of every colour,
 * and reads and writes the colours as a stream block: one count byte, then one string triple per
 * colour. Every method works on the fixed colors_ array, indexed by TteThemeColor. Loading fills a
 * full copy of the array and assigns it back only after the whole block has been read, so a read
 * that raises part-way leaves colors_ untouched.
 */
#include "skin/theme/te_theme_colors.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include "framework/classes/prop_list.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_stream_string.h"

namespace te {

std::string ThemeColorToString(TColor color) {
  std::string_view ident = fw::ColorToIdent(color);
  if (!ident.empty()) return std::string(ident);
  char text[16];
  // The buffer holds "0x", eight hex digits and the terminator, eleven bytes in all, so every
  // 32-bit value fits in the 16 available.
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(color));
  return text;
}

TColor ThemeStringToColor(const std::string& text) { return fw::StringToColor(text); }

TColor ShiftColorHue(TColor color, int delta) { return teColorToColor(ChangeHue(teColor(color, 255), delta)); }

TColor ShiftColorBrightness(TColor color, int delta) {
  return teColorToColor(ChangeBrightness(teColor(color, 255), delta));
}

const fw::TClassInfo& TteThemeColors::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteThemeColors>("TteThemeColors");
  return *info;
}

TColor TteThemeColors::GetColor(TteThemeColor index) const {
  return index < colors_.size() ? colors_[index] : fw::clNone;
}

void TteThemeColors::SetColor(TteThemeColor index, TColor color) {
  if (index < colors_.size()) colors_[index] = color;
}

void TteThemeColors::ChangeColorsHue(int delta) {
  if (delta == 0) return;
  for (TColor& c : colors_) c = ShiftColorHue(c, delta);
}

void TteThemeColors::ChangeColorsBrightness(int delta) {
  if (delta == 0) return;
  for (TColor& c : colors_) c = ShiftColorBrightness(c, delta);
}

void TteThemeColors::LoadFromStream(std::istream& in) {
  char highest = 0;
  ReadExact(in, &highest, 1);
  // The byte holds the highest index, not the count, so 21 means 22 triples; the unsigned cast
  // keeps a byte above 127 from turning negative before the one is added.
  const std::size_t count = static_cast<std::uint8_t>(highest) + std::size_t{1};
  auto read = colors_;
  for (std::size_t i = 0; i < count; ++i) {
    ReadString(in);  // the name and the ":" are there for people reading the bytes
    ReadString(in);
    TColor value = ThemeStringToColor(ReadString(in));
    // Triples past the end of the array are still read, so the stream ends up after the block, but
    // their values are dropped; colours that get no triple keep their current value.
    if (i < read.size()) read[i] = value;
  }
  colors_ = read;
}

void TteThemeColors::SaveToStream(std::ostream& out) const {
  // With 22 colours this writes 21, which LoadFromStream turns back into a count of 22.
  const char highest = static_cast<char>(colors_.size() - 1);
  out.write(&highest, 1);
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    WriteString(out, std::string(ThemeColorNames[i]));
    WriteString(out, ":");
    WriteString(out, ThemeColorToString(colors_[i]));
  }
}

void TteThemeColors::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TteThemeColors>(source)) {
    colors_ = other->colors_;
    return;
  }
  inherited::Assign(source);
}

}  // namespace te

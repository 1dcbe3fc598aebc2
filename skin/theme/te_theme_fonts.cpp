/*
 * Converts fonts to and from a comma-separated text of name, size, charset, colour bytes and style
 * words, and keeps a fixed array of owned fonts that callers reach through GetFont pointers.
 * Loading, assigning and colour shifts change those fonts in place through Assign or setters and
 * never replace the objects, so pointers already handed out stay valid. GetFontForObject lends a
 * single scratch font that the owner theme adjusts for each object name.
 */
#include "skin/theme/te_theme_fonts.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/classes/text_utils.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/graphics/te_token.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"

namespace te {

namespace {

constexpr const char* kFaceName = "Tahoma";

struct StyleWord {
  const char* word;
  fw::TFontStyle style;
};
constexpr StyleWord kStyleWords[] = {
    {"bold", fw::fsBold}, {"italic", fw::fsItalic}, {"underline", fw::fsUnderline}, {"strikeout", fw::fsStrikeOut}};

// One comma-separated number item; the number itself ends at the first blank or punctuation.
int ReadNumberItem(std::string& text) {
  // Removes the item up to the next comma or semicolon from text, so successive calls walk the
  // items in order; once text is used up the number is empty and the call raises.
  std::string item = GetToken(text, ",;");
  std::string number = GetToken(item);
  int value = 0;
  const char* first = number.data();
  const char* last = first + number.size();
  // std::from_chars does not accept a leading plus sign, so it is skipped here and "+8" reads as
  // 8. Any trailing characters leave end short of last and raise, as "8x" does.
  if (!number.empty() && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  if (number.empty() || error != std::errc() || end != last) {
    throw fw::EConvertError("'" + number + "' is not a valid integer value");
  }
  return value;
}

// Clamps a number to one colour byte: 300 gives 255 and -5 gives 0.
std::uint8_t ColorByte(int value) { return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

}  // namespace

std::string FontToString(const fw::TFont& font) {
  const TColor rgb = ResolveColor(font.Color());
  // The low byte of the resolved colour is written as red, then green, then blue: 0x00FF8000 gives
  // "0,128,255". The style words follow in the order of kStyleWords.
  std::string text = font.Name() + "," + std::to_string(font.Size()) + "," + std::to_string(font.Charset()) + "," +
                     std::to_string(rgb & 0xFF) + "," + std::to_string((rgb >> 8) & 0xFF) + "," +
                     std::to_string((rgb >> 16) & 0xFF);
  for (const StyleWord& s : kStyleWords) {
    if (font.Style().Contains(s.style)) text += std::string(",") + s.word;
  }
  return text;
}

void StringToFont(const std::string& text, fw::TFont& font) {
  std::string rest = text;
  const std::string name = GetToken(rest, ",;");
  const int size = ReadNumberItem(rest);
  // The charset is still parsed, so a malformed charset raises like any other number.
  ReadNumberItem(rest);  // the charset is the platform's business, not the skin's
  const int red = ReadNumberItem(rest);
  const int green = ReadNumberItem(rest);
  const int blue = ReadNumberItem(rest);
  fw::TFontStyles style;
  // Every remaining item is treated as a style word and compared without regard to case. Unknown
  // words are ignored, and the styles found replace the font's old ones rather than adding to
  // them.
  while (!rest.empty()) {
    const std::string word = GetToken(rest, ",;");
    for (const StyleWord& s : kStyleWords) {
      if (fw::SameText(word, s.word)) style.Include(s.style);
    }
  }
  // The font is changed only after all six numbers have parsed, which is why a raising number
  // leaves it as it was.
  font.SetName(name);
  font.SetSize(size);
  font.SetStyle(style);
  font.SetColor(TColor{ColorByte(red)} | TColor{ColorByte(green)} << 8 | TColor{ColorByte(blue)} << 16);
}

const fw::TClassInfo& TteThemeFonts::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteThemeFonts>("TteThemeFonts");
  return *info;
}

// The scratch font is allocated once here and reused by every GetFontForObject call.
TteThemeFonts::TteThemeFonts(TteTheme* theme) : theme_(theme), scratch_(std::make_unique<fw::TFont>()) {
  for (auto& font : fonts_) {
    font = std::make_unique<fw::TFont>();
    // Every font starts with the face name kFaceName; its other properties keep the framework
    // font's defaults.
    font->SetName(kFaceName);
  }
}

TteThemeFonts::~TteThemeFonts() = default;

fw::TFont* TteThemeFonts::GetFont(TteThemeFont index) const {
  return index < fonts_.size() ? fonts_[index].get() : nullptr;
}

void TteThemeFonts::SetFont(TteThemeFont index, const fw::TFont* font) {
  if (index < fonts_.size()) fonts_[index]->Assign(font);
}

fw::TFont* TteThemeFonts::GetFontForObject(TteThemeFont index, std::string_view object_name) {
  fw::TFont* stored = GetFont(index);
  if (stored == nullptr || theme_ == nullptr || object_name == "default") return stored;
  // Works on a copy of the stored font, so the theme's per-object adjustments never reach the
  // stored one.
  scratch_->Assign(stored);
  theme_->SetFontForObject(scratch_.get(), index, std::string(object_name));
  return scratch_.get();
}

void TteThemeFonts::ChangeFontsHue(int delta) {
  for (auto& font : fonts_) font->SetColor(ShiftColorHue(font->Color(), delta));
}

void TteThemeFonts::ChangeFontsBrightness(int delta) {
  // Unlike the hue, a zero brightness shift has nothing to round: the colours stay as they are.
  if (delta == 0) return;
  for (auto& font : fonts_) font->SetColor(ShiftColorBrightness(font->Color(), delta));
}

void TteThemeFonts::LoadFromStream(std::istream& in) {
  char highest = 0;
  ReadExact(in, &highest, 1);
  const std::size_t count = static_cast<std::uint8_t>(highest) + std::size_t{1};
  // Read into copies so that a block failing half-way changes nothing.
  std::array<std::unique_ptr<fw::TFont>, kThemeFontCount> read;
  for (std::size_t i = 0; i < read.size(); ++i) {
    read[i] = std::make_unique<fw::TFont>();
    // The copies start from the current fonts, so a block with fewer triples than fonts leaves the
    // remaining fonts as they were.
    read[i]->Assign(fonts_[i].get());
  }
  for (std::size_t i = 0; i < count; ++i) {
    ReadString(in);
    ReadString(in);
    const std::string text = ReadString(in);
    if (i < read.size()) StringToFont(text, *read[i]);
  }
  // Assign copies into the existing font objects, so pointers already returned by GetFont stay
  // valid after a load.
  for (std::size_t i = 0; i < fonts_.size(); ++i) fonts_[i]->Assign(read[i].get());
}

void TteThemeFonts::SaveToStream(std::ostream& out) const {
  const char highest = static_cast<char>(fonts_.size() - 1);
  out.write(&highest, 1);
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    WriteString(out, std::string(ThemeFontNames[i]));
    WriteString(out, ":");
    WriteString(out, FontToString(*fonts_[i]));
  }
}

void TteThemeFonts::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TteThemeFonts>(source)) {
    for (std::size_t i = 0; i < fonts_.size(); ++i) fonts_[i]->Assign(other->fonts_[i].get());
    return;
  }
  inherited::Assign(source);
}

}  // namespace te

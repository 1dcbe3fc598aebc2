// Character sets of fonts. The table below is the single list of character-set names: it gives the
// constants, the names written in component streams, and the parser.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fw {

using TFontCharset = std::uint8_t;

#define Q88_CHARSET_TABLE(X)                                                                       \
  X(ANSI_CHARSET, 0) X(DEFAULT_CHARSET, 1) X(SYMBOL_CHARSET, 2) X(MAC_CHARSET, 77)                 \
  X(SHIFTJIS_CHARSET, 128) X(HANGEUL_CHARSET, 129) X(JOHAB_CHARSET, 130) X(GB2312_CHARSET, 134)    \
  X(CHINESEBIG5_CHARSET, 136) X(GREEK_CHARSET, 161) X(TURKISH_CHARSET, 162)                        \
  X(HEBREW_CHARSET, 177) X(ARABIC_CHARSET, 178) X(BALTIC_CHARSET, 186) X(RUSSIAN_CHARSET, 204)     \
  X(THAI_CHARSET, 222) X(EASTEUROPE_CHARSET, 238) X(OEM_CHARSET, 255)

namespace charset {
#define Q88_CHARSET_CONSTANT(name, value) inline constexpr TFontCharset name = value;
Q88_CHARSET_TABLE(Q88_CHARSET_CONSTANT)
#undef Q88_CHARSET_CONSTANT
}  // namespace charset

std::string_view CharsetToIdent(TFontCharset charset);
std::optional<TFontCharset> IdentToCharset(std::string_view name);

}  // namespace fw

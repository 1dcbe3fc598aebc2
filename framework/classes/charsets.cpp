/*
 * Maps font character-set numbers to their table names and back by a linear scan of one array
 * built from the shared table, so both directions always follow the same list.
 */
#include "framework/classes/charsets.h"

#include "framework/classes/text_utils.h"

namespace fw {

namespace {

struct CharsetName {
  std::string_view name;
  TFontCharset value;
};

#define Q88_CHARSET_ENTRY(name, value) {#name, value},
constexpr CharsetName kCharsetNames[] = {Q88_CHARSET_TABLE(Q88_CHARSET_ENTRY)};
#undef Q88_CHARSET_ENTRY

}  // namespace

std::string_view CharsetToIdent(TFontCharset charset) {
  for (const CharsetName& entry : kCharsetNames) {
    if (entry.value == charset) return entry.name;
  }
  return {};
}

std::optional<TFontCharset> IdentToCharset(std::string_view name) {
  for (const CharsetName& entry : kCharsetNames) {
    // Names match ignoring ASCII case, so "ansi_charset" finds ANSI_CHARSET.
    if (SameText(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace fw

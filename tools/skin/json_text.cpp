/*
 * Turns arbitrary bytes into a quoted JSON string literal. At each position, Utf8Length checks for
 * a complete, well-formed UTF-8 sequence. Multi-byte sequences are copied unchanged, and every
 * other byte is escaped or copied on its own.
 */
#include "tools/skin/json_text.h"

#include <cstdio>

namespace q88skin {

namespace {

// The length of the valid UTF-8 sequence starting at `at`, or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  // The lead byte fixes the expected length. For example, 0xE2 gives (0xE2 >> 4) == 0xE, so 3,
  // while a stray continuation byte such as 0x80 matches no pattern and gives 0.
  std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms and surrogates are not valid UTF-8 either.
  const auto c1 = static_cast<unsigned char>(length > 1 ? text[at + 1] : 0);
  if ((length == 2 && c < 0xC2) || (length == 3 && c == 0xE0 && c1 < 0xA0) ||
      (length == 3 && c == 0xED && c1 >= 0xA0) || (length == 4 && c == 0xF0 && c1 < 0x90) ||
      (length == 4 && (c > 0xF4 || (c == 0xF4 && c1 >= 0x90)))) {
    return 0;
  }
  return length;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t length = Utf8Length(text, at);
    // A length of 1 is plain ASCII and still needs the escape checks below, so only longer
    // sequences skip them.
    if (length > 1) {
      out.append(text.substr(at, length));
      at += length;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F || length == 0) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
    ++at;
  }
  out += '"';
  return out;
}

}  // namespace q88skin

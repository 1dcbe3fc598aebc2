/*
 * Validates and converts text between UTF-8 and UTF-16, one code point at a time.
 * Utf8SequenceLength is the single validity check: IsValidUtf8 walks text with it, and Utf8ToUtf16
 * uses it to decide whether to decode a sequence or emit U+FFFD for one byte. Utf16ToUtf8 pairs
 * surrogates itself and writes through AppendUtf8.
 */
#include "platform/core/utf.h"

#include <cstdint>

namespace plat {

std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  if (pos >= text.size()) return 0;
  std::uint8_t b0 = byte(pos);
  if (b0 < 0x80) return 1;
  std::size_t len;
  char32_t cp;
  // Lead bytes C0 and C1 could only start overlong two-byte forms, so the range starts at C2 and
  // two-byte sequences need no overlong check below.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (pos + len > text.size()) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    std::uint8_t b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return 0;
    // Example: E2 82 AC gives 0x2, then 0x82, then 0x20AC, a valid three-byte sequence.
    cp = (cp << 6) | (b & 0x3F);
  }
  // F4 90 80 80 decodes to 0x110000 and is rejected here, as is any sequence encoding D800 to
  // DFFF.
  if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    return 0;
  }
  return len;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = Utf8SequenceLength(text, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = Utf8SequenceLength(text, i);
    // Each bad byte becomes one U+FFFD and decoding resumes at the next byte, so a broken
    // four-byte sequence can yield up to four replacements.
    if (len == 0) {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? static_cast<std::uint8_t>(text[i])
                           : static_cast<std::uint8_t>(text[i]) & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<std::uint8_t>(text[i + k]) & 0x3F);
    if (cp >= 0x10000) {
      // Example: U+1F600 becomes 0xF600, then the pair D83D DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += len;
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // Both a lone high surrogate and a lone low surrogate become U+FFFD.
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text.size();
  // text[n] is the first byte past the prefix; while it is a continuation byte the prefix would
  // split a character, so n backs up to that character's lead byte.
  std::size_t n = max_bytes;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return n;
}

}  // namespace plat

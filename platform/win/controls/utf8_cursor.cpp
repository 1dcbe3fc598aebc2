/*
 * Decodes UTF-8 one character at a time and moves byte offsets forward, backward or back onto
 * character starts. Malformed bytes count as one-byte characters, so stepping always makes
 * progress.
 */
#include "platform/win/controls/utf8_cursor.h"

#include <algorithm>

namespace plat::controls {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// Expects pos below the text's size; NextCharOffset checks this before calling.
char32_t DecodeUtf8At(std::string_view text, std::size_t pos, std::size_t* next) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    *next = pos + 1;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    *next = pos + 1;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text, or broken by a non-continuation byte below, yields
  // U+FFFD and advances one byte, so the next call can resync. Example: C3 A9 gives (0x03 << 6) |
  // 0x29 = U+00E9, with next at pos + 2.
  if (pos + extra >= text.size()) {
    *next = pos + 1;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    if (!IsContinuation(byte(pos + i))) {
      *next = pos + 1;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  *next = pos + 1 + extra;
  return c;
}

std::size_t NextCharOffset(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return text.size();
  std::size_t next = pos + 1;
  DecodeUtf8At(text, pos, &next);
  return next;
}

std::size_t SnapToChar(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  // At most three continuation bytes belong to one character.
  for (int i = 0; i < 3 && pos > 0 && pos < text.size() && IsContinuation(static_cast<unsigned char>(text[pos])); ++i) {
    --pos;
  }
  return pos;
}

std::size_t PrevCharOffset(std::string_view text, std::size_t pos) {
  pos = std::min(pos, text.size());
  if (pos == 0) return 0;
  // Example: in 61 C3 A9 from offset 3, offset 2 is a continuation byte, so the result is 1.
  return SnapToChar(text, pos - 1);
}

}  // namespace plat::controls

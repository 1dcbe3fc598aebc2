/*
 * ASCII-only text checks: case-insensitive equality comes from the platform, and the others loop
 * over single bytes.
 */
#include "framework/classes/text_utils.h"

#include <cstdint>

#include "platform/core/ascii.h"

namespace fw {

namespace {

// Underscore counts as a letter, so "_x1" is a valid identifier and "1x" is not.
bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool SameText(std::string_view a, std::string_view b) { return plat::EqualsIgnoringAsciiCase(a, b); }

// Every byte up to and including the space, control characters included, is trimmed from either
// end.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

bool IsValidIdent(std::string_view text) {
  if (text.empty() || !IsAlpha(text[0])) return false;
  for (char c : text) {
    if (!IsAlpha(c) && !IsDigit(c)) return false;
  }
  return true;
}

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace fw

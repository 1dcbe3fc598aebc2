/*
 * Splits text on a 256-entry character set; the string overload and the default overload turn
 * their delimiters into that set and share one scanner.
 */
#include "skin/graphics/te_token.h"

namespace te {

namespace {

// Every byte up to space counts, control characters included; the unsigned cast keeps bytes from
// 0x80 up out.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

TteCharSet SetOf(std::string_view chars) {
  TteCharSet set;
  for (char c : chars) set.set(static_cast<unsigned char>(c));
  return set;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string GetToken(std::string& text) {
  static const TteCharSet kDefault = SetOf(" ():;,=");
  return GetToken(text, kDefault);
}

std::string GetToken(std::string& text, std::string_view delimiters) { return GetToken(text, SetOf(delimiters)); }

std::string GetToken(std::string& text, const TteCharSet& delimiters) {
  // Because blank is one of the default delimiters, "a = b" yields "a", then "" (ended by "="),
  // then "b".
  std::size_t end = 0;
  while (end < text.size() && !delimiters.test(static_cast<unsigned char>(text[end]))) ++end;
  std::string token = TrimBlanks(std::string_view(text).substr(0, end));
  text = end < text.size() ? TrimBlanks(std::string_view(text).substr(end + 1)) : std::string();
  return token;
}

}  // namespace te

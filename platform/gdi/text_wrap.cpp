/*
 * Decides where text may break and packs measured characters greedily into lines of limited width.
 * MayBreakBetween judges each adjacent pair from spaces, ideographic ranges and opening or closing
 * punctuation; WrapLine walks the widths, remembers the last allowed break and cuts there when a
 * non-space character would overflow. Each returned span has its trailing spaces removed, and the
 * next line starts past any leading spaces.
 */
#include "platform/gdi/text_wrap.h"

#include <algorithm>

namespace plat {

namespace {

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == 0x3000; }

bool IsIdeographic(char16_t c) {
  // High surrogates count as ideographic, so a supplementary character is judged by the first unit
  // of its pair.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xD800 && c <= 0xDBFF);  // high surrogate: supplementary CJK
}

// Characters that may not start a line.
bool IsClosing(char16_t c) {
  static constexpr std::u16string_view kClosing = u",.;:!?)]}%\u3001\u3002\uFF0C\uFF0E\uFF1B\uFF1A\uFF01\uFF1F"
                                                  u"\uFF09\u300D\u300F\u3009\u300B\u3011\u3015\u2019\u201D\uFF5D\uFE50\uFE52";
  return kClosing.find(c) != std::u16string_view::npos;
}

// Characters that may not end a line.
bool IsOpening(char16_t c) {
  static constexpr std::u16string_view kOpening = u"([{\uFF08\u300C\u300E\u3008\u300A\u3010\u3014\u2018\u201C\uFF5B";
  return kOpening.find(c) != std::u16string_view::npos;
}

}  // namespace

bool MayBreakBetween(char16_t before, char16_t after) {
  if (IsClosing(after) || IsOpening(before)) return false;
  if (IsSpace(before) && !IsSpace(after)) return true;
  // Between "a" and "b" after a space a break is allowed; next to an ideograph a break is allowed
  // before anything but a space.
  return IsIdeographic(before) || IsIdeographic(after) ? !IsSpace(after) : false;
}

std::vector<LineSpan> WrapLine(const std::vector<char16_t>& units, const std::vector<int>& widths, int max_width) {
  std::vector<LineSpan> lines;
  std::size_t n = units.size();
  std::size_t start = 0;
  // The second condition makes empty input yield exactly one empty line.
  while (start < n || lines.empty()) {
    if (start >= n) {
      lines.push_back(LineSpan{start, start});
      break;
    }
    int width = 0;
    std::size_t i = start;
    std::size_t last_break = start;  // a break before index last_break (0 = none yet)
    bool overflow = false;
    for (; i < n; ++i) {
      if (i > start && MayBreakBetween(units[i - 1], units[i])) last_break = i;
      // Spaces never overflow, so they hang past the width and are trimmed later; the first
      // character of a line is always taken so each line advances. With widths of 10, max_width 25
      // and "ab cd", 'c' overflows at 40 and the line ends at the break before it.
      if (width + widths[i] > max_width && !IsSpace(units[i]) && i > start) {
        overflow = true;
        break;
      }
      width += widths[i];
    }
    std::size_t end = n;
    if (overflow) {
      if (last_break > start) {
        end = last_break;
      } else {
        // No break fits: the word runs on to its end.
        end = i;
        while (end < n && !MayBreakBetween(units[end - 1], units[end])) ++end;
      }
    }
    std::size_t trimmed = end;
    while (trimmed > start && IsSpace(units[trimmed - 1])) --trimmed;
    lines.push_back(LineSpan{start, trimmed});
    start = end;
    while (start < n && IsSpace(units[start])) ++start;
  }
  return lines;
}

}  // namespace plat

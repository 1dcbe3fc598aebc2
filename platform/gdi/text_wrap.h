// Where a line of text may be broken: after spaces in Latin text, and between any two
// characters of CJK text, except before closing and after opening punctuation.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace plat {

struct LineSpan {
  std::size_t begin = 0;  // character (glyph) index
  std::size_t end = 0;    // exclusive, trailing spaces removed
};

// Greedy wrapping of characters `text` (one UTF-16 unit or pair per entry of `widths`, whose
// first unit is `units[i]`) into lines no wider than `max_width`. A word wider than a whole line
// stays whole on a line of its own.
std::vector<LineSpan> WrapLine(const std::vector<char16_t>& units, const std::vector<int>& widths, int max_width);

bool MayBreakBetween(char16_t before, char16_t after);

}  // namespace plat

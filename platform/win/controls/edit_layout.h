// Line layout of the multi-line edit: hard line ends and word wrapping to a width, as a pure
// function of the text and a character-advance function, so that it can be checked from a table.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace plat::controls {

// One displayed line: the text of [start, end) is shown; `next` is where the following line
// starts (after the line end for a hard break, equal to `end` for a wrapped line).
struct EditLine {
  std::size_t start = 0;
  std::size_t end = 0;
  std::size_t next = 0;
};

using AdvanceFn = std::function<int(char32_t)>;

// Lines end at CR LF (a lone CR or LF counts as well). With `wrap`, a line longer than `width`
// breaks after the last space before the overflow (spaces at the break stay on the line and do not
// count against the width), or between two characters where either is an ideograph (but not
// before closing punctuation); a single word longer than the width breaks between characters.
// The result always has at least one line; a text ending in a line end has an empty last line.
std::vector<EditLine> LayoutEditText(std::string_view text, int width, bool wrap, const AdvanceFn& advance);

// Characters that may be broken around like spaces (CJK ideographs, kana, hangul, full-width forms).
bool IsIdeographic(char32_t c);

}  // namespace plat::controls

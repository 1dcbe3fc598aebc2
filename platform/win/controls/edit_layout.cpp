/*
 * Splits the edit's text into displayed lines. LayoutEditText cuts it into paragraphs at CR, LF or
 * CR LF and either emits each paragraph as one line or passes it to WrapParagraph. WrapParagraph
 * measures characters with the given advance function and cuts at the last allowed break before
 * the width is exceeded.
 */
#include "platform/win/controls/edit_layout.h"

#include "platform/win/controls/utf8_cursor.h"

namespace plat::controls {

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Closing punctuation never starts a wrapped line.
bool IsNoBreakBefore(char32_t c) {
  switch (c) {
    case U',': case U'.': case U';': case U':': case U'!': case U'?': case U')': case U']': case U'}':
    case U'\u3001': case U'\u3002': case U'\uFF0C': case U'\uFF0E': case U'\uFF1B': case U'\uFF1A':
    case U'\uFF01': case U'\uFF1F': case U'\uFF09': case U'\u300D': case U'\u300F': case U'\u3011':
    case U'\u300B': case U'\u3009': case U'\u201D': case U'\u2019':
      return true;
    default: return false;
  }
}

// Lays out one paragraph [begin, end) of the text, appending its lines.
void WrapParagraph(std::string_view text, std::size_t begin, std::size_t end, int width, const AdvanceFn& advance,
                   std::vector<EditLine>& out) {
  std::size_t line_start = begin;
  std::size_t pos = begin;
  std::size_t last_break = std::string_view::npos;  // a line may end here
  int x = 0;
  char32_t prev = 0;
  while (pos < end) {
    std::size_t next = pos;
    const char32_t c = DecodeUtf8At(text, pos, &next);
    if (pos > line_start && c != U' ' && ((IsIdeographic(c) || IsIdeographic(prev)) && !IsNoBreakBefore(c))) {
      last_break = pos;
    }
    const int w = advance(c);
    // Only a non-space character past a line's first can overflow, so each line holds at least one
    // character. Example: width 30, advance 10, "ab cd" cuts at 3 after the space, and "cd" starts
    // the next line.
    if (c != U' ' && x + w > width && pos > line_start) {
      const std::size_t cut = (last_break != std::string_view::npos && last_break > line_start) ? last_break : pos;
      out.push_back(EditLine{line_start, cut, cut});
      line_start = cut;
      last_break = std::string_view::npos;
      // Measure again from the cut: the characters between it and `pos` move to the new line.
      x = 0;
      prev = 0;
      pos = cut;
      continue;
    }
    x += w;
    // A break after a space keeps the space at the end of the line.
    if (c == U' ') last_break = next;
    prev = c;
    pos = next;
  }
  out.push_back(EditLine{line_start, end, end});
}

}  // namespace

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<EditLine> LayoutEditText(std::string_view text, int width, bool wrap, const AdvanceFn& advance) {
  std::vector<EditLine> lines;
  std::size_t begin = 0;
  while (true) {
    std::size_t end = begin;
    while (end < text.size() && !IsLineEnd(text[end])) ++end;
    if (wrap) {
      WrapParagraph(text, begin, end, width, advance, lines);
    } else {
      lines.push_back(EditLine{begin, end, end});
    }
    // A text ending in a line end loops once more and adds an empty last line.
    if (end >= text.size()) break;
    std::size_t after = end + 1;
    if (text[end] == '\r' && after < text.size() && text[after] == '\n') ++after;
    // Only a paragraph's last line gets a next past the line end; lines wrapped inside it keep
    // next equal to their end.
    lines.back().next = after;
    begin = after;
  }
  return lines;
}

}  // namespace plat::controls

// Line layout of the edit: hard line ends and wrapping, from a table with fixed advances
// (Latin letters and spaces 1, ideographs and full-width punctuation 2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/controls/edit_layout.h"

namespace plat::controls {
namespace {

int Advance(char32_t c) { return IsIdeographic(c) ? 2 : 1; }

// The displayed text of each line.
std::vector<std::string> Lines(const std::string& text, int width, bool wrap = true) {
  std::vector<std::string> out;
  for (const EditLine& l : LayoutEditText(text, width, wrap, Advance)) out.push_back(text.substr(l.start, l.end - l.start));
  return out;
}

struct WrapCase {
  const char* name;
  std::string text;
  int width;
  std::vector<std::string> lines;
};

TEST(EditLayout, WrapsAndBreaksLinesAsTabled) {
  const std::vector<WrapCase> cases = {
      {"empty text is one empty line", "", 10, {""}},
      {"CR LF ends a line", "ab\r\ncd", 10, {"ab", "cd"}},
      {"a final line end leaves an empty last line", "ab\r\n", 10, {"ab", ""}},
      {"lone LF and CR break too", "a\nb\rc", 10, {"a", "b", "c"}},
      {"empty lines between line ends", "a\r\n\r\nb", 10, {"a", "", "b"}},
      {"breaks after the last space that fits", "aaa bbb ccc", 6, {"aaa ", "bbb ", "ccc"}},
      {"spaces at a break hang past the width", "aa     bb", 3, {"aa     ", "bb"}},
      {"a word longer than the line breaks between letters", "abcdefg", 3, {"abc", "def", "g"}},
      {"ideographs break between each other", "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", 4,
       {"\xE4\xB8\xAD\xE6\x96\x87", "\xE5\xAD\x97"}},
      {"closing punctuation stays with the ideograph before it",
       "\xE4\xB8\xAD\xE6\x96\x87\xEF\xBC\x8C\xE5\xAD\x97", 4,  // 中文，字
       {"\xE4\xB8\xAD", "\xE6\x96\x87\xEF\xBC\x8C", "\xE5\xAD\x97"}},
      {"Latin followed by ideographs breaks before the ideograph", "ab\xE4\xB8\xAD\xE6\x96\x87", 4,
       {"ab\xE4\xB8\xAD", "\xE6\x96\x87"}},
      {"a line that fits exactly does not wrap", "abcd", 4, {"abcd"}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.name;
  }
}

TEST(EditLayout, LinePositionsCoverTheTextAndSkipLineEnds) {
  const std::string text = "one two\r\nthree";
  const auto lines = LayoutEditText(text, 5, true, Advance);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].start, 0u);
  EXPECT_EQ(lines[0].next, lines[1].start);  // a wrapped line continues where it stopped
  EXPECT_EQ(lines[1].end, 7u);
  EXPECT_EQ(lines[1].next, 9u);              // after CR LF
  EXPECT_EQ(lines[2].end, text.size());
  // Without wrapping, only line ends break.
  EXPECT_EQ(Lines(text, 5, false), (std::vector<std::string>{"one two", "three"}));
}

TEST(EditLayout, MalformedUtf8IsLaidOutWithoutReadingPastTheEnd) {
  const std::string text = "ab\xE4\xB8";  // a character cut short at the end
  const auto lines = LayoutEditText(text, 2, true, Advance);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().end, text.size());
}

}  // namespace
}  // namespace plat::controls

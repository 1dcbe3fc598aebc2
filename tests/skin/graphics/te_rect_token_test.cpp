/*
 * Pins down the rectangle, token, string-stream and MulDiv helpers with table-driven cases whose
 * expected values are worked out by hand. Each table row is checked on its own and streams its
 * input into the failure message, so a failing row names itself. Rects are written as left, top,
 * right, bottom throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "skin/graphics/te_rect.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/graphics/te_token.h"
#include "skin/graphics/te_utils_shapes.h"

#include <sstream>

namespace te {
namespace {

TEST(TeRect, Predicates) {
  // A rect with zero or negative width or height is empty. The two INT32 cases show that the
  // widest possible span is judged by its height alone, without the width calculation wrapping.
  EXPECT_TRUE(IsRectEmpty(RECT{0, 0, 0, 5}));
  EXPECT_TRUE(IsRectEmpty(RECT{0, 0, 5, -1}));
  EXPECT_TRUE(IsRectEmpty(RECT{INT32_MIN, 0, INT32_MAX, 0}));
  EXPECT_FALSE(IsRectEmpty(RECT{INT32_MIN, 0, INT32_MAX, 1}));
  EXPECT_TRUE(RectInRect(RECT{0, 0, 5, 5}, RECT{0, 0, 5, 5}));
  EXPECT_FALSE(RectInRect(RECT{0, 0, 6, 5}, RECT{0, 0, 5, 5}));
  EXPECT_TRUE(CompareRect(RECT{1, 2, 3, 4}, RECT{1, 2, 3, 4}));
  EXPECT_FALSE(CompareRect(RECT{1, 2, 3, 4}, RECT{1, 2, 3, 5}));
  // RectOffset moves every side outward by the amount: 5 - 2 = 3 on the left and top, 10 + 2 = 12
  // on the right and bottom.
  EXPECT_EQ(RectOffset(RECT{5, 5, 10, 10}, 2), (RECT{3, 3, 12, 12}));
}

TEST(TeRect, Centring) {
  RECT r{0, 0, 10, 10};
  // The 10 by 10 rect is placed at (25 - 10) / 2 = 7 on both axes inside the 25 by 25 target.
  EXPECT_EQ(RectCenter(r, RECT{0, 0, 25, 25}), (RECT{7, 7, 17, 17}));
  EXPECT_EQ(r, (RECT{7, 7, 17, 17}));  // written back
  RECT big{0, 0, 10, 10};
  EXPECT_EQ(RectCenter(big, RECT{0, 0, 5, 5}), (RECT{-2, -2, 8, 8}));  // division truncates toward zero
  RECT h{3, 3, 13, 8};
  // RectHCenter sets left to (30 - 10) / 2 = 10 and moves the top to the target's top, 20, keeping
  // the height of 5. RectVCenter below sets top to 20 + (20 - 5) / 2 = 27 and left to the target's
  // left, 0.
  EXPECT_EQ(RectHCenter(h, RECT{0, 20, 30, 40}), (RECT{10, 20, 20, 25}));
  RECT v{3, 3, 13, 8};
  EXPECT_EQ(RectVCenter(v, RECT{0, 20, 30, 40}), (RECT{0, 27, 10, 32}));
}

TEST(TeRect, MarginRect) {
  struct Case {
    RECT r, margins, expected;
  };
  // When an opposite pair of margins adds up to more than the rect's size on that axis, both are
  // scaled by q = size / sum and rounded half to even before being applied; otherwise they are
  // used unchanged.
  const Case cases[] = {
      {{0, 0, 10, 40}, {8, 4, 8, 4}, {5, 4, 5, 36}},     // too narrow: q = 0.625, 5 each
      {{0, 0, 40, 10}, {4, 8, 4, 8}, {4, 5, 36, 5}},     // too low
      {{0, 0, 40, 40}, {1, 2, 3, 4}, {1, 2, 37, 36}},    // fits: applied as they are
      {{0, 0, 3, 40}, {1, 0, 3, 0}, {1, 0, 1, 40}},      // q = 0.75: 0.75 rounds to 1, 2.25 to 2
      {{0, 0, 5, 40}, {3, 0, 3, 0}, {2, 0, 3, 40}},      // q = 5/6: 2.5 rounds to even 2
  };
  for (const Case& c : cases) EXPECT_EQ(MarginRect(c.r, c.margins), c.expected) << RectToString(c.r);
}

TEST(TeRect, PointInPolygon) {
  const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  // The count argument is the last vertex index: 3 for the four square corners and 4 for the five
  // star points.
  EXPECT_TRUE(PointInPolygon(POINT{5, 5}, square, 3));
  EXPECT_FALSE(PointInPolygon(POINT{15, 5}, square, 3));
  // A self-crossing star: its centre is outside under the alternate rule.
  const POINT star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  EXPECT_FALSE(PointInPolygon(POINT{50, 50}, star, 4));
  EXPECT_TRUE(PointInPolygon(POINT{50, 10}, star, 4));
}

TEST(TeRect, TextForms) {
  EXPECT_EQ(RectToString(RECT{1, -2, 3, 4}), "(1,-2,3,4)");
  struct Case {
    const char* text;
    RECT r;
  };
  // StringToRect accepts optional parentheses and spaces around the numbers. A non-number, fewer
  // than four values, empty text or a value beyond the 32-bit range all give the zero rect rather
  // than a partial result.
  const Case cases[] = {
      {"1,2,3,4", {1, 2, 3, 4}},  {"1,x,3,4", {0, 0, 0, 0}},     {" 1, 2, 3, 4 ", {1, 2, 3, 4}},
      {"(1,-2,3,4)", {1, -2, 3, 4}}, {"1,2,3", {0, 0, 0, 0}},    {"", {0, 0, 0, 0}},
      {"1,2,3,99999999999", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(StringToRect(c.text), c.r) << c.text;
}

TEST(TeToken, CutsFromTheFront) {
  struct Case {
    std::string text, token, rest;
  };
  // With no delimiter given, '=', ':', space, '(' and ',' each end a token. The token and its
  // delimiter are removed from text and spaces around the rest go too. A leading delimiter yields
  // an empty token, and text with no delimiter is returned whole, leaving text empty.
  const Case cases[] = {
      {"a=b", "a", "b"},
      {"key: value ", "key", "value"},
      {"a b", "a", "b"},
      {"(1,2)", "", "1,2)"},
      {"word", "word", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(GetToken(text), c.token) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
  // A string argument or a TteCharSet replaces the default delimiters; both calls cut from the
  // same text in turn.
  std::string text = "x|y;z";
  EXPECT_EQ(GetToken(text, "|"), "x");
  EXPECT_EQ(GetToken(text, TteCharSet().set(';')), "y");
  EXPECT_EQ(text, "z");
}

TEST(TeToken, LongTextsAreCutAtTheRightPlace) {
  // Well past 255 characters before and after the delimiter.
  const std::string first(300, 'a'), second(70000, 'b');
  std::string text = first + "," + second;
  EXPECT_EQ(GetToken(text), first);
  EXPECT_EQ(text, second);
  EXPECT_EQ(GetToken(text), second);
  EXPECT_EQ(text, "");
}

TEST(TeStreamString, RoundTripAndBadLengths) {
  std::ostringstream out;
  WriteString(out, "Aqua");
  WriteString(out, "");
  // Each string is a four-byte little-endian length followed by its bytes with no terminator, so
  // the empty string is four zero bytes and the whole stream is 12 bytes.
  EXPECT_EQ(out.str(), std::string("\x04\0\0\0Aqua\0\0\0\0", 12));
  std::istringstream in(out.str());
  EXPECT_EQ(ReadString(in), "Aqua");
  EXPECT_EQ(ReadString(in), "");
  // Each of these must raise TteStreamError: a length of 5 with only four bytes after it, a huge
  // positive length with no data, a length with all bits set, and a prefix cut to two bytes.
  for (const std::string& bad : {std::string("\x05\0\0\0Aqua", 8), std::string("\xFF\xFF\xFF\x7F", 4),
                                std::string("\xFF\xFF\xFF\xFF", 4), std::string("\x01\0", 2)}) {
    std::istringstream bad_in(bad);
    EXPECT_THROW(ReadString(bad_in), TteStreamError);
  }
}

TEST(TeMulDiv, RoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, r;
  };
  // MulDiv computes a * b / c rounded half away from zero: 3 / 2 = 1.5 gives 2, -3 / 2 gives -2,
  // 20 / 3 = 6.67 gives 7, and 1 / 3 gives 0. A zero divisor returns -1, and INT32_MAX * 2 / 2
  // returning INT32_MAX shows the product is not kept in 32 bits.
  const Case cases[] = {{1, 3, 2, 2}, {-1, 3, 2, -2}, {2, 10, 3, 7}, {1, 1, 3, 0}, {5, 5, 0, -1},
                        {INT32_MAX, 2, 2, INT32_MAX}, {4, 3, 3, 4}};
  for (const Case& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.r) << c.a << "*" << c.b << "/" << c.c;
}

}  // namespace
}  // namespace te

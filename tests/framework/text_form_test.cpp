/*
 * Tests the conversion between the text and binary forms of a stored object tree. Most cases go
 * from text to binary and back and expect the same text. So the inputs are written exactly in the
 * converter's own layout, down to two-space indents and CRLF line ends. Other cases check loading
 * a converted sample into components, how strings are cut and coded, and the prefix bytes in
 * object headers. Bad text must raise EParserError naming its line, and bad binary must raise
 * EReadError.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "framework/streaming/value_type.h"
#include "tests/framework/test_classes.h"

namespace {

using namespace fw;
using namespace fwtest;
using Bytes = std::vector<std::uint8_t>;

// Opens in binary mode so CRLF line ends reach the round trip unchanged; if the file is missing,
// the EXPECT fails and an empty string comes back.
std::string ReadData(const std::string& name) {
  std::string path = std::string(Q88_FRAMEWORK_TEST_DATA) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Equal to its input only when the text is already in the layout the converter writes.
std::string RoundTrip(const std::string& text) { return ObjectBinaryToText(ObjectTextToBinary(text)); }

// Wraps property lines in an object so that single values can be checked.
std::string Object(const std::string& properties) { return "object X: TX\r\n" + properties + "end\r\n"; }

TEST(TextForm, SampleRoundTripsExactlyBothWays) {
  std::string text = ReadData("sample.dfm");
  ASSERT_FALSE(text.empty());
  Bytes binary = ObjectTextToBinary(text);
  EXPECT_EQ(ObjectBinaryToText(binary), text);
  // The reverse direction compares bytes, so both forms must be stable.
  EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(binary)), binary);
}

TEST(TextForm, SampleLoadsIntoComponents) {
  RegisterTestClasses();
  TTestForm form;
  // Kept exists before the read and ends up with the stream's Left of 2, so the read matches a
  // stored component of that name to the existing one.
  auto* kept = form.CreateOwned<TTestWidget>();
  kept->SetName("Kept");
  ReadComponentFromBytes(form, ObjectTextToBinary(ReadData("sample.dfm")));
  auto* alpha = As<TTestWidget>(form.FindComponent("Alpha"));
  auto* beta = As<TTestWidget>(form.FindComponent("Beta"));
  auto* frame = As<TTestWidget>(form.FindComponent("Frame1"));
  ASSERT_TRUE(alpha && beta && frame);
  EXPECT_EQ(form.Tag(), 12);
  EXPECT_EQ(alpha->Caption(), "It's line one\r\nline two");
  EXPECT_EQ(alpha->Hint(), u"\u8a0a\u606f tip");
  EXPECT_EQ(alpha->Font()->Name(), "華康粗圓體");
  EXPECT_EQ(alpha->Lines()->Count(), 4);
  EXPECT_EQ(alpha->Lines()->Get(3), "更新程式更新程式更新程式更新程式更新程式更新程式更新程式更新程式");
  EXPECT_EQ(alpha->blob.size(), 33u);
  EXPECT_EQ(alpha->Price(), 12.3456);
  EXPECT_EQ(beta->Buddy(), alpha);
  EXPECT_EQ(beta->Items()->ItemAs<TTestItem>(0)->Target(), alpha);
  EXPECT_EQ(kept->Left(), 2);
  EXPECT_TRUE(frame->ComponentState().Contains(csInline));
  EXPECT_EQ(frame->Color(), clWindow);
}

TEST(TextForm, ValuesAreWrittenInTheirOwnNotation) {
  struct Case {
    const char* what;
    std::string property;
  };
  const Case cases[] = {
      {"integers", "  A = -2147483648\r\n  B = 9223372036854775807\r\n"},
      {"floats keep a point", "  A = 1.0\r\n  B = -0.001\r\n  C = 1e+300\r\n"},
      {"single, currency, date", "  A = 1.5s\r\n  B = -0.0001c\r\n  C = 922337203685477.5807c\r\n  D = 2.25d\r\n"},
      {"identifiers and constants", "  A = clBtnFace\r\n  B = True\r\n  C = nil\r\n  D = Form1.Button1\r\n"},
      {"empty set, empty string", "  A = []\r\n  B = ''\r\n"},
      {"nested lists", "  A = (\r\n    1\r\n    (\r\n      'x'\r\n      [a])\r\n    {00})\r\n  B = ()\r\n"},
      {"empty collection", "  A = <>\r\n"},
      {"short binary stays on the line", "  A = {00FF}\r\n  B = {}\r\n"},
      {"quote and control characters", "  A = #39'a'#39#0\r\n  B = #9\r\n"},
      {"wide characters", "  A = 'a'#20320#55357#56832'b'\r\n"},
  };
  for (const Case& c : cases) {
    std::string text = Object(c.property);
    EXPECT_EQ(RoundTrip(text), text) << c.what;
  }
}

TEST(TextForm, LongStringsAreCutAt64CharactersNeverInsideOne) {
  // 64 characters fit on the property line's own new line; the 65th starts another.
  std::string exact(64, 'a');
  std::string text = Object("  A = '" + exact + "'\r\n");
  EXPECT_EQ(RoundTrip(text), text);

  // 66 characters: the first 64 close with ' +' and the last two start a new line.
  std::string longer = exact + "bc";
  EXPECT_EQ(RoundTrip(Object("  A = '" + longer + "'\r\n")),
            Object("  A = \r\n    '" + exact + "' +\r\n    'bc'\r\n"));

  // Codes count as one character each, and a cut may fall between them.
  std::string codes = std::string(63, 'a') + "'#13#10'z";
  // The 63 letters and #13 make 64 characters, so the cut falls before #10.
  EXPECT_EQ(RoundTrip(Object("  A = '" + codes + "'\r\n")),
            Object("  A = \r\n    '" + std::string(63, 'a') + "'#13 +\r\n    #10'z'\r\n"));

  // A three-byte character that would straddle byte 64 moves to the next line.
  std::string utf8 = std::string(62, 'a') + "\xe4\xbd\xa0" + "z";
  // 62 letters plus the 3 bytes would end at byte 65, so the whole character starts the next line.
  EXPECT_EQ(RoundTrip(Object("  A = '" + utf8 + "'\r\n")),
            Object("  A = \r\n    '" + std::string(62, 'a') + "' +\r\n    '\xe4\xbd\xa0z'\r\n"));
}

TEST(TextForm, BinaryToTextShowsUtf8AndWideStringsWithCodes) {
  // Property A's tag sits at index 11, after the signature, the class name, the object name and
  // A's name, each preceded by its length byte; A's value is three UTF-8 bytes, and B's is a wide
  // string of two units.
  Bytes binary = {'T', 'P', 'F', '0', 2, 'T', 'X', 1, 'X', 1, 'A', vaUTF8String, 3, 0, 0, 0, 0xE4, 0xBD, 0xA0,
                  1, 'B', vaWString, 2, 0, 0, 0, 'h', 0, 0xE9, 0, 1, 'C', vaInt64, 1, 0, 0, 0, 0, 0, 0, 0,
                  0, 0};
  EXPECT_EQ(ObjectBinaryToText(binary), Object("  A = #20320\r\n  B = 'h'#233\r\n  C = 1\r\n"));
  // Read back, #233 alone would be ambiguous in 8-bit text; any code above 127 makes a wide string.
  Bytes again = ObjectTextToBinary(ObjectBinaryToText(binary));
  EXPECT_EQ(ObjectBinaryToText(again), ObjectBinaryToText(binary));
  // A comes back as one two-byte wide unit instead of three UTF-8 bytes, so B's tag moves from
  // index 21 in binary to 20 here.
  EXPECT_EQ(again[11], vaWString);
  EXPECT_EQ(again[20], vaWString);
}

TEST(TextForm, PrefixesAndHeaders) {
  const std::string text =
      "object TUnnamed\r\n"
      "  inherited A: TA [3]\r\n"
      "  end\r\n"
      "  inline B: TB\r\n"
      "    object C: TC [0]\r\n"
      "    end\r\n"
      "  end\r\n"
      "end\r\n";
  Bytes binary = ObjectTextToBinary(text);
  EXPECT_EQ(ObjectBinaryToText(binary), text);
  // 8 is the length of "TUnnamed", written right after the signature.
  EXPECT_EQ(binary[4], 8) << "an unnamed object has no prefix byte";
  // Index 15 is the first child's prefix: the 0xF0 mark with the inherited flag and the
  // child-position flag that [3] brings.
  EXPECT_EQ(binary[15], 0xF0 | ffInherited | ffChildPos);
}

// A class name's length byte of 240 or more would read as a prefix byte; an empty prefix in
// front keeps such a name readable both ways.
TEST(TextForm, ClassNamesOf240CharactersAndMoreGetAnEmptyPrefix) {
  // 239 is the longest name without a prefix; 240 and 255 need one.
  for (std::size_t length : {239u, 240u, 255u}) {
    SCOPED_TRACE(length);
    const std::string class_name = "T" + std::string(length - 1, 'x');
    const std::string text = "object " + class_name + "\r\n  object " + class_name + "\r\n  end\r\nend\r\n";
    Bytes binary = ObjectTextToBinary(text);
    EXPECT_EQ(ObjectBinaryToText(binary), text);
    // Byte 4 is the prefix 0xF0 when the name needs one, and otherwise the name's length.
    EXPECT_EQ(binary[4], length >= 240 ? 0xF0 : length);
  }
  // A name of 256 characters no longer fits a one-byte length, with a prefix or without.
  EXPECT_THROW(ObjectTextToBinary("object T" + std::string(255, 'x') + "\r\nend\r\n"), EParserError);
}

TEST(TextForm, MalformedTextNamesTheLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  // The 20-digit integer is above the largest 64-bit value written earlier, and 1.23456c has five
  // decimals where currency takes four, as -0.0001c shows.
  const Case cases[] = {
      {"", "Line 1: 'object' expected"},
      {"object X: TX\r\n  A 1\r\nend\r\n", "Line 2: '=' expected"},
      {"object X: TX\r\n  A = 'open\r\nend\r\n", "Line 2: unterminated string"},
      {"object X: TX\r\n  A = {0G}\r\nend\r\n", "Line 2: hexadecimal digit expected"},
      {"object X: TX\r\n  A = {ABC}\r\nend\r\n", "Line 2: odd number of hexadecimal digits"},
      {"object X: TX\r\n  A = 99999999999999999999\r\nend\r\n", "Line 2: invalid integer 99999999999999999999"},
      {"object X: TX\r\n  A = #70000\r\nend\r\n", "Line 2: character code out of range"},
      {"object X: TX\r\n  A = [a b]\r\nend\r\n", "Line 2: ',' expected"},
      {"object X: TX\r\n  A = <x>\r\nend\r\n", "Line 2: 'item' expected"},
      {"object X: TX\r\n  A = 1.5x\r\nend\r\n", "Line 3: '=' expected"},  // "x" starts a property
      {"object X: TX\r\n  A = 1.23456c\r\nend\r\n", "Line 2: invalid currency 1.23456"},
      {"object X: TX\r\n  A = 1\r\n", "Line 3: 'end' expected"},
      {"object X: TX\r\nend\r\nextra\r\n", "Line 3: end of text expected"},
      {"object X: TX\r\n  A = 'a' +\r\nend\r\n", "Line 3: string expected"},
  };
  for (const Case& c : cases) {
    try {
      ObjectTextToBinary(c.text);
      // Reached only when no error was thrown; the loop goes on with the next case.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const EParserError& e) {
      EXPECT_EQ(e.what(), c.message) << c.text;
    }
  }
}

TEST(TextForm, MalformedBinaryIsAReadError) {
  // The first two fail on the signature. The fourth's four-byte little-endian length has its top
  // bit clear but points past the end, while the fifth's top byte 0x80 makes the length negative.
  const Bytes cases[] = {
      {'T', 'P', 'F'},
      {'X', 'P', 'F', '0', 0, 0, 0, 0},
      {'T', 'P', 'F', '0', 1, 'X', 0, 1, 'A', 99, 0, 0},            // unknown tag
      {'T', 'P', 'F', '0', 1, 'X', 0, 1, 'A', vaLString, 0xFF, 0xFF, 0xFF, 0x7F},  // length past the end
      {'T', 'P', 'F', '0', 1, 'X', 0, 1, 'A', vaWString, 0, 0, 0, 0x80},           // negative length
      {'T', 'P', 'F', '0', 1, 'X', 0, 1, 'A', vaNull, 0, 0},                        // a value cannot be "end"
  };
  for (const Bytes& bytes : cases) EXPECT_THROW(ObjectBinaryToText(bytes), EReadError);
}

}  // namespace

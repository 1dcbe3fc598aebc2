/*
 * Checks the GDI text layer on a 200 by 60 white memory canvas: the font height sign, extents of
 * Latin and ideographic text, DrawText word breaking, prefixes, tabs, alignment, ellipsis,
 * clipping, extreme rectangles, TextOut blending and font face matching. Before each test the
 * TextTest fixture selects a 12-pixel Tahoma into the canvas, and afterwards it puts the stock
 * system font back before deleting it, so a test that selects another font reselects `font` first.
 * Width measures with whatever font is selected. Ink scans the whole canvas, so a test that draws
 * more than once refills it white in between.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "gdi_test_support.h"
#include "platform/gdi/gdi.h"

namespace plat {
namespace {

using testing::MemoryCanvas;

// Only height, charset, weight and face are filled in. A negative height asks for the character
// height and a positive one for the cell height, as HeightSignConvention checks.
HFONT MakeFont(const char* face, LONG height, BYTE charset = DEFAULT_CHARSET, LONG weight = FW_NORMAL) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfCharSet = charset;
  lf.lfWeight = weight;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

class TextTest : public ::testing::Test {
 protected:
  // White (0x00FFFFFF) is the colour that Ink and the pixel checks treat as blank.
  MemoryCanvas canvas{200, 60, 0x00FFFFFF};
  HFONT font = MakeFont("Tahoma", -12);
  void SetUp() override { SelectObject(canvas.dc(), font); }
  // The stock font is selected first so `font` is no longer held by the DC when it is deleted.
  void TearDown() override {
    SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
  }
  // The length -1 measures up to the terminator. If the call fails, the test is marked failed and
  // s stays zeroed, so this returns 0.
  int Width(const char* text) {
    SIZE s{};
    EXPECT_TRUE(GetTextExtentPoint32(canvas.dc(), text, -1, &s));
    return s.cx;
  }
  // The bounding box of pixels that are not white.
  RECT Ink() const {
    // The box starts inverted, with left and top at the far edges and right and bottom at 0, so
    // the first inked pixel sets every side. On a blank canvas it stays {200, 60, 0, 0}.
    RECT box{canvas.width(), canvas.height(), 0, 0};
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x)
        if (canvas.At(x, y) != 0x00FFFFFF) {
          box.left = std::min<LONG>(box.left, x);
          box.top = std::min<LONG>(box.top, y);
          // Right and bottom are exclusive, one past the last inked pixel.
          box.right = std::max<LONG>(box.right, x + 1);
          box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    return box;
  }
};

// Height -12 gives a character height of 12, which is the cell height minus the internal leading.
// Height 16 gives a cell height of exactly 16.
TEST_F(TextTest, HeightSignConvention) {
  TEXTMETRIC em{}, cell{};
  ASSERT_TRUE(GetTextMetrics(canvas.dc(), &em));
  EXPECT_EQ(em.tmHeight - em.tmInternalLeading, 12) << "negative height is the character height";
  EXPECT_EQ(em.tmHeight, em.tmAscent + em.tmDescent);
  HFONT by_cell = MakeFont("Tahoma", 16);
  SelectObject(canvas.dc(), by_cell);
  ASSERT_TRUE(GetTextMetrics(canvas.dc(), &cell));
  EXPECT_EQ(cell.tmHeight, 16) << "positive height is the cell height";
  EXPECT_GT(cell.tmAveCharWidth, 0);
  // by_cell is taken out of the DC before it is deleted.
  SelectObject(canvas.dc(), font);
  DeleteObject(by_cell);
}

TEST_F(TextTest, CjkExtentComesFromTheTraditionalChineseFallback) {
  // Every ideograph is one em wide in the fallback face, whatever the Latin face lacks.
  EXPECT_EQ(Width("軟"), 12);
  EXPECT_EQ(Width("軟體更新程式"), 6 * 12);
  // "Q88 " keeps its Latin width, and the two ideographs add 2 × 12 = 24.
  EXPECT_EQ(Width("Q88 軟體"), Width("Q88 ") + 24);
  SIZE s{};
  const char16_t wide[] = u"軟體更新程式";
  // The UTF-16 overload takes an explicit count of 6, so the width is 6 × 12 = 72 and the height
  // is one cell.
  ASSERT_TRUE(GetTextExtentPoint32(canvas.dc(), wide, 6, &s));
  EXPECT_EQ(s.cx, 72);
  TEXTMETRIC tm{};
  GetTextMetrics(canvas.dc(), &tm);
  EXPECT_EQ(s.cy, tm.tmHeight);
}

TEST_F(TextTest, WordBreakPositions) {
  TEXTMETRIC tm{};
  GetTextMetrics(canvas.dc(), &tm);
  struct Case {
    const char* text;
    int width;  // of the rectangle
    int lines;
  };
  int word = Width("aaa");
  int two_words = Width("aaa bbb");
  const Case cases[] = {
      {"aaa bbb ccc", two_words, 2},          // Latin breaks at spaces
      {"aaa bbb ccc", two_words - 1, 3},
      {"aaaaaaaaaa", word, 1},                // a word wider than the line stays whole
      {"軟體更新程式", 3 * 12, 2},             // ideographs break anywhere
      {"軟體更新程式", 3 * 12 - 1, 3},
      {"軟體，更新", 2 * 12, 3},               // a closing comma never starts a line: 軟 / 體， / 更新
      {"一\r\n二\n三", 200, 3},                 // explicit line ends
  };
  for (const Case& c : cases) {
    RECT r{0, 0, c.width, 0};
    // The rectangle starts with bottom 0. DT_CALCRECT grows it to fit the text, so the returned
    // height must equal r.bottom because top is 0. Example: 36 pixels hold three ideographs,
    // giving 軟體更 / 新程式 and 2 × tmHeight, while 35 pixels hold only two, giving three lines.
    int h = DrawText(canvas.dc(), c.text, -1, &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(h, c.lines * tm.tmHeight) << c.text << " in " << c.width;
    EXPECT_EQ(r.bottom, h);
  }
  RECT r{0, 0, 24, 0};
  DrawText(canvas.dc(), "軟體，更新", -1, &r, DT_WORDBREAK | DT_CALCRECT);
  // The comma may not start a line, so 體 moves down with it. That makes 體， the widest line, and it
  // sets the rectangle's right edge.
  EXPECT_EQ(r.right, Width("體，")) << "the widest line is the one that kept the comma";
}

// A single & is dropped from the measured text, && measures as one literal &, and DT_NOPREFIX
// keeps both characters.
TEST_F(TextTest, PrefixCharacters) {
  RECT file{0, 0, 200, 0};
  DrawText(canvas.dc(), "&File", -1, &file, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(file.right, Width("File"));
  RECT amp{0, 0, 200, 0};
  DrawText(canvas.dc(), "A&&B", -1, &amp, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(amp.right, Width("A&B"));
  RECT raw{0, 0, 200, 0};
  DrawText(canvas.dc(), "A&&B", -1, &raw, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(raw.right, Width("A&&B"));

  // The prefixed letter is underlined: only that drawing has ink below the baseline under "F".
  TEXTMETRIC tm{};
  GetTextMetrics(canvas.dc(), &tm);
  SetBkMode(canvas.dc(), TRANSPARENT);
  RECT r{0, 0, 200, 30};
  DrawText(canvas.dc(), "&File", -1, &r, DT_SINGLELINE);
  // This counts non-white pixels from the baseline (tmAscent) to the bottom of the cell, under the
  // width of the first letter only.
  auto underline_ink = [&] {
    int count = 0;
    for (int y = tm.tmAscent; y < tm.tmHeight; ++y)
      for (int x = 0; x < Width("F"); ++x) count += canvas.At(x, y) != 0x00FFFFFF;
    return count;
  };
  EXPECT_GT(underline_ink(), 0);
  // The canvas is refilled so only the second drawing counts. DT_HIDEPREFIX draws the text without
  // the underline.
  canvas.Fill(0x00FFFFFF);
  DrawText(canvas.dc(), "&File", -1, &r, DT_SINGLELINE | DT_HIDEPREFIX);
  EXPECT_EQ(underline_ink(), 0);
}

TEST_F(TextTest, TabsExpandOnlyWhenAsked) {
  TEXTMETRIC tm{};
  GetTextMetrics(canvas.dc(), &tm);
  RECT r{0, 0, 200, 0};
  DrawText(canvas.dc(), "a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
  // The text "a" plus the tab reaches the first stop at 8 × tmAveCharWidth, so the line ends there
  // plus the width of "b".
  EXPECT_EQ(r.right, 8 * tm.tmAveCharWidth + Width("b")) << "the tab runs to the next stop of eight average widths";
  r = RECT{0, 0, 200, 0};
  DrawText(canvas.dc(), "a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(r.right, Width("ab")) << "an unexpanded tab takes no room";
}

TEST_F(TextTest, AlignmentEllipsisAndClipping) {
  SetBkMode(canvas.dc(), TRANSPARENT);
  RECT r{10, 10, 190, 50};
  DrawText(canvas.dc(), "Right", -1, &r, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  RECT ink = Ink();
  EXPECT_LE(ink.right, 190);
  // Side bearings can leave up to 4 pixels empty before the rectangle's right edge.
  EXPECT_GE(ink.right, 186) << "right aligned";
  EXPECT_GT(ink.top, 10);
  EXPECT_LT(ink.bottom, 50);
  int middle = (ink.top + ink.bottom) / 2;
  // The centre of 10..50 is 30. The ±3 allows for the difference between ascent and descent.
  EXPECT_NEAR(middle, 30, 3) << "vertically centred";

  canvas.Fill(0x00FFFFFF);
  RECT narrow{0, 0, 40, 20};
  DrawText(canvas.dc(), "A long caption that does not fit", -1, &narrow, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_LE(Ink().right, 40);
  RECT calc = narrow;
  DrawText(canvas.dc(), "A long caption that does not fit", -1, &calc, DT_SINGLELINE | DT_END_ELLIPSIS | DT_CALCRECT);
  EXPECT_LE(calc.right, 40);
  // The fitted text is wider than "..." alone, so some of the caption is kept in front of the
  // ellipsis.
  EXPECT_GT(calc.right, Width("..."));

  canvas.Fill(0x00FFFFFF);
  RECT clip{0, 0, 8, 20};
  DrawText(canvas.dc(), "WWWW", -1, &clip, DT_SINGLELINE);
  // "WWWW" is far wider than 8 pixels. By default the ink stops at the right edge, and only
  // DT_NOCLIP lets it run past.
  EXPECT_LE(Ink().right, 8);
  canvas.Fill(0x00FFFFFF);
  DrawText(canvas.dc(), "WWWW", -1, &clip, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(Ink().right, 8);
}

// Rectangles spanning the whole int range: widths and centring sums used to overflow (UBSan).
// Centred in (INT_MIN, INT_MAX) the text lands around x = 0, half of it on the canvas.
TEST_F(TextTest, RectanglesSpanningTheIntRange) {
  SetBkMode(canvas.dc(), TRANSPARENT);
  constexpr LONG kMin = std::numeric_limits<LONG>::min(), kMax = std::numeric_limits<LONG>::max();
  RECT huge{kMin, 0, kMax, 60};
  DrawText(canvas.dc(), "WWWW", -1, &huge, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const RECT ink = Ink();
  EXPECT_EQ(ink.left, 0);
  // Only the right half of the centred text is on the canvas, so its right edge lies near half the
  // full width.
  EXPECT_NEAR(ink.right, Width("WWWW") / 2, 2);
  RECT calc{kMin, kMin, kMax, kMax};
  const int height = DrawText(canvas.dc(), "WWWW", -1, &calc, DT_CALCRECT | DT_SINGLELINE | DT_RIGHT);
  EXPECT_GT(height, 0);
  // With all four sides at the LONG limits, the computed rectangle still comes out exactly one
  // text width wide.
  EXPECT_EQ(calc.right - calc.left, Width("WWWW"));
}

TEST_F(TextTest, TextOutBlendsWithAlphaZeroAndOpaqueBackground) {
  // Pixels read as 0xAARRGGBB: here the alpha byte is set, and in the later checks RGB(0, 0, 255)
  // reads back as 0x000000FF.
  canvas.Fill(0xFF00FF00);  // opaque green
  SetTextColor(canvas.dc(), RGB(0, 0, 0));
  SetBkMode(canvas.dc(), TRANSPARENT);
  ASSERT_TRUE(TextOut(canvas.dc(), 2, 2, "Hg", 2));
  int dark = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      std::uint32_t p = canvas.At(x, y);
      if (p == 0xFF00FF00) continue;
      EXPECT_EQ(p >> 24, 0u) << "written pixels have alpha 0";
      EXPECT_EQ(p & 0xFF00FF, 0u) << "a blend of black over green has no red or blue";
      // A pixel counts as dark when its green byte is below 0x40, which marks the solid part of
      // the black glyphs.
      dark += (p & 0xFF00) < 0x4000;
    }
  EXPECT_GT(dark, 0);

  canvas.Fill(0x00FFFFFF);
  SetBkMode(canvas.dc(), OPAQUE);
  SetBkColor(canvas.dc(), RGB(0, 0, 255));
  SIZE s{};
  GetTextExtentPoint32(canvas.dc(), "ab", 2, &s);
  TextOut(canvas.dc(), 5, 5, "ab", 2);
  EXPECT_EQ(canvas.At(5, 5), 0x000000FFu) << "the cell is filled with the background colour";
  // The opaque cell covers exactly the extent, from (5, 5) to (5 + cx - 1, 5 + cy - 1). The column
  // just past it stays white.
  EXPECT_EQ(canvas.At(5 + s.cx - 1, 5 + s.cy - 1), 0x000000FFu);
  EXPECT_EQ(canvas.At(5 + s.cx, 5), 0x00FFFFFFu);

  canvas.Fill(0x00FFFFFF);
  RECT box{0, 0, 30, 10};
  SetBkColor(canvas.dc(), RGB(255, 0, 0));
  // ETO_OPAQUE fills the box with the red background, and ETO_CLIPPED stops both the fill and the
  // glyphs at the box's exclusive right edge, x = 30.
  ExtTextOut(canvas.dc(), 0, 0, ETO_OPAQUE | ETO_CLIPPED, &box, "WWWWWWWW", 8, nullptr);
  EXPECT_EQ(canvas.At(29, 0), 0x00FF0000u);
  EXPECT_EQ(canvas.At(30, 0), 0x00FFFFFFu) << "clipped to the rectangle";
}

// A Big5 request for a face that cannot be matched must resolve to a face whose name contains
// "TC". MS Sans Serif is accepted as either of two look-alikes.
TEST(FontMatch, LookAlikesAndBig5) {
  MemoryCanvas c(10, 10);
  char face[64] = {};
  HFONT big5 = MakeFont("華康細圓體", 12, CHINESEBIG5_CHARSET);
  SelectObject(c.dc(), big5);
  GetTextFaceA(c.dc(), sizeof face, face);
  EXPECT_NE(std::string(face).find("TC"), std::string::npos) << face << ": a Big5 font resolves to a Traditional Chinese face";
  HFONT ms = MakeFont("MS Sans Serif", -11);
  SelectObject(c.dc(), ms);
  GetTextFaceA(c.dc(), sizeof face, face);
  EXPECT_TRUE(std::string(face) == "Tahoma" || std::string(face) == "DejaVu Sans") << face;
  SelectObject(c.dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(big5);
  DeleteObject(ms);
}

}  // namespace
}  // namespace plat

// Where the push button puts glyph and caption, as a table of sizes, sides and alignments.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "skin/controls/te_button_layout.h"

namespace {

using plat::RECT;
using te::TTeButtonGeometry;

// The three rectangles ButtonLayoutRect, ButtonCaptionRect and ButtonGlyphRect should return for
// one case.
struct Expected {
  RECT layout, caption, glyph;
};

// Compares all four edges one by one, so the test does not depend on RECT having an equality
// operator.
bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Str(const RECT& r) {
  std::ostringstream out;
  out << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
  return out.str();
}

// A glyph-less geometry; everything not set here keeps the defaults of TTeButtonGeometry.
TTeButtonGeometry Button(int width, int height, fw::TAlignment alignment, bool pressed = false) {
  TTeButtonGeometry g;
  g.Width = width;
  g.Height = height;
  g.Alignment = alignment;
  g.Pressed = pressed;
  return g;
}

// Adds a 16 by 16 glyph on the given side.
TTeButtonGeometry WithGlyph(TTeButtonGeometry g, te::TButtonLayout layout) {
  g.HasGlyph = true;
  g.GlyphWidth = 16;
  g.GlyphHeight = 16;
  g.Layout = layout;
  return g;
}

// Half pixels round down. For example, 75 - 30 = 45 gives a centred left edge of 22 (not 22.5),
// and (25 - 13) / 2 = 6 gives the top. With the glyph on the left, the box is 16 + 4 + 30 = 50
// wide, so its left edge is (75 - 50) / 2 = 12; the glyph part takes 20 of those pixels. With the
// glyph right aligned and pressed, 71 - 50 = 21 becomes 22.
TEST(ButtonLayout, BoxPartsForEveryLayoutAndAlignment) {
  struct Case {
    const char* name;
    TTeButtonGeometry g;
    int text_width, text_height;
    Expected expected;
  };
  const RECT r4_6{4, 6, 34, 19};
  const Case cases[] = {
      {"left: 4 pixels from the edge", Button(75, 25, fw::taLeftJustify), 30, 13, {r4_6, r4_6, r4_6}},
      {"right: 4 pixels from the edge",
       Button(75, 25, fw::taRightJustify),
       30,
       13,
       {{41, 6, 71, 19}, {41, 6, 71, 19}, {41, 6, 71, 19}}},
      {"centre", Button(75, 25, fw::taCenter), 30, 13, {{22, 6, 52, 19}, {22, 6, 52, 19}, {22, 6, 52, 19}}},
      {"pressed moves by one", Button(75, 25, fw::taCenter, true), 30, 13,
       {{23, 7, 53, 20}, {23, 7, 53, 20}, {23, 7, 53, 20}}},
      {"glyph left", WithGlyph(Button(75, 25, fw::taCenter), te::blGlyphLeft), 30, 13,
       {{12, 4, 62, 20}, {32, 4, 62, 20}, {12, 4, 32, 20}}},
      {"glyph right", WithGlyph(Button(75, 25, fw::taCenter), te::blGlyphRight), 30, 13,
       {{12, 4, 62, 20}, {12, 4, 42, 20}, {42, 4, 62, 20}}},
      {"glyph top", WithGlyph(Button(75, 50, fw::taCenter), te::blGlyphTop), 30, 13,
       {{22, 8, 52, 41}, {22, 28, 52, 41}, {22, 8, 52, 28}}},
      {"glyph bottom", WithGlyph(Button(75, 50, fw::taCenter), te::blGlyphBottom), 30, 13,
       {{22, 8, 52, 41}, {22, 8, 52, 21}, {22, 21, 52, 41}}},
      {"glyph wider than the caption", WithGlyph(Button(75, 50, fw::taLeftJustify), te::blGlyphTop), 8, 13,
       {{4, 8, 20, 41}, {4, 28, 20, 41}, {4, 8, 20, 28}}},
      {"glyph left, pressed, right aligned", WithGlyph(Button(75, 25, fw::taRightJustify, true), te::blGlyphLeft),
       30, 13, {{22, 5, 72, 21}, {42, 5, 72, 21}, {22, 5, 42, 21}}},
  };
  for (const Case& c : cases) {
    // The caption and glyph parts are cut from the layout box that ButtonLayoutRect computed, so
    // each case checks all three in that order.
    const RECT layout = te::ButtonLayoutRect(c.g, c.text_width, c.text_height);
    EXPECT_TRUE(Same(layout, c.expected.layout)) << c.name << ": " << Str(layout);
    const RECT caption = te::ButtonCaptionRect(c.g, layout);
    EXPECT_TRUE(Same(caption, c.expected.caption)) << c.name << ": " << Str(caption);
    const RECT glyph = te::ButtonGlyphRect(c.g, layout);
    EXPECT_TRUE(Same(glyph, c.expected.glyph)) << c.name << ": " << Str(glyph);
  }
}

// Word wrap ignores the measured 500 by 80. Without a glyph the box is 61 by 11, centred at 7, 7.
// With a left glyph the caption part is 61 - 16 = 45 wide; adding the 20-pixel glyph part gives
// 65, centred at (75 - 65) / 2 = 5, and the box is 16 high, starting at 4.
TEST(ButtonLayout, WordWrapTakesTheButtonLessMargins) {
  // Without a glyph: 75 - 4 - 10 by 25 - 4 - 10, whatever the text measured.
  TTeButtonGeometry g = Button(75, 25, fw::taCenter);
  g.WordWrap = true;
  EXPECT_TRUE(Same(te::ButtonLayoutRect(g, 500, 80), RECT{7, 7, 68, 18}));
  // With a 16 x 16 glyph on the left the caption part keeps the same width.
  g = WithGlyph(g, te::blGlyphLeft);
  const RECT layout = te::ButtonLayoutRect(g, 500, 80);
  EXPECT_TRUE(Same(layout, RECT{5, 4, 70, 20})) << Str(layout);
  EXPECT_EQ(te::ButtonCaptionRect(g, layout).right - te::ButtonCaptionRect(g, layout).left, 45);
}

// The caption part is 50 by 20 at 10, 4. A 20 by 10 text gets its top at 4 + (20 - 10) / 2 = 9,
// and centred its left edge at 10 + (50 - 20) / 2 = 25. A 21 by 11 text has 14.5 and 4.5 rounded
// down, giving 24 and 8. A 70-wide text gives 10 + (-20) / 2 = 0.
TEST(ButtonLayout, CaptionTextPlacedByAlignment) {
  const RECT caption{10, 4, 60, 24};
  EXPECT_TRUE(Same(te::PlaceCaptionText(caption, 20, 10, fw::taLeftJustify), RECT{10, 9, 30, 19}));
  EXPECT_TRUE(Same(te::PlaceCaptionText(caption, 20, 10, fw::taRightJustify), RECT{40, 9, 60, 19}));
  EXPECT_TRUE(Same(te::PlaceCaptionText(caption, 20, 10, fw::taCenter), RECT{25, 9, 45, 19}));
  // Halves go toward the top-left, also when the text is larger than its part.
  EXPECT_TRUE(Same(te::PlaceCaptionText(caption, 21, 11, fw::taCenter), RECT{24, 8, 45, 19}));
  EXPECT_TRUE(Same(te::PlaceCaptionText(caption, 70, 10, fw::taCenter), RECT{0, 9, 70, 19}));
}

}  // namespace

/*
 * Pixel tests for DrawEdge and DrawFrameControl, each drawing onto a fresh MemoryCanvas and then
 * reading single pixels or counting black ones. The edge test runs a table of edge kinds and flags
 * over a 6x6 canvas, always adding BF_ADJUST, and checks the colours of the outer and inner rings
 * and the shrunk rectangle. The frame-control tests compare raised, pushed, inactive and flat
 * forms of caption buttons, scroll arrows, push buttons and menu glyphs. A fresh canvas per case
 * keeps pixels from an earlier draw out of later checks.
 */
#include <gtest/gtest.h>

#include "gdi_test_support.h"
#include "platform/gdi/gdi.h"

namespace plat {
namespace {

using testing::MemoryCanvas;

// Pixel forms of the classic colours.
constexpr std::uint32_t kWhite = 0x00FFFFFF, kLight = 0x00C0C0C0, kShadow = 0x00808080, kDark = 0x00000000,
                        kFace = 0x00C0C0C0, kBack = 0x00123456;

TEST(Edge, RaisedSunkenAndAdjust) {
  // One edge/flags combination, with the colour expected on the top-left and bottom-right sides of
  // the outer ring and of the inner ring.
  struct Case {
    UINT edge, flags;
    std::uint32_t outer_tl, outer_br, inner_tl, inner_br;
  };
  const Case cases[] = {
      {EDGE_RAISED, BF_RECT, kLight, kDark, kWhite, kShadow},
      {EDGE_RAISED, BF_RECT | BF_SOFT, kWhite, kDark, kLight, kShadow},
      {EDGE_SUNKEN, BF_RECT, kShadow, kWhite, kDark, kLight},
      {EDGE_ETCHED, BF_RECT, kShadow, kWhite, kWhite, kShadow},
      {EDGE_BUMP, BF_RECT, kLight, kDark, kDark, kLight},
      {EDGE_SUNKEN, BF_RECT | BF_FLAT, kShadow, kShadow, kFace, kFace},
      {EDGE_SUNKEN, BF_RECT | BF_MONO, kDark, kDark, kWhite, kWhite},
  };
  for (const Case& c : cases) {
    MemoryCanvas canvas(6, 6, kBack);
    RECT r{0, 0, 6, 6};
    // BF_ADJUST is or-ed into every case so that the rectangle shrink can be checked alongside the
    // colours.
    ASSERT_TRUE(DrawEdge(canvas.dc(), &r, c.edge, c.flags | BF_ADJUST));
    // Every edge kind here draws two one-pixel rings, so BF_ADJUST moves each side in by 2:
    // {0,0,6,6} becomes {2,2,4,4}.
    EXPECT_EQ(r, (RECT{2, 2, 4, 4}));
    EXPECT_EQ(canvas.At(0, 0), c.outer_tl) << c.edge << "/" << c.flags;
    EXPECT_EQ(canvas.At(5, 0), c.outer_br) << "the far corner belongs to the right side";
    EXPECT_EQ(canvas.At(5, 5), c.outer_br);
    // (1,1) is the top-left corner of the inner ring and (4,4) its bottom-right corner.
    EXPECT_EQ(canvas.At(1, 1), c.inner_tl);
    EXPECT_EQ(canvas.At(4, 4), c.inner_br);
    EXPECT_EQ(canvas.At(2, 2), kBack) << "no middle without BF_MIDDLE";
  }
  MemoryCanvas canvas(6, 6, kBack);
  RECT r{0, 0, 6, 6};
  // A single ring on the left and top only, so (5,5) lies on no drawn side and shows the BF_MIDDLE
  // fill.
  DrawEdge(canvas.dc(), &r, BDR_RAISEDINNER, BF_LEFT | BF_TOP | BF_MIDDLE);
  EXPECT_EQ(canvas.At(0, 0), kWhite);
  EXPECT_EQ(canvas.At(5, 5), kFace) << "only the top and left are drawn; the middle is filled";
  EXPECT_EQ(r, (RECT{0, 0, 6, 6})) << "without BF_ADJUST the rectangle stays";
  // BF_DIAGONAL is expected to be refused, with DrawEdge returning FALSE.
  EXPECT_FALSE(DrawEdge(canvas.dc(), &r, EDGE_RAISED, BF_DIAGONAL));
}

// Counts pixels equal to kDark in r, with left and top inclusive and right and bottom exclusive;
// an empty rectangle gives 0.
int CountBlack(const MemoryCanvas& c, const RECT& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += c.At(x, y) == kDark;
  return n;
}

TEST(FrameControl, CaptionGlyphsAreBlackOnTheFaceAndShiftWhenPushed) {
  const UINT kinds[] = {DFCS_CAPTIONCLOSE, DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE, DFCS_CAPTIONHELP};
  for (UINT kind : kinds) {
    // The default fill is 0, the same value as kDark, so the black counts rely on the button face
    // covering the inside rectangle.
    MemoryCanvas up(16, 14), down(16, 14), inactive(16, 14);
    RECT r{0, 0, 16, 14};
    ASSERT_TRUE(DrawFrameControl(up.dc(), &r, DFC_CAPTION, kind));
    DrawFrameControl(down.dc(), &r, DFC_CAPTION, kind | DFCS_PUSHED);
    DrawFrameControl(inactive.dc(), &r, DFC_CAPTION, kind | DFCS_INACTIVE);
    // Leaves out the two-pixel edge on every side, so only glyph pixels are counted.
    RECT inside{2, 2, 14, 12};
    int glyph = CountBlack(up, inside);
    EXPECT_GT(glyph, 4) << kind;
    EXPECT_EQ(CountBlack(down, inside), glyph) << "the same glyph, moved";
    // Every glyph pixel of the raised button is one pixel up-left of a pushed glyph pixel.
    for (int y = 2; y < 11; ++y) {
      // x stops at 12 and y at 10, so x + 1 and y + 1 stay inside the counted area when reading
      // the pushed canvas.
      for (int x = 2; x < 13; ++x) {
        if (up.At(x, y) == kDark) {
          EXPECT_EQ(down.At(x + 1, y + 1), kDark) << kind << " at " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(CountBlack(inactive, inside), 0) << "an inactive glyph is grey";
    EXPECT_EQ(up.At(0, 0), kLight);
    EXPECT_EQ(up.At(15, 13), kDark);
    // The top-left pixel changes from kLight on the raised button to kShadow on the pushed one.
    EXPECT_EQ(down.At(0, 0), kShadow) << "a pushed button is sunken";
  }
}

TEST(FrameControl, ScrollArrowsPointTheirWay) {
  struct Case {
    UINT kind;
    int dx, dy;  // direction the arrow points
  };
  const Case cases[] = {{DFCS_SCROLLUP, 0, -1}, {DFCS_SCROLLDOWN, 0, 1}, {DFCS_SCROLLLEFT, -1, 0}, {DFCS_SCROLLRIGHT, 1, 0}};
  for (const Case& c : cases) {
    MemoryCanvas canvas(16, 16);
    RECT r{0, 0, 16, 16};
    DrawFrameControl(canvas.dc(), &r, DFC_SCROLL, c.kind);
    // The tip row or column of the triangle has one pixel, the base the most.
    int tip = -1, base = -1, tip_count = 100, base_count = 0;
    for (int i = 2; i < 14; ++i) {
      int n = 0;
      // For up and down arrows i picks a row and j runs across it; for left and right arrows i
      // picks a column instead.
      for (int j = 2; j < 14; ++j) n += (c.dx == 0 ? canvas.At(j, i) : canvas.At(i, j)) == kDark;
      if (n == 0) continue;
      // Strict comparisons keep the first line with the fewest pixels and the first with the most.
      if (n < tip_count) {
        tip_count = n;
        tip = i;
      }
      if (n > base_count) {
        base_count = n;
        base = i;
      }
    }
    ASSERT_EQ(tip_count, 1) << c.kind;
    EXPECT_GE(base_count, 5);
    // An arrow pointing up or left (dx + dy = -1) has its tip at a smaller index than its base;
    // down and right have it the other way.
    EXPECT_EQ(tip < base, c.dx + c.dy < 0) << c.kind;
    MemoryCanvas flat(16, 16);
    DrawFrameControl(flat.dc(), &r, DFC_SCROLL, c.kind | DFCS_FLAT);
    EXPECT_EQ(flat.At(0, 0), kShadow) << "a flat button has a one-colour frame";
    EXPECT_EQ(flat.At(15, 15), kShadow);
  }
}

TEST(FrameControl, PushButtonAndMenuGlyphs) {
  MemoryCanvas button(20, 10, kBack);
  RECT r{0, 0, 20, 10};
  DrawFrameControl(button.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH);
  EXPECT_EQ(button.At(0, 0), kWhite);
  EXPECT_EQ(button.At(10, 5), kFace);
  MemoryCanvas menu(16, 16, kBack);
  RECT m{0, 0, 16, 16};
  DrawFrameControl(menu.dc(), &m, DFC_MENU, DFCS_MENUCHECK);
  EXPECT_EQ(menu.At(0, 0), kWhite) << "menu glyphs are black masks on white";
  EXPECT_GT(CountBlack(menu, m), 10);
  // 99 is not a known control type, so the call is expected to fail.
  EXPECT_FALSE(DrawFrameControl(menu.dc(), &m, 99, 0));
}

}  // namespace
}  // namespace plat

/*
 * Checks the shape, text, glyph, system and window-API helpers by drawing into small TteBitmap
 * objects through their device context and reading single pixels back. Pixels are compared with
 * alpha masked off where platform drawing wrote them. They are compared in full where the bitmap
 * was cleared, blended or keyed. Each shape helper must leave the context's selected pen and brush
 * as it found them. The system and window-API checks fix the values reported by the machine the
 * tests run on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_utils_glyph.h"
#include "skin/graphics/te_utils_shapes.h"
#include "skin/graphics/te_utils_system.h"
#include "skin/graphics/te_utils_text.h"
#include "skin/graphics/te_winapi.h"

namespace te {
namespace {

// Platform drawing leaves the alpha byte 0; compare colours only.
TteColor Rgb(const TteBitmap& b, int x, int y) { return b.GetPixel(x, y) & 0x00FFFFFF; }

TEST(TeUtilsShapes, GradientBandsOfANarrowRectangle) {
  TteBitmap b;
  b.SetSize(5, 2);
  b.Clear(0xFF123456);
  // Three pixels wide: N = 3, four bands, the last one outside the rectangle.
  FillGradientRect(b.DC(), RECT{1, 0, 4, 2}, plat::RGB(0, 0, 0), plat::RGB(255, 255, 255), false);
  EXPECT_EQ(b.GetPixel(0, 0), 0xFF123456u);
  EXPECT_EQ(Rgb(b, 1, 1), 0x000000u);
  EXPECT_EQ(Rgb(b, 2, 1), 0x555555u);
  EXPECT_EQ(Rgb(b, 3, 1), 0xAAAAAAu);
  EXPECT_EQ(b.GetPixel(4, 0), 0xFF123456u);
  // Vertical, red to blue over 2 rows.
  FillGradientRect(b.DC(), RECT{0, 0, 5, 2}, plat::RGB(255, 0, 0), plat::RGB(0, 0, 255), true);
  EXPECT_EQ(Rgb(b, 0, 0), 0xFF0000u);
  EXPECT_EQ(Rgb(b, 4, 1), 0x800080u);  // band 1 of N = 2: both channels are round(127.5) = 128
}

TEST(TeUtilsShapes, FillAlphaRectBlendsOverWhatIsThere) {
  TteBitmap b;
  b.SetSize(3, 1);
  b.Clear(0xFF000000);
  // White at alpha 128 over opaque black gives colour (255 * 128) >> 8 = 127 and alpha (128 * 128
  // + 255 * 128) >> 8 = 191, so the result is 0xBF7F7F7F. Pixel 0 lies outside the rect and keeps
  // its value.
  FillAlphaRect(b.DC(), RECT{1, 0, 2, 1}, plat::RGB(255, 255, 255), 128);
  EXPECT_EQ(b.GetPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(b.GetPixel(1, 0), 0xBF7F7F7Fu);
}

TEST(TeUtilsShapes, EdgeLines) {
  TteBitmap b;
  b.SetSize(6, 6);
  const TColor tl = plat::RGB(255, 0, 0), br = plat::RGB(0, 0, 255);
  DrawEdge(b.DC(), RECT{1, 1, 5, 5}, tl, br);
  struct Case {
    int x, y;
    TteColor rgb;
  };
  // The top-left colour takes the left column and the top row up to x = 3. The bottom-right colour
  // takes the right column from (4, 1) down and the bottom row from (1, 4), so it owns both shared
  // corners. The inside (2, 2) and the pixels outside keep the new bitmap's zero.
  const Case cases[] = {{1, 3, 0xFF0000}, {1, 1, 0xFF0000}, {3, 1, 0xFF0000}, {4, 1, 0x0000FF},
                        {4, 3, 0x0000FF}, {4, 4, 0x0000FF}, {1, 4, 0x0000FF}, {0, 4, 0},
                        {2, 2, 0},        {5, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(Rgb(b, c.x, c.y), c.rgb) << c.x << "," << c.y;
}

TEST(TeUtilsShapes, HalftoneIsACheckerboard) {
  TteBitmap b;
  b.SetSize(4, 3);
  // The pattern follows bitmap coordinates, not the rect's origin: pixels where x and y have the
  // same parity get the second colour. A rect starting off the bitmap at (-2, -2) is clipped and
  // still fills the visible part.
  FillHalftoneRect(b.DC(), RECT{-2, -2, 4, 3}, plat::RGB(255, 0, 0), plat::RGB(0, 255, 0));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Rgb(b, x, y), (x % 2) == (y % 2) ? 0x00FF00u : 0xFF0000u) << x << "," << y;
}

TEST(TeUtilsText, QuarterTurns) {
  // A single dot at the work bitmap's top-left.
  TteBitmap work, target;
  work.SetSize(3, 5);  // height x width of the target
  work.Clear(teTransparent);
  work.SetPixel(0, 0, 0xFF000001);
  for (bool clockwise : {true, false}) {
    target.SetSize(5, 3);
    target.Clear(teTransparent);
    TurnQuarter(work, target, clockwise);
    // Clockwise, work pixel (x, y) lands at (4 - y, x), giving (4, 0). Counter-clockwise it lands
    // at (y, 2 - x), giving (0, 2).
    const int x = clockwise ? 4 : 0, y = clockwise ? 0 : 2;
    for (int ty = 0; ty < 3; ++ty)
      for (int tx = 0; tx < 5; ++tx)
        EXPECT_EQ(target.GetPixel(tx, ty), tx == x && ty == y ? 0xFF000001u : teTransparent) << clockwise;
  }
}

TEST(TeUtilsText, FormatStrFitsTheWidth) {
  TteBitmap b;
  b.SetSize(10, 10);
  const std::u16string text = u"The quick brown fox";
  const int full = TextWidth(b.DC(), text);
  ASSERT_GT(full, 0);
  // Text that fits is returned unchanged.
  EXPECT_EQ(FormatStr(b.DC(), text, full), text);
  const int dots = TextWidth(b.DC(), u"...");
  // Each narrower width gives a prefix of the text followed by "...", and the result fits whenever
  // the width is at least that of "...". Below that, only the dots are returned, even though they
  // overflow.
  for (int width : {full - 1, full / 2, dots, dots - 1, 0}) {
    const std::u16string cut = FormatStr(b.DC(), text, width);
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), u"...");
    EXPECT_EQ(text.compare(0, cut.size() - 3, cut, 0, cut.size() - 3), 0);
    if (width >= dots) {
      EXPECT_LE(TextWidth(b.DC(), cut), width) << width;
    } else {
      EXPECT_EQ(cut, u"...");
    }
  }
  // A character outside the basic plane is never split.
  const std::u16string wide = u"ab\U0001F600\U0001F600\U0001F600cd";
  for (int width = 0; width < TextWidth(b.DC(), wide); ++width) {
    const std::u16string cut = FormatStr(b.DC(), wide, width);
    // cut[size - 4] is the last kept character before the dots. It must not be a high surrogate,
    // whose partner would be lost. When the cut is only the dots, the check uses 'a', which always
    // passes.
    const char16_t last = cut.size() > 3 ? cut[cut.size() - 4] : u'a';
    EXPECT_FALSE(last >= 0xD800 && last <= 0xDBFF) << width;
  }
}

TEST(TeUtilsText, StringToWideString) {
  EXPECT_EQ(StringToWideString(950, "\xA4\xA4\xA4\xE5"), u"\u4E2D\u6587");
  // Code page 0 still passes ASCII through, and empty input gives empty output.
  EXPECT_EQ(StringToWideString(0, "abc"), u"abc");
  EXPECT_EQ(StringToWideString(950, ""), u"");
  // An unknown code page falls back to the default 8-bit page (UTF-8 here).
  EXPECT_EQ(StringToWideString(12345, "ok \xC3\xA9"), u"ok \u00E9");
}

TEST(TeUtilsText, DrawTextMeasuresWithCalcRect) {
  TteBitmap b;
  b.SetSize(200, 40);
  b.Clear(0xFFFFFFFF);
  RECT r{0, 0, 200, 40};
  // With DT_CALCRECT the call returns the text height and sets r to the measured size, whose width
  // matches TextWidth.
  const int height = DrawText(b.DC(), u"Hello", r, plat::DT_CALCRECT | plat::DT_SINGLELINE);
  EXPECT_GT(height, 0);
  EXPECT_EQ(RectWidth(r), TextWidth(b.DC(), u"Hello"));
  EXPECT_EQ(b.GetPixel(2, 2), 0xFFFFFFFFu);  // measuring draws nothing
}

TEST(TeUtilsGlyph, RegionFromBitmapRuns) {
  TteBitmap b;
  b.SetSize(4, 2);
  b.Clear(0xFF000000);
  b.SetPixel(1, 0, 0x007F007F);
  // The key colour is left out of the region whatever its alpha. Bitmap pixel (x, y) maps to (x +
  // 10, y + 20), so row 0 has a gap at x = 11 and row 1 at x = 10.
  b.SetPixel(0, 1, 0xFF7F007F);  // the key in any alpha
  plat::HRGN region = CreateRegionFromBitmap(b, 10, 20);
  ASSERT_NE(region, nullptr);
  struct Case {
    int x, y;
    bool inside;
  };
  const Case cases[] = {{10, 20, true}, {11, 20, false}, {12, 20, true}, {13, 20, true},
                        {10, 21, false}, {13, 21, true}, {14, 20, false}, {9, 20, false}};
  for (const Case& c : cases) EXPECT_EQ(plat::PtInRegion(region, c.x, c.y) != 0, c.inside) << c.x << "," << c.y;
  plat::DeleteObject(region);
  TteBitmap empty;
  // An empty bitmap still gives a valid region handle, one with no area.
  plat::HRGN none = CreateRegionFromBitmap(empty, 0, 0);
  ASSERT_NE(none, nullptr);
  RECT box{1, 1, 1, 1};
  EXPECT_EQ(plat::GetRgnBox(none, &box), plat::NULLREGION);
  plat::DeleteObject(none);
}

TEST(TeUtilsGlyph, FrameControlGlyphPaintsOnlyItsStrokes) {
  TteBitmap b;
  b.SetSize(16, 16);
  b.Clear(0xFF00FF00);
  DrawFrameControlGlyph(b.DC(), RECT{0, 0, 16, 16}, plat::DFC_CAPTION, plat::DFCS_CAPTIONCLOSE, plat::RGB(255, 0, 0));
  int strokes = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Every pixel must be either the untouched background or the stroke colour in full alpha,
      // with no blended edge pixels.
      const TteColor c = b.GetPixel(x, y);
      ASSERT_TRUE(c == 0xFF00FF00u || c == 0xFFFF0000u) << std::hex << c;
      strokes += c == 0xFFFF0000u;
    }
  }
  EXPECT_GT(strokes, 0);
  EXPECT_LT(strokes, 16 * 16);
}

TEST(TeUtilsGlyph, GlyphShadowIsTranslucent) {
  TteBitmap glyph;
  glyph.SetSize(2, 1);
  glyph.SetPixel(0, 0, 0xFF7E017F);  // near the key: becomes the key and stays see-through
  glyph.SetPixel(1, 0, 0xFF000000);
  TteBitmap target;
  target.SetSize(2, 1);
  target.Clear(0xFFFFFFFF);
  DrawGlyphShadow(target.DC(), 0, 0, glyph, plat::RGB(0, 0, 0));
  EXPECT_EQ(target.GetPixel(0, 0), 0xFFFFFFFFu);
  // Black at alpha 100 over white: (255 * 156) >> 8 = 155, alpha (100 * 100 + 255 * 156) >> 8 = 194.
  EXPECT_EQ(target.GetPixel(1, 0), 0xC29B9B9Bu);
}

TEST(TeUtilsSystem, ProbesAndIntervals) {
  EXPECT_TRUE(HasMMX());
  EMMS();
  EXPECT_EQ(GetPixelFormat(), TPixelFormat::pf32bit);
  EXPECT_EQ(CPixelFormat, TPixelFormat::pf32bit);
  EXPECT_EQ(PixelFormatFromBits(15), TPixelFormat::pf15bit);
  EXPECT_EQ(PixelFormatFromBits(2), TPixelFormat::pfCustom);
  // Delay settings 0 and 3 map to 200 and 800. Speed settings run from 31, giving 14, down to 0,
  // giving 435.
  const int delays[][2] = {{0, 200}, {3, 800}};
  for (const auto& d : delays) EXPECT_EQ(KeyboardDelayInterval(d[0]), d[1]);
  const int speeds[][2] = {{31, 14}, {0, 435}, {15, 27}};
  for (const auto& s : speeds) EXPECT_EQ(KeyboardSpeedInterval(s[0]), s[1]);
  // The live system values must be no shorter than the fastest mappings.
  EXPECT_GE(GetKeyBoardDelayInterval(), 200);
  EXPECT_GE(GetKeyBoardSpeedInterval(), 14);
}

TEST(TeWinApi, FlagsAndMonitors) {
  // These flags are fixed by the test environment: the NT and image-library checks pass, the NT4,
  // XP and theme checks fail, and the theme library is not acquired.
  EXPECT_TRUE(IsWinNT());
  EXPECT_FALSE(IsWinNT4());
  EXPECT_TRUE(IsMsImg());
  EXPECT_FALSE(IsWinXP());
  EXPECT_FALSE(UseThemesSlow());
  EXPECT_FALSE(UseThemes());
  EXPECT_FALSE(AcquireThemeLibrary());
  const RECT screen{0, 0, plat::GetSystemMetrics(plat::SM_CXSCREEN), plat::GetSystemMetrics(plat::SM_CYSCREEN)};
  // Without the work-area flag, the primary monitor rect is the full screen; with it, the rect
  // lies within the screen. A point at (5, 5) finds that same monitor.
  EXPECT_EQ(GetRectOfPrimaryMonitor(false), screen);
  EXPECT_TRUE(RectInRect(GetRectOfPrimaryMonitor(true), screen));
  EXPECT_EQ(GetRectOfMonitorContainingPoint(POINT{5, 5}, false), screen);
}

}  // namespace
}  // namespace te

namespace te {
namespace {

TEST(TeUtilsShapes, EachShapeDrawsInItsColourAndPutsThePenAndBrushBack) {
  TteBitmap b;
  b.SetSize(40, 40);
  const POINT triangle[] = {{10, 10}, {30, 10}, {20, 30}};
  struct Case {
    const char* what;
    void (*draw)(plat::HDC, const POINT*);
    POINT painted, untouched;
  };
  // Each case names one pixel its shape must paint red and one it must leave white.
  const Case cases[] = {
      {"LineTo", [](plat::HDC dc, const POINT*) { MoveTo(dc, 5, 5); LineTo(dc, 15, 5, plat::RGB(255, 0, 0)); },
       {14, 5}, {15, 5}},
      {"DrawRect", [](plat::HDC dc, const POINT*) { DrawRect(dc, RECT{5, 5, 15, 15}, plat::RGB(255, 0, 0)); },
       {5, 10}, {10, 10}},
      {"FillRect", [](plat::HDC dc, const POINT*) { FillRect(dc, RECT{5, 5, 15, 15}, plat::RGB(255, 0, 0)); },
       {10, 10}, {15, 15}},
      {"FillEllipse", [](plat::HDC dc, const POINT*) { FillEllipse(dc, RECT{0, 0, 40, 40}, plat::RGB(255, 0, 0)); },
       {20, 20}, {0, 0}},
      {"DrawRoundRect",
       [](plat::HDC dc, const POINT*) { DrawRoundRect(dc, RECT{0, 0, 40, 40}, 10, plat::RGB(255, 0, 0)); },
       {20, 0}, {20, 20}},
      {"FillRoundRect",
       [](plat::HDC dc, const POINT*) { FillRoundRect(dc, RECT{0, 0, 40, 40}, 10, plat::RGB(255, 0, 0)); },
       {20, 20}, {0, 0}},
      {"DrawPolygon", [](plat::HDC dc, const POINT* p) { DrawPolygon(dc, p, 2, plat::RGB(255, 0, 0)); },
       {20, 10}, {20, 15}},
      {"FillPolygon", [](plat::HDC dc, const POINT* p) { FillPolygon(dc, p, 2, plat::RGB(255, 0, 0)); },
       {20, 15}, {5, 5}},
  };
  for (const Case& c : cases) {
    b.Clear(0xFFFFFFFF);
    // The pen and brush selected before drawing must be selected again afterwards, so no helper
    // leaves its own objects in the context.
    const plat::HGDIOBJ pen = plat::GetCurrentObject(b.DC(), plat::OBJ_PEN);
    const plat::HGDIOBJ brush = plat::GetCurrentObject(b.DC(), plat::OBJ_BRUSH);
    c.draw(b.DC(), triangle);
    EXPECT_EQ(Rgb(b, c.painted.x, c.painted.y), 0xFF0000u) << c.what;
    EXPECT_EQ(b.GetPixel(c.untouched.x, c.untouched.y), 0xFFFFFFFFu) << c.what;
    EXPECT_EQ(plat::GetCurrentObject(b.DC(), plat::OBJ_PEN), pen) << c.what;
    EXPECT_EQ(plat::GetCurrentObject(b.DC(), plat::OBJ_BRUSH), brush) << c.what;
  }
}

TEST(TeUtilsShapes, RadialGradientRunsFromTheCentreOutAndStaysInside) {
  TteBitmap b;
  b.SetSize(60, 60);
  b.Clear(0xFF00FF00);
  // The gradient starts at the rect's centre with the begin colour, white, and darkens outward.
  // Rows 9 and 50 and column 9 lie just outside the rect and must keep the green background.
  FillRadialGradientRect(b.DC(), RECT{10, 10, 50, 50}, plat::RGB(255, 255, 255), plat::RGB(0, 0, 0), POINT{50, 50});
  // The innermost ellipses are the begin colour and the first step from it (255 - 255/50).
  EXPECT_GE(Rgb(b, 30, 30) & 0xFF, 250u);
  EXPECT_LT(Rgb(b, 10, 10) & 0xFF, Rgb(b, 25, 25) & 0xFF);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(b.GetPixel(i, 9), 0xFF00FF00u);
    EXPECT_EQ(b.GetPixel(9, i), 0xFF00FF00u);
    EXPECT_EQ(b.GetPixel(i, 50), 0xFF00FF00u);
  }
}

TEST(TeUtilsShapes, IconIsCentredAtTheSmallIconSize) {
  const int w = plat::GetSystemMetrics(plat::SM_CXSMICON), h = plat::GetSystemMetrics(plat::SM_CYSMICON);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0xFFFF0000);
  plat::HICON icon = plat::CreateIconFromArgb(w, h, pixels.data());
  ASSERT_NE(icon, nullptr);
  TteBitmap b;
  b.SetSize(w + 4, h + 4);
  b.Clear(0xFFFFFFFF);
  // The bitmap is four pixels larger than the icon, so the icon runs from (2, 2) to (w + 1, h +
  // 1), and the one-pixel ring outside it stays white.
  DrawIcon(b.DC(), RECT{0, 0, w + 4, h + 4}, icon);
  DrawIcon(b.DC(), RECT{0, 0, 1, 1}, nullptr);  // nothing
  EXPECT_EQ(Rgb(b, 1, 1), 0xFFFFFFu);
  EXPECT_EQ(Rgb(b, 2, 2), 0xFF0000u);
  EXPECT_EQ(Rgb(b, w + 1, h + 1), 0xFF0000u);
  EXPECT_EQ(Rgb(b, w + 2, h + 2), 0xFFFFFFu);
  plat::DestroyIcon(icon);
}

TEST(TeUtilsText, VerticalTextStaysInItsRectangle) {
  // In both turning directions every changed pixel must lie inside r, and at least one pixel must
  // change.
  for (bool clockwise : {true, false}) {
    TteBitmap b;
    b.SetSize(40, 80);
    b.Clear(0xFFFFFFFF);
    const RECT r{10, 5, 30, 75};
    EXPECT_GT(DrawVerticalText(b.DC(), u"Skin", r, clockwise, plat::DT_SINGLELINE), 0);
    int inked = 0;
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        if (b.GetPixel(x, y) != 0xFFFFFFFFu) {
          EXPECT_TRUE(inside) << x << "," << y;
          ++inked;
        }
      }
    }
    EXPECT_GT(inked, 0) << clockwise;
  }
}

}  // namespace
}  // namespace te

#include "skin/graphics/te_color.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace te {
namespace {

TEST(TeColor, ConversionsAndPackedForms) {
  EXPECT_EQ(FromRGB(0x00336699), 0xFF996633u);
  EXPECT_EQ(ToRGB(0x80996633), 0x00336699u);
  EXPECT_EQ(teColorToColor(0x80996633), 0x00336699u);
  EXPECT_EQ(teColor(300, -5, 10, 7), 0x07FF000Au);
  EXPECT_EQ(teColor(TColor{0x00336699}, 255), 0xFF996633u);
  EXPECT_EQ(teColor(TColor{0x00336699}, 0), 0x00996633u);
  EXPECT_EQ(teColor(TteColorRec{0x33, 0x66, 0x99, 0x80}), 0x00336699u);
  EXPECT_EQ(teColorToColor16(0xFFFFFFFF), 0xFFFF);
  EXPECT_EQ(teColorToColor15(0xFFFFFFFF), 0x7FFF);
  EXPECT_EQ(teColorToColor16(0xFF080408), (1 << 11) | (1 << 5) | 1);
  EXPECT_EQ(teColorToColor15(0xFF080808), (1 << 10) | (1 << 5) | 1);
}

TEST(TeColor, SystemColourReferenceIsResolvedBeforeConversion) {
  // Index 5 is the window colour; whatever the scheme says, the reference itself never leaks out.
  const TColor resolved = ResolveColor(0x80000005);
  EXPECT_EQ(resolved & 0xFF000000u, 0u);
  EXPECT_EQ(teColor(TColor{0x80000005}, 255), FromRGB(resolved));
}

TEST(TeColor, RgbToHsl) {
  float h, s, l;
  RGBtoHSL(0xFFFF0000, h, s, l);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(s, 1.0f);
  EXPECT_EQ(l, 0.5f);
  RGBtoHSL(0xFF808080, h, s, l);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(l, 128.0f / 255.0f);
  // Blue is the maximum: hue (r - g) / d + 4 over 6.
  RGBtoHSL(0xFF0000FF, h, s, l);
  EXPECT_EQ(h, 4.0f / 6.0f);
  // Negative hue wraps: magenta-ish red with more blue than green.
  RGBtoHSL(0xFFFF0080, h, s, l);
  EXPECT_GT(h, 0.9f);
  EXPECT_LT(h, 1.0f);
}

TEST(TeColor, HslToRgb) {
  EXPECT_EQ(HSLtoRGB(0.0f, 1.0f, 0.5f), 0xFFFF0000u);
  EXPECT_EQ(HSLtoRGB(2.0f / 3.0f, 1.0f, 0.5f), 0xFF0000FFu);
  EXPECT_EQ(HSLtoRGB(1.0f / 3.0f, 1.0f, 0.5f), 0xFF00FF00u);
  // round(127.5) is 128: ties go to even.
  EXPECT_EQ(HSLtoRGB(0.3f, 0.0f, 0.5f), 0xFF808080u);
  // A hue of 1 is red again, and negative hues wrap.
  EXPECT_EQ(HSLtoRGB(1.0f, 1.0f, 0.5f), 0xFFFF0000u);
  EXPECT_EQ(HSLtoRGB(-1.0f / 3.0f, 1.0f, 0.5f), 0xFF0000FFu);
}

TEST(TeColor, HslRoundTripOfGreysAndPrimariesIsExact) {
  for (TteColor c : {0xFF000000u, 0xFFFFFFFFu, 0xFF808080u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u}) {
    float h, s, l;
    RGBtoHSL(c, h, s, l);
    EXPECT_EQ(HSLtoRGB(h, s, l), c) << std::hex << c;
  }
}

TEST(TeColor, HueAndSaturationShifts) {
  // Delta 0 is the HSL round trip with the hue snapped to 1/255 of the circle: half a step of hue
  // moves a channel by at most 255 * 6 / 510 = 3 levels; greys and primaries come back exactly.
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    const TteColor c = rng() | 0xFF000000u;
    const TteColor r = ChangeHue(c, 0);
    for (int shift : {0, 8, 16}) {
      ASSERT_LE(std::abs(int((c >> shift) & 0xFF) - int((r >> shift) & 0xFF)), 3) << std::hex << c;
    }
  }
  for (TteColor c : {0xFF000000u, 0xFF7F7F7Fu, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}) EXPECT_EQ(ChangeHue(c, 0), c);
  // Red (hue 0) shifted by a third of the circle becomes green; by -85 wraps round to blue.
  EXPECT_EQ(ChangeHue(0x00FF0000, 85), 0xFF00FF00u);
  EXPECT_EQ(ChangeHue(0xFFFF0000, -85), 0xFF0000FFu);
  EXPECT_EQ(ChangeHue(0xFF0000FF, 85), 0xFFFF0000u);  // 170 + 85 = 255, the full circle
  EXPECT_EQ(SetHue(0xFFFF0000, 170), 0xFF0000FFu);
  EXPECT_EQ(SetHue(0xFFFF0000, 1000), SetHue(0xFFFF0000, 255));
  EXPECT_EQ(SetHue(0xFFFF0000, -5), 0xFFFF0000u);
  // Saturation down to 0 gives grey of the same lightness.
  EXPECT_EQ(ChangeSat(0xFFFF0000, -255), 0xFF808080u);
  EXPECT_EQ(ChangeSat(0xFF808080, 0), 0xFF808080u);
}

TEST(TeColor, ChannelDeltas) {
  struct Case {
    TteColor in;
    int dr, dg, db, da;
    TteColor out;
  };
  const Case cases[] = {
      {0xFFF0F0F0, 40, 40, 40, 0, 0xFFFFFFFF},
      {0x10FFFFFF, 0, 0, 0, -32, 0xF0FFFFFF},
      {0x80102030, -32, 0, 300, 1, 0x810020FF},
      // The extremes of int clamp like any other shift; the alpha keeps the low byte of its sum.
      {0x80102030, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0x7FFF00FF},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeColor(c.in, c.dr, c.dg, c.db, c.da), c.out) << std::hex << c.in;
  EXPECT_EQ(ChangeBrightness(0xFFF0F0F0, 40), 0xFFFFFFFFu);
  EXPECT_EQ(ChangeBrightness(0x00102030, -32), 0xFF000010u);
  EXPECT_EQ(ChangeColor(0x80102030, 16), 0x80203040u);
  EXPECT_EQ(RaisedColor(0x80102030, 16), 0x80203040u);
  EXPECT_EQ(SunkenColor(0x80102030, 16), 0x80001020u);
  EXPECT_EQ(SunkenColor(0x80102030, 1, 2, 3, 4), 0x7C0F1E2Du);
  EXPECT_EQ(SunkenColor(0x80102030, INT_MIN), 0x80FFFFFFu);
  EXPECT_EQ(SunkenColor(0x80102030, INT_MIN, 0, 0, INT_MIN), 0x80FF2030u);
  EXPECT_EQ(ChangeBrightness(0x00102030, INT_MIN), 0xFF000000u);
  // Framework colours in and out; the alpha delta has no effect.
  EXPECT_EQ(StdChangeColor(0x00102030, 16), 0x00203040u);
  EXPECT_EQ(StdChangeColor(0x00102030, 1, 2, 3, 99), 0x00132231u);
}

}  // namespace
}  // namespace te

#include "skin/graphics/te_color_hue_avx2.h"

namespace te {
namespace {

TEST(TeColorHueRows, VectorFormMatchesChangeHueBitForBit) {
  if (!HueRowsVectorised()) GTEST_SKIP() << "no AVX2";
  std::mt19937 rng(31337);
  std::vector<TteColor> colours(1 << 16);
  for (int delta : {-300, -255, -128, -1, 1, 7, 85, 128, 200, 254, 255, 256, 511}) {
    for (TteColor& c : colours) c = rng();
    // Greys, primaries and the key in a few alphas, at both ends of the rows.
    colours[0] = 0xFF808080;
    colours[1] = 0x80FF0000;
    colours[2] = 0x007F007F;
    colours[colours.size() - 1] = 0x10FFFFFF;
    std::vector<TteColor> vector = colours;
    ASSERT_TRUE(ChangeHueRowAvx2(vector.data(), static_cast<int>(vector.size()) - 3, delta));
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const TteColor c = colours[i];
      const TteColor expected = i + 3 >= colours.size() || (c >> 24) == 0 ? c
                                                                          : (c & 0xFF000000) | (ChangeHue(c, delta) & 0xFFFFFF);
      ASSERT_EQ(vector[i], expected) << std::hex << c << " delta " << std::dec << delta;
    }
  }
}

}  // namespace
}  // namespace te

/*
 * Converts colours between the packed 0xAARRGGBB form, the framework's 0x00BBGGRR form, packed 16-
 * and 15-bit forms and HSL, and applies the skin's colour adjustments. Every TteColor result is
 * built by Pack. Hue, saturation and set-hue changes go through RGBtoHSL and back through
 * HSLtoRGB, which always sets alpha to 0xFF, so their results are opaque whatever the input alpha.
 * Brightness and channel deltas go through ShiftChannels, which clamps the colour channels at 0
 * and 255; RaisedColor passes its deltas on unchanged and SunkenColor negates them.
 */
#include "skin/graphics/te_color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace te {

namespace {

// Sums of a channel and a caller's shift are formed in 64 bits, so no int shift can overflow them.
std::uint8_t ClampByte(std::int64_t v) { return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255)); }

TteColor Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return (TteColor{a} << 24) | (TteColor{r} << 16) | (TteColor{g} << 8) | TteColor{b};
}

// Colour channels shifted and clamped to a byte; the alpha byte keeps only its low byte.
TteColor ShiftChannels(TteColor color, std::int64_t dr, std::int64_t dg, std::int64_t db, std::int64_t da) {
  // Colour channels clamp but alpha wraps: red 250 + 10 gives 255, while alpha 250 + 10 gives 4.
  return Pack(ClampByte(RedOf(color) + dr), ClampByte(GreenOf(color) + dg), ClampByte(BlueOf(color) + db),
              static_cast<std::uint8_t>(AlphaOf(color) + da));
}

// Round to nearest, ties to even (the default floating-point rounding mode).
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// One colour channel of an HSL colour; `h` may be any real hue.
std::uint8_t HueChannel(float m1, float m2, float h) {
  // Maps any hue into [0, 1), so -1/3 becomes 2/3.
  h = h - std::floor(h);
  float v;
  // A rising ramp below one sixth, m2 up to one half, a falling ramp up to two thirds and m1
  // beyond that.
  if (6.0f * h < 1.0f) {
    v = m1 + (m2 - m1) * (6.0f * h);
  } else if (2.0f * h < 1.0f) {
    v = m2;
  } else if (3.0f * h < 2.0f) {
    v = m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6.0f;
  } else {
    v = m1;
  }
  // Out-of-range values (a saturation above 1) keep only their low byte.
  return static_cast<std::uint8_t>(static_cast<unsigned>(RoundEven(v * 255.0f)));
}

// Shifts a 0..255 value with one wrap correction each way, by 255.
std::int64_t Wrap255(std::int64_t v) {
  // Only one correction is made each way: 300 gives 45 and -10 gives 245, but 600 stays at 345.
  if (v > 255) v -= 255;
  if (v < 0) v += 255;
  return v;
}

}  // namespace

// Swaps the red and blue bytes and sets alpha to 0xFF, so framework 0x000000FF becomes 0xFFFF0000.
TteColor FromRGB(TColor rgb) {
  return Pack(static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
              static_cast<std::uint8_t>(rgb >> 16), 0xFF);
}

TColor ToRGB(TteColor color) {
  return TColor{RedOf(color)} | (TColor{GreenOf(color)} << 8) | (TColor{BlueOf(color)} << 16);
}

TteColor teColor(TColor color, std::uint8_t alpha) {
  return (FromRGB(ResolveColor(color)) & 0x00FFFFFF) | (TteColor{alpha} << 24);
}

TteColor teColor(std::int16_t r, std::int16_t g, std::int16_t b, std::uint8_t alpha) {
  return Pack(ClampByte(r), ClampByte(g), ClampByte(b), alpha);
}

TColor teColor(const TteColorRec& rec) { return ToRGB(Pack(rec.r, rec.g, rec.b, rec.a)); }

TColor teColorToColor(TteColor color) { return ToRGB(color); }

std::uint16_t teColorToColor16(TteColor color) {
  // Keeps the top 5, 6 and 5 bits of red, green and blue, placed at bits 11, 5 and 0; white gives
  // 0xFFFF.
  return static_cast<std::uint16_t>(((RedOf(color) >> 3) << 11) | ((GreenOf(color) >> 2) << 5) | (BlueOf(color) >> 3));
}

std::uint16_t teColorToColor15(TteColor color) {
  return static_cast<std::uint16_t>(((RedOf(color) >> 3) << 10) | ((GreenOf(color) >> 3) << 5) | (BlueOf(color) >> 3));
}

void RGBtoHSL(TteColor color, float& h, float& s, float& l) {
  const float r = RedOf(color) / 255.0f;
  const float g = GreenOf(color) / 255.0f;
  const float b = BlueOf(color) / 255.0f;
  const float mx = std::max(r, std::max(g, b));
  const float mn = std::min(r, std::min(g, b));
  l = (mx + mn) / 2.0f;
  // A grey has d = 0, so hue and saturation are set to 0 before any division.
  if (mx == mn) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  const float d = mx - mn;
  s = l < 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
  if (r == mx) {
    h = (g - b) / d;
  } else if (g == mx) {
    h = (b - r) / d + 2.0f;
  } else {
    h = (r - g) / d + 4.0f;
  }
  h = h / 6.0f;
  // Magenta (r = b = 1, g = 0) gives h = -1/6 after the division, and 5/6 after this line.
  if (h < 0.0f) h = h + 1.0f;
}

TteColor HSLtoRGB(float h, float s, float l) {
  if (s == 0.0f) {
    const std::uint8_t v = static_cast<std::uint8_t>(static_cast<unsigned>(RoundEven(l * 255.0f)));
    return Pack(v, v, v, 0xFF);
  }
  // For pure red, l = 0.5 and s = 1 give m2 = 1 and m1 = 0.
  const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float m1 = 2.0f * l - m2;
  return Pack(HueChannel(m1, m2, h + 1.0f / 3.0f), HueChannel(m1, m2, h), HueChannel(m1, m2, h - 1.0f / 3.0f), 0xFF);
}

TteColor SetHue(TteColor color, int hue) {
  float h, s, l;
  RGBtoHSL(color, h, s, l);
  // The hue is clamped to 0..255 and scaled to 0..1; as with every HSL result, the colour comes
  // back opaque.
  return HSLtoRGB(static_cast<float>(std::clamp(hue, 0, 255)) / 255.0f, s, l);
}

TteColor ChangeHue(TteColor color, int delta) {
  float h, s, l;
  RGBtoHSL(color, h, s, l);
  const std::int64_t shifted = Wrap255(std::int64_t{RoundEven(h * 255.0f)} + delta);
  return HSLtoRGB(static_cast<float>(shifted) / 255.0f, s, l);
}

TteColor ChangeSat(TteColor color, int delta) {
  float h, s, l;
  RGBtoHSL(color, h, s, l);
  // Saturation wraps instead of clamping: s = 1 becomes 255, plus 10 gives 265, which Wrap255
  // turns into 10.
  const std::int64_t shifted = Wrap255(std::int64_t{RoundEven(s * 255.0f)} + delta);
  return HSLtoRGB(h, static_cast<float>(shifted) / 255.0f, l);
}

// Alpha is forced to 0xFF before the shift, and the shift leaves it unchanged.
TteColor ChangeBrightness(TteColor color, int delta) { return ShiftChannels(color | 0xFF000000u, delta, delta, delta, 0); }

TteColor ChangeColor(TteColor color, int dr, int dg, int db, int da) { return ShiftChannels(color, dr, dg, db, da); }

TteColor ChangeColor(TteColor color, int delta) { return ChangeColor(color, delta, delta, delta, 0); }
TteColor RaisedColor(TteColor color, int dr, int dg, int db, int da) { return ChangeColor(color, dr, dg, db, da); }
TteColor RaisedColor(TteColor color, int delta) { return ChangeColor(color, delta); }
// Negated in 64 bits: the negative of the smallest int does not fit an int.
TteColor SunkenColor(TteColor color, int dr, int dg, int db, int da) {
  return ShiftChannels(color, -std::int64_t{dr}, -std::int64_t{dg}, -std::int64_t{db}, -std::int64_t{da});
}
TteColor SunkenColor(TteColor color, int delta) {
  return ShiftChannels(color, -std::int64_t{delta}, -std::int64_t{delta}, -std::int64_t{delta}, 0);
}

// The alpha delta is ignored, and the result goes back to framework form without alpha.
TColor StdChangeColor(TColor color, int dr, int dg, int db, int /*da*/) {
  return ToRGB(ChangeColor(FromRGB(ResolveColor(color)), dr, dg, db, 0));
}

TColor StdChangeColor(TColor color, int delta) { return StdChangeColor(color, delta, delta, delta, 0); }

}  // namespace te

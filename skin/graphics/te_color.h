// Colours of the skin layer: the 32-bit TteColor (0xAARRGGBB, straight alpha), the named
// constants, conversions to and from framework colours, packed 15/16-bit forms, HSL and the
// per-colour adjustments (hue, saturation, brightness, channel deltas).
#pragma once

#include <cstdint>

namespace te {

// 0xAARRGGBB; in memory the bytes are blue, green, red, alpha.
using TteColor = std::uint32_t;

// A framework colour: 0x00BBGGRR, or 0x80000000 + index for a system colour.
using TColor = std::uint32_t;

struct TteColorRec {
  std::uint8_t b;
  std::uint8_t g;
  std::uint8_t r;
  std::uint8_t a;
};
static_assert(sizeof(TteColorRec) == 4);

// Low 24 bits of the see-through key; alpha plays no part in the key test.
constexpr TteColor teTransparent = 0x007F007F;
constexpr TteColor teKeyMask = 0x00FFFFFF;
inline TteColor teTransparentVar = teTransparent;
constexpr TteColor teNone = 0x33333333;

constexpr TteColor teBlack = 0xFF000000;
constexpr TteColor teGray = 0xFF7F7F7F;
constexpr TteColor teWhite = 0xFFFFFFFF;
constexpr TteColor teMaroon = 0xFF7F0000;
constexpr TteColor teGreen = 0xFF007F00;
constexpr TteColor teOlive = 0xFF7F7F00;
constexpr TteColor teNavy = 0xFF00007F;
constexpr TteColor tePurple = 0xFF7F007F;
constexpr TteColor teTeal = 0xFF007F7F;
constexpr TteColor teRed = 0xFFFF0000;
constexpr TteColor teLime = 0xFF00FF00;
constexpr TteColor teYellow = 0xFFFFFF00;
constexpr TteColor teBlue = 0xFF0000FF;
constexpr TteColor teFuchsia = 0xFFFF00FF;
constexpr TteColor teAqua = 0xFF00FFFF;
constexpr TteColor teMenu = 0xFFEDEDEE;
constexpr TteColor teBorder = 0xFF003399;
constexpr TteColor teWindow = 0xFFEBEBEE;
constexpr TteColor teBtnFace = 0xFFD2D2D2;
constexpr TteColor teBtnShadow = 0xFFA8A8A8;
constexpr TteColor teHotHighlight = 0xFFF8C751;
constexpr TteColor teHighlight = 0xFF64A0FF;
constexpr TteColor teHintBack = 0xFFEBEBEE;

constexpr std::uint8_t AlphaOf(TteColor c) { return static_cast<std::uint8_t>(c >> 24); }
constexpr std::uint8_t RedOf(TteColor c) { return static_cast<std::uint8_t>(c >> 16); }
constexpr std::uint8_t GreenOf(TteColor c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t BlueOf(TteColor c) { return static_cast<std::uint8_t>(c); }
constexpr bool IsKeyColor(TteColor c) { return (c & teKeyMask) == (teTransparent & teKeyMask); }

TteColor FromRGB(TColor rgb);
TColor ToRGB(TteColor color);

// A system-colour reference becomes the platform's current RGB value; an RGB value is kept.
TColor ResolveColor(TColor color);

TteColor teColor(TColor color, std::uint8_t alpha);
TteColor teColor(std::int16_t r, std::int16_t g, std::int16_t b, std::uint8_t alpha);
TColor teColor(const TteColorRec& rec);
TColor teColorToColor(TteColor color);
std::uint16_t teColorToColor16(TteColor color);
std::uint16_t teColorToColor15(TteColor color);

void RGBtoHSL(TteColor color, float& h, float& s, float& l);
TteColor HSLtoRGB(float h, float s, float l);

TteColor SetHue(TteColor color, int hue);
TteColor ChangeHue(TteColor color, int delta);
TteColor ChangeSat(TteColor color, int delta);
TteColor ChangeBrightness(TteColor color, int delta);
TteColor ChangeColor(TteColor color, int dr, int dg, int db, int da);
TteColor ChangeColor(TteColor color, int delta);
TteColor RaisedColor(TteColor color, int dr, int dg, int db, int da);
TteColor RaisedColor(TteColor color, int delta);
TteColor SunkenColor(TteColor color, int dr, int dg, int db, int da);
TteColor SunkenColor(TteColor color, int delta);
TColor StdChangeColor(TColor color, int dr, int dg, int db, int da);
TColor StdChangeColor(TColor color, int delta);

}  // namespace te

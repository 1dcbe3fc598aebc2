/*
 * Turns a multi-cell button picture into one drawable cell. GlyphCountForSize and GlyphSourceCell
 * choose the cell. BuildGlyphCell then copies it pixel by pixel, leaving out pixels whose RGB
 * matches the key. Every other pixel is copied, or replaced by a grey from LightnessGrey or
 * DisabledGrey. When both grey flags are set, the disabled grey is worked out from the already
 * greyed pixel.
 */
#include "skin/controls/te_button_glyph.h"

#include <cmath>

#include "framework/graphics/bitmap.h"
#include "skin/graphics/te_bitmap.h"

namespace te {

namespace {

constexpr std::uint32_t kRgb = 0x00FFFFFF;
constexpr int kMaxCells = 4;

TteColor OpaqueGrey(std::uint8_t g) { return 0xFF000000u | (std::uint32_t{g} << 16) | (std::uint32_t{g} << 8) | g; }

float Lightness(TteColor color) {
  float h = 0;
  float s = 0;
  float l = 0;
  RGBtoHSL(color, h, s, l);
  return l;
}

// Rounds to the nearest integer, halves to even (the default floating-point rounding mode).
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

int GlyphCountForSize(int width, int height) {
  if (height <= 0 || width % height != 0) return 0;
  const int cells = width / height;
  // A width of 5 or more cells counts as one wide picture: for example, 80x16 gives 5 cells and so
  // returns 1.
  return cells <= kMaxCells ? cells : 1;
}

int GlyphSourceCell(int num_glyphs, bool enabled, bool pressed) {
  int cell = 0;
  if (!enabled && num_glyphs > 1) cell = 1;
  // Pressed adds 2 to the disabled offset, so a disabled, pressed, four-cell picture shows cell 3.
  if (pressed && num_glyphs > 2) cell += 2;
  return cell;
}

std::uint8_t LightnessGrey(TteColor color) {
  return static_cast<std::uint8_t>(RoundHalfEven(Lightness(color) * 255.0f));
}

std::uint8_t DisabledGrey(TteColor color) {
  // For example, a lightness of 0.5 gives 25 + 160 = 185.
  return static_cast<std::uint8_t>((RoundHalfEven(Lightness(color) * 50.0f) + 160) % 256);
}

void BuildGlyphCell(const fw::TBitmap& picture, const TTeGlyphCell& cell, TteBitmap& out) {
  const int height = picture.Height();
  out.Transparent = true;
  if (cell.Width <= 0 || height <= 0) return;
  out.SetSize(cell.Width, height);
  out.Clear(teTransparent);
  const int left = cell.Index * cell.Width;
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = picture.ScanLine(y);
    for (int x = 0; x < cell.Width; ++x) {
      const int source_x = left + x;
      if (source_x < 0 || source_x >= picture.Width()) continue;
      TteColor c = row[source_x];
      // Only the RGB bits are compared, so a pixel matches the key whatever its alpha.
      if ((c & kRgb) == (cell.Key & kRgb)) continue;
      if (cell.Greyscale) c = OpaqueGrey(LightnessGrey(c));
      if (cell.DisabledGreys) c = OpaqueGrey(DisabledGrey(c));
      out.SetPixel(x, y, 0xFF000000u | (c & kRgb));
    }
  }
}

}  // namespace te

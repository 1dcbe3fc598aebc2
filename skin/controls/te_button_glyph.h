// The picture rules of the skinned push button, apart from the control: how many cells a picture
// holds, which cell a state shows, and the cell turned into a key-colour transparent TteBitmap with
// the greys of a disabled single-cell picture and of a black-and-white one.
#pragma once

#include <cstdint>

#include "skin/graphics/te_color.h"

namespace fw {
class TBitmap;
}

namespace te {

class TteBitmap;

// The cell count a new picture of that size implies: width / height when the width is a whole
// multiple of the height below 5 cells, 1 for 5 cells or more; 0 when the count stays as it is
// (no height, or a width that is not a whole multiple).
int GlyphCountForSize(int width, int height);

// The cell a state shows: 0; 1 when disabled with two cells or more; two further on when pressed
// with three or more.
int GlyphSourceCell(int num_glyphs, bool enabled, bool pressed);

// The lightness of the colour as a grey level, 0..255 (halves to even).
std::uint8_t LightnessGrey(TteColor color);
// The grey a disabled single-cell picture shows for the colour: 160 (black) .. 210 (white).
std::uint8_t DisabledGrey(TteColor color);

struct TTeGlyphCell {
  int Index = 0;       // which cell
  int Width = 0;       // cell width
  TteColor Key = 0;    // pixels of this colour (RGB) are left out
  bool Greyscale = false;     // lightness greys (black-and-white picture, mouse elsewhere)
  bool DisabledGreys = false; // the greys of a disabled single-cell picture
};

// Fills `out` (cell width x picture height) with the cell: key-colour pixels transparent, every
// other pixel opaque in its colour or grey. Columns beyond the picture stay transparent; an empty
// cell leaves `out` untouched.
void BuildGlyphCell(const fw::TBitmap& picture, const TTeGlyphCell& cell, TteBitmap& out);

}  // namespace te

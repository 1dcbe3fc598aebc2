// Where the skinned push button puts its glyph and caption, apart from the control: the box that
// holds both, the two parts of it, and the caption's place inside its part.
#pragma once

#include "framework/controls/control_types.h"
#include "skin/controls/te_button_types.h"
#include "skin/graphics/te_rect.h"

namespace te {

struct TTeButtonGeometry {
  int Width = 0;   // the button's current size
  int Height = 0;
  int Spacing = 4;
  TButtonLayout Layout = blGlyphLeft;
  fw::TAlignment Alignment = fw::taCenter;
  bool WordWrap = false;
  bool Pressed = false;
  bool HasGlyph = false;
  int GlyphWidth = 0;  // one cell
  int GlyphHeight = 0;
};

// The box of glyph and caption: the caption's measured size (unused with WordWrap, which takes
// the button's size less spacing, glyph and a 5-pixel margin each side), grown by the glyph, then
// placed by Alignment (4 pixels from the edge for left and right) and moved by (1, 1) while pressed.
RECT ButtonLayoutRect(const TTeButtonGeometry& g, int text_width, int text_height);
// The caption's and the glyph's parts of the layout box; with a glyph only the side facing the
// other part moves, and the glyph part keeps the spacing. Without a glyph both are the box.
RECT ButtonCaptionRect(const TTeButtonGeometry& g, const RECT& layout);
RECT ButtonGlyphRect(const TTeButtonGeometry& g, const RECT& layout);
// A box of that size centred in `area` (halves toward the top-left).
RECT CentreBox(const RECT& area, int width, int height);
// The measured text box placed in the caption part: centred vertically, horizontally by Alignment.
RECT PlaceCaptionText(const RECT& caption, int text_width, int text_height, fw::TAlignment alignment);

}  // namespace te

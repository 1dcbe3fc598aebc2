// Laying out a line of UTF-16 text in a resolved font and drawing it into a DC's surface.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gdi/dc_internal.h"
#include "platform/gdi/font_cache.h"

namespace plat {

struct PlacedGlyph {
  SizedFace* face = nullptr;
  unsigned index = 0;
  int advance = 0;
  std::size_t source = 0;  // offset of the character in the UTF-16 text
  std::size_t length = 1;  // UTF-16 units of the character (2 for a surrogate pair)
};

struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  int width = 0;
};

// One glyph per character; control characters take no room and draw nothing.
TextLine LayoutLine(FontInstance& font, std::u16string_view text);
int LineWidth(FontInstance& font, std::u16string_view text);

// Draws `line` with its pen starting at surface x and its baseline at surface y, in `color`,
// blended by coverage inside `clip` (surface coordinates), underlined or struck out as the
// font says. Marks what it draws dirty.
void DrawLine(DeviceContext& dc, FontInstance& font, const TextLine& line, int x, int baseline, COLORREF color,
              const Region& clip);

// Underlines the glyph range [from, to) of `line` (used for prefix underlines).
void UnderlineGlyphs(DeviceContext& dc, FontInstance& font, const TextLine& line, std::size_t from, std::size_t to,
                     int x, int baseline, COLORREF color, const Region& clip);

// The font selected into the DC, resolved (null when no font is installed at all).
FontInstance* CurrentFont(DeviceContext& dc);

}  // namespace plat

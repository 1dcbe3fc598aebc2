// Glyph pictures drawn in a chosen colour, glyph shadows, and window regions cut from a bitmap
// by the key colour.
#pragma once

#include "platform/gdi/gdi.h"
#include "skin/graphics/te_bitmap.h"

namespace te {

// The platform's frame-control picture (type, state) with its black strokes in `color` and
// nothing else painted.
void DrawFrameControlGlyph(plat::HDC dc, const RECT& r, plat::UINT type, plat::UINT state, TColor color);
// A translucent silhouette (alpha 100) of the glyph's visible pixels in `color` at (x, y).
void DrawGlyphShadow(plat::HDC dc, int x, int y, const TteBitmap& glyph, TColor color);
// The region of every pixel whose colour is not the key, offset by (x, y); the caller owns it.
plat::HRGN CreateRegionFromBitmap(const TteBitmap& bitmap, int x, int y);

}  // namespace te

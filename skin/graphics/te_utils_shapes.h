// Lines, outlines and fills on a device context in framework colours (0x00BBGGRR or a
// system-colour reference). Each call selects its own pen and brush and puts the context's
// previous ones back before returning.
#pragma once

#include "platform/gdi/gdi.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_rect.h"

namespace te {

void MoveTo(plat::HDC dc, int x, int y);
// Solid one-pixel pen; the end point is not drawn.
void LineTo(plat::HDC dc, int x, int y, TColor color);
// Top and left edges in `top_left`, then right and bottom edges in `bottom_right`.
void DrawEdge(plat::HDC dc, const RECT& r, TColor top_left, TColor bottom_right);
void DrawRect(plat::HDC dc, const RECT& r, TColor color);
void DrawFocusRect(plat::HDC dc, const RECT& r, TColor color);
void FillRect(plat::HDC dc, const RECT& r, TColor color);
void FillEllipse(plat::HDC dc, const RECT& r, TColor color);
void DrawRoundRect(plat::HDC dc, const RECT& r, int radius, TColor color);
void FillRoundRect(plat::HDC dc, const RECT& r, int radius, TColor color);
void DrawPolygon(plat::HDC dc, const POINT* points, int last_index, TColor color);
void FillPolygon(plat::HDC dc, const POINT* points, int last_index, TColor color);

// Up to 256 solid bands from `begin` to `end`, left to right or top to bottom.
void FillGradientRect(plat::HDC dc, const RECT& r, TColor begin, TColor end, bool vertical);
// Fifty concentric ellipses from `end` (outside) to `begin` (centre), clipped to `r`; the centre
// lies at `center_percent` of the rectangle's size.
void FillRadialGradientRect(plat::HDC dc, const RECT& r, TColor begin, TColor end, POINT center_percent);
// A checkerboard of `color2` (where x and y are both even or both odd) and `color1`.
void FillHalftoneRect(plat::HDC dc, const RECT& r, TColor color1, TColor color2);
void FillHalftonePolygon(plat::HDC dc, const POINT* points, int last_index, TColor color1, TColor color2);

// Blends `color` over the rectangle with weight `alpha`.
void FillAlphaRect(plat::HDC dc, const RECT& r, TColor color, std::uint8_t alpha);
// The icon at the small-icon size, centred in `r`; nothing for a null icon.
void DrawIcon(plat::HDC dc, const RECT& r, plat::HICON icon);

// a * b / c rounded to nearest (halves away from zero), computed without overflow; -1 when c is 0.
int MulDiv(int a, int b, int c);

}  // namespace te

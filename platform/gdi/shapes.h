// Aliased lines, shapes and fills with the current pen, brush and raster operation. Like GDI on
// a 32-bit bitmap, every pixel written here has its alpha byte set to 0.
#pragma once

#include "platform/core/types.h"

namespace plat {

// Fills with the brush; right and bottom excluded. No pen, no ROP2 (always copy).
int FillRect(HDC dc, const RECT* r, HBRUSH brush);
// A one-pixel outline inside the rectangle in the brush's colour.
int FrameRect(HDC dc, const RECT* r, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* r);
// The dotted focus rectangle, drawn by XOR so that a second call removes it.
BOOL DrawFocusRect(HDC dc, const RECT* r);

BOOL MoveToEx(HDC dc, int x, int y, POINT* old);
// Draws from the current position up to but excluding (x, y), which becomes the position.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);

// Outlined with the pen and filled with the brush; right and bottom excluded.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipse_width, int ellipse_height);
// Alternate filling rule.
BOOL Polygon(HDC dc, const POINT* points, int count);

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
BOOL PaintRgn(HDC dc, HRGN rgn);
// A frame of `width` x `height` pixels inside the region's border.
BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height);
BOOL InvertRgn(HDC dc, HRGN rgn);

// Returns the colour set (CLR_INVALID when the point is clipped away).
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
// CLR_INVALID outside the surface or the clip region.
COLORREF GetPixel(HDC dc, int x, int y);

}  // namespace plat

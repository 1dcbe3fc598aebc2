// The text, shape, fill and glyph helpers on a framework canvas. Each draws through the canvas's
// device context, so text comes out in the canvas's font; the helpers select their own pens and
// brushes and give the canvas's back afterwards. A canvas that cannot supply a context raises the
// framework's EInvalidGraphicOperation.
#pragma once

#include <cstdint>
#include <string>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_rect.h"

namespace fw {
class TCanvas;
class TIcon;
}  // namespace fw

namespace te {

int DrawText(fw::TCanvas& canvas, const std::u16string& text, RECT& rect, plat::UINT flags);
int DrawText(fw::TCanvas& canvas, const std::u16string& text, int x, int y);
int DrawVerticalText(fw::TCanvas& canvas, const std::u16string& text, const RECT& rect, bool clockwise,
                     plat::UINT flags);
int TextWidth(fw::TCanvas& canvas, const std::u16string& text, plat::UINT flags = 0);
int TextHeight(fw::TCanvas& canvas, const std::u16string& text);
std::u16string FormatStr(fw::TCanvas& canvas, const std::u16string& text, int max_width);

// Moves the canvas's pen position (PenPos follows).
void MoveTo(fw::TCanvas& canvas, int x, int y);
void LineTo(fw::TCanvas& canvas, int x, int y, TColor color);
void DrawEdge(fw::TCanvas& canvas, const RECT& r, TColor top_left, TColor bottom_right);
void DrawEdge(fw::TCanvas& canvas, int x1, int y1, int x2, int y2, TColor top_left, TColor bottom_right);
void DrawRect(fw::TCanvas& canvas, const RECT& r, TColor color);
void DrawRect(fw::TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color);
void DrawFocusRect(fw::TCanvas& canvas, const RECT& r, TColor color);
void FillRect(fw::TCanvas& canvas, const RECT& r, TColor color);
void FillRect(fw::TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color);
void FillRect(plat::HDC dc, int x1, int y1, int x2, int y2, TColor color);
void FillEllipse(fw::TCanvas& canvas, const RECT& r, TColor color);
void FillEllipse(fw::TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color);
void DrawRoundRect(fw::TCanvas& canvas, const RECT& r, int radius, TColor color);
void FillRoundRect(fw::TCanvas& canvas, const RECT& r, int radius, TColor color);
void DrawPolygon(fw::TCanvas& canvas, const POINT* points, int last_index, TColor color);
void FillPolygon(fw::TCanvas& canvas, const POINT* points, int last_index, TColor color);
void FillGradientRect(fw::TCanvas& canvas, const RECT& r, TColor begin, TColor end, bool vertical);
void FillRadialGradientRect(fw::TCanvas& canvas, const RECT& r, TColor begin, TColor end, POINT center_percent);
void FillHalftoneRect(fw::TCanvas& canvas, const RECT& r, TColor color1, TColor color2);
void FillHalftonePolygon(fw::TCanvas& canvas, const POINT* points, int last_index, TColor color1, TColor color2);
void FillAlphaRect(fw::TCanvas& canvas, const RECT& r, TColor color, std::uint8_t alpha);
void DrawIcon(fw::TCanvas& canvas, const RECT& r, plat::HICON icon);
// Nothing for a null or empty icon.
void DrawIcon(fw::TCanvas& canvas, const RECT& r, const fw::TIcon* icon);
void DrawIcon(plat::HDC dc, const RECT& r, const fw::TIcon* icon);

void DrawFrameControlGlyph(fw::TCanvas& canvas, const RECT& r, plat::UINT type, plat::UINT state, TColor color);
void DrawGlyphShadow(fw::TCanvas& canvas, int x, int y, const TteBitmap& glyph, TColor color);

}  // namespace te

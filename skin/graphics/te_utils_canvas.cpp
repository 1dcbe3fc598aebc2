/*
 * Adapts the device-context helpers to framework canvases. Every function except MoveTo fetches
 * canvas.Handle() and forwards to the HDC overload of the same name. The x1, y1, x2, y2 forms pack
 * their arguments into a RECT whose right and bottom are exclusive. No drawing state is kept here;
 * pens, brushes and the font come from the called helper and the canvas's context.
 */
#include "skin/graphics/te_utils_canvas.h"

#include "framework/graphics/canvas.h"
#include "framework/graphics/icon.h"
#include "skin/graphics/te_utils_glyph.h"
#include "skin/graphics/te_utils_shapes.h"
#include "skin/graphics/te_utils_text.h"

namespace te {

int DrawText(fw::TCanvas& canvas, const std::u16string& text, RECT& rect, plat::UINT flags) {
  // rect is passed on by reference, so anything the device-context DrawText writes into it reaches
  // the caller.
  return DrawText(canvas.Handle(), text, rect, flags);
}
int DrawText(fw::TCanvas& canvas, const std::u16string& text, int x, int y) {
  return DrawText(canvas.Handle(), text, x, y);
}
int DrawVerticalText(fw::TCanvas& canvas, const std::u16string& text, const RECT& rect, bool clockwise,
                     plat::UINT flags) {
  return DrawVerticalText(canvas.Handle(), text, rect, clockwise, flags);
}
int TextWidth(fw::TCanvas& canvas, const std::u16string& text, plat::UINT flags) {
  return TextWidth(canvas.Handle(), text, flags);
}
int TextHeight(fw::TCanvas& canvas, const std::u16string& text) { return TextHeight(canvas.Handle(), text); }
std::u16string FormatStr(fw::TCanvas& canvas, const std::u16string& text, int max_width) {
  return FormatStr(canvas.Handle(), text, max_width);
}

// Goes through the canvas rather than its handle, so the canvas's own pen position is updated. A
// following LineTo then draws from there on the same context.
void MoveTo(fw::TCanvas& canvas, int x, int y) { canvas.MoveTo(x, y); }
// The start point is the context's current position, as set by MoveTo.
void LineTo(fw::TCanvas& canvas, int x, int y, TColor color) { LineTo(canvas.Handle(), x, y, color); }
void DrawEdge(fw::TCanvas& canvas, const RECT& r, TColor top_left, TColor bottom_right) {
  DrawEdge(canvas.Handle(), r, top_left, bottom_right);
}
void DrawEdge(fw::TCanvas& canvas, int x1, int y1, int x2, int y2, TColor top_left, TColor bottom_right) {
  DrawEdge(canvas.Handle(), RECT{x1, y1, x2, y2}, top_left, bottom_right);
}
void DrawRect(fw::TCanvas& canvas, const RECT& r, TColor color) { DrawRect(canvas.Handle(), r, color); }
void DrawRect(fw::TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color) {
  DrawRect(canvas.Handle(), RECT{x1, y1, x2, y2}, color);
}
void DrawFocusRect(fw::TCanvas& canvas, const RECT& r, TColor color) { DrawFocusRect(canvas.Handle(), r, color); }
void FillRect(fw::TCanvas& canvas, const RECT& r, TColor color) { FillRect(canvas.Handle(), r, color); }
void FillRect(fw::TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color) {
  FillRect(canvas.Handle(), RECT{x1, y1, x2, y2}, color);
}
// A device-context form that takes canvas-style coordinates and forwards to the RECT overload in
// the shapes helpers.
void FillRect(plat::HDC dc, int x1, int y1, int x2, int y2, TColor color) { FillRect(dc, RECT{x1, y1, x2, y2}, color); }
void FillEllipse(fw::TCanvas& canvas, const RECT& r, TColor color) { FillEllipse(canvas.Handle(), r, color); }
void FillEllipse(fw::TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color) {
  FillEllipse(canvas.Handle(), RECT{x1, y1, x2, y2}, color);
}
void DrawRoundRect(fw::TCanvas& canvas, const RECT& r, int radius, TColor color) {
  DrawRoundRect(canvas.Handle(), r, radius, color);
}
void FillRoundRect(fw::TCanvas& canvas, const RECT& r, int radius, TColor color) {
  FillRoundRect(canvas.Handle(), r, radius, color);
}
void DrawPolygon(fw::TCanvas& canvas, const POINT* points, int last_index, TColor color) {
  DrawPolygon(canvas.Handle(), points, last_index, color);
}
void FillPolygon(fw::TCanvas& canvas, const POINT* points, int last_index, TColor color) {
  FillPolygon(canvas.Handle(), points, last_index, color);
}
void FillGradientRect(fw::TCanvas& canvas, const RECT& r, TColor begin, TColor end, bool vertical) {
  FillGradientRect(canvas.Handle(), r, begin, end, vertical);
}
void FillRadialGradientRect(fw::TCanvas& canvas, const RECT& r, TColor begin, TColor end, POINT center_percent) {
  FillRadialGradientRect(canvas.Handle(), r, begin, end, center_percent);
}
void FillHalftoneRect(fw::TCanvas& canvas, const RECT& r, TColor color1, TColor color2) {
  FillHalftoneRect(canvas.Handle(), r, color1, color2);
}
void FillHalftonePolygon(fw::TCanvas& canvas, const POINT* points, int last_index, TColor color1, TColor color2) {
  FillHalftonePolygon(canvas.Handle(), points, last_index, color1, color2);
}
void FillAlphaRect(fw::TCanvas& canvas, const RECT& r, TColor color, std::uint8_t alpha) {
  FillAlphaRect(canvas.Handle(), r, color, alpha);
}
void DrawIcon(fw::TCanvas& canvas, const RECT& r, plat::HICON icon) { DrawIcon(canvas.Handle(), r, icon); }
void DrawIcon(fw::TCanvas& canvas, const RECT& r, const fw::TIcon* icon) {
  // A null icon, or one whose handle is null, returns before the canvas's handle is fetched.
  if (icon == nullptr || icon->Handle() == nullptr) return;
  DrawIcon(canvas.Handle(), r, icon->Handle());
}
void DrawIcon(plat::HDC dc, const RECT& r, const fw::TIcon* icon) {
  // Only the object is checked here; a null handle reaches the HICON overload, which returns
  // without drawing.
  if (icon == nullptr) return;
  DrawIcon(dc, r, icon->Handle());
}

void DrawFrameControlGlyph(fw::TCanvas& canvas, const RECT& r, plat::UINT type, plat::UINT state, TColor color) {
  // The glyph is rendered into an off-screen bitmap and drawn onto the canvas's context at r's
  // top-left corner.
  DrawFrameControlGlyph(canvas.Handle(), r, type, state, color);
}
void DrawGlyphShadow(fw::TCanvas& canvas, int x, int y, const TteBitmap& glyph, TColor color) {
  // (x, y) is the top-left corner at which the shadow bitmap is drawn.
  DrawGlyphShadow(canvas.Handle(), x, y, glyph, color);
}

}  // namespace te

/*
 * Draws lines, outlines, fills, gradients, halftones, translucent rectangles and icons on a device
 * context. Pens and brushes are created per call and held by the Selected guard. The guard selects
 * its object, and on scope exit reselects what the context had and deletes what it created. Guards
 * are destroyed in reverse order, so the context ends with its original objects. Colours pass
 * through ResolveColor, which turns system-colour references into plain RGB.
 */
#include "skin/graphics/te_utils_shapes.h"

#include <cmath>
#include <cstdint>

#include "skin/graphics/te_bitmap.h"

namespace te {

namespace {

// Selects a drawing object for the lifetime of the guard; puts the previous one back and deletes
// the object if the guard created it.
class Selected {
 public:
  Selected(plat::HDC dc, plat::HGDIOBJ object, bool owned) : dc_(dc), object_(object), owned_(owned) {
    // A null object, such as a failed create, selects nothing, so the destructor restores nothing.
    previous_ = object != nullptr ? plat::SelectObject(dc, object) : nullptr;
  }
  ~Selected() {
    if (previous_ != nullptr) plat::SelectObject(dc_, previous_);
    if (owned_ && object_ != nullptr) plat::DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  plat::HDC dc_;
  plat::HGDIOBJ object_;
  plat::HGDIOBJ previous_ = nullptr;
  bool owned_;
};

plat::COLORREF Rgb(TColor color) { return ResolveColor(color); }

// Returning the temporary needs no copy or move in C++17, which the deleted copy constructor
// requires; the guard is built directly in the caller's variable.
Selected SolidPen(plat::HDC dc, TColor color) { return Selected(dc, plat::CreatePen(plat::PS_SOLID, 1, Rgb(color)), true); }
Selected SolidBrush(plat::HDC dc, TColor color) { return Selected(dc, plat::CreateSolidBrush(Rgb(color)), true); }
Selected Stock(plat::HDC dc, int index) { return Selected(dc, plat::GetStockObject(index), false); }

int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// round((i * (end - begin) * 255 / steps + begin * 255) / 255) for one channel.
int GradientChannel(int i, int steps, int begin, int end) {
  // Example: begin 0, end 255, steps 2, i 1 gives 127.5, which rounds to 128.
  return RoundEven((static_cast<double>(i) * (end * 255 - begin * 255) / steps + begin * 255) / 255.0);
}

plat::COLORREF GradientColor(int i, int steps, plat::COLORREF begin, plat::COLORREF end) {
  return plat::RGB(static_cast<plat::BYTE>(GradientChannel(i, steps, plat::GetRValue(begin), plat::GetRValue(end))),
                   static_cast<plat::BYTE>(GradientChannel(i, steps, plat::GetGValue(begin), plat::GetGValue(end))),
                   static_cast<plat::BYTE>(GradientChannel(i, steps, plat::GetBValue(begin), plat::GetBValue(end))));
}

void FillSolid(plat::HDC dc, const RECT& r, plat::COLORREF rgb) {
  plat::HBRUSH brush = plat::CreateSolidBrush(rgb);
  plat::FillRect(dc, &r, brush);
  plat::DeleteObject(brush);
}

// The 8 x 8 checkerboard brush; the caller deletes it.
plat::HBRUSH HalftoneBrush(TColor color1, TColor color2) {
  const std::uint32_t c1 = FromRGB(Rgb(color1)) & 0x00FFFFFF;
  const std::uint32_t c2 = FromRGB(Rgb(color2)) & 0x00FFFFFF;
  std::uint32_t pixels[64];
  // Cells where x and y share parity get color2 and the others get color1, so the pattern
  // alternates at every pixel.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = (x % 2) == (y % 2) ? c2 : c1;
  plat::HBITMAP pattern = plat::CreateBitmap(8, 8, 1, 32, pixels);
  plat::HBRUSH brush = plat::CreatePatternBrush(pattern);
  plat::DeleteObject(pattern);
  return brush;
}

}  // namespace

int MulDiv(int a, int b, int c) {
  // Rounds half away from zero: MulDiv(3, 5, 2) is 8 and MulDiv(-3, 5, 2) is -8. A zero divisor or
  // a result outside int gives -1; the 64-bit product cannot overflow.
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t half = (c > 0 ? c : -static_cast<std::int64_t>(c)) / 2;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c > 0 ? c : -static_cast<std::int64_t>(c));
  const std::int64_t result = negative ? -magnitude : magnitude;
  if (result > INT32_MAX || result < INT32_MIN) return -1;
  return static_cast<int>(result);
}

void MoveTo(plat::HDC dc, int x, int y) { plat::MoveToEx(dc, x, y, nullptr); }

void LineTo(plat::HDC dc, int x, int y, TColor color) {
  Selected pen = SolidPen(dc, color);
  plat::LineTo(dc, x, y);
}

void DrawEdge(plat::HDC dc, const RECT& r, TColor top_left, TColor bottom_right) {
  Selected brush = Stock(dc, plat::NULL_BRUSH);
  {
    // The block puts the first pen back and deletes it before the second pen is created. LineTo
    // leaves out its end point, so the top-left pen draws from one above the bottom-left corner up
    // and across. The second pen continues down the right side and along the bottom row.
    Selected pen = SolidPen(dc, top_left);
    plat::MoveToEx(dc, r.left, r.bottom - 2, nullptr);
    plat::LineTo(dc, r.left, r.top);
    plat::LineTo(dc, r.right - 1, r.top);
  }
  Selected pen = SolidPen(dc, bottom_right);
  plat::LineTo(dc, r.right - 1, r.bottom - 1);
  plat::LineTo(dc, r.left - 1, r.bottom - 1);
}

void DrawRect(plat::HDC dc, const RECT& r, TColor color) {
  Selected brush = Stock(dc, plat::NULL_BRUSH);
  Selected pen = SolidPen(dc, color);
  plat::Rectangle(dc, r.left, r.top, r.right, r.bottom);
}

void DrawFocusRect(plat::HDC dc, const RECT& r, TColor color) {
  Selected brush = SolidBrush(dc, color);
  plat::DrawFocusRect(dc, &r);
}

void FillRect(plat::HDC dc, const RECT& r, TColor color) { FillSolid(dc, r, Rgb(color)); }

void FillEllipse(plat::HDC dc, const RECT& r, TColor color) {
  Selected pen = Stock(dc, plat::NULL_PEN);
  Selected brush = SolidBrush(dc, color);
  plat::Ellipse(dc, r.left, r.top, r.right, r.bottom);
}

void DrawRoundRect(plat::HDC dc, const RECT& r, int radius, TColor color) {
  Selected brush = Stock(dc, plat::NULL_BRUSH);
  Selected pen = SolidPen(dc, color);
  plat::RoundRect(dc, r.left, r.top, r.right, r.bottom, radius, radius);
}

void FillRoundRect(plat::HDC dc, const RECT& r, int radius, TColor color) {
  Selected brush = SolidBrush(dc, color);
  Selected pen = SolidPen(dc, color);
  plat::RoundRect(dc, r.left, r.top, r.right, r.bottom, radius, radius);
}

void DrawPolygon(plat::HDC dc, const POINT* points, int last_index, TColor color) {
  if (points == nullptr || last_index < 0) return;
  Selected brush = Stock(dc, plat::NULL_BRUSH);
  Selected pen = SolidPen(dc, color);
  plat::Polygon(dc, points, last_index + 1);
}

void FillPolygon(plat::HDC dc, const POINT* points, int last_index, TColor color) {
  if (points == nullptr || last_index < 0) return;
  Selected brush = SolidBrush(dc, color);
  Selected pen = SolidPen(dc, color);
  plat::Polygon(dc, points, last_index + 1);
}

void FillGradientRect(plat::HDC dc, const RECT& r, TColor begin, TColor end, bool vertical) {
  if (IsRectEmpty(r)) return;
  const int size = vertical ? RectHeight(r) : RectWidth(r);
  // Band i spans MulDiv(i, size, steps) to MulDiv(i + 1, size, steps), so size 10 gives one-pixel
  // bands and size 510 gives two-pixel bands.
  const int steps = std::min(255, size);
  const plat::COLORREF b = Rgb(begin), e = Rgb(end);
  for (int i = 0; i <= steps; ++i) {
    const int from = MulDiv(i, size, steps);
    const int to = MulDiv(i + 1, size, steps);
    RECT band = vertical ? RECT{r.left, r.top + from, r.right, r.top + to} : RECT{r.left + from, r.top, r.left + to, r.bottom};
    // The band for i == steps begins at size, so clipping to r empties it and it is skipped.
    band = IntersectRects(band, r);
    if (IsRectEmpty(band)) continue;
    FillSolid(dc, band, GradientColor(i, steps, b, e));
  }
}

void FillRadialGradientRect(plat::HDC dc, const RECT& r, TColor begin, TColor end, POINT center_percent) {
  if (IsRectEmpty(r)) return;
  constexpr int kSteps = 50;
  const int saved = plat::SaveDC(dc);
  // The clip keeps the circles inside r; RestoreDC with the saved index removes it again.
  plat::IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  const int m = std::max(RectWidth(r), RectHeight(r));
  const int cx = r.left + RoundEven(RectWidth(r) * static_cast<double>(center_percent.x) / 100.0);
  const int cy = r.top + RoundEven(RectHeight(r) * static_cast<double>(center_percent.y) / 100.0);
  {
    Selected pen = Stock(dc, plat::NULL_PEN);
    // The largest circle is drawn first and each smaller one is painted over it, so the centre
    // ends in begin (f 0) and the outer ring in end. The radius runs from m/50 up to 51/50 of the
    // larger side.
    for (int f = kSteps; f >= 0; --f) {
      // The colour values are taken as they are: system-colour references are not resolved here.
      Selected brush = Selected(dc, plat::CreateSolidBrush(GradientColor(f, kSteps, begin, end)), true);
      const int radius = MulDiv(f + 1, m, kSteps);
      plat::Ellipse(dc, cx - radius, cy - radius, cx + radius, cy + radius);
    }
  }
  plat::RestoreDC(dc, saved);
}

void FillHalftoneRect(plat::HDC dc, const RECT& rect, TColor color1, TColor color2) {
  // Negative left and top are raised to 0 before the emptiness test.
  const RECT r{std::max(rect.left, 0), std::max(rect.top, 0), rect.right, rect.bottom};
  if (IsRectEmpty(r)) return;
  plat::HBRUSH brush = HalftoneBrush(color1, color2);
  plat::FillRect(dc, &r, brush);
  plat::DeleteObject(brush);
}

void FillHalftonePolygon(plat::HDC dc, const POINT* points, int last_index, TColor color1, TColor color2) {
  if (points == nullptr || last_index < 0) return;
  Selected pen = Stock(dc, plat::NULL_PEN);
  // The guard owns the pattern brush and deletes it once the polygon is filled.
  Selected brush(dc, HalftoneBrush(color1, color2), true);
  plat::Polygon(dc, points, last_index + 1);
}

void FillAlphaRect(plat::HDC dc, const RECT& r, TColor color, std::uint8_t alpha) {
  if (IsRectEmpty(r)) return;
  TteBitmap layer;
  layer.SetSize(RectWidth(r), RectHeight(r));
  // The whole layer holds one colour at the given alpha and is alpha-blended over the context at
  // r's top-left corner.
  layer.Clear(teColor(color, alpha));
  layer.AlphaBlend = true;
  layer.Draw(dc, r.left, r.top);
}

void DrawIcon(plat::HDC dc, const RECT& r, plat::HICON icon) {
  if (icon == nullptr) return;
  // Icons are drawn at the system's small-icon size and centred in r, whatever r's size.
  const int w = plat::GetSystemMetrics(plat::SM_CXSMICON);
  const int h = plat::GetSystemMetrics(plat::SM_CYSMICON);
  RECT place{0, 0, w, h};
  RectCenter(place, r);
  plat::DrawIconEx(dc, place.left, place.top, icon, w, h, 0, nullptr, plat::DI_NORMAL);
}

}  // namespace te

/*
 * Turns a brush or pen into an Ink, which is a solid pixel or an anchored pattern plus a ROP2, and
 * writes it into a DC's surface under the DC's clip region. BrushInk and PenInk resolve the stock
 * DC brush and pen to the DC's current colours. PaintPixel, PaintSpan, PaintRect and PaintRegion
 * clip the target and hand rows to WriteRun. WriteRun fills directly for a plain copy of a solid
 * colour and otherwise combines pixel by pixel through ApplyRop2.
 */
#include "platform/gdi/raster.h"

#include <algorithm>

#include "platform/gdi/stock_objects.h"

namespace plat {

namespace {
// Gives a remainder in [0, m) even for negative a, so patterns tile left of and above their
// origin; e.g. Mod(-3, 8) = 5. m must be positive.
int Mod(int a, int m) {
  int r = a % m;
  return r < 0 ? r + m : r;
}
}  // namespace

// Pattern pixels come from the brush's table; BrushInk attaches a pattern only when both its sizes
// are positive.
std::uint32_t Ink::At(int x, int y) const {
  if (!pattern) return color;
  int px = Mod(x - pattern_origin.x, pattern->pattern_width);
  int py = Mod(y - pattern_origin.y, pattern->pattern_height);
  return pattern->pattern[py * pattern->pattern_width + px];
}

// Example: rop2 = 13 gives table 12, bits 4 and 8, so the result is (pen & ~dst) | (pen & dst) =
// pen.
std::uint32_t ApplyRop2(int rop2, std::uint32_t pen, std::uint32_t dst) {
  // Bit i of (rop2 - 1) is the result for pen bit P and destination bit D with i = 2P + D.
  unsigned table = static_cast<unsigned>(rop2 - 1);
  std::uint32_t out = 0;
  if (table & 1) out |= ~pen & ~dst;
  if (table & 2) out |= ~pen & dst;
  if (table & 4) out |= pen & ~dst;
  if (table & 8) out |= pen & dst;
  return out & 0x00FFFFFF;
}

// A BS_PATTERN brush with a zero size falls back to its solid colour. The pattern origin is the
// DC's surface origin plus its brush origin, so patterns line up in surface coordinates across
// calls.
bool BrushInk(const DeviceContext& dc, const BrushData* brush, int rop2, Ink* ink) {
  if (!brush || brush->style == BS_NULL) return false;
  ink->rop2 = rop2;
  if (brush->style == BS_PATTERN && brush->pattern_width > 0 && brush->pattern_height > 0) {
    ink->pattern = brush;
    ink->pattern_origin = POINT{dc.origin.x + dc.state.brush_org.x, dc.origin.y + dc.state.brush_org.y};
  } else {
    ink->pattern = nullptr;
    ink->color = ColorToPixel(IsDcBrush(brush) ? dc.state.dc_brush_color : brush->color);
  }
  return true;
}

bool PenInk(const DeviceContext& dc, const PenData* pen, int rop2, Ink* ink) {
  if (!pen || pen->style == PS_NULL) return false;
  ink->rop2 = rop2;
  ink->pattern = nullptr;
  ink->color = ColorToPixel(IsDcPen(pen) ? dc.state.dc_pen_color : pen->color);
  return true;
}

namespace {

void WriteRun(Surface& s, int y, int x0, int x1, const Ink& ink) {
  std::uint32_t* row = s.Row(y);
  if (ink.rop2 == R2_COPYPEN && !ink.pattern) {
    std::fill(row + x0, row + x1, ink.color & 0x00FFFFFF);
    return;
  }
  for (int x = x0; x < x1; ++x) row[x] = ApplyRop2(ink.rop2, ink.At(x, y), row[x]);
}

}  // namespace

// Each clip box crossing row y cuts the span, so a span over two boxes is written as two runs.
void PaintSpan(DeviceContext& dc, int y, int x0, int x1, const Ink& ink) {
  if (x1 <= x0) return;
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(dc.Clip().get()), &n);
  for (int i = 0; i < n; ++i) {
    const pixman_box32_t& b = boxes[i];
    if (b.y1 > y) break;  // boxes are sorted by band
    if (y >= b.y2) continue;
    int a = std::max(x0, b.x1);
    int e = std::min(x1, b.x2);
    if (a < e) WriteRun(*dc.surface, y, a, e, ink);
  }
}

// The clip test is the only bounds check, so the clip region must lie within the surface.
void PaintPixel(DeviceContext& dc, int x, int y, const Ink& ink) {
  if (!dc.Clip().Contains(POINT{x, y})) return;
  std::uint32_t* p = dc.surface->Row(y) + x;
  *p = ApplyRop2(ink.rop2, ink.At(x, y), *p);
}

// The dirty mark covers the bounds of the clipped area, which can exceed the painted boxes.
void PaintRegion(DeviceContext& dc, const Region& region, const Ink& ink) {
  Region area = region;
  area.Intersect(dc.Clip());
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(area.get(), &n);
  for (int i = 0; i < n; ++i) {
    for (int y = boxes[i].y1; y < boxes[i].y2; ++y) WriteRun(*dc.surface, y, boxes[i].x1, boxes[i].x2, ink);
  }
  if (n > 0) dc.surface->MarkDirty(area.Bounds());
}

void PaintRect(DeviceContext& dc, const RECT& rect, const Ink& ink) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  PaintRegion(dc, Region(rect), ink);
}

void MarkDirtyClipped(DeviceContext& dc, const RECT& rect) {
  Region area(rect);
  area.Intersect(dc.Clip());
  if (!area.Empty()) dc.surface->MarkDirty(area.Bounds());
}

}  // namespace plat

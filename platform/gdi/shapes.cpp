// Lines, rectangles, ellipses, rounded rectangles and polygons with the selected pen and brush.
#include "platform/gdi/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/raster.h"

namespace plat {

namespace {

RECT NormalizedSurfaceRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
  POINT a = dc.ToSurface(left, top);
  POINT b = dc.ToSurface(right, bottom);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Region RegionFromRows(const std::vector<pixman_box32_t>& rows) {
  Region r;
  if (!rows.empty()) {
    pixman_region32_fini(r.get());
    pixman_region32_init_rects(r.get(), rows.data(), static_cast<int>(rows.size()));
  }
  return r;
}

// The pixels whose centres lie inside the rectangle `box` with elliptic corners of radii rx, ry
// (an ellipse when the radii are half the box); only rows within `rows_wanted` are built.
Region RoundedShape(const RECT& box, double rx, double ry, const RECT& rows_wanted) {
  std::vector<pixman_box32_t> rows;
  if (box.right <= box.left || box.bottom <= box.top) return Region();
  rx = std::clamp(rx, 0.0, (box.right - box.left) / 2.0);
  ry = std::clamp(ry, 0.0, (box.bottom - box.top) / 2.0);
  for (int y = std::max(box.top, rows_wanted.top); y < std::min(box.bottom, rows_wanted.bottom); ++y) {
    double py = y + 0.5;
    double inset = 0;
    double dy = 0;
    if (py < box.top + ry) dy = box.top + ry - py;
    if (py > box.bottom - ry) dy = py - (box.bottom - ry);
    if (dy > 0 && ry > 0) {
      double t = dy / ry;
      if (t > 1) continue;
      inset = rx - rx * std::sqrt(1 - t * t);
    }
    int x0 = static_cast<int>(std::ceil(box.left + inset - 0.5));
    int x1 = static_cast<int>(std::floor(box.right - inset - 0.5)) + 1;
    if (x1 > x0) rows.push_back(pixman_box32_t{x0, y, x1, y + 1});
  }
  return RegionFromRows(rows);
}

// The pen's outline and the brush's inside of a closed shape. `shape(box, d)` gives the shape of
// `box` shrunk by d on every side, its curves offset by d so the outline keeps the pen width.
template <class ShapeFn>
void DrawClosedShape(DeviceContext& dc, RECT box, ShapeFn shape) {
  const PenData* pen = dc.state.pen.get();
  Ink pen_ink, brush_ink;
  bool has_pen = PenInk(dc, pen, dc.state.rop2, &pen_ink);
  bool has_brush = BrushInk(dc, dc.state.brush.get(), dc.state.rop2, &brush_ink);
  if (!has_pen) {
    // Without a pen the shape is one pixel smaller on the right and at the bottom, as in GDI.
    if (has_brush) PaintRegion(dc, shape(RECT{box.left, box.top, box.right - 1, box.bottom - 1}, 0), brush_ink);
    return;
  }
  int w = std::max(pen->width, 1);
  RECT outer = box;
  if (pen->style != PS_INSIDEFRAME && w > 1) {
    // A wide pen is centred on the outline of the one-pixel shape.
    int before = w / 2;
    int after = (w - 1) / 2;
    outer = RECT{box.left - before, box.top - before, box.right + after, box.bottom + after};
  }
  Region outline = shape(outer, 0);
  Region inside = shape(outer, w);
  outline.Subtract(inside);
  if (has_brush) PaintRegion(dc, inside, brush_ink);
  PaintRegion(dc, outline, pen_ink);
}

// Narrows the steps [lo, hi) to those where start + step * k * num / den (give or take one
// pixel) lies in [low, high).
void LimitSteps(long long start, int step, long long num, long long den, long long low, long long high, long long& lo,
                long long& hi) {
  if (num == 0) {
    if (start < low - 1 || start > high) hi = lo;
    return;
  }
  long long from = step > 0 ? low - 1 - start : start - high - 1;  // offsets along the axis
  long long to = step > 0 ? high + 1 - start : start - low + 2;
  lo = std::max(lo, from * den / num - 1);
  hi = std::min(hi, to * den / num + 2);
}

// The pixels of the line from a to b, b excluded: along the longer axis one pixel per step, the
// other coordinate rounded to the nearest pixel (halves away from a). Only the steps that can
// fall inside `window` are visited, so a far-reaching line costs no more than its visible part.
template <class PixelFn>
void TraceLine(POINT a, POINT b, const RECT& window, PixelFn pixel) {
  long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
  long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  bool x_major = adx >= ady;
  long long major = x_major ? adx : ady, minor = x_major ? ady : adx;
  if (major == 0) return;
  long long lo = 0, hi = major;
  if (x_major) {
    LimitSteps(a.x, sx, 1, 1, window.left, window.right, lo, hi);
    LimitSteps(a.y, sy, minor, major, window.top, window.bottom, lo, hi);
  } else {
    LimitSteps(a.y, sy, 1, 1, window.top, window.bottom, lo, hi);
    LimitSteps(a.x, sx, minor, major, window.left, window.right, lo, hi);
  }
  lo = std::max(lo, 0LL);
  hi = std::min(hi, major);
  for (long long k = lo; k < hi; ++k) {
    long long m = (2 * k * minor + major) / (2 * major);
    long long x = x_major ? a.x + sx * k : a.x + sx * m;
    long long y = x_major ? a.y + sy * m : a.y + sy * k;
    pixel(static_cast<int>(x), static_cast<int>(y));
  }
}

// The pixels the current pen covers along the segment a-b (b excluded), as a region: one pixel
// per step for a thin pen, a pen-sized square per step for a wide one.
Region SegmentRegion(DeviceContext& dc, POINT a, POINT b, int w) {
  RECT visible = dc.Clip().Bounds();
  RECT window{visible.left - w, visible.top - w, visible.right + w, visible.bottom + w};
  std::vector<pixman_box32_t> squares;
  int before = w / 2;
  TraceLine(a, b, window, [&](int x, int y) {
    squares.push_back(pixman_box32_t{x - before, y - before, x - before + w, y - before + w});
  });
  return RegionFromRows(squares);
}

// A segment in surface coordinates with the current pen. Painting it as one region makes XOR
// modes touch each pixel once even where a wide pen's squares overlap.
void DrawSegment(DeviceContext& dc, POINT a, POINT b) {
  Ink ink;
  const PenData* pen = dc.state.pen.get();
  if (!PenInk(dc, pen, dc.state.rop2, &ink)) return;
  PaintRegion(dc, SegmentRegion(dc, a, b, std::max(pen->width, 1)), ink);
}

std::vector<POINT> ToSurfacePoints(const DeviceContext& dc, const POINT* points, int count) {
  std::vector<POINT> out(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = dc.ToSurface(points[i].x, points[i].y);
  return out;
}

// Alternate-rule fill at pixel centres: left and top edges included, right and bottom excluded;
// only rows within `rows_wanted` are built.
Region PolygonInside(const std::vector<POINT>& pts, const RECT& rows_wanted) {
  std::vector<pixman_box32_t> rows;
  if (pts.size() < 3) return Region();
  int top = pts[0].y, bottom = pts[0].y;
  for (const POINT& p : pts) {
    top = std::min<int>(top, p.y);
    bottom = std::max<int>(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int y = std::max<int>(top, rows_wanted.top); y < std::min<int>(bottom, rows_wanted.bottom); ++y) {
    double py = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      POINT a = pts[i], b = pts[(i + 1) % pts.size()];
      if (a.y == b.y) continue;
      if (py < std::min(a.y, b.y) || py >= std::max(a.y, b.y)) continue;
      crossings.push_back(a.x + (py - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      int x0 = static_cast<int>(std::ceil(crossings[i] - 0.5));
      int x1 = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
      if (x1 > x0) rows.push_back(pixman_box32_t{x0, y, x1, y + 1});
    }
  }
  return RegionFromRows(rows);
}

}  // namespace

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  POINT from = dc->state.position;
  DrawSegment(*dc, dc->ToSurface(from.x, from.y), dc->ToSurface(x, y));
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !points || count < 2) return FALSE;
  std::vector<POINT> pts = ToSurfacePoints(*dc, points, count);
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) DrawSegment(*dc, pts[i], pts[i + 1]);
  return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  DrawClosedShape(*dc, NormalizedSurfaceRect(*dc, left, top, right, bottom), [](const RECT& r, int d) {
    return Region(RECT{r.left + d, r.top + d, r.right - d, r.bottom - d});
  });
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  RECT visible = dc->Clip().Bounds();
  DrawClosedShape(*dc, NormalizedSurfaceRect(*dc, left, top, right, bottom), [visible](const RECT& r, int d) {
    RECT in{r.left + d, r.top + d, r.right - d, r.bottom - d};
    return RoundedShape(in, (in.right - in.left) / 2.0, (in.bottom - in.top) / 2.0, visible);
  });
  return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int ellipse_width, int ellipse_height) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  double rx = std::abs(ellipse_width) / 2.0, ry = std::abs(ellipse_height) / 2.0;
  RECT visible = dc->Clip().Bounds();
  DrawClosedShape(*dc, NormalizedSurfaceRect(*dc, left, top, right, bottom), [rx, ry, visible](const RECT& r, int d) {
    return RoundedShape(RECT{r.left + d, r.top + d, r.right - d, r.bottom - d}, rx - d, ry - d, visible);
  });
  return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !points || count < 2) return FALSE;
  std::vector<POINT> pts = ToSurfacePoints(*dc, points, count);
  // The outline and the inside are painted as separate regions, so with XOR modes no pixel is
  // hit by both the pen and the brush.
  Region outline;
  Ink pen_ink, brush_ink;
  const PenData* pen = dc->state.pen.get();
  bool has_pen = PenInk(*dc, pen, dc->state.rop2, &pen_ink);
  if (has_pen) {
    for (std::size_t i = 0; i < pts.size(); ++i) {
      outline.Union(SegmentRegion(*dc, pts[i], pts[(i + 1) % pts.size()], std::max(pen->width, 1)));
    }
  }
  if (BrushInk(*dc, dc->state.brush.get(), dc->state.rop2, &brush_ink)) {
    Region inside = PolygonInside(pts, dc->Clip().Bounds());
    inside.Subtract(outline);
    PaintRegion(*dc, inside, brush_ink);
  }
  if (has_pen) PaintRegion(*dc, outline, pen_ink);
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return CLR_INVALID;
  POINT p = dc->ToSurface(x, y);
  if (!dc->Clip().Contains(p)) return CLR_INVALID;
  dc->surface->Row(p.y)[p.x] = ColorToPixel(color & 0xFFFFFF);
  dc->surface->MarkDirty(RECT{p.x, p.y, p.x + 1, p.y + 1});
  return color & 0xFFFFFF;
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) { return SetPixel(hdc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC hdc, int x, int y) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return CLR_INVALID;
  POINT p = dc->ToSurface(x, y);
  if (!dc->Clip().Contains(p)) return CLR_INVALID;
  return PixelToColor(dc->surface->Row(p.y)[p.x] & 0x00FFFFFF);
}

}  // namespace plat

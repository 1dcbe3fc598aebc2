// Rectangle and region fills: FillRect, FrameRect, InvertRect, DrawFocusRect and the region fills.
#include <algorithm>

#include "platform/gdi/raster.h"
#include "platform/gdi/region_internal.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/sys_colors.h"

namespace plat {

namespace {

// Win32 also accepts a system colour index plus one in place of a brush.
const BrushData* ResolveBrush(HBRUSH brush, std::shared_ptr<BrushData>& keep) {
  auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value >= 1 && value <= static_cast<std::uintptr_t>(COLOR_MAX_INDEX) + 1) {
    brush = GetSysColorBrush(static_cast<int>(value - 1));
  }
  keep = LookupGdi<BrushData>(brush);
  if (!keep) SetLastError(ERROR_INVALID_HANDLE);
  return keep.get();
}

RECT ToSurfaceRect(const DeviceContext& dc, const RECT& r) {
  POINT a = dc.ToSurface(r.left, r.top);
  POINT b = dc.ToSurface(r.right, r.bottom);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Region RegionInSurface(const DeviceContext& dc, HRGN rgn) {
  Region r = RegionFromHrgn(rgn);
  POINT off = dc.Offset();
  r.Offset(off.x, off.y);
  return r;
}

Ink InvertInk() {
  Ink ink;
  ink.rop2 = R2_NOT;
  return ink;
}

// The one-pixel frame of a rectangle, made of four non-overlapping rectangles so that XOR-style
// operations touch every pixel once.
Region FrameOf(const RECT& r, int w, int h) {
  Region frame(r);
  RECT inner{r.left + w, r.top + h, r.right - w, r.bottom - h};
  frame.Subtract(Region(inner));
  return frame;
}

}  // namespace

int FillRect(HDC hdc, const RECT* r, HBRUSH brush) {
  DeviceContext* dc = LookupDc(hdc);
  std::shared_ptr<BrushData> keep;
  const BrushData* b = ResolveBrush(brush, keep);
  if (!dc || !r || !b) return FALSE;
  Ink ink;
  if (BrushInk(*dc, b, R2_COPYPEN, &ink)) PaintRect(*dc, ToSurfaceRect(*dc, *r), ink);
  return TRUE;
}

int FrameRect(HDC hdc, const RECT* r, HBRUSH brush) {
  DeviceContext* dc = LookupDc(hdc);
  std::shared_ptr<BrushData> keep;
  const BrushData* b = ResolveBrush(brush, keep);
  if (!dc || !r || !b) return FALSE;
  if (r->right <= r->left || r->bottom <= r->top) return TRUE;
  Ink ink;
  if (BrushInk(*dc, b, R2_COPYPEN, &ink)) PaintRegion(*dc, FrameOf(ToSurfaceRect(*dc, *r), 1, 1), ink);
  return TRUE;
}

BOOL InvertRect(HDC hdc, const RECT* r) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !r) return FALSE;
  PaintRect(*dc, ToSurfaceRect(*dc, *r), InvertInk());
  return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* r) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !r) return FALSE;
  RECT s = ToSurfaceRect(*dc, *r);
  if (s.right <= s.left || s.bottom <= s.top) return TRUE;
  // Every other pixel of the frame is inverted, on a checkerboard aligned to device (0, 0), so
  // drawing the same rectangle twice restores the pixels.
  Region frame = FrameOf(s, 1, 1);
  frame.Intersect(dc->Clip());
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(frame.get(), &n);
  for (int i = 0; i < n; ++i) {
    for (int y = boxes[i].y1; y < boxes[i].y2; ++y) {
      std::uint32_t* row = dc->surface->Row(y);
      for (int x = boxes[i].x1; x < boxes[i].x2; ++x) {
        if (((x - dc->origin.x) + (y - dc->origin.y)) % 2 == 0) row[x] = ~row[x] & 0x00FFFFFF;
      }
    }
  }
  if (n > 0) dc->surface->MarkDirty(frame.Bounds());
  return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
  DeviceContext* dc = LookupDc(hdc);
  std::shared_ptr<BrushData> keep;
  const BrushData* b = ResolveBrush(brush, keep);
  if (!dc || !RegionOf(rgn) || !b) return FALSE;
  Ink ink;
  if (BrushInk(*dc, b, R2_COPYPEN, &ink)) PaintRegion(*dc, RegionInSurface(*dc, rgn), ink);
  return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN rgn) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !RegionOf(rgn)) return FALSE;
  Ink ink;
  if (BrushInk(*dc, dc->state.brush.get(), dc->state.rop2, &ink)) PaintRegion(*dc, RegionInSurface(*dc, rgn), ink);
  return TRUE;
}

BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int width, int height) {
  DeviceContext* dc = LookupDc(hdc);
  std::shared_ptr<BrushData> keep;
  const BrushData* b = ResolveBrush(brush, keep);
  if (!dc || !RegionOf(rgn) || !b || width < 0 || height < 0) return FALSE;
  Region outer = RegionInSurface(*dc, rgn);
  // The inside is what stays in the region when it is moved by the frame size in each direction.
  Region inner = outer;
  const int shifts[4][2] = {{width, 0}, {-width, 0}, {0, height}, {0, -height}};
  for (const auto& s : shifts) {
    Region moved = outer;
    moved.Offset(s[0], s[1]);
    inner.Intersect(moved);
  }
  outer.Subtract(inner);
  Ink ink;
  if (BrushInk(*dc, b, R2_COPYPEN, &ink)) PaintRegion(*dc, outer, ink);
  return TRUE;
}

BOOL InvertRgn(HDC hdc, HRGN rgn) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !RegionOf(rgn)) return FALSE;
  PaintRegion(*dc, RegionInSurface(*dc, rgn), InvertInk());
  return TRUE;
}

}  // namespace plat

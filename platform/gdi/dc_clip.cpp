/*
 * Keeps the application clip in DcState, in device units. DeviceContext::Clip combines it with the
 * system clip and the surface bounds into a cached region in surface coordinates. Every call that
 * changes the application clip ends in Finish, which drops the cache and rebuilds it to report the
 * complexity. GetClipBox, PtVisible and RectVisible convert their input to surface coordinates and
 * test against that cached region.
 */
#include <algorithm>

#include "platform/gdi/dc_internal.h"
#include "platform/gdi/region.h"
#include "platform/gdi/region_internal.h"

namespace plat {

// Returns the cache until InvalidateClip is called. Otherwise it shifts the device-unit
// application clip by `origin`. With origin (10, 20), an application clip of (0,0)-(5,5) becomes
// (10,20)-(15,25) in surface coordinates.
const Region& DeviceContext::Clip() {
  if (clip_valid_) return clip_;
  clip_ = system_clip ? *system_clip : Region(surface->Bounds());
  clip_.Intersect(surface->Bounds());
  if (state.app_clip) {
    Region app = *state.app_clip;
    app.Offset(origin.x, origin.y);
    clip_.Intersect(app);
  }
  clip_valid_ = true;
  return clip_;
}

namespace {

// The area an application clip starts from when there is none yet: all the DC may draw on,
// in device units.
Region DeviceArea(DeviceContext& dc) {
  // Starts from the same area as Clip but shifts it back by `origin`, which puts it in device
  // units like app_clip.
  Region area = dc.system_clip ? *dc.system_clip : Region(dc.surface->Bounds());
  area.Intersect(dc.surface->Bounds());
  area.Offset(-dc.origin.x, -dc.origin.y);
  return area;
}

RECT LogicalToDeviceRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
  POINT a = dc.ToDevice(left, top);
  POINT b = dc.ToDevice(right, bottom);
  // Ordering the corners with min and max turns a rectangle passed with left > right or top >
  // bottom into a normal one.
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

int Finish(DeviceContext& dc) {
  dc.InvalidateClip();
  return dc.Clip().Complexity();
}

}  // namespace

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return ERROR;
  // With no clip yet, exclusion starts from the whole drawable area, so the removed rectangle
  // leaves a hole in that area.
  if (!dc->state.app_clip) dc->state.app_clip = DeviceArea(*dc);
  dc->state.app_clip->Subtract(Region(LogicalToDeviceRect(*dc, left, top, right, bottom)));
  return Finish(*dc);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return ERROR;
  RECT r = LogicalToDeviceRect(*dc, left, top, right, bottom);
  if (!dc->state.app_clip) {
    dc->state.app_clip = Region(r);
  } else {
    dc->state.app_clip->Intersect(r);
  }
  return Finish(*dc);
}

int SelectClipRgn(HDC hdc, HRGN rgn) { return ExtSelectClipRgn(hdc, rgn, RGN_COPY); }

int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return ERROR;
  // A handle that RegionOf rejects is accepted in only one case: a null handle with RGN_COPY,
  // which removes the clip. Every other such call fails with ERROR_INVALID_PARAMETER.
  const pixman_region32_t* given = RegionOf(rgn);
  if (!given) {
    if (mode != RGN_COPY || rgn) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return ERROR;
    }
    dc->state.app_clip.reset();
    return Finish(*dc);
  }
  Region other;
  // The DC keeps its own copy of the region, so later changes to the caller's region do not reach
  // the clip.
  pixman_region32_copy(other.get(), const_cast<pixman_region32_t*>(given));
  if (mode == RGN_COPY) {
    dc->state.app_clip = other;
    return Finish(*dc);
  }
  // For the combining modes, a missing clip counts as the whole drawable area.
  Region current = dc->state.app_clip ? *dc->state.app_clip : DeviceArea(*dc);
  switch (mode) {
    case RGN_AND: current.Intersect(other); break;
    case RGN_OR: current.Union(other); break;
    case RGN_DIFF: current.Subtract(other); break;
    // XOR is built as the union minus the intersection.
    case RGN_XOR: {
      Region both = current;
      both.Intersect(other);
      current.Union(other);
      current.Subtract(both);
      break;
    }
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return ERROR;
  }
  dc->state.app_clip = current;
  return Finish(*dc);
}

int OffsetClipRgn(HDC hdc, int dx, int dy) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return ERROR;
  // With no application clip there is nothing to move, but the call still reports the complexity.
  if (dc->state.app_clip) dc->state.app_clip->Offset(dx, dy);
  return Finish(*dc);
}

int GetClipBox(HDC hdc, RECT* box) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !box) return ERROR;
  const Region& clip = dc->Clip();
  if (clip.Empty()) {
    *box = RECT{};
    return NULLREGION;
  }
  // Subtracting Offset converts from surface to logical coordinates. With Offset (10,20), bounds
  // of (15,25)-(40,60) become (5,5)-(30,40).
  RECT e = clip.Bounds();
  POINT off = dc->Offset();
  *box = RECT{e.left - off.x, e.top - off.y, e.right - off.x, e.bottom - off.y};
  return clip.Complexity();
}

int GetClipRgn(HDC hdc, HRGN rgn) {
  DeviceContext* dc = LookupDc(hdc);
  pixman_region32_t* out = MutableRegionOf(rgn);
  if (!dc || !out) return -1;
  // When there is no application clip, `rgn` is left unchanged.
  if (!dc->state.app_clip) return 0;
  pixman_region32_copy(out, dc->state.app_clip->get());
  return 1;
}

BOOL PtVisible(HDC hdc, int x, int y) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc) return FALSE;
  POINT p = dc->ToSurface(x, y);
  return dc->Clip().Contains(p);
}

BOOL RectVisible(HDC hdc, const RECT* r) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !r) return FALSE;
  POINT a = dc->ToSurface(r->left, r->top);
  POINT b = dc->ToSurface(r->right, r->bottom);
  Region area(RECT{a.x, a.y, b.x, b.y});
  area.Intersect(dc->Clip());
  return !area.Empty();
}

}  // namespace plat

/*
 * Implements the HRGN region calls over pixman regions held in the GDI object table. Each handle
 * resolves through LookupGdi to a RegionData whose region member is the pixman region. RegionOf
 * and MutableRegionOf also serve other drawing code, and each API call here looks its handles up
 * through them. Results come from pixman and are reported as NULLREGION, SIMPLEREGION or
 * COMPLEXREGION, taken from the number of rectangles. GetRegionData and ExtCreateRegion convert
 * between a region and the RGNDATA layout, which is a header followed by packed RECTs.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi_object_table.h"
#include "platform/gdi/region_internal.h"

namespace plat {

namespace {

// Maps pixman's rectangle count to the Win32 complexity: 0 gives NULLREGION, 1 gives SIMPLEREGION
// and 2 or more give COMPLEXREGION.
int Complexity(const pixman_region32_t* r) {
  int n = pixman_region32_n_rects(r);
  return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Regions never hold empty rectangles: an inverted rectangle is an empty region.
void ResetToRect(pixman_region32_t* r, int left, int top, int right, int bottom) {
  // The region is finalised before it is rebuilt, so it must already be initialised; both callers
  // pass the region of an existing RegionData.
  pixman_region32_fini(r);
  if (right <= left || bottom <= top) {
    pixman_region32_init(r);
  } else {
    // Both extents are positive here, so the unsigned casts cannot wrap.
    pixman_region32_init_rect(r, left, top, static_cast<unsigned>(right - left), static_cast<unsigned>(bottom - top));
  }
}

}  // namespace

const pixman_region32_t* RegionOf(HRGN rgn) { return MutableRegionOf(rgn); }

pixman_region32_t* MutableRegionOf(HRGN rgn) {
  auto data = LookupGdi<RegionData>(rgn);
  return data ? &data->region : nullptr;
}

HRGN CreateRgnFromPixman(const pixman_region32_t* region) {
  auto data = std::make_shared<RegionData>();
  // With a null source the new region stays as RegionData constructs it.
  if (region) pixman_region32_copy(&data->region, const_cast<pixman_region32_t*>(region));
  return static_cast<HRGN>(AddGdi(std::move(data)));
}

// Example: CreateRectRgn(10, 20, 0, 5) becomes the rectangle (0, 5, 10, 20), while equal
// coordinates on either axis give the empty region.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto data = std::make_shared<RegionData>();
  // Win32 accepts the corners in either order.
  ResetToRect(&data->region, std::min(left, right), std::min(top, bottom), std::max(left, right),
              std::max(top, bottom));
  return static_cast<HRGN>(AddGdi(std::move(data)));
}

HRGN CreateRectRgnIndirect(const RECT* r) {
  if (!r) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return CreateRectRgn(r->left, r->top, r->right, r->bottom);
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  pixman_region32_t* r = MutableRegionOf(rgn);
  if (!r) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // This uses the same normalisation as CreateRectRgn, so SetRectRgn(h, 5, 5, 5, 9) leaves the
  // handle holding an empty region.
  ResetToRect(r, std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
  return TRUE;
}

int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode) {
  pixman_region32_t* d = MutableRegionOf(dst);
  pixman_region32_t* a = MutableRegionOf(src1);
  // RGN_COPY never looks up src2, so a null or stale second handle is accepted for that mode.
  pixman_region32_t* b = mode == RGN_COPY ? nullptr : MutableRegionOf(src2);
  // A bad handle or a mode outside RGN_AND..RGN_COPY fails here, before dst is touched.
  if (!d || !a || (mode != RGN_COPY && !b) || mode < RGN_AND || mode > RGN_COPY) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERROR;
  }
  // The result is built in a separate region so that dst can also be src1 or src2 without being
  // overwritten while it is still being read.
  pixman_region32_t result;
  pixman_region32_init(&result);
  bool ok = true;
  switch (mode) {
    case RGN_AND:
      ok = pixman_region32_intersect(&result, a, b);
      break;
    case RGN_OR:
      ok = pixman_region32_union(&result, a, b);
      break;
    case RGN_DIFF:
      ok = pixman_region32_subtract(&result, a, b);
      break;
    // XOR is (a minus b) united with (b minus a). Example: a = (0,0,10,10) and b = (5,0,15,10)
    // give (0,0,5,10) and (10,0,15,10), which is two rectangles and so COMPLEXREGION.
    case RGN_XOR: {
      pixman_region32_t ab, ba;
      pixman_region32_init(&ab);
      pixman_region32_init(&ba);
      // The && chain stops at the first failed step, and both temporaries are finalised either
      // way.
      ok = pixman_region32_subtract(&ab, a, b) && pixman_region32_subtract(&ba, b, a) &&
           pixman_region32_union(&result, &ab, &ba);
      pixman_region32_fini(&ab);
      pixman_region32_fini(&ba);
      break;
    }
    case RGN_COPY:
      ok = pixman_region32_copy(&result, a);
      break;
  }
  if (!ok) {
    pixman_region32_fini(&result);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return ERROR;
  }
  // On failure dst has kept its old contents; its old data is released only once the new result is
  // ready.
  pixman_region32_fini(d);
  *d = result;  // pixman regions own their data by pointer: moving the struct moves ownership
  return Complexity(d);
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  pixman_region32_t* r = MutableRegionOf(rgn);
  // A bad handle returns ERROR without setting the last error.
  if (!r) return ERROR;
  pixman_region32_translate(r, dx, dy);
  return Complexity(r);
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  const pixman_region32_t* r = RegionOf(rgn);
  return r && pixman_region32_contains_point(const_cast<pixman_region32_t*>(r), x, y, nullptr);
}

BOOL RectInRegion(HRGN rgn, const RECT* rect) {
  const pixman_region32_t* r = RegionOf(rgn);
  // An empty or inverted rectangle is never in the region. Otherwise a partial overlap is enough,
  // since only PIXMAN_REGION_OUT counts as outside.
  if (!r || !rect || rect->right <= rect->left || rect->bottom <= rect->top) return FALSE;
  pixman_box32_t box{rect->left, rect->top, rect->right, rect->bottom};
  return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(r), &box) != PIXMAN_REGION_OUT;
}

int GetRgnBox(HRGN rgn, RECT* box) {
  const pixman_region32_t* r = RegionOf(rgn);
  if (!r || !box) return ERROR;
  // An empty region reports an all-zero box and NULLREGION instead of pixman's extents.
  if (!pixman_region32_not_empty(const_cast<pixman_region32_t*>(r))) {
    *box = RECT{};
    return NULLREGION;
  }
  const pixman_box32_t* e = pixman_region32_extents(const_cast<pixman_region32_t*>(r));
  *box = RECT{e->x1, e->y1, e->x2, e->y2};
  return Complexity(r);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const pixman_region32_t* ra = RegionOf(a);
  const pixman_region32_t* rb = RegionOf(b);
  if (!ra || !rb) return FALSE;
  return pixman_region32_equal(const_cast<pixman_region32_t*>(ra), const_cast<pixman_region32_t*>(rb));
}

DWORD GetRegionData(HRGN rgn, DWORD size, RGNDATA* data) {
  const pixman_region32_t* r = RegionOf(rgn);
  if (!r) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(r), &n);
  // Example: a region of 3 rectangles needs sizeof(RGNDATAHEADER) + 3 * sizeof(RECT) bytes.
  DWORD needed = static_cast<DWORD>(sizeof(RGNDATAHEADER) + sizeof(RECT) * static_cast<std::size_t>(n));
  // A null buffer only queries the size, and the size argument is not looked at.
  if (!data) return needed;
  if (size < needed) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // dwSize and iType keep their defaults from RGNDATAHEADER.
  RGNDATAHEADER header;
  header.nCount = static_cast<DWORD>(n);
  header.nRgnSize = static_cast<DWORD>(sizeof(RECT) * static_cast<std::size_t>(n));
  // The bound comes from GetRgnBox, so an empty region writes an all-zero rcBound.
  GetRgnBox(rgn, &header.rcBound);
  std::memcpy(static_cast<void*>(data), &header, sizeof header);
  // The rectangles are copied byte-wise right after the header, so the one-element Buffer
  // declaration does not limit how many are written.
  auto* out = reinterpret_cast<char*>(data) + sizeof(RGNDATAHEADER);
  for (int i = 0; i < n; ++i) {
    RECT rect{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2};
    std::memcpy(out + sizeof(RECT) * static_cast<std::size_t>(i), &rect, sizeof rect);
  }
  return needed;
}

HRGN ExtCreateRegion(const void* transform, DWORD size, const RGNDATA* data) {
  // Only a null transform is accepted, and the buffer must hold at least a full header.
  if (transform || !data || size < sizeof(RGNDATAHEADER)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  RGNDATAHEADER header;
  std::memcpy(&header, static_cast<const void*>(data), sizeof header);
  // The count is checked against the size given, so a bad header cannot make us read past it.
  std::size_t available = (size - sizeof(RGNDATAHEADER)) / sizeof(RECT);
  // Example: a size of the header plus 3 RECTs allows nCount up to 3, so a count of 4 is rejected.
  if (header.iType != RDH_RECTANGLES || header.nCount > available) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(header.nCount);
  const char* in = reinterpret_cast<const char*>(data) + sizeof(RGNDATAHEADER);
  for (DWORD i = 0; i < header.nCount; ++i) {
    RECT rect;
    std::memcpy(&rect, in + sizeof(RECT) * i, sizeof rect);
    // Empty and inverted rectangles are dropped, so a list holding only those yields the region as
    // constructed, with no rectangles added.
    if (rect.right > rect.left && rect.bottom > rect.top) {
      boxes.push_back(pixman_box32_t{rect.left, rect.top, rect.right, rect.bottom});
    }
  }
  // pixman validates the list: the rectangles may overlap and come in any order.
  auto result = std::make_shared<RegionData>();
  if (!boxes.empty()) {
    // The constructed region is finalised before init_rects replaces it, so its storage is not
    // leaked.
    pixman_region32_fini(&result->region);
    if (!pixman_region32_init_rects(&result->region, boxes.data(), static_cast<int>(boxes.size()))) {
      // After a failed init_rects the region is re-initialised empty, so it is in a valid state
      // when result is released.
      pixman_region32_init(&result->region);
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
  }
  return static_cast<HRGN>(AddGdi(std::move(result)));
}

}  // namespace plat

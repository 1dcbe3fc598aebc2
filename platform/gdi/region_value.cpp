/*
 * Region keeps one pixman region r_, which every constructor initialises and the destructor
 * finalises. Copies duplicate the rectangles, and moves swap the pixman structs. The editing
 * methods change r_ in place and return *this for chaining. RegionFromHrgn and HrgnFromRegion copy
 * between a Region and the region behind an HRGN.
 */
#include "platform/gdi/region_value.h"

#include <utility>

#include "platform/gdi/region.h"
#include "platform/gdi/region_internal.h"

namespace plat {

namespace {
bool EmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

Region::Region(const RECT& rect) {
  if (EmptyRect(rect)) {
    pixman_region32_init(&r_);
  } else {
    // The extent casts run only after EmptyRect has rejected zero or negative sizes, so they
    // cannot wrap.
    pixman_region32_init_rect(&r_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                              static_cast<unsigned>(rect.bottom - rect.top));
  }
}

Region::Region(const Region& other) {
  pixman_region32_init(&r_);
  pixman_region32_copy(&r_, other.Raw());
}

// Delegating to the default constructor first means that, after the swap, other holds an empty
// initialised region that its destructor can finalise.
Region::Region(Region&& other) noexcept : Region() { std::swap(r_, other.r_); }

Region& Region::operator=(const Region& other) {
  if (this != &other) pixman_region32_copy(&r_, other.Raw());
  return *this;
}

Region& Region::operator=(Region&& other) noexcept {
  // other takes this object's old rectangles and frees them when it is destroyed.
  std::swap(r_, other.r_);
  return *this;
}

Region Region::FromRects(const std::vector<RECT>& rects) {
  Region out;
  // Union(RECT) skips empty and inverted entries, so an empty list, or one with only such entries,
  // gives the empty region.
  for (const RECT& r : rects) out.Union(r);
  return out;
}

RECT Region::Bounds() const {
  if (Empty()) return RECT{};
  const pixman_box32_t* b = pixman_region32_extents(Raw());
  return RECT{b->x1, b->y1, b->x2, b->y2};
}

std::vector<RECT> Region::Rects() const {
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(Raw(), &n);
  std::vector<RECT> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(RECT{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  return out;
}

int Region::Complexity() const {
  const int n = pixman_region32_n_rects(Raw());
  return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

Region& Region::Union(const Region& other) {
  pixman_region32_union(&r_, &r_, other.Raw());
  return *this;
}

Region& Region::Union(const RECT& rect) {
  if (!EmptyRect(rect)) {
    pixman_region32_union_rect(&r_, &r_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                               static_cast<unsigned>(rect.bottom - rect.top));
  }
  return *this;
}

Region& Region::Intersect(const Region& other) {
  pixman_region32_intersect(&r_, &r_, other.Raw());
  return *this;
}

Region& Region::Intersect(const RECT& rect) {
  if (EmptyRect(rect)) {
    // An empty rectangle overlaps nothing, so the region is cleared.
    pixman_region32_clear(&r_);
  } else {
    pixman_region32_intersect_rect(&r_, &r_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                                   static_cast<unsigned>(rect.bottom - rect.top));
  }
  return *this;
}

Region& Region::Subtract(const Region& other) {
  pixman_region32_subtract(&r_, &r_, other.Raw());
  return *this;
}

// An empty rectangle becomes the empty region, which subtracts nothing.
Region& Region::Subtract(const RECT& rect) { return Subtract(Region(rect)); }

Region& Region::Offset(int dx, int dy) {
  pixman_region32_translate(&r_, dx, dy);
  return *this;
}

Region RegionFromHrgn(HRGN rgn) {
  Region out;
  if (const pixman_region32_t* source = RegionOf(rgn)) {
    pixman_region32_copy(out.get(), const_cast<pixman_region32_t*>(source));
  }
  return out;
}

HRGN HrgnFromRegion(const Region& region) { return CreateRgnFromPixman(region.get()); }

}  // namespace plat

/*
 * Wraps a pixman_region32_t as a value type. Each constructor initialises it and the destructor
 * finalises it, while copy and move keep one owner per pixman region. Set operations work in place
 * and return *this so they chain. The const_casts only feed pixman's non-const parameters for
 * reads.
 */
#include "platform/win/region.h"

#include <utility>

namespace plat::win {

namespace {
// Zero or negative width or height counts as empty, so an inverted rectangle gives the empty
// region and never a huge unsigned size.
bool EmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

Region::Region(const RECT& rect) {
  if (EmptyRect(rect)) {
    pixman_region32_init(&r_);
  } else {
    pixman_region32_init_rect(&r_, rect.left, rect.top, static_cast<unsigned>(rect.right - rect.left),
                              static_cast<unsigned>(rect.bottom - rect.top));
  }
}

Region::Region(const Region& other) {
  pixman_region32_init(&r_);
  pixman_region32_copy(&r_, const_cast<pixman_region32_t*>(&other.r_));
}

// The moved-from object is left with a freshly initialised empty region, so its destructor stays
// valid.
Region::Region(Region&& other) noexcept : Region() { std::swap(r_, other.r_); }

// Copy-and-swap: the parameter is copied or moved in, and the old region is finalised when the
// parameter goes out of scope.
Region& Region::operator=(Region other) noexcept {
  std::swap(r_, other.r_);
  return *this;
}

Region Region::FromRects(const std::vector<RECT>& rects) {
  Region out;
  for (const RECT& r : rects) out.Union(r);
  return out;
}

RECT Region::Bounds() const {
  // An empty region gives an all-zero rectangle.
  if (Empty()) return RECT{};
  const pixman_box32_t* b = pixman_region32_extents(const_cast<pixman_region32_t*>(&r_));
  return RECT{b->x1, b->y1, b->x2, b->y2};
}

std::vector<RECT> Region::Rects() const {
  int n = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&r_), &n);
  std::vector<RECT> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) out.push_back(RECT{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  return out;
}

bool Region::Contains(POINT p) const {
  return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&r_), p.x, p.y, nullptr);
}

bool Region::operator==(const Region& other) const {
  return pixman_region32_equal(const_cast<pixman_region32_t*>(&r_), const_cast<pixman_region32_t*>(&other.r_));
}

Region& Region::Union(const Region& other) {
  pixman_region32_union(&r_, &r_, const_cast<pixman_region32_t*>(&other.r_));
  return *this;
}

// The rectangle overloads go through Region(const RECT&), so an empty rectangle acts as the empty
// region.
Region& Region::Union(const RECT& rect) { return Union(Region(rect)); }

Region& Region::Intersect(const Region& other) {
  pixman_region32_intersect(&r_, &r_, const_cast<pixman_region32_t*>(&other.r_));
  return *this;
}

Region& Region::Intersect(const RECT& rect) { return Intersect(Region(rect)); }

Region& Region::Subtract(const Region& other) {
  pixman_region32_subtract(&r_, &r_, const_cast<pixman_region32_t*>(&other.r_));
  return *this;
}

Region& Region::Subtract(const RECT& rect) { return Subtract(Region(rect)); }

Region& Region::Offset(int dx, int dy) {
  pixman_region32_translate(&r_, dx, dy);
  return *this;
}

// Finalising and then re-initialising frees the storage and leaves an empty region.
void Region::Clear() {
  pixman_region32_fini(&r_);
  pixman_region32_init(&r_);
}

}  // namespace plat::win

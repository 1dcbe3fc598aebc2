// Region: an owning set of pixels with value semantics, over pixman.
//
// The one region type of the platform layer. Device contexts keep their clips in it and the window
// system its update and visible regions; HRGN handles are the API's view of the same data and
// convert without a detour (RegionFromHrgn, HrgnFromRegion).
#pragma once

#include <pixman.h>

#include <vector>

#include "platform/core/types.h"

namespace plat {

class Region {
 public:
  Region() { pixman_region32_init(&r_); }
  // An empty or inverted rectangle gives the empty region.
  explicit Region(const RECT& rect);
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(const Region& other);
  Region& operator=(Region&& other) noexcept;
  ~Region() { pixman_region32_fini(&r_); }

  static Region FromRects(const std::vector<RECT>& rects);

  pixman_region32_t* get() { return &r_; }
  const pixman_region32_t* get() const { return &r_; }

  bool Empty() const { return !pixman_region32_not_empty(Raw()); }
  // The bounding rectangle; all zero for the empty region.
  RECT Bounds() const;
  std::vector<RECT> Rects() const;
  bool Contains(POINT p) const { return pixman_region32_contains_point(Raw(), p.x, p.y, nullptr); }
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int Complexity() const;
  bool operator==(const Region& other) const { return pixman_region32_equal(Raw(), other.Raw()); }

  Region& Union(const Region& other);
  Region& Union(const RECT& rect);
  Region& Intersect(const Region& other);
  Region& Intersect(const RECT& rect);
  Region& Subtract(const Region& other);
  Region& Subtract(const RECT& rect);
  Region& Offset(int dx, int dy);
  void Clear() { pixman_region32_clear(&r_); }

 private:
  // pixman takes non-const pointers even where it only reads.
  pixman_region32_t* Raw() const { return const_cast<pixman_region32_t*>(&r_); }

  pixman_region32_t r_;
};

// A copy of the region behind a handle; empty when the handle is not a live region.
Region RegionFromHrgn(HRGN rgn);
// A new region handle holding a copy of `region`; the caller deletes it.
HRGN HrgnFromRegion(const Region& region);

}  // namespace plat

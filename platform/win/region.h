// The window system's own region arithmetic (update and visible regions), over pixman.
//
// Handles (HRGN) belong to the drawing layer; the window manager keeps its bookkeeping in this
// value type and converts at the API boundary (region_convert.h).
#pragma once

#include <pixman.h>

#include <vector>

#include "platform/core/types.h"

namespace plat::win {

class Region {
 public:
  Region() { pixman_region32_init(&r_); }
  explicit Region(const RECT& rect);
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(Region other) noexcept;
  ~Region() { pixman_region32_fini(&r_); }

  static Region FromRects(const std::vector<RECT>& rects);

  bool Empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&r_)); }
  RECT Bounds() const;
  std::vector<RECT> Rects() const;
  bool Contains(POINT p) const;
  bool operator==(const Region& other) const;

  Region& Union(const Region& other);
  Region& Union(const RECT& rect);
  Region& Intersect(const Region& other);
  Region& Intersect(const RECT& rect);
  Region& Subtract(const Region& other);
  Region& Subtract(const RECT& rect);
  Region& Offset(int dx, int dy);
  void Clear();

 private:
  pixman_region32_t r_;
};

}  // namespace plat::win

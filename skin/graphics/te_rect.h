// Rectangle arithmetic on plat::RECT (right and bottom exclusive).
#pragma once

#include <algorithm>
#include <string>

#include "platform/core/types.h"

namespace te {

using plat::POINT;
using plat::RECT;

inline int RectWidth(const RECT& r) { return r.right - r.left; }
inline int RectHeight(const RECT& r) { return r.bottom - r.top; }
// Compares instead of subtracting, so rectangles spanning most of the int range are safe.
inline bool IsRectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline RECT MakeRect(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

// The common part of two rectangles; empty (possibly inverted) when they do not meet.
inline RECT IntersectRects(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}
inline bool RectsIntersect(const RECT& a, const RECT& b) { return !IsRectEmpty(IntersectRects(a, b)); }
inline RECT OffsetRectBy(const RECT& r, int dx, int dy) {
  return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

bool RectInRect(const RECT& inner, const RECT& outer);
bool CompareRect(const RECT& a, const RECT& b);
RECT RectOffset(const RECT& r, int delta);
RECT RectCenter(RECT& r, const RECT& bounds);
RECT RectHCenter(RECT& r, const RECT& bounds);
RECT RectVCenter(RECT& r, const RECT& bounds);
RECT MarginRect(const RECT& r, const RECT& margins);
bool PointInPolygon(const POINT& point, const POINT* points, int last_index);
std::string RectToString(const RECT& r);
RECT StringToRect(const std::string& text);

}  // namespace te

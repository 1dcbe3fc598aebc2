/*
 * Rectangle helpers on RECT, where right and bottom are exclusive and right <= left or bottom <=
 * top counts as empty. Calls that write a RECT return FALSE and write nothing when a pointer is
 * null, while IsRectEmpty treats null as empty. IntersectRect, UnionRect and SubtractRect clear
 * the destination and return FALSE when their result is empty.
 */
#include "platform/gdi/rect.h"

#include <algorithm>

namespace plat {

namespace {
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(RECT* r) {
  if (!r) return FALSE;
  *r = RECT{};
  return TRUE;
}

BOOL CopyRect(RECT* dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

// Positive values grow both sides, so the width grows by 2 * dx; e.g. {0, 0, 10, 10} with dx = 2
// becomes {-2, 0, 12, 10}.
BOOL InflateRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}

// An empty input yields an empty result even if its coordinates overlap; e.g. {0, 0, 10, 10} and
// {5, 5, 20, 20} give {5, 5, 10, 10}.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (Empty(*a) || Empty(*b) || Empty(r)) {
    *dst = RECT{};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

// An empty input is ignored rather than stretching the union toward its coordinates.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  if (Empty(*a) && Empty(*b)) {
    *dst = RECT{};
    return FALSE;
  }
  if (Empty(*a)) {
    *dst = *b;
  } else if (Empty(*b)) {
    *dst = *a;
  } else {
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

// The result stays one rectangle, so b trims a only when the overlap spans a's full width or
// height from one edge. E.g. a = {0, 0, 10, 10} and b = {0, 0, 10, 4} give {0, 4, 10, 10}, while a
// hole in the middle leaves a unchanged.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT result = *a;
  RECT overlap;
  if (!Empty(*a) && IntersectRect(&overlap, a, b)) {
    bool full_width = overlap.left == a->left && overlap.right == a->right;
    bool full_height = overlap.top == a->top && overlap.bottom == a->bottom;
    if (full_width && full_height) {
      result = RECT{};
    } else if (full_width && overlap.top == a->top) {
      result.top = overlap.bottom;
    } else if (full_width && overlap.bottom == a->bottom) {
      result.bottom = overlap.top;
    } else if (full_height && overlap.left == a->left) {
      result.left = overlap.right;
    } else if (full_height && overlap.right == a->right) {
      result.right = overlap.left;
    }
  }
  if (Empty(result)) {
    *dst = RECT{};
    return FALSE;
  }
  *dst = result;
  return TRUE;
}

// Left and top edges are inside, right and bottom outside; a null rectangle contains nothing.
BOOL PtInRect(const RECT* r, POINT pt) {
  return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

BOOL IsRectEmpty(const RECT* r) { return !r || Empty(*r); }

// Compares with RECT's operator==; null on either side is unequal.
BOOL EqualRect(const RECT* a, const RECT* b) { return a && b && *a == *b; }

}  // namespace plat

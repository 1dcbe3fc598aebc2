// Rectangle arithmetic with the Win32 names and results. Right and bottom are exclusive; a
// rectangle with no width or no height is empty and every empty result is (0, 0, 0, 0).
#pragma once

#include "platform/core/types.h"

namespace plat {

BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* r);
BOOL CopyRect(RECT* dst, const RECT* src);
BOOL OffsetRect(RECT* r, int dx, int dy);
BOOL InflateRect(RECT* r, int dx, int dy);
// Returns FALSE and stores an empty rectangle when the two do not overlap.
BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
// The bounding rectangle; empty inputs are ignored.
BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);
// `a` minus `b` where the difference is still a rectangle (b covers a whole side); otherwise `a`.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* r, POINT pt);
BOOL IsRectEmpty(const RECT* r);
BOOL EqualRect(const RECT* a, const RECT* b);

}  // namespace plat

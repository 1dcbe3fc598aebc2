// Regions: sets of pixels made of y-x banded rectangles, as HRGN objects.
#pragma once

#include "platform/core/types.h"

namespace plat {

// CombineRgn modes.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// Region complexity, as returned by CombineRgn, OffsetRgn, GetRgnBox and the clip calls.
constexpr int ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = ERROR;

constexpr DWORD RDH_RECTANGLES = 1;

struct RGNDATAHEADER {
  DWORD dwSize = sizeof(RGNDATAHEADER);
  DWORD iType = RDH_RECTANGLES;
  DWORD nCount = 0;
  DWORD nRgnSize = 0;
  RECT rcBound;
};

// The header followed by nCount rectangles (the Buffer member is the start of that array).
struct RGNDATA {
  RGNDATAHEADER rdh;
  char Buffer[1];
};

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* r);
// Replaces the region by the rectangle, keeping the handle.
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
// `dst` may be one of the sources. RGN_COPY ignores `src2`.
int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT* r);
int GetRgnBox(HRGN rgn, RECT* box);
BOOL EqualRgn(HRGN a, HRGN b);
// With a null buffer (or one too small) returns the size needed in bytes; otherwise fills the
// header and the rectangles and returns the size written. Returns 0 for a bad handle.
DWORD GetRegionData(HRGN rgn, DWORD size, RGNDATA* data);
// Builds a region from the rectangles of `data` (empty ones are skipped). The transform must be
// null: only the identity is supported.
HRGN ExtCreateRegion(const void* transform, DWORD size, const RGNDATA* data);

}  // namespace plat

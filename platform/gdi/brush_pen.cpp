/*
 * Creates brush and pen records and registers them in the shared GDI object table, returning the
 * handles it hands out. Colours are cut to their low 24 bits on the way in. Pattern brushes copy
 * pixels out of a bitmap when they are created. The indirect forms unpack their structs and call
 * the direct creators.
 */
#include "platform/gdi/brush_pen.h"

#include <algorithm>

#include "platform/gdi/gdi_object_table.h"

namespace plat {

HBRUSH CreateSolidBrush(COLORREF color) {
  auto b = std::make_shared<BrushData>();
  b->color = color & 0xFFFFFF;
  return static_cast<HBRUSH>(AddGdi(std::move(b)));
}

HBRUSH CreatePatternBrush(HBITMAP pattern) {
  auto bitmap = LookupGdi<BitmapData>(pattern);
  // An unknown handle or a zero-sized bitmap gives no brush, with ERROR_INVALID_HANDLE.
  if (!bitmap || bitmap->surface->width <= 0 || bitmap->surface->height <= 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto b = std::make_shared<BrushData>();
  b->style = BS_PATTERN;
  b->pattern_source = pattern;
  const Surface& s = *bitmap->surface;
  // Only the top-left corner is kept, stored row by row with pattern_width as the stride: a 20 x 5
  // bitmap gives an 8 x 5 pattern, and pixel (x, y) sits at y * 8 + x.
  b->pattern_width = std::min(s.width, 8);
  b->pattern_height = std::min(s.height, 8);
  for (int y = 0; y < b->pattern_height; ++y) {
    for (int x = 0; x < b->pattern_width; ++x) b->pattern[y * b->pattern_width + x] = s.Row(y)[x] & 0x00FFFFFF;
  }
  return static_cast<HBRUSH>(AddGdi(std::move(b)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  switch (lb->lbStyle) {
    case BS_SOLID:
      return CreateSolidBrush(lb->lbColor);
    case BS_NULL: {
      auto b = std::make_shared<BrushData>();
      b->style = BS_NULL;
      return static_cast<HBRUSH>(AddGdi(std::move(b)));
    }
    case BS_PATTERN:
      return CreatePatternBrush(reinterpret_cast<HBITMAP>(lb->lbHatch));
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
  }
}

HPEN CreatePen(int style, int width, COLORREF color) {
  // Any value from 0 through 6 passes, so the unlisted values between PS_DOT and PS_NULL are
  // accepted and drawn solid like the dashed ones.
  if (style < PS_SOLID || style > PS_INSIDEFRAME) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto p = std::make_shared<PenData>();
  // Dashed styles are drawn solid; a width of 0 means one pixel.
  p->style = (style == PS_NULL || style == PS_INSIDEFRAME) ? static_cast<UINT>(style) : PS_SOLID;
  // Negative widths also become 1.
  p->width = std::max(width, 1);
  p->color = color & 0xFFFFFF;
  return static_cast<HPEN>(AddGdi(std::move(p)));
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
  if (!lp) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Only the x member of lopnWidth sets the width.
  return CreatePen(static_cast<int>(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor);
}

}  // namespace plat

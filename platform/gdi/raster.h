// Painting of clipped pixels, spans and rectangles in surface coordinates, with a solid colour
// or a pattern brush combined with the destination by a binary raster operation (ROP2).
#pragma once

#include <cstdint>

#include "platform/gdi/dc_internal.h"

namespace plat {

struct Ink {
  std::uint32_t color = 0;               // pixel form 0x00RRGGBB; used when `pattern` is null
  const BrushData* pattern = nullptr;    // a BS_PATTERN brush
  POINT pattern_origin;                  // surface point where pattern pixel (0, 0) lies
  int rop2 = R2_COPYPEN;

  std::uint32_t At(int x, int y) const;
};

// The result of a ROP2 for a pen pixel and a destination pixel; the alpha byte is 0.
std::uint32_t ApplyRop2(int rop2, std::uint32_t pen, std::uint32_t dst);

// Null when the brush draws nothing (BS_NULL).
bool BrushInk(const DeviceContext& dc, const BrushData* brush, int rop2, Ink* ink);
// False when the pen draws nothing (PS_NULL).
bool PenInk(const DeviceContext& dc, const PenData* pen, int rop2, Ink* ink);

// These clip to the DC's clip region. PaintSpan covers x0 <= x < x1 and leaves the dirty list
// to the caller (MarkDirtyClipped); PaintRect and PaintRegion mark what they paint.
void PaintSpan(DeviceContext& dc, int y, int x0, int x1, const Ink& ink);
void PaintPixel(DeviceContext& dc, int x, int y, const Ink& ink);
void PaintRect(DeviceContext& dc, const RECT& rect, const Ink& ink);
void PaintRegion(DeviceContext& dc, const Region& region, const Ink& ink);
void MarkDirtyClipped(DeviceContext& dc, const RECT& rect);

}  // namespace plat

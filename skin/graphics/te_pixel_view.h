// A window onto 32-bit pixels: the rows of a TteBitmap (top-down) or of a device bitmap found
// behind a drawing surface (often bottom-up, i.e. a negative stride).
#pragma once

#include <cstddef>

#include "platform/core/types.h"
#include "skin/graphics/te_color.h"

namespace te {

struct TtePixelView {
  TteColor* top_row = nullptr;  // row 0, the top row
  std::ptrdiff_t stride = 0;    // pixels from one row to the row below it
  int width = 0;
  int height = 0;

  TteColor* Row(int y) const { return top_row + stride * y; }
  bool Empty() const { return top_row == nullptr || width <= 0 || height <= 0; }
};

enum class TteDrawMode { kOpaque, kTransparent, kAlphaBlend };

// How a scaled drawing maps destination pixels to source pixels: bitmap targets truncate, device
// bitmaps round to nearest (ties to even).
enum class TteMapRounding { kTruncate, kNearest };

}  // namespace te

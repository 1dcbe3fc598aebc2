// One switch for every fast path of the graphics layer (vector row routines, the colour cache
// and the vector hue shift of whole bitmaps). Off, everything runs the plain reference code, so
// tests and benchmarks can compare the two; results are the same either way.
#pragma once

#include "skin/graphics/te_bitmap_adjust.h"
#include "skin/graphics/te_bitmap_rows.h"

namespace te {

inline void SetFastPaths(bool enabled) {
  SetFastRowRoutines(enabled);
  SetFastColorAdjust(enabled);
}

}  // namespace te

// Hue shift of whole rows, eight pixels at a time with AVX2. Every step is the same
// single-precision operation, in the same order, as ChangeHue, so the results are identical bit
// for bit; pixels with alpha 0 are left alone and alpha is kept.
#pragma once

#include "skin/graphics/te_color.h"

namespace te {

// True when the processor runs the vector form.
bool HueRowsVectorised();
// Shifts the hue of `count` pixels; false (and nothing done) without AVX2 or for a shift beyond
// 2^22 either way.
bool ChangeHueRowAvx2(TteColor* pixels, int count, int delta);

}  // namespace te

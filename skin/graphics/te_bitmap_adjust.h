// Whole-image colour changes share one cache of converted colours per thread, kept from image to
// image while the conversion stays the same: skin images hold few distinct colours, and the
// pictures of one skin mostly the same ones, so most pixels skip the HSL arithmetic. When an image turns out to have too
// many colours for the cache, the hue shift continues with its AVX2 row form. Neither changes a
// result; turning them off (for tests and benchmarks) converts every pixel one by one.
#pragma once

namespace te {

void SetFastColorAdjust(bool enabled);
bool FastColorAdjust();

}  // namespace te

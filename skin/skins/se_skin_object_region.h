// Region shapes skin objects build beyond plain rectangles.
#pragma once

#include "platform/gdi/gdi.h"

namespace se {

// A rectangle whose corners are quarters of an ellipse `ellipse_width` x `ellipse_height`
// (limited to the rectangle's size); the caller owns it.
plat::HRGN CreateRoundRectRegion(const plat::RECT& r, int ellipse_width, int ellipse_height);

}  // namespace se

// Access to the pixman region behind an HRGN for the window system and the drawing code.
#pragma once

#include <pixman.h>

#include "platform/core/types.h"

namespace plat {

// Null for a handle that is not a live region. The pointer stays valid until the region is
// deleted or changed.
const pixman_region32_t* RegionOf(HRGN rgn);
pixman_region32_t* MutableRegionOf(HRGN rgn);
// A new HRGN holding a copy of `region`.
HRGN CreateRgnFromPixman(const pixman_region32_t* region);

}  // namespace plat

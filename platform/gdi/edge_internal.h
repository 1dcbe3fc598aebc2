// DrawEdge in surface coordinates, shared with the frame controls.
#pragma once

#include "platform/gdi/dc_internal.h"

namespace plat {

// Returns the rectangle inside the borders drawn.
RECT DrawEdgeInSurface(DeviceContext& dc, RECT surface_rect, UINT edge, UINT flags);

}  // namespace plat

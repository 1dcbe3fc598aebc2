// Error codes of the desktop services (tray, translucency) beyond the common ones in core/types.h.
#pragma once

#include "platform/core/types.h"

namespace plat {

// The desktop lacks what the call needs: no tray manager, no compositing manager.
constexpr DWORD ERROR_NOT_SUPPORTED = 50;

}  // namespace plat

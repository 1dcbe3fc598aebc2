// Pictures of the screen: copying what it shows, and the outline of a window being dragged.
#pragma once

#include "platform/core/types.h"

namespace plat {

// Copies what the screen shows in `screen_rect` to (x, y) of the device context. Parts off the
// screen come out black; the alpha byte is 0, as with any GDI copy into a 32-bit bitmap. Our own
// windows are part of the picture, as they are of the screen.
BOOL CopyScreenToDC(HDC dc, int x, int y, const RECT* screen_rect);

// Shows the outline of a rectangle being dragged (`thickness` pixels inside `screen_rect`, above
// every window), moves it, or with a null or empty rectangle takes it away. Unlike lines drawn
// on the screen, it shows with and without a compositing manager and needs no erasing.
BOOL SetDragOutline(const RECT* screen_rect, int thickness);

}  // namespace plat

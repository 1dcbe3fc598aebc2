/*
 * Finds out whether a compositing manager runs on the connection's screen, by checking for an
 * owner of _NET_WM_CM_S<screen>, and sets or removes a window's _NET_WM_WINDOW_OPACITY property.
 */
#include "platform/display/x11/compositor.h"

#include <X11/Xatom.h>

#include <string>

#include "platform/display/x11/properties.h"

namespace plat::display::x11 {

bool CompositorRunning(const Connection& connection) {
  Display* display = connection.display();
  // For screen 0 the selection name is _NET_WM_CM_S0.
  const std::string name = "_NET_WM_CM_S" + std::to_string(connection.screen());
  return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

void SetWindowOpacity(const Connection& connection, Window window, BYTE alpha) {
  Display* display = connection.display();
  const Atom opacity = XInternAtom(display, "_NET_WM_WINDOW_OPACITY", False);
  if (alpha == 255) {
    XDeleteProperty(display, window, opacity);
  } else {
    // The property spans 0 (clear) to 0xFFFFFFFF (opaque); alpha times 0x01010101 maps 255 to the top.
    WriteLongProperty(display, window, opacity, XA_CARDINAL, {static_cast<unsigned long>(alpha) * 0x01010101ul});
  }
  // Flushing sends the change at once instead of leaving it buffered until the next request.
  XFlush(display);
}

}  // namespace plat::display::x11

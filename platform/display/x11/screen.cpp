/*
 * Gives the screen's pixel size and the work area the window manager publishes on the root window
 * as x, y, width, height quadruples, one per desktop. The current desktop's quadruple is clamped
 * to the screen; the whole screen stands in when it is missing or empty.
 */
#include "platform/display/x11/screen.h"

#include <X11/Xatom.h>

#include <algorithm>

#include "platform/display/x11/properties.h"

namespace plat::display::x11 {

SIZE ScreenSize(const Connection& connection) {
  return SIZE{DisplayWidth(connection.display(), connection.screen()),
              DisplayHeight(connection.display(), connection.screen())};
}

RECT WorkAreaFromItems(const std::vector<unsigned long>& items, unsigned long desktop, SIZE screen) {
  const RECT whole{0, 0, screen.cx, screen.cy};
  if (items.size() < 4) return whole;
  // An index past the quadruples uses the first: with 8 items and desktop 3, desktop 0.
  if (desktop >= items.size() / 4) desktop = 0;
  // Values are CARDINALs; anything beyond the screen is clamped rather than trusted.
  auto value = [&](std::size_t i, LONG limit) {
    // Each value is capped at the screen's extent on its axis.
    return static_cast<LONG>(std::min<unsigned long>(items[desktop * 4 + i], static_cast<unsigned long>(limit)));
  };
  LONG x = value(0, screen.cx);
  LONG y = value(1, screen.cy);
  LONG w = value(2, screen.cx);
  LONG h = value(3, screen.cy);
  // On 1920x1080, {0, 30, 1920, 1050} gives {0, 30, 1920, 1080}; a width of 5000 is cut at the
  // right edge.
  RECT area{x, y, std::min(x + w, screen.cx), std::min(y + h, screen.cy)};
  if (area.right <= area.left || area.bottom <= area.top) return whole;
  return area;
}

RECT WorkArea(const Connection& connection) {
  const Atoms& atoms = connection.atoms();
  auto items = ReadWindowProperty(connection.display(), connection.root(), atoms.net_workarea, XA_CARDINAL);
  auto desktop = ReadWindowProperty(connection.display(), connection.root(), atoms.net_current_desktop, XA_CARDINAL);
  // No current-desktop value means desktop 0.
  return WorkAreaFromItems(items, desktop.empty() ? 0 : desktop[0], ScreenSize(connection));
}

}  // namespace plat::display::x11

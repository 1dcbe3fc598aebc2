/*
 * Opens an X display and keeps what the rest of the back end asks of it. Open installs the error
 * handler, opens the display and interns the atoms. The constructor records the default screen,
 * visual, depth and colormap, checks for the SHAPE and MIT-SHM extensions, works out the Num Lock
 * mask and turns on detectable auto-repeat. The Num Lock mask goes stale when the keyboard mapping
 * changes, so RefreshKeyboardMapping must run on every MappingNotify. The destructor closes the
 * display.
 */
#include "platform/display/x11/connection.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/shape.h>
#include <X11/keysym.h>

#include "platform/display/x11/error_trap.h"
#include "platform/display/x11/properties.h"

namespace plat::display::x11 {

std::unique_ptr<Connection> Connection::Open(const char* display_name) {
  // The handler is in place before XOpenDisplay, so errors from the first requests already reach
  // it.
  InstallErrorHandler();
  Display* display = XOpenDisplay(display_name);
  if (display == nullptr) return nullptr;
  std::unique_ptr<Connection> connection(new Connection(display));
  // When interning fails, the unique_ptr destroys the connection, which closes the display, and
  // null is returned.
  if (!connection->atoms_.Intern(display)) return nullptr;
  return connection;
}

Connection::Connection(Display* display)
    : display_(display),
      screen_(DefaultScreen(display)),
      root_(RootWindow(display, screen_)),
      visual_(DefaultVisual(display, screen_)),
      depth_(DefaultDepth(display, screen_)),
      colormap_(DefaultColormap(display, screen_)) {
  int event_base = 0;
  int error_base = 0;
  has_shape_ = XShapeQueryExtension(display_, &event_base, &error_base) != 0;
  has_shm_ = XShmQueryExtension(display_) != 0;
  num_lock_mask_ = FindNumLockMask();
  // Without this, a held key arrives as release/press pairs and repeats cannot be told from
  // separate presses.
  Bool supported = False;
  XkbSetDetectableAutoRepeat(display_, True, &supported);
}

Connection::~Connection() { XCloseDisplay(display_); }

unsigned Connection::FindNumLockMask() const {
  unsigned mask = 0;
  KeyCode num_lock = XKeysymToKeycode(display_, XK_Num_Lock);
  XModifierKeymap* map = XGetModifierMapping(display_);
  if (map == nullptr) return 0;
  // All eight modifier rows from Shift to Mod5 are scanned; a keycode of 0 means no Num Lock key,
  // which gives mask 0. Num Lock in the fifth row, Mod2, sets 0x10.
  for (int modifier = 0; modifier < 8 && num_lock != 0; ++modifier) {
    for (int k = 0; k < map->max_keypermod; ++k) {
      if (map->modifiermap[modifier * map->max_keypermod + k] == num_lock) mask |= 1u << modifier;
    }
  }
  XFreeModifiermap(map);
  return mask;
}

void Connection::RefreshKeyboardMapping(XMappingEvent& event) {
  XRefreshKeyboardMapping(&event);
  num_lock_mask_ = FindNumLockMask();
}

bool Connection::HasWindowManager() const {
  auto check = ReadWindowProperty(display_, root_, atoms_.net_supporting_wm_check, XA_WINDOW);
  // Only the root property is read; a missing property or a window id of 0 counts as no window
  // manager.
  return !check.empty() && check[0] != 0;
}

}  // namespace plat::display::x11

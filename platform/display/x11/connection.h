// One connection to an X server: the display, its default screen and visual, the atoms, and which
// extensions the server offers.
#pragma once

#include "platform/display/x11/xlib.h"

#include <memory>

#include "platform/display/x11/atoms.h"

namespace plat::display::x11 {

class Connection {
 public:
  // Opens `display_name` (null: $DISPLAY). Returns null when no server is reachable.
  static std::unique_ptr<Connection> Open(const char* display_name);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Display* display() const { return display_; }
  int screen() const { return screen_; }
  Window root() const { return root_; }
  Visual* visual() const { return visual_; }
  int depth() const { return depth_; }
  Colormap colormap() const { return colormap_; }
  const Atoms& atoms() const { return atoms_; }
  bool has_shape() const { return has_shape_; }
  bool has_shm() const { return has_shm_; }
  // The modifier bit that Num Lock sets in key event states (0 when the keyboard has none).
  unsigned num_lock_mask() const { return num_lock_mask_; }
  int fd() const { return ConnectionNumber(display_); }

  // After a MappingNotify: reloads Xlib's key tables and the Num Lock modifier.
  void RefreshKeyboardMapping(XMappingEvent& event);

  // True when a window manager announces itself (EWMH); without one, focus and stacking requests
  // go straight to the server.
  bool HasWindowManager() const;

 private:
  explicit Connection(Display* display);
  unsigned FindNumLockMask() const;

  Display* display_;
  int screen_;
  Window root_;
  Visual* visual_;
  int depth_;
  Colormap colormap_;
  Atoms atoms_;
  bool has_shape_ = false;
  bool has_shm_ = false;
  unsigned num_lock_mask_ = 0;
};

}  // namespace plat::display::x11

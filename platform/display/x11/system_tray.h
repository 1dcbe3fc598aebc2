// Notification-area icons over the freedesktop system-tray protocol.
//
// A tray manager owns the selection _NET_SYSTEM_TRAY_S<screen>. An icon is a small window of ours
// that we ask the manager to dock (XEmbed); the manager reparents it into its panel and maps it.
// We draw the icon's picture into it and report the mouse buttons pressed on it. When the manager
// goes away its icons are gone (ours are destroyed); a new manager announces itself with a MANAGER
// message on the root window, and the icons can be docked again.
#pragma once

#include "platform/display/x11/xlib.h"

#include <functional>
#include <map>
#include <string>

#include "platform/display/backend.h"
#include "platform/display/x11/connection.h"

namespace plat::display::x11 {

class SystemTray {
 public:
  using ButtonHandler = std::function<void(TrayIcon, MouseButton, bool down, POINT screen)>;
  using AvailabilityHandler = std::function<void(bool available)>;

  explicit SystemTray(const Connection& connection);
  ~SystemTray();
  SystemTray(const SystemTray&) = delete;
  SystemTray& operator=(const SystemTray&) = delete;

  void SetHandlers(ButtonHandler on_button, AvailabilityHandler on_availability);

  bool Available();
  // Creates the icon window and asks the manager to dock it; 0 when no manager runs.
  TrayIcon Add(const IconImage& image, const std::string& tip);
  bool Update(TrayIcon icon, const IconImage& image, const std::string& tip);
  void Remove(TrayIcon icon);

  // Takes the events that concern the tray (its icons, the manager, MANAGER announcements).
  bool HandleEvent(const XEvent& event);

 private:
  struct Icon {
    IconImage image;
    int width = 0;
    int height = 0;
  };

  // Asks the server who owns the selection now, and notices a change of manager.
  Window FindManager();
  void ManagerChanged(Window owner);
  void Draw(Window window, const Icon& icon);
  void DropAllIcons();

  const Connection& connection_;
  Atom selection_ = 0;
  Atom opcode_ = 0;
  Atom xembed_info_ = 0;
  Atom manager_atom_ = 0;
  Window manager_ = 0;  // the manager window we watch for its end, 0 for none
  std::map<Window, Icon> icons_;
  ButtonHandler on_button_;
  AvailabilityHandler on_availability_;
};

}  // namespace plat::display::x11

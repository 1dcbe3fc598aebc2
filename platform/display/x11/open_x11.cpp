/*
 * Opens the X connection and wraps it in the X11 back end; the environment check decides whether
 * X11 is tried before any connection is made.
 */
#include "platform/display/x11/open_x11.h"

#include <cstdlib>
#include <string_view>

namespace plat::display::x11 {

std::unique_ptr<DisplayBackend> OpenX11Backend(const char* display_name, const X11Options& options) {
  std::unique_ptr<Connection> connection = Connection::Open(display_name);
  if (connection == nullptr) return nullptr;
  return std::make_unique<X11Backend>(std::move(connection), options);
}

std::unique_ptr<DisplayBackend> OpenX11BackendIfWanted() {
  const char* choice = std::getenv("Q88_DISPLAY");
  // An unset or empty value, or exactly "x11", lets X11 be tried.
  if (choice != nullptr && *choice != '\0' && std::string_view(choice) != "x11") return nullptr;
  const char* display = std::getenv("DISPLAY");
  // Without DISPLAY no connection is attempted.
  if (display == nullptr || *display == '\0') return nullptr;
  return OpenX11Backend(nullptr);
}

}  // namespace plat::display::x11

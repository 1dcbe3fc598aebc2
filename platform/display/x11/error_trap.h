// X protocol errors without the default handler's process exit.
//
// A window the window manager already destroyed, a shared-memory segment the server cannot attach
// or a focus request for a window that is not viewable are ordinary events for a client; the
// process-wide handler installed here records errors instead of ending the program. An ErrorTrap
// scopes a group of requests and tells whether any of them failed.
#pragma once

#include "platform/display/x11/xlib.h"

namespace plat::display::x11 {

// Installs the recording handler (idempotent; the handler is process-wide in Xlib).
void InstallErrorHandler();

class ErrorTrap {
 public:
  // Syncs first so that errors of earlier requests are not blamed on this scope.
  explicit ErrorTrap(Display* display);
  ~ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Syncs and returns the first error code seen since the trap was set (0 for none).
  int Check();

 private:
  Display* display_;
  ErrorTrap* outer_;
  int error_code_ = 0;
  friend int RecordError(Display*, XErrorEvent*);
};

}  // namespace plat::display::x11

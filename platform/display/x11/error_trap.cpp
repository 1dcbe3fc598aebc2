#include "platform/display/x11/error_trap.h"

#include <atomic>

namespace plat::display::x11 {

namespace {
// Only the user-interface thread talks to X, so the innermost trap needs no lock.
ErrorTrap* innermost_trap = nullptr;
}  // namespace

int RecordError(Display* display, XErrorEvent* event) {
  ErrorTrap* trap = innermost_trap;
  if (trap != nullptr && trap->display_ == display && trap->error_code_ == 0) trap->error_code_ = event->error_code;
  return 0;  // errors outside a trap are ignored: they concern windows that are already gone
}

void InstallErrorHandler() {
  static std::atomic<bool> installed{false};
  if (!installed.exchange(true)) XSetErrorHandler(RecordError);
}

ErrorTrap::ErrorTrap(Display* display) : display_(display), outer_(innermost_trap) {
  XSync(display_, False);
  innermost_trap = this;
}

ErrorTrap::~ErrorTrap() {
  XSync(display_, False);
  innermost_trap = outer_;
}

int ErrorTrap::Check() {
  XSync(display_, False);
  return error_code_;
}

}  // namespace plat::display::x11

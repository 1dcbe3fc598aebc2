// Sleeping until the X connection has input, another thread calls Wake(), or a time-out passes.
// An idle program sits in poll() and uses no processor time.
#pragma once

#include "platform/display/x11/xlib.h"

namespace plat::display::x11 {

class EventWait {
 public:
  EventWait();
  ~EventWait();
  EventWait(const EventWait&) = delete;
  EventWait& operator=(const EventWait&) = delete;

  enum class Result { kEvents, kWoken, kTimeout };

  // Flushes the output buffer first: requests still in it may be what the answer waits on.
  // `timeout_ms` negative waits without limit.
  Result Wait(Display* display, int timeout_ms);

  // Safe from any thread and from signal handlers.
  void Wake();

 private:
  int wake_fd_;
};

}  // namespace plat::display::x11

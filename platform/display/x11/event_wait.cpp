#include "platform/display/x11/event_wait.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

namespace plat::display::x11 {

EventWait::EventWait() : wake_fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

EventWait::~EventWait() {
  if (wake_fd_ >= 0) close(wake_fd_);
}

void EventWait::Wake() {
  std::uint64_t one = 1;
  // A full counter already means "woken"; nothing else can fail here that a caller could handle.
  [[maybe_unused]] ssize_t written = write(wake_fd_, &one, sizeof one);
}

EventWait::Result EventWait::Wait(Display* display, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
  for (;;) {
    // Events may already sit in Xlib's queue, where poll cannot see them.
    if (XEventsQueued(display, QueuedAfterFlush) > 0) return Result::kEvents;
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      wait_ms = left > 0 ? static_cast<int>(left) : 0;
    }
    pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    int ready = poll(fds, 2, wait_ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) return Result::kTimeout;
    if ((fds[1].revents & POLLIN) != 0) {
      std::uint64_t count = 0;
      [[maybe_unused]] ssize_t drained = read(wake_fd_, &count, sizeof count);
      return Result::kWoken;
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      // Reading may yield only replies or errors and no event; then wait on.
      if (XEventsQueued(display, QueuedAfterReading) > 0) return Result::kEvents;
      if ((fds[0].revents & (POLLHUP | POLLERR)) != 0) return Result::kEvents;  // let the caller see the lost connection
      if (timeout_ms >= 0 && Clock::now() >= deadline) return Result::kTimeout;
      continue;
    }
    if (ready == 0) return Result::kTimeout;
  }
}

}  // namespace plat::display::x11

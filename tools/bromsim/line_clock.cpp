/*
 * Sleeps so that each direction keeps the pace of a real 8N1 line.
 */
#include "tools/bromsim/line_clock.h"

#include <algorithm>
#include <thread>

namespace bromsim {

void LineClock::Pace(Clock::time_point& free_at, std::size_t bytes) {
  if (baud_ == 0 || bytes == 0) return;
  // Ten bit times per byte: one byte at 115200 baud is 10e9/115200 ≈ 86806 ns.
  const auto wire = std::chrono::nanoseconds(static_cast<long long>(bytes) * 10'000'000'000LL / baud_);
  free_at = std::max(free_at, Clock::now()) + wire;
  std::this_thread::sleep_until(free_at);
}

}  // namespace bromsim

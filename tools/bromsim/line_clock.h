// Paces the simulated line to the time a real 8N1 line of a given rate takes: 10 bit times per
// byte, each direction on its own (the line is full duplex). A rate of 0 means full speed.
#pragma once

#include <chrono>
#include <cstddef>

namespace bromsim {

class LineClock {
 public:
  explicit LineClock(unsigned baud) : baud_(baud) {}

  // Called after `bytes` were taken off the line: waits until they could have arrived.
  void Received(std::size_t bytes) { Pace(rx_free_, bytes); }
  // Called before `bytes` are put on the line: waits until they would have left.
  void Sending(std::size_t bytes) { Pace(tx_free_, bytes); }

 private:
  using Clock = std::chrono::steady_clock;
  void Pace(Clock::time_point& free_at, std::size_t bytes);

  unsigned baud_;
  Clock::time_point rx_free_{};
  Clock::time_point tx_free_{};
};

}  // namespace bromsim

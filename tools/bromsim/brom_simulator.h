// The simulated phone's boot ROM: the download protocol's device side as a state machine over the
// master side of a pseudo-terminal (or any descriptor pair that behaves like one).
//
// It waits for a command byte (0x58 synchronisation, 0x52 edition, 0x56 erase, then the image) and
// answers as a boot ROM does, recording what it received and every departure from the protocol.
// An exchange that stalls for `stall_ms` is abandoned and the ROM waits for a command again.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/bromsim/fault.h"
#include "tools/bromsim/line_clock.h"
#include "tools/bromsim/sim_report.h"

namespace bromsim {

struct SimOptions {
  std::string edition = "Q88-TAVU-TW-D103-1";
  unsigned baud = 0;       // 0: full speed
  unsigned erase_ms = 0;   // 0: the erase reports 0, 10, ..., 100 at once
  bool fillers = false;    // 0x55 fillers before each acknowledgement
  std::vector<Fault> faults;
  bool once = false;       // end after the closing byte of a run that erased
  std::uint32_t block = 4000;
  unsigned stall_ms = 5000;
  std::size_t keep_image_limit = std::size_t{64} << 20;  // larger images are hashed but not kept
};

enum class SimEnd { kStopped, kOnce, kUnplugged, kLineClosed };

class BromSimulator {
 public:
  // Takes ownership of `master_fd`.
  BromSimulator(int master_fd, SimOptions options);
  BromSimulator(const BromSimulator&) = delete;
  BromSimulator& operator=(const BromSimulator&) = delete;
  ~BromSimulator();

  // Serves until `stop` is set, the line closes, an unplug fault fires, or (with `once`) a run ends.
  SimEnd Run(const std::atomic<bool>& stop);

  const SimReport& Report() const { return report_; }
  // The image bytes received in the last transfer (up to keep_image_limit).
  const std::vector<std::uint8_t>& Image() const { return image_; }

 private:
  struct Ended {
    SimEnd end;
  };

  std::optional<std::uint8_t> Next(int timeout_ms);
  std::size_t Take(std::uint8_t* buffer, std::size_t count, int timeout_ms);
  void Send(const std::uint8_t* data, std::size_t count);
  void SendByte(std::uint8_t byte) { Send(&byte, 1); }
  void SendAck(std::uint8_t byte);
  void PauseMs(unsigned ms);
  void CheckStop();

  const Fault* Armed(FaultKind kind) const;
  void Fired(FaultKind kind);
  void Violation(const std::string& text);
  bool Expect(std::uint8_t byte, const char* what);
  bool Confirm(std::uint8_t command);
  bool Take32(std::uint32_t& value, const char* what);

  void Dispatch(std::uint8_t byte);
  void Sync();
  void Edition();
  void Erase();
  void ReceiveImage();
  [[noreturn]] void Unplug();

  int fd_;
  SimOptions options_;
  LineClock clock_;
  const std::atomic<bool>* stop_ = nullptr;
  std::optional<std::uint8_t> pending_;  // a byte that broke an exchange, read again as a command
  unsigned sync_run_ = 0;                // good cycles in a row
  bool run_erased_ = false;
  SimReport report_;
  std::vector<std::uint8_t> image_;
};

}  // namespace bromsim

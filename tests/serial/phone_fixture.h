// Test fixtures for the serial layer: a private device map, a simulated phone on a pseudo-terminal
// serving in a thread, a scripted line whose answers a test writes byte by byte, and a progress bar
// that records what it is told.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "serial/progress_bar.h"
#include "tools/bromsim/brom_simulator.h"
#include "tools/bromsim/pseudo_terminal.h"

namespace q88::testing {

// A fresh device-map directory, made the process's port list for the fixture's life.
class DeviceMap {
 public:
  DeviceMap();
  ~DeviceMap();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// When the phone begins to answer. A test that forks must start the phone's thread only after the
// fork: a child forked while another thread holds an allocator lock can hang on its first malloc.
enum class PhoneStart { kNow, kOnRequest };

class SimulatedPhone {
 public:
  SimulatedPhone(const DeviceMap& map, unsigned com, bromsim::SimOptions options = {}, bool plugged_in = true,
                 PhoneStart start = PhoneStart::kNow);
  ~SimulatedPhone();
  // Starts serving in a thread (once; made with PhoneStart::kOnRequest).
  void Start();
  void PlugIn();
  // Stops the simulator (if it still runs) and returns how it ended.
  bromsim::SimEnd Stop();
  // Waits (up to 30 s, room for a loaded machine) for the simulator to end by itself, then stops it.
  bromsim::SimEnd WaitForEnd();
  const bromsim::SimReport& Report() {
    Stop();
    return simulator_->Report();
  }
  const std::vector<std::uint8_t>& Image() {
    Stop();
    return simulator_->Image();
  }

 private:
  std::string map_;
  unsigned com_;
  bromsim::PseudoTerminal line_;
  std::unique_ptr<bromsim::BromSimulator> simulator_;
  std::unique_ptr<bromsim::DeviceMapEntry> entry_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::thread thread_;
  bromsim::SimEnd end_ = bromsim::SimEnd::kStopped;
};

// The far end of a port under the test's direct control: Answer() puts bytes on the line towards
// the port, Sent() returns everything the port has written so far.
class ScriptedLine {
 public:
  ScriptedLine(const DeviceMap& map, unsigned com);
  ~ScriptedLine();
  void Answer(const std::vector<std::uint8_t>& bytes);
  // Waits (up to 30 s) until at least `count` bytes were written by the port.
  std::vector<std::uint8_t> Sent(std::size_t count = 0);

 private:
  bromsim::PseudoTerminal line_;
  int master_;
  std::unique_ptr<bromsim::DeviceMapEntry> entry_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<std::uint8_t> sent_;
  std::thread drain_;
};

// Behaves like a bar control: the position stays within minimum and maximum.
class RecordingBar : public ComportProgressBar {
 public:
  int Position() const override { return position_; }
  int Max() const override { return max_; }
  void SetMin(int value) override { min_ = value; }
  void SetMax(int value) override { max_ = value; }
  void SetPosition(int value) override {
    position_ = value < min_ ? min_ : value > max_ ? max_ : value;
    positions.push_back(position_);
  }
  std::vector<int> positions;

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace q88::testing

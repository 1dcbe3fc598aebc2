/*
 * Implements the serial test fixtures. DeviceMap points the platform port list at a fresh
 * temporary directory. SimulatedPhone runs a bromsim simulator on a pseudo-terminal master in its
 * own thread and lists the slave in the map as comN. ScriptedLine keeps the master itself and
 * copies whatever the port writes into a mutex-guarded buffer from a drain thread. A map entry
 * lasts only as long as its DeviceMapEntry, so resetting it takes the port off the list. Shutdown
 * sets an atomic flag and joins the thread before the resources that thread uses are released.
 */
#include "tests/serial/phone_fixture.h"

#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/sys/serial_port_list.h"

namespace q88::testing {

DeviceMap::DeviceMap() {
  // mkdtemp rewrites the trailing X's in this writable array, so path_ names the directory it
  // created.
  char name[] = "/tmp/q88-phone-test-XXXXXX";
  path_ = mkdtemp(name);
  plat::SetSerialDeviceMap(path_);
}

DeviceMap::~DeviceMap() {
  // The port list is cleared before its directory is deleted.
  plat::SetSerialDeviceMap(std::nullopt);
  std::filesystem::remove_all(path_);
}

SimulatedPhone::SimulatedPhone(const DeviceMap& map, unsigned com, bromsim::SimOptions options, bool plugged_in,
                               PhoneStart start)
    : map_(map.path()), com_(com) {
  // A requested stall longer than 2500 ms is cut to 2500 ms.
  options.stall_ms = std::min(options.stall_ms, 2500u);
  simulator_ = std::make_unique<bromsim::BromSimulator>(line_.ReleaseMaster(), std::move(options));
  if (plugged_in) PlugIn();
  if (start == PhoneStart::kNow) Start();
}

void SimulatedPhone::Start() {
  // Start has an effect at most once: an existing thread or a stop request makes it return.
  if (thread_.joinable() || stop_) return;
  thread_ = std::thread([this] {
    end_ = simulator_->Run(stop_);
    finished_ = true;
  });
}

SimulatedPhone::~SimulatedPhone() { Stop(); }

void SimulatedPhone::PlugIn() { entry_ = std::make_unique<bromsim::DeviceMapEntry>(map_, com_, line_.SlavePath()); }

bromsim::SimEnd SimulatedPhone::Stop() {
  // stop_ is set first so Run sees it and returns. The join then ends the thread before the map
  // entry is removed.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  entry_.reset();
  return end_;
}

bromsim::SimEnd SimulatedPhone::WaitForEnd() {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Polls every 5 ms for up to 30 s. If the simulator has not ended by itself by then, Stop ends
  // it.
  while (!finished_ && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return Stop();
}

ScriptedLine::ScriptedLine(const DeviceMap& map, unsigned com) : master_(line_.ReleaseMaster()) {
  entry_ = std::make_unique<bromsim::DeviceMapEntry>(map.path(), com, line_.SlavePath());
  drain_ = std::thread([this] {
    std::uint8_t buffer[4096];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      // The 10 ms poll limit lets the loop notice stop_ soon even when the port writes nothing.
      if (poll(&p, 1, 10) <= 0) continue;
      ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) continue;
      std::lock_guard lock(mutex_);
      sent_.insert(sent_.end(), buffer, buffer + got);
    }
  });
}

ScriptedLine::~ScriptedLine() {
  stop_ = true;
  // The drain thread is joined before master_ is closed, so it never reads a closed descriptor.
  drain_.join();
  close(master_);
}

void ScriptedLine::Answer(const std::vector<std::uint8_t>& bytes) {
  (void)!write(master_, bytes.data(), bytes.size());
}

std::vector<std::uint8_t> ScriptedLine::Sent(std::size_t count) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      // Returns everything sent so far once count bytes have arrived, or after 30 s with fewer.
      // The caller compares the content.
      if (sent_.size() >= count || std::chrono::steady_clock::now() > until) return sent_;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace q88::testing

// What stands between the updater and a listed port.
#pragma once

#include <cstdint>
#include <string>

namespace ports {

struct PortStatus {
  std::string word;    // ok, busy, no-permission, probe-failed
  std::string detail;  // e.g. the group to join
};

PortStatus CheckPort(std::uint16_t number, const std::string& device);

// True when a ModemManager process is running (it probes new ttyACM ports and upsets boot ROMs).
bool ModemManagerRunning();

}  // namespace ports

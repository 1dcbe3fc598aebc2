// The simulated phone's line: a pseudo-terminal whose slave is the port the updater opens, and the
// device-map link (comN) that lists it.
#pragma once

#include <string>

namespace bromsim {

class PseudoTerminal {
 public:
  // Creates a raw pseudo-terminal; throws std::system_error on failure.
  PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  // The master side, handed to the simulator, which then owns it.
  int ReleaseMaster();
  const std::string& SlavePath() const { return slave_path_; }

 private:
  int master_ = -1;
  // Held open for the simulator's whole life: the terminal and its settings survive the updater
  // closing and reopening the port.
  int slave_ = -1;
  std::string slave_path_;
};

// A link `directory`/com<number> -> `target`, removed again when destroyed (or by Remove()).
class DeviceMapEntry {
 public:
  // Creates `directory` (and its parents) when missing; replaces an existing link of that name.
  // Throws std::system_error on failure.
  DeviceMapEntry(const std::string& directory, unsigned number, const std::string& target);
  DeviceMapEntry(const DeviceMapEntry&) = delete;
  DeviceMapEntry& operator=(const DeviceMapEntry&) = delete;
  ~DeviceMapEntry() { Remove(); }

  void Remove();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace bromsim

// The machine's serial ports with their COM numbers.
//
// Numbering: /dev/ttyS<n> is COM<n+1> (n < 32), /dev/ttyUSB<n> is COM<33+n>, /dev/ttyACM<n> is
// COM<65+n>. Only devices with a sysfs `device` link are listed, and a ttyS port only when its
// UART type is known (the kernel creates ttyS nodes for absent legacy ports too).
//
// A device-map directory holds symbolic links named `comN` that point at device nodes. The default
// map, ${XDG_CONFIG_HOME:-~/.config}/q88-updater/devices, adds to (and overrides) the system's
// ports. An explicit map, from $Q88_DEVICE_MAP or SetSerialDeviceMap(), is the whole list and the
// system is not scanned at all; an explicit map that is not a directory makes the list unreadable.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct SerialPortEntry {
  unsigned number = 0;      // n of COMn
  std::string device;       // device node, e.g. /dev/ttyACM0
  std::string value_name;   // kernel-style name under which the port is registered, e.g. \Device\USBSER000
  friend bool operator==(const SerialPortEntry&, const SerialPortEntry&) = default;
};

// Sets the explicit device map of this process, taking precedence over $Q88_DEVICE_MAP; nullopt
// goes back to the environment and the defaults.
void SetSerialDeviceMap(std::optional<std::string> directory);

// The explicit device map in force (from SetSerialDeviceMap or $Q88_DEVICE_MAP), if any.
std::optional<std::string> ExplicitSerialDeviceMap();

// ${XDG_CONFIG_HOME:-~/.config}/q88-updater/devices.
std::string DefaultSerialDeviceMap();

// The current port list, ascending by number; nullopt when an explicit map cannot be read.
std::optional<std::vector<SerialPortEntry>> ListSerialPorts();

// The pieces ListSerialPorts is made of, for tools and tests.
// COM number and registry value name of a kernel tty name ("ttyUSB2" -> 35, \Device\VCP2).
std::optional<SerialPortEntry> SystemSerialPortFor(std::string_view tty_name);
// Scans a sysfs tty class folder (normally /sys/class/tty) for ports; device nodes are named
// under `dev_dir` (normally /dev).
std::vector<SerialPortEntry> ScanSystemSerialPorts(const std::string& sys_class_tty, const std::string& dev_dir);
// Reads the `comN` links of a device map; nullopt when `directory` is not a readable directory.
// Links whose target is not a character device are left out.
std::optional<std::vector<SerialPortEntry>> ReadSerialDeviceMap(const std::string& directory);
// `overrides` replace ports of `base` with the same number; the result is sorted by number.
std::vector<SerialPortEntry> MergeSerialPorts(std::vector<SerialPortEntry> base,
                                              const std::vector<SerialPortEntry>& overrides);

}  // namespace plat

/*
 * Builds a list of serial ports numbered as COM ports from two sources: a scan of the sysfs tty
 * class folder, and device-map folders of `comN` symbolic links. ListSerialPorts picks the source:
 * an explicit map (set in this process or taken from the environment) replaces the scan entirely,
 * and if it cannot be read the result is nullopt; otherwise the scan is merged with the default
 * per-user map, whose entries win on equal numbers. The scan, the map reader and the merge each
 * sort their result ascending by number. The only shared state is the in-process map path, guarded
 * by a mutex.
 */
#include "platform/sys/serial_port_list.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "platform/core/ascii.h"

namespace plat {

namespace {

// Guards process_map, which SetSerialDeviceMap writes and ExplicitSerialDeviceMap reads, possibly
// from different threads.
std::mutex map_mutex;
// Set in process only; when empty, the environment variable read in ExplicitSerialDeviceMap
// decides.
std::optional<std::string> process_map;

// Parses the decimal digits that make up all of `text`; nullopt for anything else or overflow.
std::optional<unsigned> ParseNumber(std::string_view text) {
  // Nine digits at most (999999999) always fit in a 32-bit unsigned, so from_chars cannot overflow
  // here; "05" still parses as 5, while "5a" fails the end check below.
  if (text.empty() || text.size() > 9) return std::nullopt;
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Zero-pads to `width` digits: Padded(7, 3) gives "007" and Padded(7, 0) gives "7"; 16 bytes hold
// any 32-bit value.
std::string Padded(unsigned value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*u", width, value);
  return buffer;
}

// stat follows symbolic links, so a link to a character device passes.
bool IsCharacterDevice(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Order is whatever readdir gives, so callers sort; an unopenable folder gives the same empty list
// as an empty one.
std::vector<std::string> DirectoryNames(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = opendir(directory.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  closedir(dir);
  return names;
}

// A ttyS port is present only when the serial core knows its UART type (0 means unknown).
bool UartTypeKnown(const std::string& tty_dir) {
  // A missing or non-numeric `type` file fails the extraction, so the port is left out.
  std::ifstream in(tty_dir + "/type");
  int type = 0;
  return (in >> type) && type != 0;
}

void SortByNumber(std::vector<SerialPortEntry>& ports) {
  std::sort(ports.begin(), ports.end(),
            [](const SerialPortEntry& a, const SerialPortEntry& b) { return a.number < b.number; });
}

}  // namespace

void SetSerialDeviceMap(std::optional<std::string> directory) {
  // nullopt clears the in-process map, handing the choice back to the environment.
  std::lock_guard lock(map_mutex);
  process_map = std::move(directory);
}

std::optional<std::string> ExplicitSerialDeviceMap() {
  {
    std::lock_guard lock(map_mutex);
    if (process_map) return process_map;
  }
  // The lock is released first, so getenv runs unlocked; an empty variable counts as unset.
  const char* env = std::getenv("Q88_DEVICE_MAP");
  if (env && *env) return std::string(env);
  return std::nullopt;
}

std::string DefaultSerialDeviceMap() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    // Without HOME the path becomes relative, "./.config" under the working directory.
    base = std::string(home && *home ? home : ".") + "/.config";
  }
  return base + "/q88-updater/devices";
}

// Example: "ttyUSB2" skips ttyS, matches ttyUSB with index 2 < 32, so number 33 + 2 = 35 and value
// name "\Device\VCP2"; "ttyACM7" gives 72 and "\Device\USBSER007" through the width of 3.
std::optional<SerialPortEntry> SystemSerialPortFor(std::string_view tty_name) {
  struct Family {
    std::string_view prefix;
    unsigned first_com;
    unsigned limit;  // how many devices of the family get a number
    std::string_view value_prefix;
    int value_width;
  };
  static constexpr Family kFamilies[] = {
      {"ttyS", 1, 32, "\\Device\\Serial", 0},
      {"ttyUSB", 33, 32, "\\Device\\VCP", 0},
      {"ttyACM", 65, 1000, "\\Device\\USBSER", 3},
  };
  for (const Family& family : kFamilies) {
    if (!tty_name.starts_with(family.prefix)) continue;
    std::optional<unsigned> index = ParseNumber(tty_name.substr(family.prefix.size()));
    // Returns rather than continues, so a name matching a prefix never falls through to a later
    // family; "ttyS32" is past the limit and gives nullopt.
    if (!index || *index >= family.limit) return std::nullopt;
    SerialPortEntry entry;
    entry.number = family.first_com + *index;
    entry.device = "/dev/" + std::string(tty_name);
    entry.value_name = std::string(family.value_prefix) + Padded(*index, family.value_width);
    return entry;
  }
  return std::nullopt;
}

std::vector<SerialPortEntry> ScanSystemSerialPorts(const std::string& sys_class_tty, const std::string& dev_dir) {
  std::vector<SerialPortEntry> ports;
  for (const std::string& name : DirectoryNames(sys_class_tty)) {
    std::optional<SerialPortEntry> entry = SystemSerialPortFor(name);
    if (!entry) continue;
    const std::string tty_dir = sys_class_tty + "/" + name;
    struct stat st {};
    // Only the presence of the `device` entry is tested; its contents are not used.
    if (stat((tty_dir + "/device").c_str(), &st) != 0) continue;
    if (name.starts_with("ttyS") && !UartTypeKnown(tty_dir)) continue;
    // Replaces the /dev path set by SystemSerialPortFor, so tests can point at another device
    // folder.
    entry->device = dev_dir + "/" + name;
    ports.push_back(std::move(*entry));
  }
  SortByNumber(ports);
  return ports;
}

std::optional<std::vector<SerialPortEntry>> ReadSerialDeviceMap(const std::string& directory) {
  // Needs read and search permission; a missing map is nullopt, while an existing empty one is an
  // empty list, which ListSerialPorts treats differently.
  if (!IsDirectory(directory) || access(directory.c_str(), R_OK | X_OK) != 0) return std::nullopt;
  std::vector<SerialPortEntry> ports;
  for (const std::string& name : DirectoryNames(directory)) {
    // "com1" is the shortest usable name; the prefix match ignores case, so "COM3" counts too.
    if (name.size() < 4) continue;
    if (!StartsWithIgnoringAsciiCase(name, "com")) continue;
    std::optional<unsigned> number = ParseNumber(std::string_view(name).substr(3));
    // COM0 and numbers above 65535 are skipped.
    if (!number || *number == 0 || *number > 0xFFFF) continue;
    const std::string link = directory + "/" + name;
    char target[4096];
    // readlink adds no terminator, so the byte count builds the string; a plain file or an
    // unreadable entry gives -1 and is skipped.
    ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
    if (length <= 0) continue;
    std::string device(target, static_cast<std::size_t>(length));
    // A relative target is resolved against the map folder, where the link itself lives.
    if (device.front() != '/') device = directory + "/" + device;
    if (!IsCharacterDevice(device)) continue;
    // A mapped port's value name carries its COM number, e.g. com3 gives "\Device\Mapped3".
    ports.push_back(SerialPortEntry{*number, device, "\\Device\\Mapped" + Padded(*number, 0)});
  }
  SortByNumber(ports);
  return ports;
}

// An override replaces the whole entry, device and value name included, of the first base entry
// with its number; a new number is appended and the sort puts it in place.
std::vector<SerialPortEntry> MergeSerialPorts(std::vector<SerialPortEntry> base,
                                              const std::vector<SerialPortEntry>& overrides) {
  for (const SerialPortEntry& entry : overrides) {
    auto same = std::find_if(base.begin(), base.end(),
                             [&](const SerialPortEntry& e) { return e.number == entry.number; });
    if (same != base.end()) {
      *same = entry;
    } else {
      base.push_back(entry);
    }
  }
  SortByNumber(base);
  return base;
}

std::optional<std::vector<SerialPortEntry>> ListSerialPorts() {
  // An explicit map's nullopt is passed straight through; the default path below never yields
  // nullopt.
  if (std::optional<std::string> map = ExplicitSerialDeviceMap()) return ReadSerialDeviceMap(*map);
  std::vector<SerialPortEntry> ports = ScanSystemSerialPorts("/sys/class/tty", "/dev");
  // A missing default map leaves the scanned list as it is.
  if (std::optional<std::vector<SerialPortEntry>> user = ReadSerialDeviceMap(DefaultSerialDeviceMap())) {
    ports = MergeSerialPorts(std::move(ports), *user);
  }
  return ports;
}

}  // namespace plat

/*
 * Works out what keeps the updater from using a port, and whether ModemManager is running.
 * CheckPort runs its tests in order and reports the first one that fails: read-write access to the
 * device file, opening the port by its COM name through the platform layer, reading its serial
 * settings, and, for ports 1 to 3, an RS-232 probe. ModemManagerRunning scans /proc for a process
 * whose comm is ModemManager.
 */
#include "tools/ports/port_status.h"

#include <dirent.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/serial/comm.h"
#include "serial/com_port_list.h"

namespace ports {

namespace {

// Falls back to "dialout" when the device cannot be stat'ed, and to the numeric group id when the
// group has no name.
std::string GroupOf(const std::string& device) {
  struct stat st {};
  if (stat(device.c_str(), &st) != 0) return "dialout";
  if (group* g = getgrgid(st.st_gid)) return g->gr_name;
  return std::to_string(st.st_gid);
}

}  // namespace

PortStatus CheckPort(std::uint16_t number, const std::string& device) {
  // Only EACCES and EPERM count as missing permission; any other access error falls through to the
  // open attempt.
  if (access(device.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
    return {"no-permission", "join group " + GroupOf(device)};
  }
  const std::string name = q88::Com_Device_Path(number);
  plat::HANDLE handle = plat::CreateFileA(name.c_str(), plat::GENERIC_READ | plat::GENERIC_WRITE, 0, nullptr,
                                          plat::OPEN_EXISTING, 0, nullptr);
  if (handle == plat::INVALID_HANDLE_VALUE) {
    // File permissions were already checked above, so an access-denied error here is reported as
    // the port being busy.
    if (plat::GetLastError() == plat::ERROR_ACCESS_DENIED) return {"busy", "in use by another program"};
    return {"probe-failed", "cannot open (error " + std::to_string(plat::GetLastError()) + ")"};
  }
  plat::DCB dcb;
  const bool is_serial = plat::GetCommState(handle, &dcb);
  plat::CloseHandle(handle);
  if (!is_serial) return {"probe-failed", "not a serial device"};
  // The updater only lists the low ports when they say they are RS-232 ports.
  if (number >= 1 && number <= 3 && !q88::Probe_Com_Port(number)) return {"probe-failed", "not an RS-232 port"};
  return {"ok", ""};
}

bool ModemManagerRunning() {
  DIR* proc = opendir("/proc");
  if (!proc) return false;
  bool found = false;
  while (dirent* entry = readdir(proc)) {
    // Only entries that start with a digit are process directories.
    if (entry->d_name[0] < '0' || entry->d_name[0] > '9') continue;
    std::ifstream comm(std::string("/proc/") + entry->d_name + "/comm");
    std::string name;
    if (std::getline(comm, name) && name == "ModemManager") {
      found = true;
      break;
    }
  }
  closedir(proc);
  return found;
}

}  // namespace ports

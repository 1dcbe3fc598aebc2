/*
 * Maps the Win32 serial calls onto CommDevice objects kept in a handle table. CreateFileA turns a
 * name into a device path, opens the device and adds it to the table. Every other call looks its
 * handle up with Find, checks its pointer arguments and forwards to the device. table_mutex guards
 * each table access, but device work runs outside it on a shared_ptr, so CloseHandle can remove an
 * entry while other threads still finish their calls on the same device.
 */
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/handle_table.h"
#include "platform/serial/com_name.h"
#include "platform/serial/comm.h"
#include "platform/serial/comm_device.h"
#include "platform/sys/serial_port_list.h"

namespace plat {

namespace {

constexpr unsigned kSerialTag = 8;

// A table entry shares its device with every call running on it: CloseHandle takes the entry out
// at once, and the device (its descriptor and exclusive lock) goes when the last running call ends,
// so a call on another thread never works on a freed device.
struct OpenDevice {
  std::shared_ptr<CommDevice> device;
};
using DeviceTable = HandleTable<OpenDevice, HANDLE, kSerialTag>;

std::mutex table_mutex;
// Built on first use; every access to it is made under table_mutex.
DeviceTable& Devices() {
  static DeviceTable table;
  return table;
}

// The device of `handle`, held for the caller's call; null (and ERROR_INVALID_HANDLE) when the
// handle is not open.
std::shared_ptr<CommDevice> Find(HANDLE handle) {
  std::lock_guard lock(table_mutex);
  const OpenDevice* open = Devices().Get(handle);
  if (!open) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // The returned shared_ptr keeps the device alive for the caller's whole call, even if
  // CloseHandle removes the entry meanwhile.
  return open->device;
}

std::optional<std::string> DevicePathOf(std::string_view name) {
  // A name starting with '/' is used as a device path as it is; any other name goes through
  // ComNumberOfName and must match the number of an entry in the serial port list.
  if (name.starts_with("/")) return std::string(name);
  std::optional<unsigned> number = ComNumberOfName(name);
  if (!number) return std::nullopt;
  std::optional<std::vector<SerialPortEntry>> ports = ListSerialPorts();
  if (!ports) return std::nullopt;
  for (const SerialPortEntry& port : *ports) {
    if (port.number == *number) return port.device;
  }
  // No listed port has that number; as with an unparsable name or an unreadable list, the caller
  // reports ERROR_FILE_NOT_FOUND.
  return std::nullopt;
}

}  // namespace

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, void*, DWORD creation, DWORD, HANDLE) {
  // Only opening an existing device for reading, writing or both is accepted; share mode,
  // security, flags and template are ignored.
  if (!name || creation != OPEN_EXISTING || (access & (GENERIC_READ | GENERIC_WRITE)) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::optional<std::string> path = DevicePathOf(name);
  if (!path) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::optional<CommDevice> device = CommDevice::Open(*path);
  // Open has already set the last error.
  if (!device) return INVALID_HANDLE_VALUE;
  // The move leaves the optional's object with no descriptor, so only the shared copy closes it.
  auto open = std::make_unique<OpenDevice>(OpenDevice{std::make_shared<CommDevice>(std::move(*device))});
  std::lock_guard lock(table_mutex);
  // The table is locked only for the insertion, after the device is already open.
  return Devices().Add(std::move(open));
}

BOOL CloseHandle(HANDLE handle) {
  // Released outside the lock: closing the descriptor must not hold up calls on other handles.
  std::unique_ptr<OpenDevice> device;
  {
    std::lock_guard lock(table_mutex);
    device = Devices().Remove(handle);
  }
  if (!device) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD count, DWORD* done, void*) {
  DWORD moved = 0;
  // Zeroed first, so every failure path reports nothing moved.
  if (done) *done = 0;
  const std::shared_ptr<CommDevice> device = Find(handle);
  if (!device) return FALSE;
  // A null buffer is allowed only with a zero count, which Read finishes at once with success.
  if (!buffer && count) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  bool ok = device->Read(static_cast<BYTE*>(buffer), count, moved);
  // Set even when the device call fails, so bytes moved before an error are still reported.
  if (done) *done = moved;
  return ok;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD count, DWORD* done, void*) {
  DWORD moved = 0;
  if (done) *done = 0;
  const std::shared_ptr<CommDevice> device = Find(handle);
  if (!device) return FALSE;
  if (!buffer && count) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  bool ok = device->Write(static_cast<const BYTE*>(buffer), count, moved);
  if (done) *done = moved;
  return ok;
}

BOOL GetCommState(HANDLE handle, DCB* dcb) {
  const std::shared_ptr<CommDevice> device = Find(handle);
  if (!device) return FALSE;
  if (!dcb) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return device->GetState(*dcb);
}

BOOL SetCommState(HANDLE handle, const DCB* dcb) {
  const std::shared_ptr<CommDevice> device = Find(handle);
  if (!device) return FALSE;
  if (!dcb) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return device->SetState(*dcb);
}

BOOL SetupComm(HANDLE handle, DWORD in_queue, DWORD out_queue) {
  const std::shared_ptr<CommDevice> device = Find(handle);
  // Find has already set ERROR_INVALID_HANDLE when the device is missing.
  return device && device->SetQueues(in_queue, out_queue);
}

BOOL GetCommTimeouts(HANDLE handle, COMMTIMEOUTS* timeouts) {
  const std::shared_ptr<CommDevice> device = Find(handle);
  if (!device) return FALSE;
  if (!timeouts) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *timeouts = device->Timeouts();
  return TRUE;
}

BOOL SetCommTimeouts(HANDLE handle, const COMMTIMEOUTS* timeouts) {
  const std::shared_ptr<CommDevice> device = Find(handle);
  if (!device) return FALSE;
  if (!timeouts) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Takes effect on the next ReadFile or WriteFile, which read the timeouts when they start.
  device->SetTimeouts(*timeouts);
  return TRUE;
}

BOOL ClearCommError(HANDLE handle, DWORD* errors, COMSTAT* status) {
  const std::shared_ptr<CommDevice> device = Find(handle);
  if (!device) return FALSE;
  DWORD flags = 0;
  COMSTAT stat;
  // Both outputs are optional and are written only after ClearError succeeds.
  if (!device->ClearError(flags, stat)) return FALSE;
  if (errors) *errors = flags;
  if (status) *status = stat;
  return TRUE;
}

BOOL PurgeComm(HANDLE handle, DWORD flags) {
  const std::shared_ptr<CommDevice> device = Find(handle);
  return device && device->Purge(flags);
}

BOOL GetCommProperties(HANDLE handle, COMMPROP* properties) {
  const std::shared_ptr<CommDevice> device = Find(handle);
  if (!device) return FALSE;
  if (!properties) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return device->Properties(*properties);
}

}  // namespace plat

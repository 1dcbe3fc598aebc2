/*
 * Serves the SERIALCOMM key read-only. RegOpenKeyExA checks the path, copies the serial port list
 * into an OpenKey snapshot and adds it to a handle table. RegEnumValueA reads values from that
 * snapshot by index, and RegCloseKey removes it. table_mutex guards every table access.
 */
#include "platform/sys/registry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/ascii.h"
#include "platform/core/handle_table.h"
#include "platform/sys/serial_port_list.h"

namespace plat {

namespace {

constexpr unsigned kKeyTag = 9;
constexpr char kSerialCommKey[] = "HARDWARE\\DEVICEMAP\\SERIALCOMM";

struct RegistryValue {
  std::string name;
  DWORD type = REG_SZ;
  std::string data;
};

struct OpenKey {
  std::vector<RegistryValue> values;
};

std::mutex table_mutex;
HandleTable<OpenKey, HKEY, kKeyTag>& Keys() {
  static HandleTable<OpenKey, HKEY, kKeyTag> table;
  return table;
}

// Trailing separators are tolerated, as the registry does.
std::string_view TrimSeparators(std::string_view path) {
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  return path;
}

}  // namespace

LONG RegOpenKeyExA(HKEY key, LPCSTR sub_key, DWORD, REGSAM desired, HKEY* result) {
  if (!result) return static_cast<LONG>(ERROR_INVALID_PARAMETER);
  *result = nullptr;
  if (key != HKEY_LOCAL_MACHINE) return static_cast<LONG>(ERROR_INVALID_HANDLE);
  // Any write bit is refused; KEY_READ and KEY_QUERY_VALUE carry none of them.
  if (desired & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) return static_cast<LONG>(ERROR_ACCESS_DENIED);
  if (!sub_key || !EqualsIgnoringAsciiCase(TrimSeparators(sub_key), kSerialCommKey)) {
    return static_cast<LONG>(ERROR_FILE_NOT_FOUND);
  }
  std::optional<std::vector<SerialPortEntry>> ports = ListSerialPorts();
  if (!ports) return static_cast<LONG>(ERROR_FILE_NOT_FOUND);
  auto open = std::make_unique<OpenKey>();
  for (const SerialPortEntry& port : *ports) {
    // Port number 3 gives the data "COM3".
    open->values.push_back(RegistryValue{port.value_name, REG_SZ, "COM" + std::to_string(port.number)});
  }
  std::lock_guard lock(table_mutex);
  *result = Keys().Add(std::move(open));
  return static_cast<LONG>(ERROR_SUCCESS);
}

LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, DWORD* name_size, DWORD*, DWORD* type, BYTE* data,
                   DWORD* data_size) {
  // Held through the copies below, since the OpenKey pointer stays valid only while RegCloseKey
  // cannot remove the entry.
  std::lock_guard lock(table_mutex);
  const OpenKey* open = Keys().Get(key);
  if (!open) return static_cast<LONG>(ERROR_INVALID_HANDLE);
  if (!name_size) return static_cast<LONG>(ERROR_INVALID_PARAMETER);
  // Callers enumerate from index 0 until they get this code.
  if (index >= open->values.size()) return static_cast<LONG>(ERROR_NO_MORE_ITEMS);
  const RegistryValue& value = open->values[index];

  const DWORD name_needed = static_cast<DWORD>(value.name.size());
  if (name) {
    // name_needed excludes the terminator, so the buffer must be one larger: "\Device\Serial0" (15
    // characters) needs 16.
    if (*name_size <= name_needed) return static_cast<LONG>(ERROR_MORE_DATA);
    std::memcpy(name, value.name.c_str(), name_needed + 1);
  }
  *name_size = name_needed;
  if (type) *type = value.type;

  // Counts the terminator: "COM3" needs 5 bytes.
  const DWORD data_needed = static_cast<DWORD>(value.data.size() + 1);
  if (data && !data_size) return static_cast<LONG>(ERROR_INVALID_PARAMETER);
  if (data_size) {
    const DWORD room = *data_size;
    *data_size = data_needed;
    if (data) {
      if (room < data_needed) return static_cast<LONG>(ERROR_MORE_DATA);
      std::memcpy(data, value.data.c_str(), data_needed);
    }
  }
  return static_cast<LONG>(ERROR_SUCCESS);
}

LONG RegCloseKey(HKEY key) {
  std::lock_guard lock(table_mutex);
  if (!Keys().Remove(key)) return static_cast<LONG>(ERROR_INVALID_HANDLE);
  return static_cast<LONG>(ERROR_SUCCESS);
}

}  // namespace plat

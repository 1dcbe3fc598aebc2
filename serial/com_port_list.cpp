/*
 * Builds the ascending list of serial port numbers from the values of the SERIALCOMM registry key.
 * ReadSerialCommValues copies each value's name, type and text. Select_Com_Numbers keeps REG_SZ
 * values whose name prefix fits the platform and whose data is COM plus digits, and calls the
 * supplied probe where the platform rule asks for it. Fill_Com_List turns the outcome into an
 * EnumComStatus and fills the caller's array. Enum_Com_Ports chains the three, using
 * Probe_Com_Port as the probe.
 */
#include "serial/com_port_list.h"

#include <algorithm>
#include <cstring>

#include "platform/core/ascii.h"
#include "platform/serial/comm.h"
#include "platform/sys/os_version.h"
#include "platform/sys/registry.h"

namespace q88 {

namespace {

constexpr char kSerialCommKey[] = "HARDWARE\\DEVICEMAP\\SERIALCOMM";
constexpr plat::DWORD kValueBufferSize = 512;

// The decimal number after "COM"; nullopt when it does not fit a port number.
std::optional<std::uint16_t> PortNumberOf(const std::string& com_name) {
  // Relies on the text already passing Is_Com_Name, so every character after the first three is a
  // digit. It stops as soon as the value exceeds 65535. For example, "COM70000" gives nullopt once
  // 70000 is reached, before the uint32 can overflow.
  std::uint32_t number = 0;
  for (char c : std::string_view(com_name).substr(3)) {
    number = number * 10 + static_cast<std::uint32_t>(c - '0');
    if (number > 0xFFFF) return std::nullopt;
  }
  return static_cast<std::uint16_t>(number);
}

bool IsNtPlatform() {
  plat::OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  info.dwPlatformId = plat::VER_PLATFORM_WIN32_WINDOWS;
  // Only a successful query that reports the NT platform counts. A failed query counts as not NT.
  return plat::GetVersionExA(&info) && info.dwPlatformId == plat::VER_PLATFORM_WIN32_NT;
}

// The values of the serial-port key; nullopt when the key cannot be opened. Enumeration stops at the
// first value that cannot be read, keeping those before it.
std::optional<std::vector<ComRegistryValue>> ReadSerialCommValues() {
  plat::HKEY key = nullptr;
  if (plat::RegOpenKeyExA(plat::HKEY_LOCAL_MACHINE, kSerialCommKey, 0,
                          plat::KEY_QUERY_VALUE | plat::KEY_ENUMERATE_SUB_KEYS, &key) != plat::ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::vector<ComRegistryValue> values;
  for (plat::DWORD index = 0;; ++index) {
    char name[kValueBufferSize];
    plat::BYTE data[kValueBufferSize];
    plat::DWORD name_size = kValueBufferSize;
    plat::DWORD data_size = kValueBufferSize;
    plat::DWORD type = 0;
    // Any result other than success ends enumeration: running out of values, or a name or data too
    // large for the 512-byte buffers.
    if (plat::RegEnumValueA(key, index, name, &name_size, nullptr, &type, data, &data_size) != plat::ERROR_SUCCESS) {
      break;
    }
    ComRegistryValue value;
    value.name.assign(name, std::min(name_size, kValueBufferSize));
    value.type = type;
    // Text data carries its terminator, which is not part of the name; a value stored without one
    // is taken up to its size.
    std::size_t length = std::min(data_size, kValueBufferSize);
    const void* nul = std::memchr(data, 0, length);
    // For example, data "COM3" stored with its terminator has data_size 5, and the terminator
    // found at offset 4 gives "COM3".
    if (nul) length = static_cast<std::size_t>(static_cast<const plat::BYTE*>(nul) - data);
    value.data.assign(reinterpret_cast<const char*>(data), length);
    values.push_back(std::move(value));
  }
  plat::RegCloseKey(key);
  return values;
}

}  // namespace

std::string Com_Device_Path(std::uint16_t number) { return "\\\\.\\COM" + std::to_string(number); }

bool Is_Com_Name(const char* text) {
  if (!text) return false;
  std::string_view s(text);
  // "COM" alone fails the length check. "com12" passes, and "COM1a" fails the digit test.
  if (s.size() <= 3 || !plat::StartsWithIgnoringAsciiCase(s, "COM")) return false;
  return std::all_of(s.begin() + 3, s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Probe_Com_Port(std::uint16_t number) {
  const std::string path = Com_Device_Path(number);
  plat::HANDLE handle = plat::CreateFileA(path.c_str(), plat::GENERIC_READ | plat::GENERIC_WRITE, 0, nullptr,
                                          plat::OPEN_EXISTING, 0, nullptr);
  if (handle == plat::INVALID_HANDLE_VALUE) {
    const plat::DWORD error = plat::GetLastError();
    // Only these two errors count as a present port. Any other open failure, such as a device that
    // does not exist, rejects it.
    return error == plat::ERROR_ACCESS_DENIED || error == plat::ERROR_GEN_FAILURE;
  }
  plat::COMMPROP properties{};
  const plat::BOOL got = plat::GetCommProperties(handle, &properties);
  // If the properties cannot be read, the port passes. Only a successful read that names a subtype
  // other than PST_RS232 rejects it.
  const bool pass = got != TRUE || properties.dwProvSubType == plat::PST_RS232;
  plat::CloseHandle(handle);
  return pass;
}

std::vector<std::uint16_t> Select_Com_Numbers(const std::vector<ComRegistryValue>& values, bool nt,
                                              const std::function<bool(std::uint16_t)>& probe) {
  const std::string_view prefix = nt ? "\\Device\\" : "COM";
  std::vector<std::uint16_t> numbers;
  for (const ComRegistryValue& value : values) {
    if (value.type != plat::REG_SZ || !plat::StartsWithIgnoringAsciiCase(value.name, prefix)) continue;
    if (!Is_Com_Name(value.data.c_str())) continue;
    std::optional<std::uint16_t> number = PortNumberOf(value.data);
    if (!number) continue;
    const bool needs_probe = !nt || (*number >= 1 && *number <= 3);
    if (needs_probe && !probe(*number)) continue;
    numbers.push_back(*number);
  }
  return numbers;
}

int Fill_Com_List(const std::optional<std::vector<std::uint16_t>>& collected, std::uint16_t* list,
                  std::uint32_t* count) {
  // Arguments are checked before the key result, so bad arguments report kEnumComBadArguments even
  // when the key is missing.
  if (!list || !count || *count == 0) return kEnumComBadArguments;
  if (!collected) return kEnumComNoKey;
  if (collected->empty()) return kEnumComNone;
  // The list is left untouched, and only `*count` changes, to the size needed.
  if (collected->size() > *count) {
    *count = static_cast<std::uint32_t>(collected->size());
    return kEnumComTooMany;
  }
  // The whole capacity is zeroed before the copy, so slots past the result read 0. For example,
  // collected {5, 1, 3} with capacity 8 gives 1, 3, 5, 0, 0, 0, 0, 0 and count 3.
  std::fill(list, list + *count, std::uint16_t{0});
  std::copy(collected->begin(), collected->end(), list);
  *count = static_cast<std::uint32_t>(collected->size());
  std::sort(list, list + *count);
  return kEnumComOk;
}

int Enum_Com_Ports(std::uint16_t* list, std::uint32_t* count) {
  // Checked here as well, so bad arguments never reach the registry.
  if (!list || !count || *count == 0) return kEnumComBadArguments;
  std::optional<std::vector<ComRegistryValue>> values = ReadSerialCommValues();
  if (!values) return Fill_Com_List(std::nullopt, list, count);
  return Fill_Com_List(Select_Com_Numbers(*values, IsNtPlatform(), Probe_Com_Port), list, count);
}

}  // namespace q88

// The list of serial ports that port discovery polls, read from the registry key
// HARDWARE\DEVICEMAP\SERIALCOMM.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/types.h"

namespace q88 {

// Status codes of Enum_Com_Ports.
enum EnumComStatus : int {
  kEnumComOk = 0,
  kEnumComBadArguments = 1,
  kEnumComNone = 2,
  kEnumComTooMany = 3,  // count set to the number needed
  kEnumComNoKey = 4,
};

constexpr std::uint32_t kMaxPolledPorts = 255;

// Fills `list` (capacity `*count`) with the port numbers, ascending, and sets `*count`.
int Enum_Com_Ports(std::uint16_t* list, std::uint32_t* count);

// True when `text` is "COM" (any case) followed by one or more decimal digits only.
bool Is_Com_Name(const char* text);

// Whether one of the low-numbered ports is an RS-232 port worth listing: a port in use passes, a
// port that opens passes unless it says it is something other than RS-232.
bool Probe_Com_Port(std::uint16_t number);

// "\\.\COM" followed by `number` in decimal.
std::string Com_Device_Path(std::uint16_t number);

// One value of the registry key, as enumerated.
struct ComRegistryValue {
  std::string name;
  plat::DWORD type = 0;
  std::string data;
};

// Picks the port numbers out of the key's values, in the key's order. On NT the value names must
// begin with "\Device\" and only ports 1 to 3 are probed; otherwise names must begin with "COM" and
// every port is probed. Data must pass Is_Com_Name and name a port number of at most 65535.
std::vector<std::uint16_t> Select_Com_Numbers(const std::vector<ComRegistryValue>& values, bool nt,
                                              const std::function<bool(std::uint16_t)>& probe);

// Status and list from the collected numbers (nullopt: the key could not be opened).
int Fill_Com_List(const std::optional<std::vector<std::uint16_t>>& collected, std::uint16_t* list,
                  std::uint32_t* count);

}  // namespace q88

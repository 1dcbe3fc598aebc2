// A read-only registry holding the one key the update code reads:
// HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\SERIALCOMM, one REG_SZ value per serial port, named after
// the port's kernel device (\Device\Serial0, \Device\USBSER000, ...) with data "COMn". The key's
// values are taken from the serial port list (serial_port_list.h) when it is opened; an open key
// is a snapshot.
#pragma once

#include <cstdint>

#include "platform/core/types.h"

namespace plat {

inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

using REGSAM = DWORD;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_READ = 0x20019;

// Opens `sub_key` (case-insensitive, '\' separated) under HKEY_LOCAL_MACHINE. Write access is
// refused with ERROR_ACCESS_DENIED; an unknown key, or a serial port list that cannot be read,
// gives ERROR_FILE_NOT_FOUND. Results are Win32 error codes (ERROR_SUCCESS on success).
LONG RegOpenKeyExA(HKEY key, LPCSTR sub_key, DWORD options, REGSAM desired, HKEY* result);

// Value `index` of an open key. *name_size is the name buffer's size in characters on entry and the
// name's length without its terminator on success; *data_size is the data buffer's size in bytes on
// entry and the data's size with its terminator on return. ERROR_NO_MORE_ITEMS past the last value;
// ERROR_MORE_DATA when a buffer is too small. `name` and `data` may be null to ask for sizes only.
LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, DWORD* name_size, DWORD* reserved, DWORD* type,
                   BYTE* data, DWORD* data_size);

LONG RegCloseKey(HKEY key);

}  // namespace plat

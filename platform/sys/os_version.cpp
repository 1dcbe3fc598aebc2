/*
 * Reports a fixed NT version 5.1, build 2600, with an empty service-pack string, to any caller
 * whose record is at least 148 bytes.
 */
#include "platform/sys/os_version.h"

#include <cstring>

namespace plat {

BOOL GetVersionExA(OSVERSIONINFOA* info) {
  if (!info || info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  info->dwMajorVersion = 5;
  info->dwMinorVersion = 1;
  info->dwBuildNumber = 2600;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  std::memset(info->szCSDVersion, 0, sizeof(info->szCSDVersion));
  return TRUE;
}

}  // namespace plat

// The system version as the update code asks for it. The platform layer presents itself as an NT
// system (version 5.1), so callers take their NT paths.
#pragma once

#include "platform/core/types.h"

namespace plat {

constexpr DWORD VER_PLATFORM_WIN32s = 0;
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOA {
  DWORD dwOSVersionInfoSize = 0;
  DWORD dwMajorVersion = 0;
  DWORD dwMinorVersion = 0;
  DWORD dwBuildNumber = 0;
  DWORD dwPlatformId = 0;
  CHAR szCSDVersion[128] = {};
};
static_assert(sizeof(OSVERSIONINFOA) == 148);

// Fails with ERROR_INVALID_PARAMETER unless dwOSVersionInfoSize is 148 (or larger, for callers
// that pass an extended record; only the first 148 bytes are filled).
BOOL GetVersionExA(OSVERSIONINFOA* info);

}  // namespace plat

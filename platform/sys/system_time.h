// Local time and sleeping, in the Win32 shapes the update code uses.
#pragma once

#include "platform/core/types.h"

namespace plat {

struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;      // 1..12
  WORD wDayOfWeek = 0;  // 0 = Sunday
  WORD wDay = 0;
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};

void GetLocalTime(SYSTEMTIME* time);

// Suspends the calling thread for at least `milliseconds`.
void Sleep(DWORD milliseconds);

}  // namespace plat

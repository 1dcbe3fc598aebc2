// The time stamp of the download lines: "Wed Jan 02 03:04:05 2008" followed by a line feed, in the
// form the C library's asctime gives, except that the day always has two digits.
#pragma once

#include <string>

#include "platform/sys/system_time.h"

namespace q88 {

std::string Format_Time_Stamp(const plat::SYSTEMTIME& time);

// The current local time, formatted.
std::string Time_Stamp();

}  // namespace q88

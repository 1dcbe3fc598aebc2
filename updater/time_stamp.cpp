/*
 * Formats a SYSTEMTIME as one asctime-style line with English day and month abbreviations;
 * Time_Stamp passes it the current local time.
 */
#include "updater/time_stamp.h"

#include <cstdio>

namespace q88 {
namespace {

constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::string Format_Time_Stamp(const plat::SYSTEMTIME& time) {
  // Out-of-range fields (never produced by the clock) print as "???" rather than reading outside
  // the name tables.
  const char* day = time.wDayOfWeek < 7 ? kDays[time.wDayOfWeek] : "???";
  const char* month = time.wMonth >= 1 && time.wMonth <= 12 ? kMonths[time.wMonth - 1] : "???";
  char text[64];
  // Day 2 prints as 02 and hour 3 as 03 because of %02u, and year 987 prints as 0987 because of
  // %04u.
  std::snprintf(text, sizeof text, "%s %s %02u %02u:%02u:%02u %04u\n", day, month,
                static_cast<unsigned>(time.wDay), static_cast<unsigned>(time.wHour),
                static_cast<unsigned>(time.wMinute), static_cast<unsigned>(time.wSecond),
                static_cast<unsigned>(time.wYear));
  return text;
}

std::string Time_Stamp() {
  plat::SYSTEMTIME now;
  plat::GetLocalTime(&now);
  return Format_Time_Stamp(now);
}

}  // namespace q88

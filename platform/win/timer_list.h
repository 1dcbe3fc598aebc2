// Timers: each is a window (or none) and an id, with an interval and the tick it is next due.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/win/win_types.h"

namespace plat::win {

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  UINT elapse = 0;
  DWORD due = 0;
  TIMERPROC proc = nullptr;
};

class TimerList {
 public:
  // Starts or restarts a timer as SetTimer does; returns the id the caller uses to kill it.
  UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc, DWORD now);
  bool Kill(HWND hwnd, UINT_PTR id);
  void KillWindowTimers(HWND hwnd);
  // Whether the timer still exists with that procedure (a WM_TIMER may outlive its timer).
  bool Alive(HWND hwnd, UINT_PTR id, TIMERPROC proc) const;
  // Milliseconds until the next timer is due (0 when one is late), -1 without timers.
  int MillisecondsToNext(DWORD now) const;
  // The first due timer whose window passes `accept`. When `restart`, it counts its interval from
  // now again (a late timer fires once, not once per missed interval).
  template <class Accept>
  std::optional<Timer> TakeDue(DWORD now, Accept&& accept, bool restart);

 private:
  static bool Due(DWORD due, DWORD now) { return static_cast<std::int32_t>(due - now) <= 0; }
  bool ThreadTimerIdUsed(UINT_PTR id) const;

  std::vector<Timer> timers_;
  UINT_PTR next_thread_timer_id_ = 0x7000;
};

template <class Accept>
std::optional<Timer> TimerList::TakeDue(DWORD now, Accept&& accept, bool restart) {
  for (Timer& t : timers_) {
    if (!Due(t.due, now) || !accept(t.hwnd)) continue;
    Timer fired = t;
    if (restart) t.due = now + t.elapse;
    return fired;
  }
  return std::nullopt;
}

}  // namespace plat::win

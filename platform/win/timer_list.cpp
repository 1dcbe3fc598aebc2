/*
 * Keeps the timers in one list, searched by window and id. Set adds a timer or restarts one with
 * the same key, and gives windowless timers ids of their own. Due times are tick counts compared
 * through a signed difference, so they keep working after the 32-bit counter wraps. TakeDue and
 * MillisecondsToNext read the same `due` field that Set writes.
 */
#include "platform/win/timer_list.h"

#include <algorithm>
#include <cstdint>

namespace plat::win {

namespace {
constexpr UINT kMinimumTimerElapse = 10;
}  // namespace

bool TimerList::ThreadTimerIdUsed(UINT_PTR id) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return !t.hwnd && t.id == id; });
}

UINT_PTR TimerList::Set(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc, DWORD now) {
  // A windowless timer keeps the caller's id only when it names a timer that exists now, which
  // restarts that timer; an id of 0 or an unused id gets a fresh one from the counter.
  if (!hwnd) {
    // Timers without a window get an id of their own, as the caller's id is ignored.
    if (!id || !ThreadTimerIdUsed(id)) {
      do id = ++next_thread_timer_id_; while (ThreadTimerIdUsed(id));
    }
  }
  // Intervals are raised to the minimum, so 0 ms runs every 10 ms.
  elapse_ms = std::max(elapse_ms, kMinimumTimerElapse);
  const DWORD due = now + elapse_ms;
  // A window timer asked for with id 0 is stored under 0 but returned as 1.
  const UINT_PTR result = hwnd ? (id ? id : 1) : id;
  for (Timer& t : timers_) {
    if (t.hwnd == hwnd && t.id == id) {
      t.elapse = elapse_ms;
      t.due = due;
      t.proc = proc;
      return result;
    }
  }
  timers_.push_back(Timer{hwnd, id, elapse_ms, due, proc});
  return result;
}

bool TimerList::Kill(HWND hwnd, UINT_PTR id) {
  return std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) != 0;
}

void TimerList::KillWindowTimers(HWND hwnd) {
  std::erase_if(timers_, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

bool TimerList::Alive(HWND hwnd, UINT_PTR id, TIMERPROC proc) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.hwnd == hwnd && t.id == id && t.proc == proc; });
}

int TimerList::MillisecondsToNext(DWORD now) const {
  if (timers_.empty()) return -1;
  std::int32_t best = INT32_MAX;
  // The signed difference survives wraparound: due 5 and now 0xFFFFFFF0 give 21 ms.
  for (const Timer& t : timers_) best = std::min(best, static_cast<std::int32_t>(t.due - now));
  return std::max<std::int32_t>(best, 0);
}

}  // namespace plat::win

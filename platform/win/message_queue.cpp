// Sending, posting and retrieving messages; timers.
#include <algorithm>

#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/paint.h"
#include "platform/core/utf.h"
#include "platform/win/window.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Send;
using win::Sys;
using win::WindowSystem;

namespace {

constexpr UINT kMinimumTimerElapse = 10;

bool InRange(UINT msg, UINT min, UINT max) {
  if (min == 0 && max == 0) return true;
  return msg >= min && msg <= max;
}

bool RangesOverlap(UINT min, UINT max, UINT lo, UINT hi) {
  if (min == 0 && max == 0) return true;
  return min <= hi && max >= lo;
}

bool WantsInput(UINT min, UINT max) {
  return RangesOverlap(min, max, WM_KEYFIRST, WM_KEYLAST) || RangesOverlap(min, max, WM_MOUSEFIRST, WM_MOUSELAST) ||
         RangesOverlap(min, max, WM_NCMOUSEMOVE, WM_NCMBUTTONDBLCLK);
}

bool Due(DWORD due, DWORD now) { return static_cast<std::int32_t>(due - now) <= 0; }

// The character a key gives when the display did not say (a key injected without text).
std::string FallbackText(UINT vk) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (vk >= 'A' && vk <= 'Z') {
    if (control) return std::string(1, static_cast<char>(vk - 'A' + 1));
    return std::string(1, static_cast<char>(shift ? vk : vk - 'A' + 'a'));
  }
  if (vk >= '0' && vk <= '9' && !shift) return std::string(1, static_cast<char>(vk));
  switch (vk) {
    case VK_SPACE: return " ";
    case VK_RETURN: return "\r";
    case VK_BACK: return "\b";
    case VK_TAB: return "\t";
    case VK_ESCAPE: return "\x1b";
    default: return {};
  }
}

}  // namespace

namespace win {

bool MatchesWindow(HWND filter, HWND hwnd) {
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1))) return hwnd == nullptr;
  return hwnd == filter || Sys().IsDescendant(filter, hwnd);
}

void WindowSystem::PostInternal(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = w;
  m.lParam = l;
  m.time = Now();
  m.pt = cursor_pos_;
  posted_.push_back(m);
}

void WindowSystem::DropWindowMessages(HWND hwnd) {
  std::erase_if(posted_, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
  std::erase_if(input_, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

int WindowSystem::MillisecondsToNextTimer() {
  if (timers_.empty()) return -1;
  DWORD now = Now();
  std::int32_t best = INT32_MAX;
  for (const Timer& t : timers_) best = std::min(best, static_cast<std::int32_t>(t.due - now));
  return std::max<std::int32_t>(best, 0);
}

bool WindowSystem::PeekImpl(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove) {
  Display().DispatchPendingEvents();
  const bool take = remove & PM_REMOVE;
  auto deliver = [&](const MSG& m) {
    *msg = m;
    msg_time_ = m.time;
    msg_pos_ = m.pt;
  };
  for (;;) {
    for (auto it = posted_.begin(); it != posted_.end(); ++it) {
      if (MatchesWindow(hwnd, it->hwnd) && InRange(it->message, min, max)) {
        MSG m = *it;
        if (take) posted_.erase(it);
        deliver(m);
        return true;
      }
    }
    for (auto it = input_.begin(); it != input_.end(); ++it) {
      if (MatchesWindow(hwnd, it->hwnd) && InRange(it->message, min, max)) {
        MSG m = *it;
        if (take) {
          input_.erase(it);
          // The key state follows the messages the program has taken.
          if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) {
            BYTE& k = key_state_[m.wParam & 0xFF];
            const bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
            if (down && !(k & 0x80)) k ^= 0x01;
            k = down ? (k | 0x80) : (k & ~0x80);
          }
        }
        deliver(m);
        return true;
      }
    }
    if (raw_.empty() || !WantsInput(min, max)) break;
    ProcessRawInput();
  }
  if (quit_ && posted_.empty() && input_.empty()) {
    MSG m;
    m.message = WM_QUIT;
    m.wParam = static_cast<WPARAM>(quit_code_);
    m.time = Now();
    m.pt = cursor_pos_;
    if (take) quit_ = false;
    deliver(m);
    return true;
  }
  if (InRange(WM_PAINT, min, max)) {
    if (HWND h = FindWindowToPaint(hwnd)) {
      MSG m;
      m.hwnd = h;
      m.message = WM_PAINT;
      m.time = Now();
      m.pt = cursor_pos_;
      deliver(m);
      return true;
    }
  }
  if (InRange(WM_TIMER, min, max)) {
    DWORD now = Now();
    for (Timer& t : timers_) {
      if (!Due(t.due, now) || !MatchesWindow(hwnd, t.hwnd)) continue;
      MSG m;
      m.hwnd = t.hwnd;
      m.message = WM_TIMER;
      m.wParam = t.id;
      m.lParam = reinterpret_cast<LPARAM>(t.proc);
      m.time = now;
      m.pt = cursor_pos_;
      // A timer that was late fires once, then counts its interval from now.
      if (take) t.due = now + t.elapse;
      deliver(m);
      return true;
    }
  }
  return false;
}

}  // namespace win

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (!Sys().Lookup(hwnd)) return 0;
  return Send(hwnd, msg, wparam, lparam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (hwnd && !Sys().Lookup(hwnd)) return FALSE;
  Sys().PostInternal(hwnd, msg, wparam, lparam);
  return TRUE;
}

BOOL PostThreadMessage(DWORD thread_id, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (thread_id != GetCurrentThreadId()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Sys().PostInternal(nullptr, msg, wparam, lparam);
  return TRUE;
}

void PostQuitMessage(int exit_code) {
  Sys().quit_ = true;
  Sys().quit_code_ = exit_code;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove) {
  if (!msg) return FALSE;
  if (Sys().PeekImpl(msg, hwnd, filter_min, filter_max, remove)) return TRUE;
  Sys().Present();
  return FALSE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max) {
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  if (hwnd && hwnd != reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1)) && !Sys().Lookup(hwnd)) return -1;
  auto& sys = Sys();
  for (;;) {
    if (sys.PeekImpl(msg, hwnd, filter_min, filter_max, PM_REMOVE)) return msg->message == WM_QUIT ? 0 : 1;
    sys.Present();
    sys.Display().WaitForEvents(sys.MillisecondsToNextTimer());
  }
}

BOOL WaitMessage() {
  auto& sys = Sys();
  MSG m;
  if (sys.PeekImpl(&m, nullptr, 0, 0, PM_NOREMOVE)) return TRUE;
  sys.Present();
  sys.Display().WaitForEvents(sys.MillisecondsToNextTimer());
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  auto& sys = Sys();
  std::string text = (msg->wParam == sys.last_key_vk_ && !sys.last_key_text_.empty()) ? sys.last_key_text_
                                                                                        : FallbackText(msg->wParam);
  if (text.empty()) return TRUE;
  const UINT char_msg = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  std::u16string units = plat::Utf8ToUtf16(text);
  // The characters come next, before anything else posted.
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    MSG m = *msg;
    m.message = char_msg;
    m.wParam = *it;
    sys.posted_.push_front(m);
  }
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    auto& timers = Sys().timers_;
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    // Only call procedures of timers that still exist.
    bool alive = std::any_of(timers.begin(), timers.end(), [&](const win::Timer& t) {
      return t.hwnd == msg->hwnd && t.id == msg->wParam && t.proc == proc;
    });
    if (alive) proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  if (!Sys().Lookup(msg->hwnd)) return 0;
  return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessageTime() { return Sys().msg_time_; }

DWORD GetMessagePos() {
  POINT p = Sys().msg_pos_;
  return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

DWORD GetTickCount() { return Sys().Now(); }

DWORD GetCurrentThreadId() { return 1; }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc) {
  auto& sys = Sys();
  if (hwnd && !sys.Lookup(hwnd)) return 0;
  if (!hwnd) {
    // Timers without a window get an id of their own, as the caller's id is ignored.
    static UINT_PTR next_id = 0x7000;
    auto used = [&](UINT_PTR candidate) {
      return std::any_of(sys.timers_.begin(), sys.timers_.end(),
                         [&](const win::Timer& t) { return !t.hwnd && t.id == candidate; });
    };
    if (!id || !used(id)) {
      do id = ++next_id; while (used(id));
    }
  }
  elapse_ms = std::max(elapse_ms, kMinimumTimerElapse);
  DWORD due = sys.Now() + elapse_ms;
  for (win::Timer& t : sys.timers_) {
    if (t.hwnd == hwnd && t.id == id) {
      t.elapse = elapse_ms;
      t.due = due;
      t.proc = proc;
      return hwnd ? (id ? id : 1) : id;
    }
  }
  sys.timers_.push_back(win::Timer{hwnd, id, elapse_ms, due, proc});
  return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = Sys().timers_;
  auto n = std::erase_if(timers, [&](const win::Timer& t) { return t.hwnd == hwnd && t.id == id; });
  return n ? TRUE : FALSE;
}

}  // namespace plat

// Sending, posting and retrieving messages; timers.
#include <algorithm>
#include <optional>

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

// A range of 0 to 0 means no filter, as in Win32 PeekMessage.
bool InRange(UINT msg, UINT min, UINT max) {
  if (min == 0 && max == 0) return true;
  return msg >= min && msg <= max;
}

bool RangesOverlap(UINT min, UINT max, UINT lo, UINT hi) {
  if (min == 0 && max == 0) return true;
  // A closed-interval overlap test: the filter [0x100, 0x108] overlaps the keyboard range, so it
  // returns true.
  return min <= hi && max >= lo;
}

// Raw input is turned into messages only when the filter could accept a keyboard, mouse or
// nonclient mouse message; otherwise the raw input stays queued.
bool WantsInput(UINT min, UINT max) {
  return RangesOverlap(min, max, WM_KEYFIRST, WM_KEYLAST) || RangesOverlap(min, max, WM_MOUSEFIRST, WM_MOUSELAST) ||
         RangesOverlap(min, max, WM_NCMOUSEMOVE, WM_NCMBUTTONDBLCLK);
}

// The character a key gives when the display did not say (a key injected without text).
std::string FallbackText(UINT vk) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (vk >= 'A' && vk <= 'Z') {
    // Control with a letter gives its control code, so 'C' gives 3.
    if (control) return std::string(1, static_cast<char>(vk - 'A' + 1));
    // The letter key codes are uppercase: with Shift they are kept as they are, and without Shift
    // 'A' becomes 'a'.
    return std::string(1, static_cast<char>(shift ? vk : vk - 'A' + 'a'));
  }
  if (vk >= '0' && vk <= '9' && !shift) return std::string(1, static_cast<char>(vk));
  // Shifted digits and unlisted keys give empty text, and then TranslateMessage posts nothing.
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

void WindowSystem::PostInternal(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = w;
  m.lParam = l;
  // Internal posts take the current time and cursor position, not those of any event.
  m.time = Now();
  m.pt = input_.CursorPos();
  queue_.Post(m);
}

bool WindowSystem::PeekImpl(MSG* msg, HWND hwnd, UINT min, UINT max, UINT remove) {
  // Display events are gathered first, so they are already waiting as raw input before the queues
  // are searched.
  Display().DispatchPendingEvents();
  const bool take = remove & PM_REMOVE;
  auto deliver = [&](const MSG& m) {
    *msg = m;
    queue_.NoteRetrieved(m);
  };
  auto match = [&](const MSG& m) { return tree_.MatchesFilter(hwnd, m.hwnd) && InRange(m.message, min, max); };
  for (;;) {
    // Posted messages are searched before input messages; raw input is converted one entry at a
    // time until one of them matches.
    if (std::optional<MSG> m = queue_.TakePosted(match, take)) {
      deliver(*m);
      return true;
    }
    if (std::optional<MSG> m = queue_.TakeInput(match, take)) {
      // The key state follows the messages the program has taken.
      if (take && m->message >= WM_KEYFIRST && m->message <= WM_KEYLAST) {
        // Only a removal updates the key state; a peek without PM_REMOVE leaves GetKeyState
        // unchanged.
        input_.NoteKeyTaken(static_cast<UINT>(m->wParam), m->message == WM_KEYDOWN || m->message == WM_SYSKEYDOWN);
      }
      deliver(*m);
      return true;
    }
    if (!queue_.HasRaw() || !WantsInput(min, max)) break;
    ProcessRawInput();
  }
  // WM_QUIT ignores the window and range filter and waits until both message deques are empty;
  // without PM_REMOVE it stays pending.
  if (queue_.QuitPending() && queue_.Empty()) {
    MSG m;
    m.message = WM_QUIT;
    m.wParam = static_cast<WPARAM>(queue_.QuitCode());
    m.time = Now();
    m.pt = input_.CursorPos();
    if (take) queue_.ClearQuit();
    deliver(m);
    return true;
  }
  if (InRange(WM_PAINT, min, max)) {
    // WM_PAINT is never queued, so there is nothing for PM_REMOVE to take here.
    if (HWND h = painter_.FindWindowToPaint(hwnd)) {
      MSG m;
      m.hwnd = h;
      m.message = WM_PAINT;
      m.time = Now();
      m.pt = input_.CursorPos();
      deliver(m);
      return true;
    }
  }
  if (InRange(WM_TIMER, min, max)) {
    const DWORD now = Now();
    auto accept = [&](HWND timer_window) { return tree_.MatchesFilter(hwnd, timer_window); };
    // The window filter also applies to timers, and the due timer is used up only when take is
    // set.
    if (std::optional<Timer> t = timers_.TakeDue(now, accept, take)) {
      MSG m;
      m.hwnd = t->hwnd;
      m.message = WM_TIMER;
      m.wParam = t->id;
      m.lParam = reinterpret_cast<LPARAM>(t->proc);
      m.time = now;
      m.pt = input_.CursorPos();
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

void PostQuitMessage(int exit_code) { Sys().Queue().PostQuit(exit_code); }

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max, UINT remove) {
  if (!msg) return FALSE;
  if (Sys().PeekImpl(msg, hwnd, filter_min, filter_max, remove)) return TRUE;
  // The window system presents only when nothing was found, before returning FALSE.
  Sys().Present();
  return FALSE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filter_min, UINT filter_max) {
  if (!msg) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  // A handle of -1 bypasses the lookup and goes straight to the filter; any other unknown handle
  // gives -1.
  if (hwnd && hwnd != reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1)) && !Sys().Lookup(hwnd)) return -1;
  auto& sys = Sys();
  for (;;) {
    // Returns 0 for WM_QUIT and 1 for any other message.
    if (sys.PeekImpl(msg, hwnd, filter_min, filter_max, PM_REMOVE)) return msg->message == WM_QUIT ? 0 : 1;
    sys.Present();
    // Sleeps until a timer is due or a display event arrives, then searches again.
    sys.Display().WaitForEvents(sys.MillisecondsToNextTimer());
  }
}

BOOL WaitMessage() {
  auto& sys = Sys();
  MSG m;
  // Returns at once, without removing anything, if a message is already waiting.
  if (sys.PeekImpl(&m, nullptr, 0, 0, PM_NOREMOVE)) return TRUE;
  sys.Present();
  sys.Display().WaitForEvents(sys.MillisecondsToNextTimer());
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  auto& sys = Sys();
  const std::string* typed = sys.Input().KeyTextFor(static_cast<UINT>(msg->wParam));
  std::string text = typed ? *typed : FallbackText(static_cast<UINT>(msg->wParam));
  // A key with no text still returns TRUE, but no character is posted.
  if (text.empty()) return TRUE;
  const UINT char_msg = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  std::u16string units = plat::Utf8ToUtf16(text);
  // The characters come next, before anything else posted.
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    MSG m = *msg;
    m.message = char_msg;
    m.wParam = *it;
    sys.Queue().PostFirst(m);
  }
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  // A timer with a procedure calls that procedure instead of the window procedure and always
  // returns 0.
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    // Only call procedures of timers that still exist.
    if (Sys().Timers().Alive(msg->hwnd, msg->wParam, proc)) proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  // Thread messages, which have no window, are not dispatched.
  if (!msg->hwnd) return 0;
  if (!Sys().Lookup(msg->hwnd)) return 0;
  return Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessageTime() { return Sys().Queue().LastTime(); }

DWORD GetMessagePos() {
  POINT p = Sys().Queue().LastPos();
  // Each coordinate is cut to 16 bits with x in the low word: (-1,5) becomes 0x0005FFFF.
  return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

DWORD GetTickCount() { return Sys().Now(); }

// There is only one thread id; PostThreadMessage accepts only this one.
DWORD GetCurrentThreadId() { return 1; }

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse_ms, TIMERPROC proc) {
  auto& sys = Sys();
  // A timer for an unknown window fails with 0; a null window is allowed.
  if (hwnd && !sys.Lookup(hwnd)) return 0;
  return sys.Timers().Set(hwnd, id, elapse_ms, proc, sys.Now());
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) { return Sys().Timers().Kill(hwnd, id) ? TRUE : FALSE; }

}  // namespace plat

// Raw input from the display turned into mouse and keyboard messages.
//
// The display's events wait in a raw queue; each is turned into messages only when the message
// loop gets to it, so hit testing (WM_NCHITTEST), activation (WM_MOUSEACTIVATE) and the cursor
// (WM_SETCURSOR) happen in queue order, as in Win32.
#include <algorithm>
#include <optional>

#include "platform/gdi/sys_metrics.h"
#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_system.h"

namespace plat::win {

namespace {

// The longest gap between two presses that still counts as a double click, in the same units as
// the event times; it is passed to IsDoubleClick as max_interval.
constexpr DWORD kDoubleClickTime = 500;

// Any button other than left or right is reported as the middle one.
UINT ButtonVk(display::MouseButton b) {
  switch (b) {
    case display::MouseButton::kLeft: return VK_LBUTTON;
    case display::MouseButton::kRight: return VK_RBUTTON;
    default: return VK_MBUTTON;
  }
}

// ProcessMouse adds 1 to this to get the up message and 2 to get the double-click message, which
// relies on Win32 placing DOWN, UP and DBLCLK one after another for each button.
UINT ButtonDownMessage(display::MouseButton b) {
  switch (b) {
    case display::MouseButton::kLeft: return WM_LBUTTONDOWN;
    case display::MouseButton::kRight: return WM_RBUTTONDOWN;
    default: return WM_MBUTTONDOWN;
  }
}

// Makes the point window-relative before testing: screen (110,205) with rect.left 100 and top 200
// becomes (10,5).
bool InsideWindow(const Window& w, POINT screen) {
  return ContainsWindowPoint(w, POINT{screen.x - w.rect.left, screen.y - w.rect.top});
}

}  // namespace

// Stamps the entry with the MK_ flags and Alt state of the moment it is queued, since the async
// state may have changed again by the time the queue reaches this entry.
void WindowSystem::QueueRaw(RawInput input) {
  input.keys = input_.MouseKeyFlags();
  input.alt = input_.AsyncDown(VK_MENU);
  queue_.QueueRaw(std::move(input));
}

void WindowSystem::OnPointerMotion(display::NativeWindow window, POINT screen, DWORD time) {
  // The cursor position changes at once, even though the message waits in the queue.
  input_.SetCursorPos(screen);
  RawInput in;
  in.kind = RawInput::Kind::kMotion;
  in.native = window;
  in.pt = screen;
  in.time = time;
  QueueRaw(std::move(in));
}

void WindowSystem::OnPointerButton(display::NativeWindow window, POINT screen, display::MouseButton button, bool down,
                                   DWORD time) {
  input_.SetCursorPos(screen);
  // The async state is updated before QueueRaw, so the stamped MK_ flags already include this
  // button: a left press carries MK_LBUTTON.
  input_.SetAsyncDown(ButtonVk(button), down);
  RawInput in;
  in.kind = RawInput::Kind::kButton;
  in.native = window;
  in.pt = screen;
  in.button = button;
  in.down = down;
  in.time = time;
  QueueRaw(std::move(in));
}

void WindowSystem::OnPointerWheel(display::NativeWindow window, POINT screen, int delta, DWORD time) {
  input_.SetCursorPos(screen);
  RawInput in;
  in.kind = RawInput::Kind::kWheel;
  in.native = window;
  in.pt = screen;
  in.delta = delta;
  in.time = time;
  QueueRaw(std::move(in));
}

// A crossing brings no position, so the last known cursor position is used; down means the pointer
// entered.
void WindowSystem::OnPointerCrossing(display::NativeWindow window, bool entered, DWORD time) {
  RawInput in;
  in.kind = RawInput::Kind::kCrossing;
  in.native = window;
  in.down = entered;
  in.time = time;
  in.pt = input_.CursorPos();
  QueueRaw(std::move(in));
}

void WindowSystem::OnKey(display::NativeWindow window, UINT virtual_key, bool down, bool repeat,
                         const std::string& text, DWORD time) {
  input_.SetAsyncDown(virtual_key, down);
  RawInput in;
  in.kind = RawInput::Kind::kKey;
  in.native = window;
  // Only the low byte is kept, matching the 256-entry key tables; the text is saved later for
  // TranslateMessage.
  in.vk = virtual_key & 0xFF;
  in.down = down;
  in.repeat = repeat;
  in.text = text;
  in.time = time;
  in.pt = input_.CursorPos();
  QueueRaw(std::move(in));
}

void WindowSystem::OnFocusChange(display::NativeWindow window, bool focused) {
  RawInput in;
  in.kind = RawInput::Kind::kFocus;
  in.native = window;
  in.down = focused;
  QueueRaw(std::move(in));
}

void WindowSystem::OnCloseRequest(display::NativeWindow window) {
  RawInput in;
  in.kind = RawInput::Kind::kClose;
  in.native = window;
  QueueRaw(std::move(in));
}

void WindowSystem::OnConfigured(display::NativeWindow window, const RECT& screen_rect) {
  RawInput in;
  in.kind = RawInput::Kind::kConfigure;
  in.native = window;
  // Screen coordinates; ProcessRawInput turns them into a position and a size.
  in.rect = screen_rect;
  QueueRaw(std::move(in));
}

HWND WindowSystem::HitTestPoint(POINT screen, LRESULT* hit) {
  *hit = HTNOWHERE;
  // Iterates over a copy, because WM_NCHITTEST runs window procedures that may create or destroy
  // windows while the loop runs.
  for (HWND top : std::vector<HWND>(tree_.TopLevels())) {
    Window* w = Find(top);
    if (!w || !w->native || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE) || !InsideWindow(*w, screen)) continue;
    // A disabled top-level window under the point takes the hit as HTERROR, and none of its
    // children are asked.
    if (w->style & WS_DISABLED) {
      *hit = HTERROR;
      return top;
    }
    HWND h = tree_.DeepestChildAt(top, screen);
    while (h) {
      LRESULT code = Send(h, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
      // If the window procedure destroyed h, this top-level window is given up and the search goes
      // on with the next one.
      if (!Find(h)) break;
      if (code != HTTRANSPARENT) {
        *hit = code;
        return h;
      }
      // A transparent window passes the point on to its parent.
      h = Find(h)->parent;
    }
  }
  // Nothing visible under the point: the result is nullptr with HTNOWHERE.
  return nullptr;
}

void WindowSystem::PointerMovedTo(HWND hwnd, LRESULT hit) {
  const InputState::Leaves leaves = input_.MovePointerTo(hwnd, hit);
  // The leave messages are posted, so they come out before any input message queued afterward.
  if (leaves.client) PostInternal(leaves.client, WM_MOUSELEAVE, 0, 0);
  if (leaves.nonclient) PostInternal(leaves.nonclient, WM_NCMOUSELEAVE, 0, 0);
}

// Handles one raw entry per call; PeekImpl keeps calling until a message matches or no raw input
// is left.
void WindowSystem::ProcessRawInput() {
  std::optional<RawInput> next = queue_.PopRaw();
  if (!next) return;
  const RawInput& in = *next;
  switch (in.kind) {
    case RawInput::Kind::kMotion:
    case RawInput::Kind::kButton:
    case RawInput::Kind::kWheel:
      ProcessMouse(in);
      break;
    case RawInput::Kind::kKey:
      ProcessKey(in);
      break;
    case RawInput::Kind::kCrossing:
      if (!in.down) {
        // Leaving one of our native windows ends the tracking of windows inside it.
        auto inside = [&](HWND h) {
          Window* r = h ? tree_.Root(h) : nullptr;
          return r && r->native == in.native;
        };
        if (inside(input_.TrackedWindow(false)) || inside(input_.TrackedWindow(true)) || inside(input_.MouseWindow())) {
          // Pointing at nothing with HTNOWHERE ends both kinds of tracking and posts the leave
          // messages.
          PointerMovedTo(nullptr, HTNOWHERE);
        }
      }
      break;
    case RawInput::Kind::kFocus: {
      HWND h = tree_.FromNative(in.native);
      if (in.down) {
        if (h && Find(h) && !(Find(h)->style & WS_DISABLED)) {
          // The flag is true only during this Activate call; the Reset guard clears it when the
          // block exits, even if the exit is by exception.
          activating_from_display_ = true;
          struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
          } reset{activating_from_display_};
          Activate(h, WA_ACTIVE);
        }
      } else if (h && h == input_.Active()) {
        // Moving between two of our windows is one activation, not a deactivation and another.
        if (!queue_.FocusGainPending()) Activate(nullptr, WA_INACTIVE);
      }
      break;
    }
    case RawInput::Kind::kClose:
      // A close request from the display becomes a synchronous WM_SYSCOMMAND/SC_CLOSE.
      if (HWND h = tree_.FromNative(in.native)) Send(h, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case RawInput::Kind::kConfigure:
      if (HWND h = tree_.FromNative(in.native)) {
        const RECT& r = in.rect;
        // Rect {10,20,310,220} becomes x 10, y 20, width 300, height 200; the flags keep the
        // stacking order and activation unchanged.
        SetPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case RawInput::Kind::kIconic:
    case RawInput::Kind::kTrayButton:
    case RawInput::Kind::kTrayAvailability:
    case RawInput::Kind::kScreen:
      ProcessDesktopEvent(in);
      break;
  }
}

void WindowSystem::ProcessMouse(const RawInput& in) {
  if (in.kind == RawInput::Kind::kButton) {
    // The button state as of the input being processed (GetKeyState), as the frame tracker sees it.
    input_.NoteButtonProcessed(ButtonVk(in.button), in.down);
  }
  // Wheel input never goes to the frame tracker; motion and button input does, and is dropped here
  // when TrackPointer reports that it took it.
  if (in.kind != RawInput::Kind::kWheel && input_.Tracking() && TrackPointer(in)) return;

  if (in.kind == RawInput::Kind::kWheel) {
    // Wheel input goes to the focus window, or else to the active window, without hit testing.
    HWND target = FocusWindow() ? FocusWindow() : ActiveWindow();
    if (!target) return;
    MSG m;
    m.hwnd = target;
    m.message = WM_MOUSEWHEEL;
    // Low word is the MK_ flags and high word is the signed 16-bit delta: a delta of -120 gives a
    // high word of 0xFF88.
    m.wParam = MAKEWPARAM(static_cast<WORD>(in.keys), static_cast<WORD>(static_cast<SHORT>(in.delta)));
    m.lParam = MAKELPARAM(in.pt.x, in.pt.y);
    m.time = in.time;
    m.pt = in.pt;
    queue_.PushInput(m);
    return;
  }

  HWND hwnd;
  LRESULT hit;
  const bool captured = CaptureWindow() != nullptr;
  // With capture, every motion and button message goes to the capture window as client input.
  if (captured) {
    hwnd = CaptureWindow();
    hit = HTCLIENT;
    // Leave tracking still follows the window really under the pointer.
    const HWND top = tree_.TopLevelAt(in.pt);
    const HWND under = top ? tree_.DeepestChildAt(top, in.pt) : nullptr;
    LRESULT under_hit = HTNOWHERE;
    if (Window* u = Find(under)) {
      POINT c = tree_.ClientOrigin(*u);
      POINT p{in.pt.x - c.x, in.pt.y - c.y};
      // No WM_NCHITTEST is sent: with client origin (100,50) and a 200x100 client area, pt
      // (150,60) gives p (50,10) and HTCLIENT, while pt (100,160) gives p (0,110) and HTBORDER.
      under_hit = (p.x >= 0 && p.y >= 0 && p.x < u->client.right - u->client.left && p.y < u->client.bottom - u->client.top)
                      ? HTCLIENT
                      : HTBORDER;
    }
    PointerMovedTo(under, under_hit);
  } else {
    hwnd = HitTestPoint(in.pt, &hit);
    PointerMovedTo(hwnd, hit);
  }
  // Nothing under the pointer: leave messages may already be posted, but no mouse message is made.
  if (!hwnd) return;

  UINT msg = WM_MOUSEMOVE;
  // Up is down plus 1, so WM_LBUTTONDOWN (0x201) becomes WM_LBUTTONUP (0x202).
  if (in.kind == RawInput::Kind::kButton) msg = ButtonDownMessage(in.button) + (in.down ? 0 : 1);
  // A disabled window gets only WM_SETCURSOR with HTERROR: no mouse message and no activation.
  if (hit == HTERROR) {
    Send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(static_cast<int>(HTERROR), static_cast<int>(msg)));
    return;
  }

  const bool press = in.kind == RawInput::Kind::kButton && in.down;
  bool eat = false;
  // Only an uncaptured press can activate, and only when its root is not already active and is not
  // WS_EX_NOACTIVATE.
  if (press && !captured) {
    Window* root = tree_.Root(hwnd);
    if (root && root->handle != input_.Active() && !(root->ex_style & WS_EX_NOACTIVATE)) {
      const HWND top = root->handle;
      LRESULT ma = Send(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                        MAKELPARAM(static_cast<int>(hit), static_cast<int>(msg)));
      if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT) Activate(top, WA_CLICKACTIVE);
      // The EAT answers drop the click itself, but WM_SETCURSOR is still sent below.
      eat = ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT;
    }
  }
  // WM_MOUSEACTIVATE or Activate may have destroyed the window; then nothing more is sent.
  if (!Find(hwnd)) return;
  if (!captured) {
    Send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(static_cast<int>(hit), static_cast<int>(msg)));
  }
  Window* w = Find(hwnd);
  if (eat || !w) return;

  if (press) {
    // Client-area presses pair up only for classes with CS_DBLCLKS. The slop is half the system
    // double-click size but at least 1: a metric of 4 gives 2, and 1 gives 1. IsDoubleClick is
    // called even when pairing is not allowed, so the press is still recorded.
    const bool allowed = hit != HTCLIENT || (w->cls->style & CS_DBLCLKS);
    const POINT slop{std::max(1, GetSystemMetrics(SM_CXDOUBLECLK) / 2), std::max(1, GetSystemMetrics(SM_CYDOUBLECLK) / 2)};
    if (input_.IsDoubleClick(hwnd, msg, hit, in.time, in.pt, slop, kDoubleClickTime, allowed)) {
      msg += 2;  // the DBLCLK message follows UP
    }
  }

  MSG m;
  m.hwnd = hwnd;
  m.time = in.time;
  m.pt = in.pt;
  if (hit == HTCLIENT) {
    POINT c = tree_.ClientOrigin(*w);
    m.message = msg;
    m.wParam = in.keys;
    m.lParam = MAKELPARAM(in.pt.x - c.x, in.pt.y - c.y);
  } else {
    // Shifts into the nonclient range: WM_LBUTTONDOWN (0x201) becomes 0x201 - 0x200 + 0xA0 = 0xA1,
    // which is WM_NCLBUTTONDOWN; the hit code goes in wParam and lParam holds screen coordinates.
    m.message = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    m.wParam = static_cast<WPARAM>(hit);
    m.lParam = MAKELPARAM(in.pt.x, in.pt.y);
  }
  queue_.PushInput(m);
}

void WindowSystem::ProcessKey(const RawInput& in) {
  // Only a press of Escape ends tracking; its release goes on to the focus window.
  if (input_.Tracking() && in.down && in.vk == VK_ESCAPE) {
    // Escape during a frame drag puts the window back where it was.
    EndTracking(true);
    return;
  }
  HWND target = FocusWindow();
  // Keys become system keys when Alt is held, or when the key is Alt or F10 itself.
  bool sys = in.alt || in.vk == VK_MENU || in.vk == VK_F10;
  if (!target) {
    // With no focus the active window gets the keys as system keys.
    target = ActiveWindow();
    sys = true;
  }
  if (!target) return;
  MSG m;
  m.hwnd = target;
  m.message = in.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = in.vk;
  // Previous state is 1 for a repeat and 0 for a first press, and always 1 for a release.
  const LPARAM previous = in.down ? (in.repeat ? 1 : 0) : 1;
  // Repeat count 1, the Alt context in bit 29, the previous state in bit 30 and the transition in
  // bit 31: releasing a key with Alt held gives 0xE0000001.
  m.lParam = 1 | (static_cast<LPARAM>(in.alt ? 1 : 0) << 29) | (previous << 30) |
             (static_cast<LPARAM>(in.down ? 0 : 1) << 31);
  // Keeps only the low 32 bits, zero-extended, so the value does not depend on the width of
  // LPARAM.
  m.lParam = static_cast<LPARAM>(static_cast<DWORD>(m.lParam));
  m.time = in.time;
  m.pt = in.pt;
  // Only presses record text, and each press replaces the record of the one before.
  if (in.down) input_.NoteKeyText(in.vk, in.text);
  queue_.PushInput(m);
}

}  // namespace plat::win

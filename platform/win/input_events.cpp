// Raw input from the display turned into mouse and keyboard messages.
//
// The display's events wait in a raw queue; each is turned into messages only when the message
// loop gets to it, so hit testing (WM_NCHITTEST), activation (WM_MOUSEACTIVATE) and the cursor
// (WM_SETCURSOR) happen in queue order, as in Win32.
#include <algorithm>
#include <cstdlib>

#include "platform/gdi/sys_metrics.h"
#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_system.h"

namespace plat::win {

namespace {

constexpr DWORD kDoubleClickTime = 500;

UINT ButtonVk(display::MouseButton b) {
  switch (b) {
    case display::MouseButton::kLeft: return VK_LBUTTON;
    case display::MouseButton::kRight: return VK_RBUTTON;
    default: return VK_MBUTTON;
  }
}

UINT ButtonDownMessage(display::MouseButton b) {
  switch (b) {
    case display::MouseButton::kLeft: return WM_LBUTTONDOWN;
    case display::MouseButton::kRight: return WM_RBUTTONDOWN;
    default: return WM_MBUTTONDOWN;
  }
}

bool InsideWindow(const Window& w, POINT screen) {
  POINT p{screen.x - w.rect.left, screen.y - w.rect.top};
  if (p.x < 0 || p.y < 0 || p.x >= w.Width() || p.y >= w.Height()) return false;
  return !w.window_rgn || w.shape.Contains(p);
}

}  // namespace

WPARAM WindowSystem::MouseKeyFlags() const {
  WPARAM k = 0;
  if (async_keys_[VK_LBUTTON] & 0x80) k |= MK_LBUTTON;
  if (async_keys_[VK_RBUTTON] & 0x80) k |= MK_RBUTTON;
  if (async_keys_[VK_MBUTTON] & 0x80) k |= MK_MBUTTON;
  if (async_keys_[VK_SHIFT] & 0x80) k |= MK_SHIFT;
  if (async_keys_[VK_CONTROL] & 0x80) k |= MK_CONTROL;
  return k;
}

void WindowSystem::QueueRaw(RawInput input) {
  input.keys = MouseKeyFlags();
  input.alt = async_keys_[VK_MENU] & 0x80;
  raw_.push_back(std::move(input));
}

void WindowSystem::OnPointerMotion(display::NativeWindow window, POINT screen, DWORD time) {
  cursor_pos_ = screen;
  RawInput in;
  in.kind = RawInput::Kind::kMotion;
  in.native = window;
  in.pt = screen;
  in.time = time;
  QueueRaw(std::move(in));
}

void WindowSystem::OnPointerButton(display::NativeWindow window, POINT screen, display::MouseButton button, bool down,
                                   DWORD time) {
  cursor_pos_ = screen;
  BYTE& k = async_keys_[ButtonVk(button)];
  k = down ? (k | 0x80) : (k & ~0x80);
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
  cursor_pos_ = screen;
  RawInput in;
  in.kind = RawInput::Kind::kWheel;
  in.native = window;
  in.pt = screen;
  in.delta = delta;
  in.time = time;
  QueueRaw(std::move(in));
}

void WindowSystem::OnPointerCrossing(display::NativeWindow window, bool entered, DWORD time) {
  RawInput in;
  in.kind = RawInput::Kind::kCrossing;
  in.native = window;
  in.down = entered;
  in.time = time;
  in.pt = cursor_pos_;
  QueueRaw(std::move(in));
}

void WindowSystem::OnKey(display::NativeWindow window, UINT virtual_key, bool down, bool repeat,
                         const std::string& text, DWORD time) {
  BYTE& k = async_keys_[virtual_key & 0xFF];
  k = down ? (k | 0x80) : (k & ~0x80);
  RawInput in;
  in.kind = RawInput::Kind::kKey;
  in.native = window;
  in.vk = virtual_key & 0xFF;
  in.down = down;
  in.repeat = repeat;
  in.text = text;
  in.time = time;
  in.pt = cursor_pos_;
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
  in.rect = screen_rect;
  QueueRaw(std::move(in));
}

HWND WindowSystem::HitTestPoint(POINT screen, LRESULT* hit) {
  *hit = HTNOWHERE;
  for (HWND top : std::vector<HWND>(top_levels_)) {
    Window* w = Find(top);
    if (!w || !w->native || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE) || !InsideWindow(*w, screen)) continue;
    if (w->style & WS_DISABLED) {
      *hit = HTERROR;
      return top;
    }
    HWND h = DeepestChildAt(top, screen);
    while (h) {
      LRESULT code = Send(h, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
      if (!Find(h)) break;
      if (code != HTTRANSPARENT) {
        *hit = code;
        return h;
      }
      // A transparent window passes the point on to its parent.
      h = Find(h)->parent;
    }
  }
  return nullptr;
}

void WindowSystem::CheckMouseLeave(HWND hwnd, LRESULT hit) {
  if (track_client_ && (track_client_ != hwnd || hit != HTCLIENT)) {
    PostInternal(track_client_, WM_MOUSELEAVE, 0, 0);
    track_client_ = nullptr;
  }
  if (track_nc_ && (track_nc_ != hwnd || hit == HTCLIENT)) {
    PostInternal(track_nc_, WM_NCMOUSELEAVE, 0, 0);
    track_nc_ = nullptr;
  }
  mouse_hwnd_ = hwnd;
  mouse_hit_ = hit;
}

void WindowSystem::ProcessRawInput() {
  if (raw_.empty()) return;
  RawInput in = std::move(raw_.front());
  raw_.pop_front();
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
          Window* r = h ? Root(h) : nullptr;
          return r && r->native == in.native;
        };
        if (inside(track_client_) || inside(track_nc_) || inside(mouse_hwnd_)) CheckMouseLeave(nullptr, HTNOWHERE);
      }
      break;
    case RawInput::Kind::kFocus: {
      HWND h = FromNative(in.native);
      if (in.down) {
        if (h && Find(h) && !(Find(h)->style & WS_DISABLED)) Activate(h, WA_ACTIVE);
      } else if (h && h == active_) {
        // Moving between two of our windows is one activation, not a deactivation and another.
        bool regained = std::any_of(raw_.begin(), raw_.end(),
                                    [](const RawInput& r) { return r.kind == RawInput::Kind::kFocus && r.down; });
        if (!regained) Activate(nullptr, WA_INACTIVE);
      }
      break;
    }
    case RawInput::Kind::kClose:
      if (HWND h = FromNative(in.native)) Send(h, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case RawInput::Kind::kConfigure:
      if (HWND h = FromNative(in.native)) {
        const RECT& r = in.rect;
        SetPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
  }
}

void WindowSystem::ProcessMouse(const RawInput& in) {
  if (in.kind == RawInput::Kind::kButton) {
    // The button state as of the input being processed (GetKeyState), as the frame tracker sees it.
    BYTE& k = key_state_[ButtonVk(in.button)];
    k = in.down ? (k | 0x80) : (k & ~0x80);
  }
  if (in.kind != RawInput::Kind::kWheel && tracker_.mode != FrameTracker::Mode::kNone && TrackPointer(in)) return;

  if (in.kind == RawInput::Kind::kWheel) {
    HWND target = Find(focus_) ? focus_ : (Find(active_) ? active_ : nullptr);
    if (!target) return;
    MSG m;
    m.hwnd = target;
    m.message = WM_MOUSEWHEEL;
    m.wParam = MAKEWPARAM(static_cast<WORD>(in.keys), static_cast<WORD>(static_cast<SHORT>(in.delta)));
    m.lParam = MAKELPARAM(in.pt.x, in.pt.y);
    m.time = in.time;
    m.pt = in.pt;
    input_.push_back(m);
    return;
  }

  HWND hwnd;
  LRESULT hit;
  const bool captured = Find(capture_) != nullptr;
  if (captured) {
    hwnd = capture_;
    hit = HTCLIENT;
    // Leave tracking still follows the window really under the pointer.
    HWND under = nullptr;
    for (HWND top : top_levels_) {
      Window* w = Find(top);
      if (w && w->native && (w->style & WS_VISIBLE) && !(w->style & WS_MINIMIZE) && InsideWindow(*w, in.pt)) {
        under = DeepestChildAt(top, in.pt);
        break;
      }
    }
    LRESULT under_hit = HTNOWHERE;
    if (Window* u = Find(under)) {
      POINT c = ClientOrigin(*u);
      POINT p{in.pt.x - c.x, in.pt.y - c.y};
      under_hit = (p.x >= 0 && p.y >= 0 && p.x < u->client.right - u->client.left && p.y < u->client.bottom - u->client.top)
                      ? HTCLIENT
                      : HTBORDER;
    }
    CheckMouseLeave(under, under_hit);
  } else {
    hwnd = HitTestPoint(in.pt, &hit);
    CheckMouseLeave(hwnd, hit);
  }
  if (!hwnd) return;

  UINT msg = WM_MOUSEMOVE;
  if (in.kind == RawInput::Kind::kButton) msg = ButtonDownMessage(in.button) + (in.down ? 0 : 1);
  if (hit == HTERROR) {
    Send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(static_cast<int>(HTERROR), static_cast<int>(msg)));
    return;
  }

  const bool press = in.kind == RawInput::Kind::kButton && in.down;
  bool eat = false;
  if (press && !captured) {
    Window* root = Root(hwnd);
    if (root && root->handle != active_ && !(root->ex_style & WS_EX_NOACTIVATE)) {
      const HWND top = root->handle;
      LRESULT ma = Send(hwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                        MAKELPARAM(static_cast<int>(hit), static_cast<int>(msg)));
      if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT) Activate(top, WA_CLICKACTIVE);
      eat = ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT;
    }
  }
  if (!Find(hwnd)) return;
  if (!captured) {
    Send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(static_cast<int>(hit), static_cast<int>(msg)));
  }
  Window* w = Find(hwnd);
  if (eat || !w) return;

  if (press) {
    const bool allowed = hit != HTCLIENT || (w->cls->style & CS_DBLCLKS);
    const int slop_x = std::max(1, GetSystemMetrics(SM_CXDOUBLECLK) / 2);
    const int slop_y = std::max(1, GetSystemMetrics(SM_CYDOUBLECLK) / 2);
    const bool repeat = last_click_.hwnd == hwnd && last_click_.msg == msg && last_click_.hit == hit &&
                        in.time - last_click_.time <= kDoubleClickTime &&
                        std::abs(in.pt.x - last_click_.pt.x) <= slop_x && std::abs(in.pt.y - last_click_.pt.y) <= slop_y;
    if (allowed && repeat) {
      last_click_ = LastClick{};
      msg += 2;  // the DBLCLK message follows UP
    } else {
      last_click_ = LastClick{hwnd, msg, in.time, in.pt, hit};
    }
  }

  MSG m;
  m.hwnd = hwnd;
  m.time = in.time;
  m.pt = in.pt;
  if (hit == HTCLIENT) {
    POINT c = ClientOrigin(*w);
    m.message = msg;
    m.wParam = in.keys;
    m.lParam = MAKELPARAM(in.pt.x - c.x, in.pt.y - c.y);
  } else {
    m.message = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    m.wParam = static_cast<WPARAM>(hit);
    m.lParam = MAKELPARAM(in.pt.x, in.pt.y);
  }
  input_.push_back(m);
}

void WindowSystem::ProcessKey(const RawInput& in) {
  if (tracker_.mode != FrameTracker::Mode::kNone && in.down && in.vk == VK_ESCAPE) {
    // Escape during a frame drag puts the window back where it was.
    EndTracking(true);
    return;
  }
  HWND target = Find(focus_) ? focus_ : nullptr;
  bool sys = in.alt || in.vk == VK_MENU || in.vk == VK_F10;
  if (!target) {
    // With no focus the active window gets the keys as system keys.
    target = Find(active_) ? active_ : nullptr;
    sys = true;
  }
  if (!target) return;
  MSG m;
  m.hwnd = target;
  m.message = in.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = in.vk;
  const LPARAM previous = in.down ? (in.repeat ? 1 : 0) : 1;
  m.lParam = 1 | (static_cast<LPARAM>(in.alt ? 1 : 0) << 29) | (previous << 30) |
             (static_cast<LPARAM>(in.down ? 0 : 1) << 31);
  m.lParam = static_cast<LPARAM>(static_cast<DWORD>(m.lParam));
  m.time = in.time;
  m.pt = in.pt;
  if (in.down) {
    last_key_vk_ = in.vk;
    last_key_text_ = in.text;
  }
  input_.push_back(m);
}

}  // namespace plat::win

namespace plat {

using win::Sys;

SHORT GetKeyState(int virtual_key) {
  BYTE k = Sys().key_state_[virtual_key & 0xFF];
  return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int virtual_key) {
  return (Sys().async_keys_[virtual_key & 0xFF] & 0x80) ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  Sys().Display();
  *point = Sys().cursor_pos_;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  Sys().Display().WarpPointer(POINT{x, y});
  Sys().cursor_pos_ = POINT{x, y};
  return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
  auto& sys = Sys();
  if (!track || track->cbSize < sizeof(TRACKMOUSEEVENT)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const bool nonclient = track->dwFlags & TME_NONCLIENT;
  HWND& slot = nonclient ? sys.track_nc_ : sys.track_client_;
  if (track->dwFlags & TME_QUERY) {
    track->dwFlags = 0;
    track->hwndTrack = nullptr;
    if (sys.track_client_) {
      track->dwFlags = TME_LEAVE;
      track->hwndTrack = sys.track_client_;
    } else if (sys.track_nc_) {
      track->dwFlags = TME_LEAVE | TME_NONCLIENT;
      track->hwndTrack = sys.track_nc_;
    }
    return TRUE;
  }
  if (!sys.Lookup(track->hwndTrack)) return FALSE;
  if (track->dwFlags & TME_CANCEL) {
    if ((track->dwFlags & TME_LEAVE) && slot == track->hwndTrack) slot = nullptr;
    return TRUE;
  }
  if (track->dwFlags & TME_LEAVE) {
    const bool over = sys.mouse_hwnd_ == track->hwndTrack && (nonclient ? sys.mouse_hit_ != HTCLIENT : sys.mouse_hit_ == HTCLIENT);
    if (over) {
      slot = track->hwndTrack;
    } else {
      // The pointer is already elsewhere: the leave comes at once.
      sys.PostInternal(track->hwndTrack, nonclient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
    }
  }
  return TRUE;
}

}  // namespace plat

// Moving and sizing a window by its frame, and holding a caption button down.
//
// Win32 runs a modal loop inside DefWindowProc for this. Here the tracker is a state of the window
// system instead: while it runs, pointer input goes to it rather than becoming messages, so the
// drag works the same whether input is waited for or injected ahead of time.
#include <algorithm>

#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/paint.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_system.h"

namespace plat::win {

namespace {

constexpr WPARAM kWmszFirst = 1;  // WMSZ_LEFT; the WMSZ_ codes follow the HTLEFT.. order

void RepaintFrame(HWND hwnd) {
  WindowSystem& sys = Sys();
  if (Window* w = sys.Find(hwnd)) {
    Region frame(RECT{0, 0, w->Width(), w->Height()});
    frame.Subtract(w->client);
    sys.Invalidate(hwnd, &frame, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    sys.SendNcPaint(hwnd);
  }
}

WPARAM CommandFor(HWND hwnd, LRESULT hit) {
  switch (hit) {
    case HTCLOSE: return SC_CLOSE;
    case HTMINBUTTON: return SC_MINIMIZE;
    case HTMAXBUTTON: return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
    default: return 0;
  }
}

}  // namespace

void WindowSystem::StartTracking(HWND hwnd, LRESULT hit, FrameTracker::Mode mode) {
  Window* w = Find(hwnd);
  if (!w || !(key_state_[VK_LBUTTON] & 0x80)) return;  // only a held mouse button drives it
  if (tracker_.mode != FrameTracker::Mode::kNone) FinishTracking(true, true);
  MINMAXINFO limits = mode == FrameTracker::Mode::kMoveSize ? MinMaxInfo(hwnd) : MINMAXINFO{};
  w = Find(hwnd);
  if (!w) return;
  tracker_ = FrameTracker{mode, hwnd, hit, msg_pos_, w->rect, mode == FrameTracker::Mode::kButton, limits};
  Capture(hwnd);
  if (mode == FrameTracker::Mode::kMoveSize) {
    Send(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  } else {
    RepaintFrame(hwnd);
  }
}

bool WindowSystem::TrackPointer(const RawInput& in) {
  if (tracker_.mode == FrameTracker::Mode::kNone) return false;
  const HWND hwnd = tracker_.hwnd;
  if (!Find(hwnd)) {
    tracker_ = FrameTracker{};
    return false;
  }
  const bool release = in.kind == RawInput::Kind::kButton && in.button == display::MouseButton::kLeft && !in.down;
  if (tracker_.mode == FrameTracker::Mode::kButton) {
    if (in.kind != RawInput::Kind::kMotion && !release) return true;
    const bool over = Send(hwnd, WM_NCHITTEST, 0, MAKELPARAM(in.pt.x, in.pt.y)) == tracker_.hit;
    if (release) {
      const LRESULT hit = tracker_.hit;
      FinishTracking(false, true);
      if (over && Find(hwnd)) Send(hwnd, WM_SYSCOMMAND, CommandFor(hwnd, hit), MAKELPARAM(in.pt.x, in.pt.y));
    } else if (over != tracker_.pressed_shown) {
      tracker_.pressed_shown = over;
      RepaintFrame(hwnd);
    }
    return true;
  }

  if (release) {
    FinishTracking(false, true);
    return true;
  }
  if (in.kind != RawInput::Kind::kMotion) return true;
  const int dx = in.pt.x - tracker_.start_cursor.x;
  const int dy = in.pt.y - tracker_.start_cursor.y;
  RECT r = tracker_.start_rect;
  const LRESULT hit = tracker_.hit;
  if (hit == HTCAPTION) {
    r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  } else {
    const MINMAXINFO& mm = tracker_.limits;
    const bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    const bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    const bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    const bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    auto clamp_size = [](int size, int lo, int hi) { return std::clamp(size, lo, std::max(lo, hi)); };
    if (left) r.left = r.right - clamp_size(r.right - r.left - dx, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x);
    if (right) r.right = r.left + clamp_size(r.right - r.left + dx, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x);
    if (top) r.top = r.bottom - clamp_size(r.bottom - r.top - dy, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y);
    if (bottom) r.bottom = r.top + clamp_size(r.bottom - r.top + dy, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y);
  }
  // The handlers see and may change the rectangle in screen coordinates.
  Window* w = Find(hwnd);
  POINT base{0, 0};
  if (w->parent) {
    if (Window* p = Find(w->parent)) base = ClientOrigin(*p);
  }
  RECT screen{r.left + base.x, r.top + base.y, r.right + base.x, r.bottom + base.y};
  if (hit == HTCAPTION) {
    Send(hwnd, WM_MOVING, 0, reinterpret_cast<LPARAM>(&screen));
  } else {
    Send(hwnd, WM_SIZING, static_cast<WPARAM>(hit - HTLEFT) + kWmszFirst, reinterpret_cast<LPARAM>(&screen));
  }
  if (!Find(hwnd)) return true;
  SetPos(hwnd, nullptr, screen.left - base.x, screen.top - base.y, screen.right - screen.left,
         screen.bottom - screen.top, SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void WindowSystem::FinishTracking(bool cancel, bool release) {
  FrameTracker t = tracker_;
  tracker_ = FrameTracker{};
  if (t.mode == FrameTracker::Mode::kNone) return;
  if (cancel && t.mode == FrameTracker::Mode::kMoveSize && Find(t.hwnd)) {
    const RECT& r = t.start_rect;
    SetPos(t.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (release && capture_ == t.hwnd) Capture(nullptr);
  if (!Find(t.hwnd)) return;
  if (t.mode == FrameTracker::Mode::kMoveSize) {
    Send(t.hwnd, WM_EXITSIZEMOVE, 0, 0);
  } else {
    RepaintFrame(t.hwnd);
  }
}

void WindowSystem::EndTracking(bool cancel) { FinishTracking(cancel, true); }

}  // namespace plat::win

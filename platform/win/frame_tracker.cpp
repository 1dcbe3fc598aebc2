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

// Win32 numbers the WMSZ_ codes in the same order as HTLEFT through HTBOTTOMRIGHT. So hit - HTLEFT
// + 1 maps HTBOTTOMRIGHT (17) to 8, which is WMSZ_BOTTOMRIGHT.
constexpr WPARAM kWmszFirst = 1;  // WMSZ_LEFT; the WMSZ_ codes follow the HTLEFT.. order

// Gives 0 for any hit that is not a caption button.
WPARAM CommandFor(HWND hwnd, LRESULT hit) {
  switch (hit) {
    case HTCLOSE: return SC_CLOSE;
    case HTMINBUTTON: return SC_MINIMIZE;
    case HTMAXBUTTON: return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
    default: return 0;
  }
}

}  // namespace

// Tracking starts only while the left button is down in the recorded key state. An earlier tracker
// is cancelled first, so a window being moved snaps back to where it started.
void WindowSystem::StartTracking(HWND hwnd, LRESULT hit, FrameTracker::Mode mode) {
  Window* w = Find(hwnd);
  if (!w || !(input_.KeyState(VK_LBUTTON) & 0x80)) return;  // only a held mouse button drives it
  if (input_.Tracking()) FinishTracking(true, true);
  MINMAXINFO limits = mode == FrameTracker::Mode::kMoveSize ? MinMaxInfo(hwnd) : MINMAXINFO{};
  // MinMaxInfo sends WM_GETMINMAXINFO, whose handler may destroy the window.
  w = Find(hwnd);
  if (!w) return;
  input_.StartTracker(FrameTracker{mode, hwnd, hit, queue_.LastPos(), w->rect, mode == FrameTracker::Mode::kButton, limits});
  Capture(hwnd);
  if (mode == FrameTracker::Mode::kMoveSize) {
    Send(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  } else {
    // Button mode starts with pressed_shown true, so the frame is repainted to show the button
    // pressed.
    painter_.RepaintFrame(hwnd);
  }
}

bool WindowSystem::TrackPointer(const RawInput& in) {
  if (!input_.Tracking()) return false;
  const FrameTracker& tracker = input_.Tracker();
  const HWND hwnd = tracker.hwnd;
  // When the window is gone, the tracker is dropped without any messages, and the input is handled
  // normally.
  if (!Find(hwnd)) {
    input_.TakeTracker();
    return false;
  }
  const bool release = in.kind == RawInput::Kind::kButton && in.button == display::MouseButton::kLeft && !in.down;
  if (tracker.mode == FrameTracker::Mode::kButton) {
    // Other input is swallowed while a caption button is held.
    if (in.kind != RawInput::Kind::kMotion && !release) return true;
    const LRESULT hit = tracker.hit;
    const bool over = Send(hwnd, WM_NCHITTEST, 0, MAKELPARAM(in.pt.x, in.pt.y)) == hit;
    if (release) {
      // Tracking ends and capture is released before the command is sent. So a close or minimise
      // runs with no tracker left.
      FinishTracking(false, true);
      if (over && Find(hwnd)) Send(hwnd, WM_SYSCOMMAND, CommandFor(hwnd, hit), MAKELPARAM(in.pt.x, in.pt.y));
    } else if (input_.Tracking() && over != input_.Tracker().pressed_shown) {
      input_.SetPressedShown(over);
      painter_.RepaintFrame(hwnd);
    }
    return true;
  }

  if (release) {
    FinishTracking(false, true);
    return true;
  }
  if (in.kind != RawInput::Kind::kMotion) return true;
  // Offsets are taken from the starting cursor and applied to the starting rectangle, so each
  // motion places the window afresh rather than adding up steps.
  const int dx = in.pt.x - tracker.start_cursor.x;
  const int dy = in.pt.y - tracker.start_cursor.y;
  RECT r = tracker.start_rect;
  const LRESULT hit = tracker.hit;
  if (hit == HTCAPTION) {
    r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  } else {
    const MINMAXINFO mm = tracker.limits;
    const bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
    const bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
    const bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
    const bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
    // hi is raised to lo so that std::clamp's precondition holds when the maximum is below the
    // minimum. For example, a 100-wide window dragged by its left edge with dx 80 wants 20; with a
    // minimum of 40 it becomes 40, and the right edge stays put.
    auto clamp_size = [](int size, int lo, int hi) { return std::clamp(size, lo, std::max(lo, hi)); };
    if (left) r.left = r.right - clamp_size(r.right - r.left - dx, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x);
    if (right) r.right = r.left + clamp_size(r.right - r.left + dx, mm.ptMinTrackSize.x, mm.ptMaxTrackSize.x);
    if (top) r.top = r.bottom - clamp_size(r.bottom - r.top - dy, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y);
    if (bottom) r.bottom = r.top + clamp_size(r.bottom - r.top + dy, mm.ptMinTrackSize.y, mm.ptMaxTrackSize.y);
  }
  // The handlers see and may change the rectangle in screen coordinates.
  Window* w = Find(hwnd);
  // A child's rectangle is relative to its parent's client origin; a top-level window uses zero.
  POINT base{0, 0};
  if (w->parent) {
    if (Window* p = Find(w->parent)) base = tree_.ClientOrigin(*p);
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

// TakeTracker clears the state first, so calls back in from the messages sent here find no
// tracker. Capture is released only if the tracked window still holds it.
void WindowSystem::FinishTracking(bool cancel, bool release) {
  const FrameTracker t = input_.TakeTracker();
  if (t.mode == FrameTracker::Mode::kNone) return;
  if (cancel && t.mode == FrameTracker::Mode::kMoveSize && Find(t.hwnd)) {
    const RECT& r = t.start_rect;
    SetPos(t.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (release && input_.Capture() == t.hwnd) Capture(nullptr);
  if (!Find(t.hwnd)) return;
  if (t.mode == FrameTracker::Mode::kMoveSize) {
    Send(t.hwnd, WM_EXITSIZEMOVE, 0, 0);
  } else {
    painter_.RepaintFrame(t.hwnd);
  }
}

}  // namespace plat::win

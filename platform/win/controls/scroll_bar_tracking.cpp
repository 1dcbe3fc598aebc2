// Mouse tracking of the frame scroll bars: arrows and track parts repeat while held, the thumb
// follows the pointer and reports SB_THUMBTRACK, and every press ends with SB_ENDSCROLL.
#include "platform/gdi/gdi.h"
#include "platform/win/controls/scroll_bar_state.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

// Timer identifier for the repeat. The first repeat comes after 400 ms and later ones every 50 ms.
constexpr UINT_PTR kRepeatTimer = 0xFFF0;
constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;

UINT ScrollMessage(int bar) { return bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL; }

void SendScroll(HWND hwnd, int bar, WORD code, int pos = 0) {
  // The position travels in the high word of wParam, so only its low 16 bits reach the window.
  SendMessage(hwnd, ScrollMessage(bar), MAKEWPARAM(code, static_cast<WORD>(pos)), 0);
}

WORD CodeOf(ScrollPart part) {
  switch (part) {
    case ScrollPart::kLineUp: return SB_LINEUP;
    case ScrollPart::kLineDown: return SB_LINEDOWN;
    case ScrollPart::kPageUp: return SB_PAGEUP;
    case ScrollPart::kPageDown: return SB_PAGEDOWN;
    // The thumb and kNone have no repeat code, and Start never sends a code for a thumb press.
    default: return SB_ENDSCROLL;
  }
}

POINT WindowPointFromScreen(HWND hwnd, POINT screen) {
  RECT wr{};
  GetWindowRect(hwnd, &wr);
  // These coordinates are relative to the window rectangle, frame included, as the geometry's are.
  return POINT{screen.x - wr.left, screen.y - wr.top};
}

POINT WindowPointFromClient(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return WindowPointFromScreen(hwnd, client);
}

// Whether the pointer is on the part that was pressed (the track parts move with the thumb).
bool PointerOnPressedPart(HWND hwnd, const ScrollTracking& t) {
  auto g = FrameScrollBarGeometry(hwnd, t.bar);
  // The geometry is recomputed each time because paging moves the thumb, and with it the page
  // parts' edges.
  return g && HitTestScrollBar(*g, t.pointer) == t.part;
}

void Start(HWND hwnd, int bar, POINT screen) {
  auto g = FrameScrollBarGeometry(hwnd, bar);
  FrameScrollBars* s = ScrollStateOf(hwnd);
  // Disabled bars, misses and presses on a disabled arrow start no tracking.
  if (!g || !s || !FrameScrollBarEnabled(hwnd, bar)) return;
  const POINT p = WindowPointFromScreen(hwnd, screen);
  const ScrollPart part = HitTestScrollBar(*g, p);
  const UINT disabled = s->bar[bar].disabled_arrows;
  if (part == ScrollPart::kNone) return;
  if (part == ScrollPart::kLineUp && (disabled & ESB_DISABLE_LTUP)) return;
  if (part == ScrollPart::kLineDown && (disabled & ESB_DISABLE_RTDN)) return;

  ScrollTracking& t = CurrentScrollTracking();
  // The tracking is recorded before SetCapture and before any scroll message goes out, so code
  // running from those calls already sees it.
  t = ScrollTracking{hwnd, bar, part, true, 0, p};
  SetCapture(hwnd);
  if (part == ScrollPart::kThumb) {
    t.drag_offset = g->vertical ? p.y - g->thumb.top : p.x - g->thumb.left;
    // A thumb press sends nothing yet. Dragging starts from the current position, and the
    // pointer's offset into the thumb is kept so the thumb doesn't jump to the pointer.
    s->bar[bar].info.nTrackPos = s->bar[bar].info.nPos;
    RedrawFrameScrollBar(hwnd, bar);
    return;
  }
  RedrawFrameScrollBar(hwnd, bar);
  SendScroll(hwnd, bar, CodeOf(part));
  // The handler of the first scroll code may have ended the tracking, so the repeat timer is armed
  // only if the tracking still belongs to this window.
  if (CurrentScrollTracking().hwnd == hwnd) SetTimer(hwnd, kRepeatTimer, kFirstRepeatMs, nullptr);
}

void DragThumb(HWND hwnd, ScrollTracking& t) {
  auto g = FrameScrollBarGeometry(hwnd, t.bar);
  FrameScrollBars* s = ScrollStateOf(hwnd);
  if (!g || !s) return;
  SCROLLINFO& si = s->bar[t.bar].info;
  // The leading edge is the pointer minus the grab offset. It is measured against the geometry
  // drawn at the current nTrackPos, whose thumb length doesn't depend on the position.
  const int leading = (g->vertical ? t.pointer.y : t.pointer.x) - t.drag_offset;
  const int pos = ScrollPosFromThumb(*g, si, leading);
  // Moves within one position step send nothing and skip the redraw.
  if (pos == si.nTrackPos) return;
  si.nTrackPos = pos;
  RedrawFrameScrollBar(hwnd, t.bar);
  // nTrackPos is stored and drawn before SB_THUMBTRACK, so the state already holds the new
  // position when the handler runs.
  SendScroll(hwnd, t.bar, SB_THUMBTRACK, pos);
}

// Ends the tracking; `commit` reports the thumb's final position first.
void Finish(HWND hwnd, bool commit) {
  ScrollTracking t = CurrentScrollTracking();
  // The global record is cleared before ReleaseCapture and the notifications. The
  // WM_CAPTURECHANGED that follows, or any message sent from here, then finds no tracking and
  // can't finish it twice.
  CurrentScrollTracking() = ScrollTracking{};
  KillTimer(hwnd, kRepeatTimer);
  if (GetCapture() == hwnd) ReleaseCapture();
  if (commit && t.part == ScrollPart::kThumb) {
    // Only a committed thumb drag reports its final position; a cancelled one goes straight to the
    // reset.
    if (FrameScrollBars* s = ScrollStateOf(hwnd)) SendScroll(hwnd, t.bar, SB_THUMBPOSITION, s->bar[t.bar].info.nTrackPos);
  }
  // The drawn position returns to nPos, which the SB_THUMBPOSITION handler may just have updated.
  if (FrameScrollBars* s = ScrollStateOf(hwnd)) s->bar[t.bar].info.nTrackPos = s->bar[t.bar].info.nPos;
  RedrawFrameScrollBar(hwnd, t.bar);
  // SB_ENDSCROLL goes out at the end of every tracking, committed or cancelled.
  SendScroll(hwnd, t.bar, SB_ENDSCROLL);
}

}  // namespace

}  // namespace plat::controls

namespace plat {

bool HandleFrameScrollBarMessage(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  using namespace controls;
  ScrollTracking& t = CurrentScrollTracking();
  const bool tracking = t.hwnd == hwnd;
  // The return value tells whether the message was consumed; every case here leaves the result at
  // 0.
  if (result) *result = 0;
  switch (msg) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
      const auto hit = static_cast<LRESULT>(wparam);
      // Other non-client hits are left to the window's normal processing.
      if (hit != HTVSCROLL && hit != HTHSCROLL) return false;
      // Non-client mouse messages carry screen coordinates. A second press during a tracking is
      // swallowed.
      if (!tracking) Start(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return true;
    }
    case WM_MOUSEMOVE: {
      if (!tracking) return false;
      // While the capture is held, mouse moves arrive in client coordinates and are converted to
      // the geometry's window coordinates.
      t.pointer = WindowPointFromClient(hwnd, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      if (t.part == ScrollPart::kThumb) {
        DragThumb(hwnd, t);
      } else {
        const bool over = PointerOnPressedPart(hwnd, t);
        // Arrows and track parts redraw only when the pointer crosses into or out of the pressed
        // part.
        if (over != t.over) {
          t.over = over;
          RedrawFrameScrollBar(hwnd, t.bar);
        }
      }
      return true;
    }
    case WM_LBUTTONUP:
      if (!tracking) return false;
      Finish(hwnd, true);
      return true;
    case WM_TIMER: {
      if (wparam != kRepeatTimer) return false;
      if (!tracking || t.part == ScrollPart::kThumb) {
        KillTimer(hwnd, kRepeatTimer);
        return true;
      }
      // Each tick re-arms the timer at the fast rate, so only the first repeat waits the longer
      // delay.
      SetTimer(hwnd, kRepeatTimer, kRepeatMs, nullptr);
      // Track paging stops once the thumb has reached the pointer.
      t.over = PointerOnPressedPart(hwnd, t);
      if (t.over) SendScroll(hwnd, t.bar, CodeOf(t.part));
      return true;
    }
    case WM_CAPTURECHANGED:
      // lParam names the window gaining the capture. Losing it to another window cancels without
      // SB_THUMBPOSITION, and the message still goes on to normal processing.
      if (tracking && reinterpret_cast<HWND>(lparam) != hwnd) Finish(hwnd, false);
      return false;
    case WM_NCDESTROY:
      // The tracking is dropped without Finish, so a window being destroyed gets no further scroll
      // messages.
      if (tracking) t = ScrollTracking{};
      ForgetScrollState(hwnd);
      return false;
    default: return false;
  }
}

}  // namespace plat

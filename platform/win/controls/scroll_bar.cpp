// The frame scroll-bar functions and the per-window state behind them.
#include <algorithm>
#include <map>

#include "platform/gdi/gdi.h"
#include "platform/win/controls/scroll_bar_state.h"
#include "platform/win/frame_layout.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

// Per-window scroll state, keyed by handle and created on first use. Pointers into it stay valid
// across inserts, but the sweep in ScrollStateOf and ForgetScrollState destroy entries, so a
// pointer must not be kept past either.
std::map<HWND, FrameScrollBars>& States() {
  static std::map<HWND, FrameScrollBars> states;
  return states;
}

// Any value other than SB_VERT maps to the horizontal style bit.
DWORD StyleBit(int bar) { return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL; }

void Normalize(SCROLLINFO& si) {
  const std::int64_t range = std::int64_t{si.nMax} - si.nMin + 1;
  if (range <= 0) {
    si.nPage = 0;
  } else if (si.nPage > range) {
    si.nPage = static_cast<UINT>(range);
  }
  si.nPos = std::clamp(si.nPos, si.nMin, std::max(si.nMin, MaxScrollPos(si)));
}

}  // namespace

// Null for a handle that is not a window; otherwise finds or creates the entry. A new entry has
// both bars with the range 0..100 and all other fields at their defaults.
FrameScrollBars* ScrollStateOf(HWND hwnd) {
  if (!IsWindow(hwnd)) return nullptr;
  auto& states = States();
  auto it = states.find(hwnd);
  if (it != states.end()) return &it->second;
  // Handles are never reused, but state of windows that went without WM_NCDESTROY reaching us
  // (classes that do not pass it on) is dropped here.
  std::erase_if(states, [](const auto& entry) { return !IsWindow(entry.first); });
  // The sweep of dead windows above runs only on this path, when a new entry is about to be made.
  FrameScrollBars& s = states[hwnd];
  for (auto& b : s.bar) {
    b.info.nMin = 0;
    b.info.nMax = 100;  // the range of a new window scroll bar
  }
  return &s;
}

void ForgetScrollState(HWND hwnd) { States().erase(hwnd); }

// One tracking record for the whole process, so at most one bar is tracked at a time.
ScrollTracking& CurrentScrollTracking() {
  static ScrollTracking tracking;
  return tracking;
}

// The bar's rectangle relative to the window's top-left corner, taken from the frame layout for
// the current style and size. Empty when the style bit is off or the layout left no room.
std::optional<RECT> FrameScrollBarRect(HWND hwnd, int bar) {
  RECT wr;
  if (!GetWindowRect(hwnd, &wr)) return std::nullopt;
  const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  const DWORD ex = static_cast<DWORD>(GetWindowLong(hwnd, GWL_EXSTYLE));
  if (!(style & StyleBit(bar))) return std::nullopt;
  const win::FrameLayout f = win::ComputeFrameLayout(style, ex, wr.right - wr.left, wr.bottom - wr.top,
                                                     (style & WS_MAXIMIZE) != 0, win::FrameMetrics::FromSystem());
  const RECT r = bar == SB_VERT ? f.vscroll : f.hscroll;
  if (r.right <= r.left || r.bottom <= r.top) return std::nullopt;
  return r;
}

// True only for an enabled window whose bar has something to scroll and does not have both arrows
// disabled.
bool FrameScrollBarEnabled(HWND hwnd, int bar) {
  FrameScrollBars* s = ScrollStateOf(hwnd);
  if (!s || !IsWindowEnabled(hwnd)) return false;
  const FrameScrollBar& b = s->bar[bar];
  return CanScroll(b.info) && (b.disabled_arrows & ESB_DISABLE_BOTH) != ESB_DISABLE_BOTH;
}

std::optional<ScrollBarGeometry> FrameScrollBarGeometry(HWND hwnd, int bar) {
  auto rect = FrameScrollBarRect(hwnd, bar);
  FrameScrollBars* s = ScrollStateOf(hwnd);
  if (!rect || !s) return std::nullopt;
  const SCROLLINFO& si = s->bar[bar].info;
  const ScrollTracking& t = CurrentScrollTracking();
  // While this bar's thumb is dragged, the geometry uses nTrackPos so the thumb follows the mouse.
  const bool dragging = t.hwnd == hwnd && t.bar == bar && t.part == ScrollPart::kThumb;
  return ComputeScrollBarGeometry(*rect, bar == SB_VERT, si, dragging ? si.nTrackPos : si.nPos,
                                  FrameScrollBarEnabled(hwnd, bar));
}

}  // namespace plat::controls

namespace plat {

using controls::FrameScrollBars;
using controls::ScrollStateOf;

// Applies the masked fields, normalizes, keeps nTrackPos in step, then may show or hide the bar.
// The answer is the position after clamping. A reversed range is collapsed: SIF_RANGE with 50 and
// 10 stores 50..50.
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
  FrameScrollBars* s = ScrollStateOf(hwnd);
  if (!s || !info || (bar != SB_HORZ && bar != SB_VERT)) return 0;
  SCROLLINFO& si = s->bar[bar].info;
  if (info->fMask & SIF_RANGE) {
    si.nMin = info->nMin;
    si.nMax = std::max(info->nMin, info->nMax);
  }
  if (info->fMask & SIF_PAGE) si.nPage = info->nPage;
  if (info->fMask & SIF_POS) si.nPos = info->nPos;
  controls::Normalize(si);
  // The tracking position follows the position except while the user drags this bar's thumb.
  const controls::ScrollTracking& t = controls::CurrentScrollTracking();
  if (!(t.hwnd == hwnd && t.bar == bar && t.part == controls::ScrollPart::kThumb)) si.nTrackPos = si.nPos;

  const bool can_scroll = controls::CanScroll(si);
  const bool shown = (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
  // Visibility changes only with the range or page; a position-only call never shows or hides the
  // bar.
  if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
    // A bar with nothing to scroll goes away, unless the caller wants it kept and disabled.
    if (!(info->fMask & SIF_DISABLENOSCROLL)) {
      if (can_scroll != shown) {
        ShowScrollBar(hwnd, bar, can_scroll);
        // After a show or hide, this call skips the redraw below.
        return si.nPos;
      }
    } else if (can_scroll && !shown) {
      // With SIF_DISABLENOSCROLL a shown bar is never hidden here; it stays visible, and
      // FrameScrollBarEnabled reports it disabled.
      ShowScrollBar(hwnd, bar, TRUE);
      return si.nPos;
    }
  }
  if (redraw) controls::RedrawFrameScrollBar(hwnd, bar);
  return si.nPos;
}

// Copies only the requested fields, and fails when none of the four is requested.
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
  FrameScrollBars* s = ScrollStateOf(hwnd);
  if (!s || !info || (bar != SB_HORZ && bar != SB_VERT) || !(info->fMask & SIF_ALL)) return FALSE;
  const SCROLLINFO& si = s->bar[bar].info;
  if (info->fMask & SIF_RANGE) {
    info->nMin = si.nMin;
    info->nMax = si.nMax;
  }
  if (info->fMask & SIF_PAGE) info->nPage = si.nPage;
  if (info->fMask & SIF_POS) info->nPos = si.nPos;
  if (info->fMask & SIF_TRACKPOS) info->nTrackPos = si.nTrackPos;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  // Read first, so the previous position is the answer; it is 0 for a window without state.
  const int old = GetScrollPos(hwnd, bar);
  SCROLLINFO si;
  si.fMask = SIF_POS;
  si.nPos = pos;
  SetScrollInfo(hwnd, bar, &si, redraw);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO si;
  si.fMask = SIF_POS;
  return GetScrollInfo(hwnd, bar, &si) ? si.nPos : 0;
}

BOOL SetScrollRange(HWND hwnd, int bar, int min_pos, int max_pos, BOOL redraw) {
  // Validated here so the failure can be reported; SetScrollInfo's own result would not show it.
  if (!ScrollStateOf(hwnd) || (bar != SB_HORZ && bar != SB_VERT)) return FALSE;
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  si.nMin = min_pos;
  si.nMax = max_pos;
  SetScrollInfo(hwnd, bar, &si, redraw);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min_pos, int* max_pos) {
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  if (!GetScrollInfo(hwnd, bar, &si)) return FALSE;
  if (min_pos) *min_pos = si.nMin;
  if (max_pos) *max_pos = si.nMax;
  return TRUE;
}

// Changes only the style bits, and only when they differ; SWP_FRAMECHANGED then has the frame laid
// out again. It accepts SB_HORZ, SB_VERT and SB_BOTH.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  if (!IsWindow(hwnd) || bar < SB_HORZ || bar > SB_BOTH || bar == SB_CTL) return FALSE;
  const DWORD bits = bar == SB_BOTH ? (WS_VSCROLL | WS_HSCROLL) : controls::StyleBit(bar);
  const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  const DWORD wanted = show ? (style | bits) : (style & ~bits);
  if (wanted != style) {
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wanted));
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  return TRUE;
}

// Keeps only the two arrow bits for each bar named (both for SB_BOTH) and redraws each bar that
// changed. TRUE only when something changed.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
  FrameScrollBars* s = ScrollStateOf(hwnd);
  if (!s || bar == SB_CTL || bar > SB_BOTH) return FALSE;
  bool changed = false;
  for (int b = SB_HORZ; b <= SB_VERT; ++b) {
    if (bar != SB_BOTH && static_cast<int>(bar) != b) continue;
    UINT& flags = s->bar[b].disabled_arrows;
    if (flags != (arrows & ESB_DISABLE_BOTH)) {
      flags = arrows & ESB_DISABLE_BOTH;
      changed = true;
      controls::RedrawFrameScrollBar(hwnd, b);
    }
  }
  return changed ? TRUE : FALSE;
}

BOOL GetScrollBarInfo(HWND hwnd, LONG object, SCROLLBARINFO* info) {
  // For any window that passes this check, ScrollStateOf creates an entry if needed, so s is not
  // null below.
  if (!info || !IsWindow(hwnd) || (object != OBJID_VSCROLL && object != OBJID_HSCROLL)) return FALSE;
  const int bar = object == OBJID_VSCROLL ? SB_VERT : SB_HORZ;
  FrameScrollBars* s = ScrollStateOf(hwnd);
  *info = SCROLLBARINFO{};
  auto g = controls::FrameScrollBarGeometry(hwnd, bar);
  if (!g) {
    info->rgstate[0] = STATE_SYSTEM_INVISIBLE;
    if (GetWindowLong(hwnd, GWL_STYLE) & static_cast<LONG>(controls::StyleBit(bar))) {
      // Set when the style asks for the bar but FrameScrollBarGeometry gave none, as when the
      // layout has no room.
      info->rgstate[0] |= STATE_SYSTEM_OFFSCREEN;  // styled, but no room for it
    }
    return TRUE;
  }
  RECT wr;
  GetWindowRect(hwnd, &wr);
  info->rcScrollBar = g->bar;
  // Converts the window-relative rectangle to screen coordinates.
  OffsetRect(&info->rcScrollBar, wr.left, wr.top);
  info->dxyLineButton = g->arrow;
  const bool vertical = bar == SB_VERT;
  const int origin = vertical ? g->bar.top : g->bar.left;
  // An empty thumb rectangle marks the thumb invisible; the width test also fits a vertical bar,
  // whose thumb is empty in both directions.
  if (g->thumb.right > g->thumb.left) {
    info->xyThumbTop = (vertical ? g->thumb.top : g->thumb.left) - origin;
    info->xyThumbBottom = (vertical ? g->thumb.bottom : g->thumb.right) - origin;
  } else {
    info->rgstate[3] = STATE_SYSTEM_INVISIBLE;
  }
  if (!controls::FrameScrollBarEnabled(hwnd, bar)) info->rgstate[0] |= STATE_SYSTEM_UNAVAILABLE;
  const UINT disabled = s->bar[bar].disabled_arrows;
  // An arrow is unavailable when it is disabled itself or when the whole bar is unavailable.
  if ((disabled & ESB_DISABLE_LTUP) || (info->rgstate[0] & STATE_SYSTEM_UNAVAILABLE)) info->rgstate[1] |= STATE_SYSTEM_UNAVAILABLE;
  if ((disabled & ESB_DISABLE_RTDN) || (info->rgstate[0] & STATE_SYSTEM_UNAVAILABLE)) info->rgstate[5] |= STATE_SYSTEM_UNAVAILABLE;
  const controls::ScrollTracking& t = controls::CurrentScrollTracking();
  // A part shows as pressed only while the pointer is over it, except the thumb, which stays
  // pressed for the whole drag.
  if (t.hwnd == hwnd && t.bar == bar && (t.over || t.part == controls::ScrollPart::kThumb)) {
    // The parts are numbered as the rgstate entries.
    info->rgstate[static_cast<int>(t.part)] |= STATE_SYSTEM_PRESSED;
  }
  return TRUE;
}

}  // namespace plat

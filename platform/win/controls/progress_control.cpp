// The progress bar class ("msctls_progress32"): a sunken box filled with blocks of the highlight
// colour (one continuous bar with PBS_SMOOTH).
#include <algorithm>
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/win/control_state.h"
#include "platform/win/controls/progress_range.h"
#include "platform/win/controls/standard_controls.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

// Attached at WM_CREATE and detached at WM_NCDESTROY; ModelOf reaches the model through it.
struct ProgressState : win::ControlState {
  ProgressModel model;
};

// Null before WM_CREATE has attached the state, or after it has been detached.
ProgressModel* ModelOf(HWND hwnd) {
  ProgressState* s = win::ControlStateOf<ProgressState>(hwnd);
  return s ? &s->model : nullptr;
}

// BF_ADJUST shrinks r to the inside of the sunken border, and the inflate by -1 adds one pixel of
// padding. The bar fills from the low end: the left edge when horizontal, the bottom when
// vertical.
void Paint(HWND hwnd, const ProgressModel& m, HDC dc) {
  RECT r{};
  GetClientRect(hwnd, &r);
  DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  InflateRect(&r, -1, -1);
  const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  const bool vertical = style & PBS_VERTICAL;
  const int length = vertical ? r.bottom - r.top : r.right - r.left;
  const int across = vertical ? r.right - r.left : r.bottom - r.top;
  const int filled = m.FilledLength(length);
  HBRUSH brush = GetSysColorBrush(COLOR_HIGHLIGHT);
  if (style & PBS_SMOOTH) {
    RECT bar = vertical ? RECT{r.left, r.bottom - filled, r.right, r.bottom} : RECT{r.left, r.top, r.left + filled, r.bottom};
    FillRect(dc, &bar, brush);
    return;
  }
  // Blocks two thirds of the bar's thickness long with a two-pixel gap; the last one may be partial.
  const int block = std::max(2, across * 2 / 3);
  // Example: a thickness of 15 gives 10-pixel blocks. With filled = 30, the blocks cover [0,10),
  // [12,22) and [24,30).
  for (int at = 0; at < filled; at += block + 2) {
    const int end = std::min(filled, at + block);
    RECT b = vertical ? RECT{r.left, r.bottom - end, r.right, r.bottom - at} : RECT{r.left + at, r.top, r.left + end, r.bottom};
    FillRect(dc, &b, brush);
  }
}

// Repaints, then passes the old value through as the message's answer.
LRESULT Changed(HWND hwnd, int old) {
  InvalidateRect(hwnd, nullptr, FALSE);
  return old;
}

}  // namespace

LRESULT ProgressProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_CREATE) {
    // Returning -1 makes window creation fail when the state cannot be attached.
    return win::AttachControlState(hwnd, std::make_unique<ProgressState>()) ? 0 : -1;
  }
  ProgressModel* m = ModelOf(hwnd);
  // Messages before WM_CREATE, and any after detaching, get default handling.
  if (!m) return DefWindowProc(hwnd, msg, wparam, lparam);
  switch (msg) {
    case WM_NCDESTROY:
      win::DetachControlState(hwnd);
      return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_ERASEBKGND: return 1;
    case WM_PRINTCLIENT:
    case WM_PAINT: {
      // A device context in wParam means "draw into this one" (off-screen copies of the
      // control); the update region is left as it is then.
      if (HDC given = reinterpret_cast<HDC>(wparam)) {
        Paint(hwnd, *m, given);
        return 0;
      }
      // A WM_PRINTCLIENT without a device context draws nothing; only WM_PAINT begins a paint.
      if (msg == WM_PRINTCLIENT) return 0;
      PAINTSTRUCT ps;
      if (HDC dc = BeginPaint(hwnd, &ps)) {
        Paint(hwnd, *m, dc);
        EndPaint(hwnd, &ps);
      }
      return 0;
    }
    case PBM_SETRANGE: {
      const int old_low = m->low, old_high = m->high;
      // The 16-bit form reads both ends as unsigned words, 0 to 65535. The old range comes back
      // packed the same way. Example: 0..100 answers MAKELONG(0, 100), that is 100 << 16.
      m->SetRange(static_cast<int>(LOWORD(static_cast<DWORD_PTR>(lparam))), static_cast<int>(HIWORD(static_cast<DWORD_PTR>(lparam))));
      // Called only to repaint; its result is discarded.
      Changed(hwnd, 0);
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(old_low), static_cast<WORD>(old_high)));
    }
    case PBM_SETRANGE32: {
      const int old_low = m->low, old_high = m->high;
      m->SetRange(static_cast<int>(wparam), static_cast<int>(lparam));
      Changed(hwnd, 0);
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(old_low), static_cast<WORD>(old_high)));
    }
    case PBM_GETRANGE:
      if (auto* out = reinterpret_cast<PBRANGE*>(lparam)) {
        out->iLow = m->low;
        out->iHigh = m->high;
      }
      // A nonzero wParam asks for the low end, zero for the high end.
      return wparam ? m->low : m->high;
    case PBM_SETPOS: return Changed(hwnd, m->SetPos(static_cast<int>(wparam)));
    case PBM_DELTAPOS: return Changed(hwnd, m->DeltaPos(static_cast<int>(wparam)));
    case PBM_SETSTEP: {
      const int old = m->step;
      // Only the step changes, and nothing visible does, so there is no repaint.
      m->step = static_cast<int>(wparam);
      return old;
    }
    case PBM_STEPIT: return Changed(hwnd, m->StepIt());
    case PBM_GETPOS: return m->pos;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
  }
}

}  // namespace plat::controls

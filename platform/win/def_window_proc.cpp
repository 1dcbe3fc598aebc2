// The default window procedure.
#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/win/classic_frame.h"
#include "platform/win/frame_layout.h"
#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/paint.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_pos_internal.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Send;
using win::Sys;
using win::Window;

namespace {

// The frame layout for a window of the given outer size, from the window's current styles and the
// system metrics.
win::FrameLayout LayoutFor(const Window& w, int width, int height) {
  return win::ComputeFrameLayout(w.style, w.ex_style, width, height, w.style & WS_MAXIMIZE,
                                 win::FrameMetrics::FromSystem());
}

void RepaintFrameNow(HWND hwnd) { Sys().Paint().RepaintFrame(hwnd); }

LRESULT OnNcCalcSize(Window& w, WPARAM wparam, LPARAM lparam) {
  // With wParam set, the proposed window rectangle is the first entry of NCCALCSIZE_PARAMS;
  // otherwise lParam is the rectangle itself. In both cases it is overwritten in place with the
  // client rectangle.
  RECT* r = wparam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0] : reinterpret_cast<RECT*>(lparam);
  if (!r) return 0;
  if (w.style & WS_MINIMIZE) {
    // A minimized window has no client area.
    r->right = r->left;
    r->bottom = r->top;
    return 0;
  }
  win::FrameLayout f = LayoutFor(w, r->right - r->left, r->bottom - r->top);
  *r = RECT{r->left + f.client.left, r->top + f.client.top, r->left + f.client.right, r->top + f.client.bottom};
  return 0;
}

LRESULT OnNcHitTest(Window& w, LPARAM lparam) {
  POINT o = Sys().Tree().WindowOrigin(w);
  // Screen coordinates are made relative to the window's origin, the coordinates the layout uses.
  POINT p{GET_X_LPARAM(lparam) - o.x, GET_Y_LPARAM(lparam) - o.y};
  // A minimized window answers HTCAPTION everywhere, so it can be dragged from any point.
  if (w.style & WS_MINIMIZE) return HTCAPTION;
  return win::FrameHitTest(LayoutFor(w, w.Width(), w.Height()), p, win::FrameMetrics::FromSystem());
}

void OnNcPaint(HWND hwnd, WPARAM wparam) {
  Window* w = Sys().Find(hwnd);
  if (!w || !Sys().Tree().IsVisibleDeep(*w)) return;
  // wParam 1 means the whole frame, so only a value above 1 is used as a clip region.
  HRGN rgn = wparam > 1 ? reinterpret_cast<HRGN>(wparam) : nullptr;
  HDC dc = GetDCEx(hwnd, rgn, DCX_WINDOW | DCX_CLIPSIBLINGS | (rgn ? DCX_INTERSECTRGN : 0));
  if (!dc) return;
  win::DrawClassicFrame(hwnd, dc);
  ReleaseDC(hwnd, dc);
}

LRESULT OnEraseBackground(HWND hwnd, HDC dc) {
  Window* w = Sys().Find(hwnd);
  if (!w || !dc) return 0;
  HBRUSH brush = w->cls->background;
  if (!brush) return 0;
  auto value = reinterpret_cast<std::uintptr_t>(brush);
  // (HBRUSH)(COLOR_xxx + 1) names a system colour.
  if (value >= 1 && value <= static_cast<std::uintptr_t>(COLOR_MAX_INDEX) + 1) {
    brush = GetSysColorBrush(static_cast<int>(value) - 1);
    if (!brush) return 0;
  }
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, brush);
  // Returning 1 reports the background as erased; 0 is returned when there was nothing to fill
  // with.
  return 1;
}

LRESULT OnSetCursor(HWND hwnd, WPARAM wparam, LPARAM lparam) {
  Window* w = Sys().Find(hwnd);
  if (!w) return FALSE;
  // A parent has the first say over its children's cursor.
  if (w->parent && Send(w->parent, WM_SETCURSOR, wparam, lparam)) return TRUE;
  // The hit-test code is the signed low word of lParam, so negative codes stay negative.
  const LRESULT hit = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lparam)));
  LPCSTR shape = IDC_ARROW;
  switch (hit) {
    case HTCLIENT:
      // The client area uses the class cursor; with none, FALSE leaves the cursor unchanged.
      if (!w->cls->cursor) return FALSE;
      SetCursor(w->cls->cursor);
      return TRUE;
    case HTLEFT:
    case HTRIGHT: shape = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: shape = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
    default: break;
  }
  // Frame edges and corners get sizing arrows, and every other non-client part gets the arrow.
  SetCursor(LoadCursor(nullptr, shape));
  return FALSE;
}

LRESULT OnWindowPosChanging(HWND hwnd, WINDOWPOS* wp) {
  Window* w = Sys().Find(hwnd);
  if (!w || !wp || (wp->flags & SWP_NOSIZE)) return 0;
  // Windows that the user can size are kept within their tracking limits.
  if ((w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD))) {
    // Minimized and maximized windows keep the size asked for.
    if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) return 0;
    MINMAXINFO mmi = Sys().MinMaxInfo(hwnd);
    // Taking the larger of the two limits as the upper bound keeps the range from inverting when
    // the maximum is below the minimum: min 100 and max 80 pin cx to 100.
    wp->cx = std::clamp<int>(wp->cx, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
    wp->cy = std::clamp<int>(wp->cy, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
  }
  return 0;
}

void OnWindowPosChanged(HWND hwnd, const WINDOWPOS* wp) {
  if (!wp) return;
  if (!(wp->flags & win::kSwpNoClientMove)) {
    Window* w = Sys().Find(hwnd);
    if (!w) return;
    // WM_MOVE carries the client area's origin, which is the window's position plus the client
    // offset.
    Send(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.left + w->client.left, w->rect.top + w->client.top));
  }
  if (!(wp->flags & win::kSwpNoClientSize)) {
    // The window is looked up again because the WM_MOVE handler may have destroyed it.
    Window* w = Sys().Find(hwnd);
    if (!w) return;
    WPARAM type = SIZE_RESTORED;
    if (w->style & WS_MINIMIZE) type = SIZE_MINIMIZED;
    if (w->style & WS_MAXIMIZE) type = SIZE_MAXIMIZED;
    Send(hwnd, WM_SIZE, type, MAKELPARAM(w->client.right - w->client.left, w->client.bottom - w->client.top));
  }
}

void OnSysCommand(HWND hwnd, WPARAM wparam) {
  // The low four bits are masked off to get the command; SC_SIZE reads them below as the edge.
  switch (wparam & 0xFFF0) {
    case SC_MOVE:
      // A maximized window can't be moved or sized this way.
      if (!IsZoomed(hwnd)) Sys().StartTracking(hwnd, HTCAPTION, win::FrameTracker::Mode::kMoveSize);
      break;
    case SC_SIZE: {
      const WPARAM edge = wparam & 0x000F;
      if (edge >= 1 && edge <= 8 && !IsZoomed(hwnd)) {
        // Edges 1 to 8 map in order onto HTLEFT through HTBOTTOMRIGHT, the reverse of the code
        // OnNcLButtonDown builds.
        Sys().StartTracking(hwnd, HTLEFT + static_cast<LRESULT>(edge) - 1, win::FrameTracker::Mode::kMoveSize);
      }
      break;
    }
    case SC_CLOSE: Send(hwnd, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
    default: break;
  }
}

void OnNcLButtonDown(HWND hwnd, WPARAM hit, LPARAM lparam) {
  Window* w = Sys().Find(hwnd);
  if (!w) return;
  const LRESULT code = static_cast<LRESULT>(hit);
  if (code == HTCAPTION) {
    Send(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lparam);
  } else if (code >= HTLEFT && code <= HTBOTTOMRIGHT) {
    // Sizing edges act only on windows with a sizing border.
    if (w->style & WS_THICKFRAME) Send(hwnd, WM_SYSCOMMAND, SC_SIZE + static_cast<WPARAM>(code - HTLEFT + 1), lparam);
  } else if (code == HTCLOSE || code == HTMINBUTTON || code == HTMAXBUTTON) {
    if (code == HTCLOSE && (w->cls->style & CS_NOCLOSE)) return;
    if (code == HTMINBUTTON && !(w->style & WS_MINIMIZEBOX)) return;
    if (code == HTMAXBUTTON && !(w->style & WS_MAXIMIZEBOX)) return;
    // Caption buttons are tracked until release instead of acting on the press. Each is ignored
    // when its class or style lacks it.
    Sys().StartTracking(hwnd, code, win::FrameTracker::Mode::kButton);
  }
}

LRESULT OnGetText(Window& w, WPARAM max_count, LPARAM lparam) {
  auto* buffer = reinterpret_cast<char*>(lparam);
  if (!buffer || max_count == 0) return 0;
  // Never cut a character in half.
  std::size_t n = std::min<std::size_t>(w.text.size(), max_count - 1);
  while (n > 0 && n < w.text.size() && (static_cast<unsigned char>(w.text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, w.text.data(), n);
  buffer[n] = 0;
  // The count excludes the terminator.
  return static_cast<LRESULT>(n);
}

void SetText(HWND hwnd, const char* text) {
  Window* w = Sys().Find(hwnd);
  if (!w) return;
  w->text = text ? text : "";
  // Windows with a native counterpart also show the new title there.
  if (w->native) Sys().Display().SetNativeTitle(w->native, w->text);
}

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto& sys = Sys();
  Window* w = sys.Find(hwnd);
  // Messages for unknown handles return 0.
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
      // Values up to 0xFFFF are not string pointers, so only a real string becomes the title.
      if (cs && cs->lpszName && reinterpret_cast<ULONG_PTR>(cs->lpszName) > 0xFFFF) SetText(hwnd, cs->lpszName);
      return TRUE;
    }
    case WM_NCCALCSIZE: return OnNcCalcSize(*w, wparam, lparam);
    case WM_NCHITTEST: return OnNcHitTest(*w, lparam);
    case WM_NCPAINT: OnNcPaint(hwnd, wparam); return 0;
    case WM_NCACTIVATE:
      w->nc_active = wparam != 0;
      // The frame is redrawn at once, so the caption's active look changes without waiting for
      // WM_NCPAINT.
      RepaintFrameNow(hwnd);
      return TRUE;
    case WM_ACTIVATE:
      // A nonzero high word marks the window as minimized, and it takes no focus then.
      if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE:
      if (w->parent) {
        // A parent's nonzero answer decides; otherwise the window activates.
        if (LRESULT r = Send(w->parent, WM_MOUSEACTIVATE, wparam, lparam)) return r;
      }
      return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
      // Wheel messages the window doesn't handle are passed up to its parent.
      if (w->parent) return Send(w->parent, msg, wparam, lparam);
      return 0;
    case WM_SETCURSOR: return OnSetCursor(hwnd, wparam, lparam);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Validates the update region so that WM_PAINT doesn't repeat.
      if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return OnEraseBackground(hwnd, reinterpret_cast<HDC>(wparam));
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(hwnd, reinterpret_cast<WINDOWPOS*>(lparam));
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(hwnd, reinterpret_cast<const WINDOWPOS*>(lparam)); return 0;
    case WM_NCLBUTTONDOWN: OnNcLButtonDown(hwnd, wparam, lparam); return 0;
    case WM_NCLBUTTONDBLCLK:
      if (static_cast<LRESULT>(wparam) == HTCAPTION && (w->style & WS_MAXIMIZEBOX)) {
        // A caption double-click maximizes a restored window, or restores a maximized or minimized
        // one.
        Send(hwnd, WM_SYSCOMMAND, (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE, lparam);
      } else if (static_cast<LRESULT>(wparam) == HTSYSMENU) {
        Send(hwnd, WM_SYSCOMMAND, SC_CLOSE, lparam);
      }
      return 0;
    case WM_SYSCOMMAND: OnSysCommand(hwnd, wparam); return 0;
    case WM_SYSKEYDOWN:
      // Bit 29 of lParam is the ALT context code, so only Alt+F4 closes, and it closes the
      // top-level window.
      if (wparam == VK_F4 && (lparam & (1 << 29))) {
        if (Window* root = sys.Tree().Root(hwnd)) Send(root->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      return 0;
    case WM_SYSCHAR:
      if (Window* root = sys.Tree().Root(hwnd); root && (lparam & (1 << 29))) {
        // Alt with a character asks the top-level window to open its menu, passing the character
        // along.
        Send(root->handle, WM_SYSCOMMAND, SC_KEYMENU, wparam);
      }
      return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_CANCELMODE:
      // Cancels frame tracking on this window and gives up the capture.
      if (sys.Input().Tracker().hwnd == hwnd) sys.EndTracking(true);
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_GETTEXT: return OnGetText(*w, wparam, lparam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETTEXT:
      SetText(hwnd, reinterpret_cast<const char*>(lparam));
      // The window is looked up again after SetText. The frame is repainted only when both bits of
      // WS_CAPTION (WS_BORDER | WS_DLGFRAME) are set.
      if ((w = sys.Find(hwnd)) && (w->style & WS_CAPTION) == WS_CAPTION) RepaintFrameNow(hwnd);
      return TRUE;
    case WM_SETREDRAW:
      // wParam 0 turns redrawing off; any other value turns it back on.
      w->redraw_off = wparam == 0;
      return 0;
    case WM_GETICON: return reinterpret_cast<LRESULT>(wparam == ICON_BIG ? w->icon_big : w->icon_small);
    case WM_SETICON: {
      HICON& slot = wparam == ICON_BIG ? w->icon_big : w->icon_small;
      HICON old = slot;
      slot = reinterpret_cast<HICON>(lparam);
      // The native window's icon is updated to match, and the previous icon is returned to the
      // caller.
      sys.SyncNativeIcon(*w);
      RepaintFrameNow(hwnd);
      return reinterpret_cast<LRESULT>(old);
    }
    default: return 0;
  }
}

}  // namespace plat

// SetWindowPos and the z-order.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/frame_layout.h"
#include "platform/win/paint.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_pos_internal.h"
#include "platform/win/window_system.h"

namespace plat::win {

namespace {

// Shifts all four edges by the same amount; used to move rectangles between window-relative and
// parent-client coordinates.
RECT Offset(RECT r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

}  // namespace

void WindowSystem::Restack(Window& w, HWND after) {
  // The native topmost state is synced only when the tree reports that the order actually changed.
  if (tree_.Restack(w, after)) SyncNativeTopmost(w);
}

BOOL WindowSystem::SetPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  Window* w = Lookup(hwnd);
  if (!w) return FALSE;
  // Show and hide flags that would not change visibility are dropped, so later `show` and `hide`
  // always mean a real change for redrawing, activation and the focus cleanup.
  if ((flags & SWP_SHOWWINDOW) && (w->style & WS_VISIBLE)) flags &= ~SWP_SHOWWINDOW;
  if ((flags & SWP_HIDEWINDOW) && !(w->style & WS_VISIBLE)) flags &= ~SWP_HIDEWINDOW;
  WINDOWPOS wp;
  wp.hwnd = hwnd;
  wp.hwndInsertAfter = after;
  wp.x = x;
  wp.y = y;
  wp.cx = cx;
  wp.cy = cy;
  wp.flags = flags;
  // The current position and size are filled in before WM_WINDOWPOSCHANGING, so its handler sees
  // real values, not the caller's ignored ones.
  if (flags & SWP_NOMOVE) {
    wp.x = w->rect.left;
    wp.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    wp.cx = w->Width();
    wp.cy = w->Height();
  }
  if (!(flags & SWP_NOSENDCHANGING)) {
    Send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    // The handler may have destroyed the window, so the pointer is looked up again before it is
    // used.
    w = Find(hwnd);
    if (!w) return FALSE;
  }
  // The handler may have edited the flags or coordinates, so NOMOVE and NOSIZE are applied again
  // from the flags it left.
  flags = wp.flags;
  if (flags & SWP_NOMOVE) {
    wp.x = w->rect.left;
    wp.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    wp.cx = w->Width();
    wp.cy = w->Height();
  }
  // Negative sizes become 0, so new_rect is never inverted.
  wp.cx = std::max(wp.cx, 0);
  wp.cy = std::max(wp.cy, 0);

  const RECT old_rect = w->rect;
  const RECT old_client = w->client;
  const RECT new_rect{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
  const bool moved = new_rect.left != old_rect.left || new_rect.top != old_rect.top;
  const bool sized = wp.cx != w->Width() || wp.cy != w->Height();
  RECT new_client = old_client;
  // WM_NCCALCSIZE gets the proposed window rectangle, the old one and the old client area, all in
  // parent coordinates; rgrc[0] comes back as the new client area and is made window-relative. For
  // example, new_rect at (100, 50) and a returned {104, 80, ...} give a client area starting at
  // (4, 30).
  if (sized || (flags & SWP_FRAMECHANGED)) {
    NCCALCSIZE_PARAMS params;
    params.rgrc[0] = new_rect;
    params.rgrc[1] = old_rect;
    params.rgrc[2] = Offset(old_client, old_rect.left, old_rect.top);
    params.lppos = &wp;
    Send(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    w = Find(hwnd);
    if (!w) return FALSE;
    new_client = Offset(params.rgrc[0], -new_rect.left, -new_rect.top);
    // An inverted client area from the handler is clamped to an empty one.
    new_client.right = std::max(new_client.right, new_client.left);
    new_client.bottom = std::max(new_client.bottom, new_client.top);
  }

  // Taken before any change, so the parent is only repainted when the window really was on screen.
  const bool was_visible = tree_.IsVisibleDeep(*w);
  w->rect = new_rect;
  w->client = new_client;
  if (!(flags & SWP_NOZORDER)) Restack(*w, wp.hwndInsertAfter);
  const bool show = flags & SWP_SHOWWINDOW;
  const bool hide = flags & SWP_HIDEWINDOW;
  if (show) w->style |= WS_VISIBLE;
  if (hide) w->style &= ~WS_VISIBLE;

  // Only top-level windows with a native counterpart move native windows; the backing store keeps
  // its old pixels unless SWP_NOCOPYBITS is set.
  if (!w->parent && w->native) {
    if (moved || sized) {
      Display().MoveNativeWindow(w->native, w->rect);
      painter_.ResizeBacking(*w, !(flags & SWP_NOCOPYBITS));
    }
    if (show) Display().ShowNativeWindow(w->native, true);
    if (hide) Display().ShowNativeWindow(w->native, false);
    if (!(flags & SWP_NOZORDER)) SyncNativeStacking();
  }

  if (!(flags & SWP_NOREDRAW)) {
    const UINT all = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;
    HWND parent = w->parent;
    // The parent's exposed area is the old rectangle in the parent's client coordinates, minus the
    // new one unless the window is being hidden.
    if (parent && was_visible && (hide || moved || sized)) {
      // What the window covered in its parent is exposed.
      if (Window* p = Find(parent)) {
        Region exposed(Offset(old_rect, p->client.left, p->client.top));
        if (!hide) exposed.Subtract(Offset(new_rect, p->client.left, p->client.top));
        painter_.Invalidate(parent, &exposed, all);
      }
    }
    w = Find(hwnd);
    if (w && !hide && tree_.IsVisibleDeep(*w)) {
      const bool client_moved = new_client.left != old_client.left || new_client.top != old_client.top;
      const UINT class_style = w->cls->style;
      // The whole window is repainted when it has just been shown, bits are not kept, a child
      // moved, the client origin shifted, or a CS_HREDRAW or CS_VREDRAW class changed width or
      // height.
      const bool redraw_all = show || (flags & SWP_NOCOPYBITS) || (parent && moved) || client_moved ||
                              ((class_style & CS_HREDRAW) && new_rect.right - new_rect.left != old_rect.right - old_rect.left) ||
                              ((class_style & CS_VREDRAW) && new_rect.bottom - new_rect.top != old_rect.bottom - old_rect.top);
      if (redraw_all) {
        painter_.Invalidate(hwnd, nullptr, all);
      } else if (sized || (flags & SWP_FRAMECHANGED)) {
        // The kept pixels stay; the frame and whatever part of the client area is new get painted.
        Region fresh(new_client);
        fresh.Subtract(old_client);
        Region frame(RECT{0, 0, w->Width(), w->Height()});
        frame.Subtract(new_client);
        fresh.Union(frame);
        painter_.Invalidate(hwnd, &fresh, all);
      }
    }
  }

  w = Find(hwnd);
  if (!w) return FALSE;
  // Only a visible top-level window that is neither minimized nor WS_EX_NOACTIVATE is activated,
  // and never under SWP_NOACTIVATE.
  if (!(flags & SWP_NOACTIVATE) && !w->parent && (w->style & WS_VISIBLE) && !(w->ex_style & WS_EX_NOACTIVATE) &&
      !(w->style & WS_MINIMIZE)) {
    Activate(hwnd, WA_ACTIVE, false);  // the z-order is what the caller asked for
    w = Find(hwnd);
    if (!w) return FALSE;
  }

  // WM_WINDOWPOSCHANGED reports the values read back from the window, not the ones requested.
  wp.x = w->rect.left;
  wp.y = w->rect.top;
  wp.cx = w->Width();
  wp.cy = w->Height();
  wp.flags = flags;
  // The client area counts as unmoved when its parent-relative origin is the same, even if the
  // frame moved around it; a state change always reports a client size change.
  const bool client_same_size = new_client.right - new_client.left == old_client.right - old_client.left &&
                                new_client.bottom - new_client.top == old_client.bottom - old_client.top;
  const bool client_same_place = new_rect.left + new_client.left == old_rect.left + old_client.left &&
                                 new_rect.top + new_client.top == old_rect.top + old_client.top;
  if (client_same_size && !(flags & SWP_STATECHANGED)) wp.flags |= kSwpNoClientSize;
  if (client_same_place) wp.flags |= kSwpNoClientMove;
  Send(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));

  if (hide) {
    // Hiding moves activation, focus and capture away when they were held by this window or one of
    // its descendants; focus goes to the parent, or to nothing for a top-level window.
    if (HWND h = input_.Active(); h && (h == hwnd || tree_.IsDescendant(hwnd, h))) ActivateOther(hwnd);
    if (HWND f = input_.Focus(); f && (f == hwnd || tree_.IsDescendant(hwnd, f))) {
      Window* hw = Find(hwnd);
      Focus(hw && hw->parent ? hw->parent : nullptr);
    }
    if (HWND c = input_.Capture(); c && (c == hwnd || tree_.IsDescendant(hwnd, c))) Capture(nullptr);
  }
  return TRUE;
}

// Builds the maximized geometry from the frame width its style implies: the work area is widened
// by the frame on each side. With a work area from 0 to 1920 and a 4-pixel frame, the size is 1928
// and the position is -4.
MINMAXINFO WindowSystem::MinMaxInfo(HWND hwnd) {
  MINMAXINFO mmi;
  Window* w = Find(hwnd);
  if (!w) return mmi;
  const FrameMetrics m = FrameMetrics::FromSystem();
  int frame = 0;
  if (w->style & WS_THICKFRAME) {
    frame = m.size_frame;
  } else if (w->style & WS_DLGFRAME) {
    frame = m.dlg_frame;
  } else if (w->style & WS_BORDER) {
    frame = m.border;
  }
  RECT work = Display().WorkArea();
  SIZE screen = Display().ScreenSize();
  mmi.ptMaxSize = POINT{work.right - work.left + 2 * frame, work.bottom - work.top + 2 * frame};
  mmi.ptMaxPosition = POINT{work.left - frame, work.top - frame};
  int min_x = GetSystemMetrics(SM_CXMINTRACK), min_y = GetSystemMetrics(SM_CYMINTRACK);
  int max_x = GetSystemMetrics(SM_CXMAXTRACK), max_y = GetSystemMetrics(SM_CYMAXTRACK);
  // The fallback values are used only when the system metric is not positive.
  mmi.ptMinTrackSize = POINT{min_x > 0 ? min_x : 112, min_y > 0 ? min_y : 27};
  mmi.ptMaxTrackSize = POINT{max_x > 0 ? max_x : screen.cx + 12, max_y > 0 ? max_y : screen.cy + 12};
  // The window gets the last say, and its edits are returned as they stand.
  Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
  return mmi;
}

}  // namespace plat::win

namespace plat {

BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags) {
  return win::Sys().SetPos(hwnd, insert_after, x, y, cx, cy, flags);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  // The z-order and activation are left alone; repaint FALSE only skips invalidation.
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Only restacks to the top; because SWP_NOACTIVATE is absent, SetPos may also activate a visible
// top-level window.
BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

}  // namespace plat

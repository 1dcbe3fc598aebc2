// Window and client rectangles, coordinate mapping, window regions, windows under a point.
#include "platform/gdi/gdi.h"
#include "platform/win/frame_layout.h"
#include "platform/win/paint.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Sys;
using win::Window;

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = Sys().Lookup(hwnd);
  if (!w || !rect) return FALSE;
  // The screen position comes from the tree; the size comes from the window itself.
  POINT o = Sys().Tree().WindowOrigin(*w);
  *rect = RECT{o.x, o.y, o.x + w->Width(), o.y + w->Height()};
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = Sys().Lookup(hwnd);
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  Window* w = Sys().Lookup(hwnd);
  if (!w || !point) return FALSE;
  POINT o = Sys().Tree().ClientOrigin(*w);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  Window* w = Sys().Lookup(hwnd);
  if (!w || !point) return FALSE;
  POINT o = Sys().Tree().ClientOrigin(*w);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

// A null handle stands for the screen, origin (0,0). From a client origin of (100,50) to one of
// (30,20) gives dx 70 and dy 30, added to each point.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT a{}, b{};
  if (from) {
    Window* w = Sys().Lookup(from);
    if (!w) return 0;
    a = Sys().Tree().ClientOrigin(*w);
  }
  if (to) {
    Window* w = Sys().Lookup(to);
    if (!w) return 0;
    b = Sys().Tree().ClientOrigin(*w);
  }
  const int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // Success clears the last error, since an offset of zero also returns 0.
  SetLastError(ERROR_SUCCESS);
  // dx goes in the low word and dy in the high word; a negative dx of -5 wraps to 0xFFFB.
  return static_cast<int>(MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy)));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD ex_style) {
  if (!rect) return FALSE;
  // A 2000 by 2000 window is laid out and the frame is read off as the difference; a client of
  // {8,31,1992,1992} grows the rectangle by 8 left, 31 top, 8 right and 8 bottom.
  constexpr int kProbe = 2000;
  // Scroll bars are masked out of the style so they do not widen the frame; the menu argument is
  // ignored.
  auto f = win::ComputeFrameLayout(style & ~(WS_VSCROLL | WS_HSCROLL), ex_style, kProbe, kProbe, false,
                                   win::FrameMetrics::FromSystem());
  rect->left -= f.client.left;
  rect->top -= f.client.top;
  rect->right += kProbe - f.client.right;
  rect->bottom += kProbe - f.client.bottom;
  return TRUE;
}

int SetWindowRgn(HWND hwnd, HRGN rgn, BOOL redraw) {
  auto& sys = Sys();
  Window* w = sys.Lookup(hwnd);
  if (!w) return 0;
  // The window owns its region: the previous one is deleted unless the same handle is set again.
  if (w->window_rgn && w->window_rgn != rgn) DeleteObject(w->window_rgn);
  w->window_rgn = rgn;
  // A Region value is kept beside the handle for the shape sync and hit tests; null clears both.
  w->shape = rgn ? RegionFromHrgn(rgn) : Region();
  sys.SyncNativeShape(*w);
  // A position change with no move, size or z-order change, so the usual SetWindowPos work runs
  // for the new shape.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (redraw ? 0 : SWP_NOREDRAW));
  // Looked up again, because SetWindowPos may have destroyed the window.
  w = sys.Find(hwnd);
  if (redraw && w) {
    if (w->parent) {
      if (Window* p = sys.Find(w->parent)) {
        // The child's rectangle is in the parent's client coordinates; adding the client offset
        // moves it into the parent's window coordinates, so a child at (10,10) with the client at
        // (4,30) gives (14,40).
        Region area(RECT{w->rect.left + p->client.left, w->rect.top + p->client.top,
                              w->rect.right + p->client.left, w->rect.bottom + p->client.top});
        sys.Paint().Invalidate(w->parent, &area, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
      }
    }
    sys.Paint().Invalidate(hwnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  // Returns 1 even when the region was cleared.
  return 1;
}

int GetWindowRgn(HWND hwnd, HRGN rgn) {
  Window* w = Sys().Lookup(hwnd);
  // ERROR when no region is set; the caller's rgn receives a copy, and the window keeps its own
  // region.
  if (!w || !w->window_rgn || !rgn) return ERROR;
  return CombineRgn(rgn, w->window_rgn, nullptr, RGN_COPY);
}

HWND WindowFromPoint(POINT screen) {
  const win::WindowTree& tree = Sys().Tree();
  // The top-level window under the point is found first, then the deepest child within it.
  HWND top = tree.TopLevelAt(screen);
  return top ? tree.DeepestChildAt(top, screen) : nullptr;
}

HWND ChildWindowFromPointEx(HWND parent, POINT client, UINT flags) {
  Window* p = Sys().Lookup(parent);
  if (!p) return nullptr;
  // Points outside the parent's client area give null, not the parent.
  if (client.x < 0 || client.y < 0 || client.x >= p->client.right - p->client.left ||
      client.y >= p->client.bottom - p->client.top) {
    return nullptr;
  }
  // The first child in stored order that passes the filters and contains the point wins; the point
  // is moved into that child's window coordinates.
  for (HWND ch : p->children) {
    Window* cw = Sys().Find(ch);
    if (!cw) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(cw->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (cw->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (cw->ex_style & WS_EX_TRANSPARENT)) continue;
    if (win::ContainsWindowPoint(*cw, POINT{client.x - cw->rect.left, client.y - cw->rect.top})) return ch;
  }
  // A point inside the client area but over no child gives the parent itself.
  return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT client) { return ChildWindowFromPointEx(parent, client, CWP_ALL); }

}  // namespace plat

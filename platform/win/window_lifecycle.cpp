// Creating and destroying windows.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Send;
using win::Sys;
using win::Window;

namespace {

// Where a new top-level window goes when the caller leaves it to us.
POINT NextCascadePosition() {
  // The step is static, so positions cycle across calls through 8 offsets of 26 pixels: step 0 is
  // 40 from the work-area corner, step 7 is 222, and step 8 is 40 again.
  static int step = 0;
  RECT work = Sys().Display().WorkArea();
  int offset = 26 * (step++ % 8);
  return POINT{work.left + 40 + offset, work.top + 40 + offset};
}

}  // namespace

HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  auto& sys = Sys();
  // The result is discarded; the call runs only for its effects, before the class lookup.
  sys.Display();
  auto cls = sys.Tree().FindClass(class_name);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  // HWND_MESSAGE gives a window with no parent and, by the check further down, no native window.
  const bool message_only = parent == HWND_MESSAGE;
  if (message_only) parent = nullptr;
  // A child needs an existing parent; the next check also refuses any other window given a parent
  // that does not exist.
  if ((style & WS_CHILD) && !sys.Find(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (parent && !sys.Find(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }

  auto w = std::make_unique<Window>();
  w->cls = cls;
  w->proc = cls->proc;
  w->instance = instance;
  w->ex_style = ex_style;
  // The visible, minimized and maximized bits are held back until creation ends and then applied
  // through ShowWindow; cs.style still reports them to the window.
  const DWORD initial_state = style & (WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  style &= ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  if (style & WS_CHILD) {
    w->parent = parent;
    // For a child, the menu argument is the control id.
    w->id = reinterpret_cast<LONG_PTR>(menu);
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
  } else {
    // Overlapped windows always have a caption; top-level windows always clip their siblings.
    if (!(style & WS_POPUP)) style |= WS_CAPTION;
    style |= WS_CLIPSIBLINGS;
    if (parent) {
      Window* root = sys.Tree().Root(parent);
      // The owner is the top-level root of the given parent, not the parent itself.
      w->owner = root ? root->handle : nullptr;
    }
    if (x == CW_USEDEFAULT) {
      POINT p = NextCascadePosition();
      x = p.x;
      y = p.y;
    }
    if (width == CW_USEDEFAULT) {
      RECT work = sys.Display().WorkArea();
      // Three quarters of the work area: 1920 by 1040 gives 1440 by 780. Height is defaulted only
      // together with width, and y only together with x.
      width = (work.right - work.left) * 3 / 4;
      height = (work.bottom - work.top) * 3 / 4;
    }
  }
  w->style = style;
  w->extra.assign(static_cast<std::size_t>(std::max(0, cls->wnd_extra)), 0);
  width = std::max(width, 0);
  height = std::max(height, 0);

  HWND hwnd = sys.Tree().Add(std::move(w));
  Window* win = sys.Find(hwnd);
  // While this count is above zero, UnregisterClass refuses the class.
  cls->window_count++;

  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.style = static_cast<LONG>(style | initial_state);
  cs.lpszName = window_name;
  cs.lpszClass = class_name;
  cs.dwExStyle = ex_style;

  // Sizable and overlapped windows are clamped to the tracking sizes; the upper bound is raised to
  // the minimum when smaller, so clamp always gets low <= high.
  if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
    MINMAXINFO mmi = sys.MinMaxInfo(hwnd);
    width = std::clamp<int>(width, mmi.ptMinTrackSize.x, std::max(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x));
    height = std::clamp<int>(height, mmi.ptMinTrackSize.y, std::max(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y));
    // Looked up again after MinMaxInfo, in case the window is gone.
    win = sys.Find(hwnd);
    if (!win) return nullptr;
  }
  win->rect = RECT{x, y, x + width, y + height};
  // The client area is the whole window until WM_NCCALCSIZE narrows it.
  win->client = RECT{0, 0, width, height};
  win->normal_rect = win->rect;
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;

  // Link into the z-order: children at the bottom (creation order is tab order), top-level
  // windows on top of their band.
  sys.Tree().LinkNew(*win);
  if (!win->parent && !message_only) sys.CreateNative(hwnd);

  // A zero answer aborts creation: the window gets WM_NCDESTROY, but never WM_DESTROY, and is
  // freed.
  if (!Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
    if (sys.Find(hwnd)) {
      Send(hwnd, WM_NCDESTROY, 0, 0);
      sys.FreeWindow(hwnd);
    }
    return nullptr;
  }
  win = sys.Find(hwnd);
  if (!win) return nullptr;

  RECT r = win->rect;
  // r enters as the window rectangle and comes back as the client rectangle; the window
  // (100,100,500,400) with an answer of (108,131,492,392) stores the client as (8,31,392,292).
  Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
  win = sys.Find(hwnd);
  if (!win) return nullptr;
  win->client = RECT{r.left - win->rect.left, r.top - win->rect.top, r.right - win->rect.left, r.bottom - win->rect.top};
  // A handler that returns an inverted rectangle leaves a zero-size client area.
  if (win->client.right < win->client.left) win->client.right = win->client.left;
  if (win->client.bottom < win->client.top) win->client.bottom = win->client.top;

  // -1 from WM_CREATE goes through DestroyWindow, so the window gets WM_DESTROY as well as
  // WM_NCDESTROY.
  if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  win = sys.Find(hwnd);
  if (!win) return nullptr;
  Send(hwnd, WM_SIZE, SIZE_RESTORED,
       MAKELPARAM(win->client.right - win->client.left, win->client.bottom - win->client.top));
  win = sys.Find(hwnd);
  if (!win) return nullptr;
  // WM_MOVE carries the client area's position, the window position plus the client offset.
  Send(hwnd, WM_MOVE, 0, MAKELPARAM(win->rect.left + win->client.left, win->rect.top + win->client.top));
  if (!sys.Find(hwnd)) return nullptr;

  // A window created minimized or maximized is shown in that state (both states show it).
  if (initial_state & WS_MINIMIZE) {
    // Minimized wins when both state bits were given, and it does not activate the window.
    ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
  } else if (initial_state & WS_MAXIMIZE) {
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
  } else if (initial_state & WS_VISIBLE) {
    ShowWindow(hwnd, SW_SHOW);
  }
  return sys.Find(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  auto& sys = Sys();
  Window* w = sys.Lookup(hwnd);
  if (!w) return FALSE;
  // A call for a window already being destroyed returns TRUE without doing anything more.
  if (w->destroying) return TRUE;

  // Owned windows go first.
  for (HWND h : sys.Tree().OwnedWindows(hwnd)) DestroyWindow(h);

  // Looked up again, since destroying the owned windows may have destroyed this one.
  w = sys.Find(hwnd);
  if (!w || w->destroying) return TRUE;
  w->destroying = true;
  const HWND parent = w->parent;
  // A visible window is hidden before any destroy message is sent.
  if (w->style & WS_VISIBLE) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  std::vector<HWND> tree;
  // The window and its descendants: WM_DESTROY goes out in collected order, WM_NCDESTROY and
  // freeing in reverse.
  sys.Tree().CollectTree(hwnd, tree);
  auto in_tree = [&tree](HWND h) { return h && std::find(tree.begin(), tree.end(), h) != tree.end(); };
  // Tracking, capture, activation and focus held by any window of the tree are taken away before
  // the messages go out.
  if (in_tree(sys.Input().Tracker().hwnd)) sys.EndTracking(true);
  if (in_tree(sys.Input().Capture())) ReleaseCapture();
  if (in_tree(sys.Input().Active())) sys.ActivateOther(hwnd);
  // Focus moves to the parent when it still exists, or else is cleared.
  if (in_tree(sys.Input().Focus())) sys.Focus(parent && sys.Find(parent) ? parent : nullptr);

  for (HWND h : tree) {
    if (Window* t = sys.Find(h)) {
      // Marking every window means a nested DestroyWindow on any of them returns early.
      t->destroying = true;
      Send(h, WM_DESTROY, 0, 0);
    }
  }
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    // Skips windows a handler has already freed in the meantime.
    if (!sys.Find(*it)) continue;
    Send(*it, WM_NCDESTROY, 0, 0);
    sys.FreeWindow(*it);
  }
  return TRUE;
}

BOOL IsWindow(HWND hwnd) { return Sys().Find(hwnd) != nullptr; }

}  // namespace plat

// ShowWindow with the minimized and maximized states, and window placement.
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Send;
using win::Sys;
using win::Window;

namespace {

// Every state change passes these flags: SWP_FRAMECHANGED makes SetPos recompute and repaint the
// frame, and SWP_STATECHANGED keeps kSwpNoClientSize out of WM_WINDOWPOSCHANGED.
constexpr UINT kStateFlags = SWP_FRAMECHANGED | SWP_STATECHANGED;
constexpr LPARAM kParentClosing = 1;  // WM_SHOWWINDOW's reasons
constexpr LPARAM kParentOpening = 3;

// Windows owned by a minimized window go out of sight with it (a dialog box of a minimized
// program must not stay on the screen alone) and come back when it is shown again.
void HideOwned(HWND owner) {
  auto& sys = Sys();
  for (HWND h : sys.Tree().OwnedWindows(owner)) {
    Window* w = sys.Find(h);
    // Windows that are already hidden are skipped and so not marked, so ShowOwnedAgain leaves them
    // hidden.
    if (w == nullptr || !(w->style & WS_VISIBLE)) continue;
    Send(h, WM_SHOWWINDOW, FALSE, kParentClosing);
    // The WM_SHOWWINDOW handler may destroy the window; it is then skipped.
    if (!sys.Find(h)) continue;
    sys.SetPos(h, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (Window* again = sys.Find(h)) again->hidden_with_owner = true;
  }
}

void ShowOwnedAgain(HWND owner) {
  auto& sys = Sys();
  for (HWND h : sys.Tree().OwnedWindows(owner)) {
    Window* w = sys.Find(h);
    if (w == nullptr || !w->hidden_with_owner) continue;
    // The mark is cleared first; a window that something else showed in the meantime is not shown
    // a second time.
    w->hidden_with_owner = false;
    if (w->style & WS_VISIBLE) continue;
    Send(h, WM_SHOWWINDOW, TRUE, kParentOpening);
    if (!sys.Find(h)) continue;
    sys.SetPos(h, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Minimize(HWND hwnd, bool activate) {
  auto& sys = Sys();
  Window* w = sys.Find(hwnd);
  if (!w) return;
  // The restore state is saved only on entering the minimized state, and the normal rectangle only
  // when not maximized, since a maximized rectangle is not the normal one.
  if (!(w->style & WS_MINIMIZE)) {
    w->restore_to_maximized = w->style & WS_MAXIMIZE;
    if (!(w->style & WS_MAXIMIZE)) w->normal_rect = w->rect;
  }
  // A hidden window gets WM_SHOWWINDOW before its style changes, then SWP_SHOWWINDOW below.
  const bool show = !(w->style & WS_VISIBLE);
  if (show) Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
  w = sys.Find(hwnd);
  if (!w) return;
  const bool was_minimized = w->style & WS_MINIMIZE;
  w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
  if (w->native) sys.Display().SetNativeIconic(w->native, true);
  // Owned windows are hidden only on the transition, so minimizing twice does not mark them again.
  if (!was_minimized) HideOwned(hwnd);
  if (!sys.Find(hwnd)) return;
  sys.SetPos(hwnd, nullptr, 0, 0, 0, 0,
             SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | kStateFlags | (show ? SWP_SHOWWINDOW : 0));
  // A minimized window gives up activation unless the caller asked to keep it active.
  if (!activate && sys.Find(hwnd) && (sys.Input().Active() == hwnd)) sys.ActivateOther(hwnd);
}

void Maximize(HWND hwnd, bool activate) {
  auto& sys = Sys();
  Window* w = sys.Find(hwnd);
  if (!w) return;
  // The normal rectangle is saved only from the normal state; coming from minimized, the one
  // Minimize saved stays.
  if (!(w->style & (WS_MAXIMIZE | WS_MINIMIZE))) w->normal_rect = w->rect;
  // MinMaxInfo sends WM_GETMINMAXINFO, so the window is looked up again afterwards.
  MINMAXINFO mmi = sys.MinMaxInfo(hwnd);
  w = sys.Find(hwnd);
  if (!w) return;
  const bool show = !(w->style & WS_VISIBLE);
  if (show) Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
  w = sys.Find(hwnd);
  if (!w) return;
  if (w->native && (w->style & WS_MINIMIZE)) sys.Display().SetNativeIconic(w->native, false);
  w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
  // SWP_SHOWWINDOW is dropped by SetPos when the window is already visible, so this both shows and
  // places the window.
  sys.SetPos(hwnd, HWND_TOP, mmi.ptMaxPosition.x, mmi.ptMaxPosition.y, mmi.ptMaxSize.x, mmi.ptMaxSize.y,
             kStateFlags | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
  if (sys.Find(hwnd)) ShowOwnedAgain(hwnd);
}

void Restore(HWND hwnd, bool activate) {
  auto& sys = Sys();
  Window* w = sys.Find(hwnd);
  if (!w) return;
  if (w->style & WS_MINIMIZE) {
    if (w->native) sys.Display().SetNativeIconic(w->native, false);
    w->style &= ~WS_MINIMIZE;
    // Set by Minimize when the window was maximized before, so a minimized maximized window goes
    // back to maximized.
    if (w->restore_to_maximized) {
      w->style |= WS_MAXIMIZE;  // so that the normal rectangle is kept
      Maximize(hwnd, activate);
      return;
    }
  }
  w->style &= ~WS_MAXIMIZE;
  const bool show = !(w->style & WS_VISIBLE);
  if (show) Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
  w = sys.Find(hwnd);
  if (!w) return;
  // The saved normal rectangle becomes the position and size, for example {10, 10, 410, 310} gives
  // 400 by 300 at (10, 10).
  RECT r = w->normal_rect;
  sys.SetPos(hwnd, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
             kStateFlags | SWP_SHOWWINDOW | (activate ? 0 : SWP_NOACTIVATE));
  if (sys.Find(hwnd)) ShowOwnedAgain(hwnd);
}

}  // namespace

namespace win {

BOOL WindowSystem::Show(HWND hwnd, int cmd) {
  Window* w = Lookup(hwnd);
  if (!w) return FALSE;
  const BOOL was_visible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
  const bool child = w->parent != nullptr;
  // Child windows are never activated unless a command below says otherwise.
  bool activate = !child;
  switch (cmd) {
    case SW_HIDE:
      // Hiding a hidden window sends nothing and returns FALSE.
      if (!was_visible) return FALSE;
      Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
      SetPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return was_visible;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      Minimize(hwnd, false);
      return was_visible;
    case SW_SHOWMINIMIZED:
      Minimize(hwnd, true);
      return was_visible;
    case SW_SHOWMAXIMIZED:
      Maximize(hwnd, activate);
      return was_visible;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
    case SW_SHOWNOACTIVATE:
      if (cmd == SW_SHOWNOACTIVATE) activate = false;
      // Only a minimized or maximized window is restored; a normal one falls through to a plain
      // show.
      if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        Restore(hwnd, activate);
        return was_visible;
      }
      break;
    case SW_SHOWNA:
      activate = false;
      break;
    case SW_SHOW:
      break;
    // An unknown command sets the error but still returns the previous visibility.
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return was_visible;
  }
  // A newly shown window without activation also keeps its z-order; with activation it goes to the
  // top.
  if (!was_visible) {
    Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
    if (!Find(hwnd)) return was_visible;
    UINT flags = SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE;
    if (!activate) flags |= SWP_NOACTIVATE | SWP_NOZORDER;
    SetPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags);
  } else if (activate) {
    Activate(hwnd, WA_ACTIVE);
  }
  return was_visible;
}

}  // namespace win

BOOL ShowWindow(HWND hwnd, int cmd) { return Sys().Show(hwnd, cmd); }

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  Window* w = Sys().Lookup(hwnd);
  if (!w || !placement) return FALSE;
  placement->flags = w->restore_to_maximized ? WPF_RESTORETOMAXIMIZED : 0;
  if (w->style & WS_MINIMIZE) {
    placement->showCmd = SW_SHOWMINIMIZED;
  } else if (w->style & WS_MAXIMIZE) {
    placement->showCmd = SW_SHOWMAXIMIZED;
  } else {
    placement->showCmd = SW_SHOWNORMAL;
  }
  // Minimized and maximized positions are not tracked and are reported as (-1, -1).
  placement->ptMinPosition = POINT{-1, -1};
  placement->ptMaxPosition = POINT{-1, -1};
  // While minimized or maximized, the rectangle saved for restoring is reported, not the current
  // one.
  placement->rcNormalPosition = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w->normal_rect : w->rect;
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  Window* w = Sys().Lookup(hwnd);
  if (!w || !placement) return FALSE;
  const RECT& r = placement->rcNormalPosition;
  // A minimized or maximized window only stores the rectangle for a later restore; a normal one is
  // moved now.
  if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    w->normal_rect = r;
  } else {
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // SetWindowPos sends messages, so the window is looked up again before the flag is written.
  if (Window* again = Sys().Find(hwnd)) again->restore_to_maximized = placement->flags & WPF_RESTORETOMAXIMIZED;
  // Returns TRUE whatever ShowWindow returns.
  ShowWindow(hwnd, static_cast<int>(placement->showCmd));
  return TRUE;
}

}  // namespace plat

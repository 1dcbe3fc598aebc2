// Activation, keyboard focus and mouse capture.
#include <algorithm>

#include "platform/win/input.h"
#include "platform/win/message_loop.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_system.h"

namespace plat {

namespace win {

HWND WindowSystem::Activate(HWND hwnd, WORD how, bool raise) {
  Window* root = hwnd ? tree_.Root(hwnd) : nullptr;
  if (hwnd && !root) return nullptr;
  const HWND top = root ? root->handle : nullptr;
  const HWND old = ActiveWindow();
  // Activating the window that is already active sends no messages.
  if (old == top) return old;
  if (root && (root->style & WS_DISABLED)) return nullptr;
  if (top && raise) {
    // Bring it to the top of its band, unless it is there already (as after a show).
    const std::vector<HWND>& tops = tree_.TopLevels();
    // The first entry of TopLevels with the same WS_EX_TOPMOST bit is taken as the top of the
    // window's band. Only when that entry is a different window is the window moved.
    auto first = std::find_if(tops.begin(), tops.end(), [&](HWND h) {
      const Window* t = Find(h);
      return t && ((t->ex_style & WS_EX_TOPMOST) == (root->ex_style & WS_EX_TOPMOST));
    });
    if (first == tops.end() || *first != top) {
      SetPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      // SetPos sends messages whose handlers may destroy the window, so the window is looked up
      // again. Each Find after a Send below has the same reason.
      if (!Find(top)) return nullptr;
    }
  }
  if (old) {
    Send(old, WM_NCACTIVATE, FALSE, reinterpret_cast<LPARAM>(top));
    if (Find(old)) {
      // The high word of wParam tells the losing window whether it is minimized.
      Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old) ? 1 : 0), reinterpret_cast<LPARAM>(top));
    }
  }
  input_.SetActive(Live(top));
  if (input_.Active() != nullptr) {
    if (!input_.AppActive()) {
      input_.SetAppActive(true);
      // The list is copied because WM_ACTIVATEAPP handlers may create or destroy top-level
      // windows.
      for (HWND h : std::vector<HWND>(tree_.TopLevels())) {
        if (Find(h)) Send(h, WM_ACTIVATEAPP, TRUE, 0);
      }
    }
  } else if (input_.AppActive()) {
    input_.SetAppActive(false);
    for (HWND h : std::vector<HWND>(tree_.TopLevels())) {
      if (Find(h)) Send(h, WM_ACTIVATEAPP, FALSE, 0);
    }
  }
  if (Window* t = Find(input_.Active()); t && t->handle == top) {
    // Native focus is requested only when activating_from_display_ is not set.
    if (t->native && !activating_from_display_) Display().FocusNativeWindow(t->native);
    Send(top, WM_NCACTIVATE, TRUE, reinterpret_cast<LPARAM>(old));
    if (Find(top)) Send(top, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(top) ? 1 : 0), reinterpret_cast<LPARAM>(old));
  }
  // The keyboard focus does not stay in a window that lost activation.
  const HWND focus = input_.Focus();
  // Focus is cleared when it is neither in the newly active window nor inside it, including when
  // nothing is active any more.
  if (focus && Find(focus) && input_.Active() != focus && !tree_.IsDescendant(input_.Active(), focus)) Focus(nullptr);
  return old;
}

// Choices are tried in this order: the owner first if it qualifies, then the first qualifying
// entry of TopLevels. When none qualifies, Activate(nullptr) leaves the program with no active
// window and broadcasts WM_ACTIVATEAPP FALSE.
void WindowSystem::ActivateOther(HWND leaving) {
  auto eligible = [&](HWND h) {
    const Window* w = Find(h);
    return w && h != leaving && !tree_.IsDescendant(leaving, h) && (w->style & WS_VISIBLE) &&
           !(w->style & (WS_DISABLED | WS_MINIMIZE)) && !(w->ex_style & WS_EX_NOACTIVATE) && w->native;
  };
  HWND next = nullptr;
  if (const Window* w = Find(leaving); w && eligible(w->owner)) next = w->owner;
  const std::vector<HWND>& tops = tree_.TopLevels();
  for (auto it = tops.begin(); !next && it != tops.end(); ++it) {
    if (eligible(*it)) next = *it;
  }
  Activate(next, WA_ACTIVE);
}

HWND WindowSystem::Focus(HWND hwnd) {
  if (hwnd && !Find(hwnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (hwnd) {
    Window* root = tree_.Root(hwnd);
    if (root->handle != input_.Active()) {
      // Activating the root may run handlers that destroy hwnd or already move focus into it. In
      // either case nullptr is returned and no further focus messages are sent.
      Activate(root->handle, WA_ACTIVE);
      if (!Find(hwnd)) return nullptr;
      if (input_.Focus() == hwnd) return nullptr;
    }
  }
  const HWND old = FocusWindow();
  if (old == hwnd) return old;
  // WM_KILLFOCUS goes out before the focus state changes, so the losing window still holds focus
  // while it handles it.
  if (old) Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  // If that handler destroyed the target, focus is left unset and the previous window is returned.
  if (hwnd && !Find(hwnd)) return old;
  input_.SetFocus(hwnd);
  if (hwnd) Send(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND WindowSystem::Capture(HWND hwnd) {
  const HWND old = CaptureWindow();
  input_.SetCapture(hwnd);
  Window* root = hwnd ? tree_.Root(hwnd) : nullptr;
  Display().GrabPointer(root ? root->native : 0);
  // Passing release false stops FinishTracking from calling back into Capture for a capture that
  // has just been replaced. Cancel puts a moved window back at its start rectangle.
  if (input_.Tracking() && input_.Tracker().hwnd != hwnd) FinishTracking(true, false);
  // Setting capture to the window that already holds it sends no WM_CAPTURECHANGED.
  if (old && old != hwnd) Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

}  // namespace win

using win::Sys;

HWND SetFocus(HWND hwnd) { return Sys().Focus(hwnd); }
HWND GetFocus() { return Sys().FocusWindow(); }

// An unknown window returns nullptr without activating anything; a null window deactivates.
HWND SetActiveWindow(HWND hwnd) {
  if (hwnd && !Sys().Lookup(hwnd)) return nullptr;
  return Sys().Activate(hwnd, WA_ACTIVE);
}

HWND GetActiveWindow() { return Sys().ActiveWindow(); }

BOOL SetForegroundWindow(HWND hwnd) {
  if (!Sys().Lookup(hwnd)) return FALSE;
  Sys().Activate(hwnd, WA_ACTIVE);
  return TRUE;
}

// Foreground and active are the same window here.
HWND GetForegroundWindow() { return GetActiveWindow(); }

HWND SetCapture(HWND hwnd) {
  if (hwnd && !Sys().Lookup(hwnd)) return nullptr;
  return Sys().Capture(hwnd);
}

BOOL ReleaseCapture() {
  Sys().Capture(nullptr);
  return TRUE;
}

HWND GetCapture() { return Sys().CaptureWindow(); }

}  // namespace plat

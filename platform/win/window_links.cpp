// Parents, owners, children and the z-order lists.
#include <algorithm>

#include "platform/win/window.h"
#include "platform/win/window_pos.h"
#include "platform/win/window_system.h"

namespace plat {

using win::Sys;
using win::Window;

HWND GetParent(HWND hwnd) {
  Window* w = Sys().Lookup(hwnd);
  // Lookup has already set ERROR_INVALID_WINDOW_HANDLE for a stale handle.
  if (!w) return nullptr;
  if (w->parent) return w->parent;
  // A pop-up's "parent" is its owner; an overlapped window has none.
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND SetParent(HWND child, HWND new_parent) {
  auto& sys = Sys();
  Window* w = sys.Lookup(child);
  if (!w) return nullptr;
  // A stale parent, the window itself, or one of its own descendants is refused. Linking to any of
  // these would make a loop in the parent chain that Root and IsDescendant follow.
  if (new_parent && (!sys.Find(new_parent) || new_parent == child || sys.Tree().IsDescendant(child, new_parent))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HWND old = w->parent;
  if (old == new_parent) return old;
  const bool visible = w->style & WS_VISIBLE;
  if (visible) ShowWindow(child, SW_HIDE);
  // Hiding sends messages that may destroy the window, so the record is looked up again instead of
  // keeping the old pointer.
  w = sys.Find(child);
  if (!w) return nullptr;
  // Keep the window where it is on the screen.
  POINT screen = sys.Tree().WindowOrigin(*w);
  const int width = w->Width(), height = w->Height();
  // Reparent puts the window at the top of its new sibling list, and it becomes top level if
  // new_parent is null.
  sys.Tree().Reparent(*w, new_parent);
  if (new_parent) {
    POINT po = sys.Tree().ClientOrigin(*sys.Find(new_parent));
    // This turns screen coordinates into the new parent's client coordinates: a window at screen
    // (300, 200) under a client origin of (100, 50) ends up at (200, 150).
    screen.x -= po.x;
    screen.y -= po.y;
    // A child has no native window, and its owner link is cleared because owners are kept only for
    // top-level windows.
    sys.DestroyNative(*w);
    w->owner = nullptr;
  }
  w->rect = RECT{screen.x, screen.y, screen.x + width, screen.y + height};
  // The native window is created only after rect holds screen coordinates, so it appears where the
  // window already was.
  if (!new_parent) sys.CreateNative(child);
  if (visible) ShowWindow(child, SW_SHOWNA);
  return old;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  auto& sys = Sys();
  Window* w = sys.Lookup(hwnd);
  if (!w) return nullptr;
  switch (cmd) {
    // A child window reports no owner even if its owner field were set.
    case GW_OWNER: return w->parent ? nullptr : w->owner;
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front();
    case GW_ENABLEDPOPUP: return nullptr;
    default: break;
  }
  const std::vector<HWND>& list = sys.Tree().Siblings(*w);
  auto it = std::find(list.begin(), list.end(), hwnd);
  switch (cmd) {
    // The window is itself in the list, so the list is not empty.
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return (it == list.end() || it + 1 == list.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == list.end() || it == list.begin()) ? nullptr : *(it - 1);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) {
    const std::vector<HWND>& tops = Sys().Tree().TopLevels();
    return tops.empty() ? nullptr : tops.front();
  }
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  auto& sys = Sys();
  Window* w = sys.Lookup(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent;
    // Root follows the parent links up to the top-level window; `w` is live, so the result is not
    // null.
    case GA_ROOT: return sys.Tree().Root(hwnd)->handle;
    case GA_ROOTOWNER: {
      Window* r = sys.Tree().Root(hwnd);
      while (r->owner && sys.Find(r->owner)) r = sys.Tree().Root(r->owner);
      return r->handle;
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

BOOL IsChild(HWND parent, HWND hwnd) {
  // Only a chain of child windows counts; ownership does not.
  return Sys().Tree().IsDescendant(parent, hwnd) ? TRUE : FALSE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC func, LPARAM param) {
  auto& sys = Sys();
  if (!func) return FALSE;
  std::vector<HWND> all;
  if (parent) {
    if (!sys.Lookup(parent)) return FALSE;
    sys.Tree().CollectTree(parent, all);
    // CollectTree puts `parent` first, so removing the first entry leaves only its descendants.
    all.erase(all.begin());
  } else {
    // With no parent, every top-level window and all of its descendants are listed, each tree in
    // z-order.
    for (HWND h : sys.Tree().TopLevels()) sys.Tree().CollectTree(h, all);
  }
  // The list is taken first so that the callback may create or destroy windows.
  for (HWND h : all) {
    // Skips windows that an earlier callback destroyed.
    if (!sys.Find(h)) continue;
    if (!func(h, param)) break;
  }
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC func, LPARAM param) {
  if (!func) return FALSE;
  // A copy is taken because the callback may restack, create or destroy top-level windows.
  std::vector<HWND> tops = Sys().Tree().TopLevels();
  for (HWND h : tops) {
    if (!Sys().Find(h)) continue;
    if (!func(h, param)) break;
  }
  return TRUE;
}

HWND GetDesktopWindow() { return nullptr; }

}  // namespace plat

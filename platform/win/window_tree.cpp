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
  if (!w) return nullptr;
  if (w->parent) return w->parent;
  // A pop-up's "parent" is its owner; an overlapped window has none.
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

HWND SetParent(HWND child, HWND new_parent) {
  auto& sys = Sys();
  Window* w = sys.Lookup(child);
  if (!w) return nullptr;
  if (new_parent && (!sys.Find(new_parent) || new_parent == child || sys.IsDescendant(child, new_parent))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HWND old = w->parent;
  if (old == new_parent) return old;
  const bool visible = w->style & WS_VISIBLE;
  if (visible) ShowWindow(child, SW_HIDE);
  w = sys.Find(child);
  if (!w) return nullptr;
  // Keep the window where it is on the screen.
  POINT screen = sys.WindowOrigin(*w);
  std::erase(sys.Siblings(*w), child);
  const int width = w->Width(), height = w->Height();
  w->parent = new_parent;
  if (new_parent) {
    Window* p = sys.Find(new_parent);
    p->children.insert(p->children.begin(), child);
    POINT po = sys.ClientOrigin(*p);
    screen.x -= po.x;
    screen.y -= po.y;
    sys.DestroyNative(*w);
    w->owner = nullptr;
  } else {
    sys.top_levels_.insert(sys.top_levels_.begin(), child);
  }
  w->rect = RECT{screen.x, screen.y, screen.x + width, screen.y + height};
  if (!new_parent) sys.CreateNative(child);
  if (visible) ShowWindow(child, SW_SHOWNA);
  return old;
}

HWND GetWindow(HWND hwnd, UINT cmd) {
  auto& sys = Sys();
  Window* w = sys.Lookup(hwnd);
  if (!w) return nullptr;
  switch (cmd) {
    case GW_OWNER: return w->parent ? nullptr : w->owner;
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front();
    case GW_ENABLEDPOPUP: return nullptr;
    default: break;
  }
  const std::vector<HWND>& list = sys.Siblings(*w);
  auto it = std::find(list.begin(), list.end(), hwnd);
  switch (cmd) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return (it == list.end() || it + 1 == list.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == list.end() || it == list.begin()) ? nullptr : *(it - 1);
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return Sys().top_levels_.empty() ? nullptr : Sys().top_levels_.front();
  return GetWindow(hwnd, GW_CHILD);
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  auto& sys = Sys();
  Window* w = sys.Lookup(hwnd);
  if (!w) return nullptr;
  switch (flags) {
    case GA_PARENT: return w->parent;
    case GA_ROOT: return sys.Root(hwnd)->handle;
    case GA_ROOTOWNER: {
      Window* r = sys.Root(hwnd);
      while (r->owner && sys.Find(r->owner)) r = sys.Root(r->owner);
      return r->handle;
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

BOOL IsChild(HWND parent, HWND hwnd) {
  // Only a chain of child windows counts; ownership does not.
  return Sys().IsDescendant(parent, hwnd) ? TRUE : FALSE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC func, LPARAM param) {
  auto& sys = Sys();
  if (!func) return FALSE;
  std::vector<HWND> all;
  if (parent) {
    if (!sys.Lookup(parent)) return FALSE;
    sys.CollectTree(parent, all);
    all.erase(all.begin());
  } else {
    for (HWND h : sys.top_levels_) sys.CollectTree(h, all);
  }
  // The list is taken first so that the callback may create or destroy windows.
  for (HWND h : all) {
    if (!sys.Find(h)) continue;
    if (!func(h, param)) break;
  }
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC func, LPARAM param) {
  if (!func) return FALSE;
  std::vector<HWND> tops = Sys().top_levels_;
  for (HWND h : tops) {
    if (!Sys().Find(h)) continue;
    if (!func(h, param)) break;
  }
  return TRUE;
}

HWND GetDesktopWindow() { return nullptr; }

}  // namespace plat

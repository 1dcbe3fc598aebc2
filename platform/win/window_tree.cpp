/*
 * Keeps the window records in a handle table, together with the top-level z-order list and the
 * registered classes, and answers structural and geometric questions about them. A window's
 * sibling list is chosen by its parent link: its parent's children, or the top-level list when it
 * has no live parent. LinkNew, Reparent, Restack and Remove keep list membership in step with that
 * link. In the top-level list, topmost windows form a band at the front. The coordinate helpers
 * add rect and client offsets up the parent chain to give screen or backing-store positions, which
 * the hit tests and visible-region code build on.
 */
#include "platform/win/window_tree.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/ascii.h"
#include "platform/win/styles.h"
#include "platform/win/window_pos.h"

namespace plat::win {

namespace {

// Takes a possibly null pointer, so callers can pass Find results straight in; a stale handle
// counts as not topmost.
bool IsTopmost(const Window* w) { return w && (w->ex_style & WS_EX_TOPMOST); }

}  // namespace

bool ContainsWindowPoint(const Window& w, POINT in_window) {
  // The bounds are half-open: for a window 100 wide, x = 99 is inside and x = 100 is outside. The
  // window region is tested only when one is set.
  if (in_window.x < 0 || in_window.y < 0 || in_window.x >= w.Width() || in_window.y >= w.Height()) return false;
  return !w.window_rgn || w.shape.Contains(in_window);
}

Window* WindowTree::Lookup(HWND hwnd) const {
  Window* w = windows_.Get(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

HWND WindowTree::Add(std::unique_ptr<Window> window) {
  Window* w = window.get();
  HWND hwnd = windows_.Add(std::move(window));
  // The handle is written back into the record so that code holding only the Window can name it.
  w->handle = hwnd;
  return hwnd;
}

std::unique_ptr<Window> WindowTree::Remove(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  // This runs while the parent link is still intact, because MutableSiblings uses that link to
  // choose the list to erase from.
  std::erase(MutableSiblings(*w), hwnd);
  for (HWND h : top_levels_) {
    // Only top-level windows are scanned, since the owner link is kept for top-level windows; each
    // one owned by the removed window is left without an owner.
    if (Window* o = Find(h); o && o->owner == hwnd) o->owner = nullptr;
  }
  return windows_.Remove(hwnd);
}

std::shared_ptr<WindowClass> WindowTree::FindClassByName(std::string_view name) const {
  for (const auto& c : classes_) {
    if (EqualsIgnoringAsciiCase(c->name, name)) return c;
  }
  return nullptr;
}

std::shared_ptr<WindowClass> WindowTree::FindClass(LPCSTR name) const {
  if (!name) return nullptr;
  auto value = reinterpret_cast<ULONG_PTR>(name);
  // Values of 0xFFFF or less are atoms made with MAKEINTATOM, not string pointers, so they are
  // compared with atoms and never dereferenced.
  if (value <= 0xFFFF) {
    for (const auto& c : classes_) {
      if (c->atom == value) return c;
    }
    return nullptr;
  }
  return FindClassByName(name);
}

ATOM WindowTree::AddClass(std::shared_ptr<WindowClass> cls) {
  // Atoms are handed out in increasing order from 0xC000, and removing a class never gives its
  // atom back.
  cls->atom = next_atom_++;
  classes_.push_back(std::move(cls));
  return classes_.back()->atom;
}

void WindowTree::RemoveClass(const std::shared_ptr<WindowClass>& cls) { std::erase(classes_, cls); }

const std::vector<HWND>& WindowTree::Siblings(const Window& w) const {
  // If the parent handle is stale, the window is treated as if it were in the top-level list.
  if (w.parent) {
    if (const Window* p = Find(w.parent)) return p->children;
  }
  return top_levels_;
}

std::vector<HWND>& WindowTree::MutableSiblings(const Window& w) {
  if (w.parent) {
    if (Window* p = Find(w.parent)) return p->children;
  }
  return top_levels_;
}

void WindowTree::LinkNew(Window& w) {
  if (w.parent) {
    MutableSiblings(w).push_back(w.handle);
    return;
  }
  // A non-topmost window goes just below the topmost band. For example, [T1, T2, N1] becomes [T1,
  // T2, new, N1].
  auto pos = top_levels_.begin();
  if (!(w.ex_style & WS_EX_TOPMOST)) {
    while (pos != top_levels_.end() && IsTopmost(Find(*pos))) ++pos;
  }
  top_levels_.insert(pos, w.handle);
}

void WindowTree::Reparent(Window& w, HWND new_parent) {
  // The window leaves its old list before `parent` changes, because the list is chosen from that
  // field. A stale `new_parent` makes the window top level.
  std::erase(MutableSiblings(w), w.handle);
  w.parent = Find(new_parent) ? new_parent : nullptr;
  std::vector<HWND>& list = MutableSiblings(w);
  list.insert(list.begin(), w.handle);
}

bool WindowTree::Restack(Window& w, HWND after) {
  std::vector<HWND>& list = MutableSiblings(w);
  const HWND hwnd = w.handle;
  const DWORD topmost_before = w.ex_style & WS_EX_TOPMOST;
  // The window is removed first so that the search for `after` cannot find the window itself and
  // the insert positions refer to the list without it.
  std::erase(list, hwnd);
  const bool top_level = !w.parent;
  // The first position below the topmost band.
  auto band_start = [&] {
    auto it = list.begin();
    if (top_level) {
      while (it != list.end() && IsTopmost(Find(*it))) ++it;
    }
    return it;
  };
  if (top_level && after == HWND_TOPMOST) {
    w.ex_style |= WS_EX_TOPMOST;
    list.insert(list.begin(), hwnd);
  } else if (top_level && after == HWND_NOTOPMOST) {
    w.ex_style &= ~WS_EX_TOPMOST;
    list.insert(band_start(), hwnd);
  } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    list.insert((w.ex_style & WS_EX_TOPMOST) ? list.begin() : band_start(), hwnd);
  } else if (after == HWND_BOTTOM) {
    // Sending a top-level window to the bottom also takes it out of the topmost band.
    if (top_level) w.ex_style &= ~WS_EX_TOPMOST;
    list.push_back(hwnd);
  } else {
    auto it = std::find(list.begin(), list.end(), after);
    if (it == list.end()) {
      // An `after` that is not among the siblings places the window at the top of the non-topmost
      // band.
      list.insert(band_start(), hwnd);
    } else {
      list.insert(it + 1, hwnd);
    }
  }
  return (w.ex_style & WS_EX_TOPMOST) != topmost_before;
}

void WindowTree::CollectTree(HWND hwnd, std::vector<HWND>& out) const {
  const Window* w = Find(hwnd);
  if (!w) return;
  out.push_back(hwnd);
  for (HWND c : w->children) CollectTree(c, out);
}

std::vector<HWND> WindowTree::OwnedWindows(HWND owner) const {
  std::vector<HWND> owned;
  for (HWND h : top_levels_) {
    if (const Window* o = Find(h); o && o->owner == owner) owned.push_back(h);
  }
  return owned;
}

Window* WindowTree::Root(HWND hwnd) const {
  Window* w = Find(hwnd);
  while (w && w->parent) w = Find(w->parent);
  return w;
}

bool WindowTree::IsVisibleDeep(const Window& w) const {
  for (const Window* p = &w; p; p = p->parent ? Find(p->parent) : nullptr) {
    // A window is visible deep only if it and every ancestor have WS_VISIBLE and none of them has
    // redraw turned off.
    if (!(p->style & WS_VISIBLE) || p->redraw_off) return false;
  }
  return true;
}

bool WindowTree::IsDescendant(HWND ancestor, HWND hwnd) const {
  const Window* w = Find(hwnd);
  // The window itself is not its own descendant: IsDescendant(h, h) is false.
  while (w && w->parent) {
    if (w->parent == ancestor) return true;
    w = Find(w->parent);
  }
  return false;
}

HWND WindowTree::DeepestChildAt(HWND hwnd, POINT screen) const {
  for (;;) {
    const Window* w = Find(hwnd);
    // `hwnd` must name a live window on entry, because the first Find result is used without a
    // check. A point outside the client area, such as over the frame, stops the descent at the
    // current window.
    POINT c = ClientOrigin(*w);
    POINT in_client{screen.x - c.x, screen.y - c.y};
    if (in_client.x < 0 || in_client.y < 0 || in_client.x >= w->client.right - w->client.left ||
        in_client.y >= w->client.bottom - w->client.top) {
      return hwnd;
    }
    HWND next = nullptr;
    // Children are ordered top first, so the first one that contains the point is the one on top.
    for (HWND ch : w->children) {
      const Window* cw = Find(ch);
      if (!cw || !(cw->style & WS_VISIBLE) || (cw->style & WS_DISABLED)) continue;
      // A child's rect is in its parent's client coordinates, so the point is shifted by the
      // child's left and top edges.
      if (ContainsWindowPoint(*cw, POINT{in_client.x - cw->rect.left, in_client.y - cw->rect.top})) {
        next = ch;
        break;
      }
    }
    if (!next) return hwnd;
    hwnd = next;
  }
}

HWND WindowTree::TopLevelAt(POINT screen) const {
  for (HWND h : top_levels_) {
    const Window* w = Find(h);
    if (!w || !w->native || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) continue;
    if (ContainsWindowPoint(*w, POINT{screen.x - w->rect.left, screen.y - w->rect.top})) return h;
  }
  return nullptr;
}

HWND WindowTree::FromNative(display::NativeWindow native) const {
  if (!native) return nullptr;
  for (HWND h : top_levels_) {
    const Window* w = Find(h);
    if (w && w->native == native) return h;
  }
  return nullptr;
}

bool WindowTree::MatchesFilter(HWND filter, HWND hwnd) const {
  if (!filter) return true;
  // The filter value (HWND)-1 matches only messages that have no window.
  if (filter == reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1))) return hwnd == nullptr;
  return hwnd == filter || IsDescendant(filter, hwnd);
}

POINT WindowTree::WindowOrigin(const Window& w) const {
  POINT o{w.rect.left, w.rect.top};
  // For example, a parent whose client origin is at screen (104, 124) and a child whose rect
  // starts at (10, 10) give (114, 134). The calls recurse up to the top-level window, whose rect
  // is already in screen coordinates.
  if (w.parent) {
    if (const Window* p = Find(w.parent)) {
      POINT po = ClientOrigin(*p);
      o.x += po.x;
      o.y += po.y;
    }
  }
  return o;
}

POINT WindowTree::ClientOrigin(const Window& w) const {
  POINT o = WindowOrigin(w);
  return {o.x + w.client.left, o.y + w.client.top};
}

POINT WindowTree::OffsetInRoot(const Window& w) const {
  POINT o = WindowOrigin(w);
  if (const Window* root = Root(w.handle)) {
    // Subtracting the root's screen origin gives the position in the root's backing store; the
    // root itself comes out at (0, 0).
    o.x -= root->rect.left;
    o.y -= root->rect.top;
  }
  return o;
}

}  // namespace plat::win

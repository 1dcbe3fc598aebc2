// The window tree: window records, classes, parent and owner links, and the z-order lists.
//
// Holds no behaviour that sends messages: it answers questions about the tree and keeps its links
// consistent. The order of every sibling list (and of the top-level list) is top of the z-order
// first.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/display/backend.h"
#include "platform/gdi/region_value.h"
#include "platform/win/win_types.h"
#include "platform/win/window_object.h"

namespace plat::win {

class WindowTree {
 public:
  Window* Find(HWND hwnd) const { return windows_.Get(hwnd); }
  // Like Find, but sets ERROR_INVALID_WINDOW_HANDLE when the handle is stale.
  Window* Lookup(HWND hwnd) const;

  // Takes the record and gives it its handle; the caller links it into the z-order.
  HWND Add(std::unique_ptr<Window> window);
  // Unlinks the window from its sibling list and from every owned window, then drops the record.
  // Returns the record so that the caller decides when it is freed.
  std::unique_ptr<Window> Remove(HWND hwnd);

  // --- classes
  // A class by name (ASCII case ignored) or by its atom (MAKEINTATOM).
  std::shared_ptr<WindowClass> FindClass(LPCSTR name_or_atom) const;
  std::shared_ptr<WindowClass> FindClassByName(std::string_view name) const;
  // Gives the class its atom and keeps it.
  ATOM AddClass(std::shared_ptr<WindowClass> cls);
  void RemoveClass(const std::shared_ptr<WindowClass>& cls);

  // --- z-order
  const std::vector<HWND>& TopLevels() const { return top_levels_; }
  // The sibling list that holds the window (its parent's children, or the top-level list).
  const std::vector<HWND>& Siblings(const Window& w) const;
  // A new window: a child goes to the bottom (creation order is tab order), a top-level window to
  // the top of its band (topmost or not).
  void LinkNew(Window& w);
  // Moves the window to `new_parent` (null: top level), at the top of its new sibling list.
  void Reparent(Window& w, HWND new_parent);
  // Places the window after `after` or at one of the HWND_ positions. Returns true when the
  // window's WS_EX_TOPMOST changed (the caller tells the display).
  bool Restack(Window& w, HWND after);

  // --- queries
  // Child windows then the window, depth first (the order WM_NCDESTROY goes out in reverse).
  void CollectTree(HWND hwnd, std::vector<HWND>& out) const;
  std::vector<HWND> OwnedWindows(HWND owner) const;
  Window* Root(HWND hwnd) const;
  bool IsVisibleDeep(const Window& w) const;
  bool IsDescendant(HWND ancestor, HWND hwnd) const;
  // The deepest visible, enabled window inside `top` under a screen point, by geometry alone.
  HWND DeepestChildAt(HWND top, POINT screen) const;
  // The visible top-level window with a native window under a screen point, window region honoured.
  HWND TopLevelAt(POINT screen) const;
  HWND FromNative(display::NativeWindow native) const;
  // Whether a message for `hwnd` passes a PeekMessage window filter: null passes everything,
  // (HWND)-1 only messages without a window, any other the window and its descendants.
  bool MatchesFilter(HWND filter, HWND hwnd) const;

  // --- coordinates
  // Offset of the window's top-left corner in screen coordinates.
  POINT WindowOrigin(const Window& w) const;
  POINT ClientOrigin(const Window& w) const;
  // Offset of the window's top-left corner in its top-level window's backing store.
  POINT OffsetInRoot(const Window& w) const;
  // What of the window (or its client area) can be seen, in backing-store coordinates of its root.
  Region VisibleRegion(HWND hwnd, bool window_area, bool clip_children, bool clip_siblings) const;

 private:
  using WindowTable = HandleTable<Window, HWND, 1>;

  std::vector<HWND>& MutableSiblings(const Window& w);

  WindowTable windows_;
  std::vector<HWND> top_levels_;
  std::vector<std::shared_ptr<WindowClass>> classes_;
  ATOM next_atom_ = 0xC000;
};

// Whether a point in window coordinates lies in the window rectangle and its window region.
bool ContainsWindowPoint(const Window& w, POINT in_window);

}  // namespace plat::win

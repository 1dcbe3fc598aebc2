// What of a window can be seen: its area less the children and siblings that cover it, bounded by
// every ancestor's client area and window region.
#include "platform/win/styles.h"
#include "platform/win/window_tree.h"

namespace plat::win {

namespace {

// The whole window, shaped by its window region, in backing-store coordinates.
Region ShapeInRoot(const WindowTree& tree, const Window& w) {
  POINT o = tree.OffsetInRoot(w);
  Region area(RECT{0, 0, w.Width(), w.Height()});
  if (w.window_rgn) area.Intersect(w.shape);
  return area.Offset(o.x, o.y);
}

}  // namespace

Region WindowTree::VisibleRegion(HWND hwnd, bool window_area, bool clip_children, bool clip_siblings) const {
  const Window* w = Find(hwnd);
  if (!w || !IsVisibleDeep(*w) || (w->style & WS_MINIMIZE)) return Region();
  POINT o = OffsetInRoot(*w);
  Region vis(window_area ? RECT{0, 0, w->Width(), w->Height()} : w->client);
  if (w->window_rgn) vis.Intersect(w->shape);
  vis.Offset(o.x, o.y);

  if (clip_children) {
    for (HWND c : w->children) {
      const Window* cw = Find(c);
      if (cw && (cw->style & WS_VISIBLE)) vis.Subtract(ShapeInRoot(*this, *cw));
    }
  }
  // Walk up: each parent's client area bounds its children, and siblings above a window that
  // clips its siblings are cut out.
  const Window* cur = w;
  bool siblings = clip_siblings;
  while (cur) {
    const Window* parent = cur->parent ? Find(cur->parent) : nullptr;
    if (siblings && parent) {
      for (HWND s : parent->children) {
        if (s == cur->handle) break;  // only those above
        const Window* sw = Find(s);
        if (sw && (sw->style & WS_VISIBLE)) vis.Subtract(ShapeInRoot(*this, *sw));
      }
    }
    if (!parent) break;
    POINT po = OffsetInRoot(*parent);
    RECT pc = parent->client;
    vis.Intersect(RECT{pc.left + po.x, pc.top + po.y, pc.right + po.x, pc.bottom + po.y});
    if (parent->window_rgn) vis.Intersect(Region(parent->shape).Offset(po.x, po.y));
    siblings = parent->style & WS_CLIPSIBLINGS;
    cur = parent;
  }
  return vis;
}

}  // namespace plat::win

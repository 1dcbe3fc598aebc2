/*
 * Turns one mouse step of a frame drag into new bounds, then pulls those bounds onto nearby edges.
 * DraggedBounds handles moving by the caption and sizing by a border or corner; ApplyGravitation
 * then corrects the result against the work area and the other forms' rectangles, testing the
 * frame without its shadow.
 */
#include "skin/controls/te_form_dragging.h"

#include <algorithm>
#include <cstdlib>

namespace te {

namespace {

// The left edge follows the mouse's offset from the press but stops min_width short of the right
// edge: with left 100, right 400 and min_width 140 it never passes 260.
void DragLeft(RECT& r, const TTeDragStep& s) { r.left = std::min(r.left + s.mouse.x - s.press.x, r.right - s.min_width); }
void DragTop(RECT& r, const TTeDragStep& s) { r.top = std::min(r.top + s.mouse.y - s.press.y, r.bottom - s.min_height); }
// In full drag the window has already grown by the earlier steps, so the right and bottom edges
// follow the mouse from the last point; an outline is measured from the press.
void DragRight(RECT& r, const TTeDragStep& s) { r.right += s.mouse.x - (s.border_mode ? s.press.x : s.last.x); }
void DragBottom(RECT& r, const TTeDragStep& s) { r.bottom += s.mouse.y - (s.border_mode ? s.press.y : s.last.y); }

bool Near(int a, int b, int size) { return std::abs(a - b) < size; }

RECT Grown(const RECT& r, int by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

RECT DraggedBounds(const TTeDragStep& s, bool* moved) {
  RECT r = s.bounds;
  if (moved != nullptr) *moved = false;
  if (s.part == kwhtCaption) {
    // A fixed or maximised form ignores caption drags, and moved stays false.
    if (!s.moveable || s.state == kwsMaximized) return r;
    if (moved != nullptr) *moved = true;
    return OffsetRectBy(r, s.mouse.x - s.press.x, s.mouse.y - s.press.y);
  }
  // Sizing is refused in the maximised, minimised and rolled-up states; a corner applies both of
  // its edges in turn.
  if (!s.sizeable || s.state == kwsMaximized || s.state == kwsMinimized || s.state == kwsRollup) return r;
  switch (s.part) {
    case kwhtLeft: DragLeft(r, s); break;
    case kwhtTop: DragTop(r, s); break;
    case kwhtRight: DragRight(r, s); break;
    case kwhtBottom: DragBottom(r, s); break;
    case kwhtTopLeft: DragTop(r, s); DragLeft(r, s); break;
    case kwhtTopRight: DragTop(r, s); DragRight(r, s); break;
    case kwhtBottomLeft: DragBottom(r, s); DragLeft(r, s); break;
    case kwhtBottomRight: DragBottom(r, s); DragRight(r, s); break;
    default: break;
  }
  return r;
}

bool RectsTouch(const RECT& m, const RECT& o) {
  return m.left == o.right || m.right == o.left || m.top == o.bottom || m.bottom == o.top;
}

RECT ApplyGravitation(const RECT& proposed, const TTeSnapping& snap, const RECT& area, const std::vector<RECT>& others,
                      const RECT& own) {
  RECT result = proposed;
  if (!snap.enabled) return result;
  const int s = snap.size;
  // The tests measure the frame without its shadow; the corrections move the whole window.
  RECT w = proposed;
  w.right -= snap.shadow;
  w.bottom -= snap.shadow;
  // Corrections go into result only; every test below keeps using w, the unsnapped proposal, so
  // shifts from several edges and forms add up.
  auto shift = [&result](int dx, int dy) { result = OffsetRectBy(result, dx, dy); };

  if (snap.to_desktop) {
    // Left wins over right and top over bottom, so each axis takes at most one desktop correction;
    // with size 20, a left at 12 and an area left of 0 shifts the window 12 to the left.
    if (Near(w.left, area.left, s)) {
      shift(area.left - w.left, 0);
    } else if (Near(w.right, area.right, s)) {
      shift(area.right - w.right, 0);
    }
    if (Near(w.top, area.top, s)) {
      shift(0, area.top - w.top);
    } else if (Near(w.bottom, area.bottom, s)) {
      shift(0, area.bottom - w.bottom);
    }
  }
  if (!snap.to_forms) return result;
  for (const RECT& o : others) {
    // An owned form skips a form it already sits against, so it can be pulled away from it; then
    // any form farther than size from own is skipped.
    if (snap.owned_form && RectsIntersect(Grown(o, s), own) && RectsTouch(own, o)) continue;
    if (!RectsIntersect(Grown(own, s), o)) continue;
    bool side = false;
    if (Near(w.left, o.right, s)) {
      shift(o.right - w.left, 0);
      side = true;
    } else if (Near(w.right, o.left, s)) {
      shift(o.left - w.right, 0);
      side = true;
    }
    // Edges along the side are aligned only when the form has just snapped beside this one.
    if (side) {
      if (Near(w.top, o.top, s)) {
        shift(0, o.top - w.top);
      } else if (Near(w.bottom, o.bottom, s)) {
        shift(0, o.bottom - w.bottom);
      }
    }
    bool above_below = false;
    if (Near(w.top, o.bottom, s)) {
      shift(0, o.bottom - w.top);
      above_below = true;
    } else if (Near(w.bottom, o.top, s)) {
      shift(0, o.top - w.bottom);
      above_below = true;
    }
    if (above_below) {
      if (Near(w.left, o.left, s)) {
        shift(o.left - w.left, 0);
      } else if (Near(w.right, o.right, s)) {
        shift(o.right - w.right, 0);
      }
    }
  }
  return result;
}

}  // namespace te

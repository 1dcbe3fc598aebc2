/*
 * Lays out a skin object's children in two steps: LayoutChildren, a pure function, runs a fixed
 * series of passes over a free rectangle that shrinks as children take strips from it, and
 * TSeSkinObject::Aligning builds its input from the children, measures saText children, and then
 * applies each answer. Edge-aligned children claim strips first, so what is left afterwards
 * decides where saCenter and saClient children go. Corner anchors come last and are placed from
 * the difference between the parent's current and previous bounds. Children whose Align matches no
 * pass, and invisible children outside the anchor pass, keep their bounds.
 */
#include "skin/skins/se_skin_object_layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "skin/graphics/te_utils_text.h"
#include "skin/skins/se_skin_object.h"

namespace se {

namespace {

using I = std::int64_t;

// Sizes and positions come from untrusted streams, so the free rectangle is kept in 64 bits and
// every answer is brought back into the int range.
int Sat(I v) { return static_cast<int>(std::clamp<I>(v, INT_MIN, INT_MAX)); }

// The edges move inward as strips are taken; they are not checked against each other.
struct FreeRect {
  I left, top, right, bottom;
};

// Each coordinate is saturated on its own.
plat::RECT MakeRect(I l, I t, I r, I b) { return plat::RECT{Sat(l), Sat(t), Sat(r), Sat(b)}; }

I W(const plat::RECT& r) { return I{r.right} - r.left; }
I H(const plat::RECT& r) { return I{r.bottom} - r.top; }

}  // namespace

std::vector<TSeLayoutPlacement> LayoutChildren(const plat::RECT& bounds, const plat::RECT& previous,
                                               const std::vector<TSeLayoutChild>& children) {
  // Every placement starts as kKeep, so a child that no pass picks keeps its bounds.
  std::vector<TSeLayoutPlacement> out(children.size());
  FreeRect f{bounds.left, bounds.top, bounds.right, bounds.bottom};
  const int n = static_cast<int>(children.size());
  auto place = [&](int i, I l, I t, I r, I b) {
    out[i].mode = TSeLayoutPlacement::kBounds;
    out[i].bounds = MakeRect(l, t, r, b);
  };

  // Passes 1 to 4: edges, the "most" ones first, in child order.
  auto edges = [&](TSeAlign top, TSeAlign bottom, TSeAlign left, TSeAlign right) {
    // Each call scans the children in index order. A top or bottom strip spans the free width at
    // the child's own height, and a left or right strip spans the free height at its own width.
    // Example: bounds 0,0,100,50 with a saMostTop child 20 high gives 0,0,100,20 and moves the
    // free top to 20; a later saLeft child 10 wide then gets 0,20,10,50.
    for (int i = 0; i < n; ++i) {
      const TSeLayoutChild& c = children[i];
      if (!c.visible) continue;
      const I w = W(c.bounds), h = H(c.bounds);
      if (c.align == top) {
        place(i, f.left, f.top, f.right, f.top + h);
        f.top += h;
      } else if (c.align == bottom) {
        place(i, f.left, f.bottom - h, f.right, f.bottom);
        f.bottom -= h;
      } else if (c.align == left) {
        place(i, f.left, f.top, f.left + w, f.bottom);
        f.left += w;
      } else if (c.align == right) {
        place(i, f.right - w, f.top, f.right, f.bottom);
        f.right -= w;
      }
    }
  };
  // -1 matches no TSeAlign value, so each pass acts only on the two aligns it is given. Because
  // "most" edges go first, their strips span the whole parent.
  constexpr TSeAlign kNoAlign = static_cast<TSeAlign>(-1);
  edges(saMostTop, saMostBottom, kNoAlign, kNoAlign);
  edges(kNoAlign, kNoAlign, saMostLeft, saMostRight);
  edges(saTop, saBottom, kNoAlign, kNoAlign);
  edges(kNoAlign, kNoAlign, saLeft, saRight);

  // Pass 5, last child first: text-sized children keep their left edge.
  for (int i = n - 1; i >= 0; --i) {
    const TSeLayoutChild& c = children[i];
    if (!c.visible || c.align != saText) continue;
    place(i, c.bounds.left, c.bounds.top, I{c.bounds.left} + std::max(0, c.text_width), c.bounds.bottom);
  }
  // Pass 6, last child first: centred at their own size (division truncates toward zero).
  for (int i = n - 1; i >= 0; --i) {
    const TSeLayoutChild& c = children[i];
    if (!c.visible || c.align != saCenter) continue;
    const I w = W(c.bounds), h = H(c.bounds);
    const I l = f.left + (f.right - f.left - w) / 2;
    const I t = f.top + (f.bottom - f.top - h) / 2;
    place(i, l, t, l + w, t + h);
  }
  // Every saClient child gets the whole remaining free rectangle, so several of them overlap.
  for (int i = 0; i < n; ++i) {
    if (children[i].visible && children[i].align == saClient) place(i, f.left, f.top, f.right, f.bottom);
  }
  // saAll children get the parent's size at origin 0,0, not at the parent's left and top.
  for (int i = 0; i < n; ++i) {
    if (children[i].visible && children[i].align == saAll) place(i, 0, 0, W(bounds), H(bounds));
  }

  // Pass 9, every child: corner anchors follow the parent's edges.
  const I dx_left = I{bounds.left} - previous.left;
  const I dy_top = I{bounds.top} - previous.top;
  const I dx_right = (I{bounds.left} + W(bounds)) - (I{previous.left} + W(previous));
  const I dy_bottom = H(bounds) - H(previous);
  // The saTopLeft, saTopRight and saBottomRight anchors move only if the parent had a width
  // before; otherwise those children keep their bounds.
  const bool had_width = W(previous) > 0;
  for (int i = 0; i < n; ++i) {
    const TSeLayoutChild& c = children[i];
    const I w = W(c.bounds), h = H(c.bounds);
    // This pass checks Align without checking visibility.
    switch (c.align) {
      // Pinned to the parent's top-right corner, with coordinates counted from 0.
      case saTopRightAngle:
        place(i, W(bounds) - w, 0, W(bounds), h);
        break;
      case saTopLeft:
        if (had_width) place(i, c.bounds.left + dx_left, c.bounds.top + dy_top, c.bounds.left + dx_left + w, c.bounds.top + dy_top + h);
        break;
      case saTopRight:
        if (had_width) place(i, c.bounds.left + dx_right, c.bounds.top + dy_top, c.bounds.left + dx_right + w, c.bounds.top + dy_top + h);
        break;
      case saBottomLeft:
        // Only the top moves, by the change in height, whether or not there was a previous width;
        // Aligning applies it through SetTopDirect.
        out[i].mode = TSeLayoutPlacement::kTopOnly;
        out[i].bounds = MakeRect(c.bounds.left, c.bounds.top + dy_bottom, c.bounds.right, c.bounds.top + dy_bottom + h);
        break;
      case saBottomRight:
        // Keeps the distance to both the right and the bottom edge.
        if (had_width) place(i, c.bounds.left + dx_right, c.bounds.top + dy_bottom, c.bounds.left + dx_right + w, c.bounds.top + dy_bottom + h);
        break;
      default:
        break;
    }
  }
  return out;
}

namespace {

// Text is measured on a screen-compatible context, as it will be drawn.
int MeasureText(const TSeSkinObject& child) {
  // Empty text, or a failed memory DC, measures 0.
  if (child.Text().empty()) return 0;
  plat::HDC dc = plat::CreateCompatibleDC(nullptr);
  if (dc == nullptr) return 0;
  // The old object is selected back before the DC is deleted, so the child's font is never left
  // selected in it.
  plat::HGDIOBJ old = plat::SelectObject(dc, child.GetFont()->Handle());
  const int width = te::TextWidth(dc, child.Text());
  plat::SelectObject(dc, old);
  plat::DeleteDC(dc);
  return width;
}

}  // namespace

void TSeSkinObject::Aligning() {
  const int n = GetCount();
  // The children are read into a snapshot first, so the layout sees every child as it was before
  // any placement is applied.
  if (n == 0) return;
  std::vector<TSeLayoutChild> input(n);
  for (int i = 0; i < n; ++i) {
    const TSeSkinObject* c = GetObject(i);
    input[i] = TSeLayoutChild{c->Align(), c->Visible(), c->GetBoundsRect(), 0};
    if (c->Align() == saText && c->Visible()) {
      // Invisible saText children are not measured and keep a text width of 0.
      input[i].text_width = Sat(I{MeasureText(*c)} + c->TextMarginLeft() + c->TextMarginRight());
    }
  }
  // The parent's previous rectangle comes from the prev_ fields, saturated at the right and
  // bottom.
  const RECT previous{prev_left_, prev_top_, Sat(I{prev_left_} + prev_width_), Sat(I{prev_top_} + prev_height_)};
  const std::vector<TSeLayoutPlacement> placements = LayoutChildren(GetBoundsRect(), previous, input);
  // Both limits are checked, so placements is never read past its size and GetObject never past
  // the current child count.
  for (int i = 0; i < n && i < GetCount(); ++i) {
    TSeSkinObject* c = GetObject(i);
    switch (placements[i].mode) {
      case TSeLayoutPlacement::kBounds:
        c->SetBoundsRect(placements[i].bounds);
        break;
      case TSeLayoutPlacement::kTopOnly:
        c->SetTopDirect(placements[i].bounds.top);
        break;
      case TSeLayoutPlacement::kKeep:
        break;
    }
  }
}

}  // namespace se

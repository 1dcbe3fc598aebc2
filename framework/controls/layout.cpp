/*
 * Both placing rules are pure computations over rectangles, with no state kept between calls.
 * AnchorAxis handles one axis, and AnchoredBounds runs it for the horizontal and then the vertical
 * extent. AlignBounds starts from copies of the given bounds and makes five passes, one per
 * alignment, each carving its items out of a shrinking free area.
 */
#include "framework/controls/layout.h"

#include <algorithm>

namespace fw {

namespace {

// One axis: [start, end) in a parent extent that changed from `old_extent` to `new_extent`.
void AnchorAxis(long& start, long& end, bool near_side, bool far_side, int old_extent, int new_extent) {
  // Example: the parent grows from 200 to 250, so delta is 50. Anchored both sides, end moves by
  // 50 and the control stretches. Far side only, both edges move by 50. Near side only, nothing
  // changes.
  const long delta = new_extent - old_extent;
  if (near_side && far_side) {
    end += delta;
  } else if (far_side) {
    start += delta;
    end += delta;
  } else if (!near_side && old_extent > 0) {
    const long size = end - start;
    const long centre = (start + end) * new_extent / (2L * old_extent);
    start = centre - size / 2;
    end = start + size;
  }
  // Shrinking past the control's size yields an empty span, never an inverted one.
  if (end < start) end = start;
}

}  // namespace

TRect AnchoredBounds(const TRect& bounds, TAnchors anchors, plat::SIZE old_size, plat::SIZE new_size) {
  TRect r = bounds;
  // The edges are copied into longs for the axis arithmetic and narrowed back afterwards.
  long l = r.left, t = r.top, ri = r.right, b = r.bottom;
  AnchorAxis(l, ri, anchors.Contains(akLeft), anchors.Contains(akRight), static_cast<int>(old_size.cx),
             static_cast<int>(new_size.cx));
  AnchorAxis(t, b, anchors.Contains(akTop), anchors.Contains(akBottom), static_cast<int>(old_size.cy),
             static_cast<int>(new_size.cy));
  r.left = static_cast<decltype(r.left)>(l);
  r.top = static_cast<decltype(r.top)>(t);
  r.right = static_cast<decltype(r.right)>(ri);
  r.bottom = static_cast<decltype(r.bottom)>(b);
  return r;
}

std::vector<TRect> AlignBounds(const TRect& client, const std::vector<TAlignItem>& items) {
  std::vector<TRect> out;
  out.reserve(items.size());
  for (const TAlignItem& item : items) out.push_back(item.bounds);
  TRect free_area = client;
  auto width = [](const TRect& r) { return r.right - r.left; };
  auto height = [](const TRect& r) { return r.bottom - r.top; };
  // Top and bottom items are placed before left and right ones, so side items fit between the top
  // and bottom bands. Items with any other alignment match no pass and keep the copies made above.
  // Every alClient item receives the whole remaining free area.
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].align != pass) continue;
      const TRect& b = items[i].bounds;
      TRect r = free_area;
      switch (pass) {
        case alTop:
          // Example: free area 0..100 and an item 30 high give r 0..30 and a free top of 30. The
          // min/max clamps give later items zero size once the area is used up, rather than
          // letting them go outside it.
          r.bottom = std::min(free_area.bottom, free_area.top + height(b));
          free_area.top = r.bottom;
          break;
        case alBottom:
          r.top = std::max(free_area.top, free_area.bottom - height(b));
          free_area.bottom = r.top;
          break;
        case alLeft:
          r.right = std::min(free_area.right, free_area.left + width(b));
          free_area.left = r.right;
          break;
        case alRight:
          r.left = std::max(free_area.left, free_area.right - width(b));
          free_area.right = r.left;
          break;
        default:
          break;
      }
      out[i] = r;
    }
  }
  return out;
}

}  // namespace fw

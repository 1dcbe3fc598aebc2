/*
 * Surface holds a 32-bit pixel buffer addressed from top_row with a signed stride. It also keeps a
 * list of dirty rectangles that drawing code extends with MarkDirty and the display drains with
 * TakeDirty.
 */
#include "platform/gdi/surface.h"

#include <algorithm>

namespace plat {

namespace {
// Past this many entries the dirty list collapses into its bounding box: the display redraws a
// little more but the list cannot grow without bound between presents.
constexpr std::size_t kMaxDirty = 64;

// Edges are inclusive, so a rectangle equal to an existing entry counts as contained and is not
// added again.
bool Contains(const RECT& outer, const RECT& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
}  // namespace

void Surface::MarkDirty(const RECT& r) {
  // Example: (-5, -5, 10, 10) on an 8 x 8 surface is clipped to (0, 0, 8, 8). A rectangle wholly
  // outside the surface becomes empty and is ignored.
  RECT c{std::max<LONG>(r.left, 0), std::max<LONG>(r.top, 0), std::min<LONG>(r.right, width),
         std::min<LONG>(r.bottom, height)};
  if (c.right <= c.left || c.bottom <= c.top) return;
  for (RECT& d : dirty) {
    if (Contains(d, c)) return;
    // A new rectangle that covers an existing entry replaces it in place instead of being added as
    // a second entry.
    if (Contains(c, d)) {
      d = c;
      return;
    }
  }
  if (dirty.size() >= kMaxDirty) {
    RECT box = c;
    for (const RECT& d : dirty) {
      box.left = std::min(box.left, d.left);
      box.top = std::min(box.top, d.top);
      box.right = std::max(box.right, d.right);
      box.bottom = std::max(box.bottom, d.bottom);
    }
    dirty.assign(1, box);
    return;
  }
  dirty.push_back(c);
}

std::vector<RECT> Surface::TakeDirty() {
  std::vector<RECT> taken;
  // Swapping hands the list to the caller and leaves dirty empty for the next round.
  taken.swap(dirty);
  return taken;
}

std::shared_ptr<Surface> Surface::Allocate(int width, int height) { return Allocate(width, height, false); }

std::shared_ptr<Surface> Surface::Allocate(int width, int height, bool bottom_up) {
  auto s = std::make_shared<Surface>();
  // Negative sizes become zero and give an empty buffer.
  width = std::max(width, 0);
  height = std::max(height, 0);
  s->width = width;
  s->height = height;
  s->owned_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  auto* base = reinterpret_cast<std::uint8_t*>(s->owned_.data());
  std::ptrdiff_t row_bytes = static_cast<std::ptrdiff_t>(width) * 4;
  // Bottom-up rows run backwards in memory. Example: for width 2 and height 3, row_bytes is 8,
  // top_row is base + 16 and stride is -8.
  if (bottom_up && height > 0) {
    s->top_row = base + row_bytes * (height - 1);
    s->stride = -row_bytes;
  } else {
    s->top_row = base;
    s->stride = row_bytes;
  }
  return s;
}

void* Surface::LowestAddress() const {
  if (stride >= 0 || height == 0) return top_row;
  // With a negative stride the bottom row sits lowest in memory; in the example above this is base
  // + 16 - 8 * 2 = base.
  return top_row + stride * (height - 1);
}

}  // namespace plat

// The drawing cores on raw pixels: a source rectangle onto a destination rectangle (unscaled or
// nearest-neighbour scaled) in one of the three modes, and the tile layout used by tiling.
#pragma once

#include <cstdint>
#include <vector>

#include "skin/graphics/te_pixel_view.h"
#include "skin/graphics/te_rect.h"

namespace te {

// Draws `src_rect` of `src` scaled into `dst_rect` of `dst`, writing only inside `clip`.
// Nothing is drawn when src_rect is empty or reaches outside the source (it is never clipped),
// or when clip ∩ dst_rect ∩ the destination bounds is empty.
void DrawPixels(const TtePixelView& dst, const RECT& dst_rect, const RECT& clip, const TtePixelView& src,
                const RECT& src_rect, TteDrawMode mode, TteMapRounding rounding = TteMapRounding::kTruncate);

// The source coordinate that destination offset `i` (0-based from the start of the destination
// span) maps to; spans narrower than 2 pixels map to the centre of the source span.
int MapStretchCoordinate(std::int64_t i, int src_begin, int src_end, std::int64_t dst_size, TteMapRounding rounding);

struct TteTile {
  RECT dst;
  RECT src;
};

// The tiles that fill `dst_rect` with copies of `src_rect` (cut tiles use the source's top-left
// part). With a non-empty `clip`, only tiles that meet it are listed, each one whole. Tiles that
// miss `limit` (the target's bounds; empty for none) are left out, as they could not draw anything.
std::vector<TteTile> LayoutTiles(const RECT& dst_rect, const RECT& src_rect, const RECT& clip,
                                 const RECT& limit = RECT{});

// Lays `src_rect` of `src` behind the pixels of `dst` with its top-left at (x, y).
void MergePixels(const TtePixelView& dst, const TtePixelView& src, int x, int y, RECT src_rect);

}  // namespace te

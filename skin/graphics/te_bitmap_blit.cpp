/*
 * Implements the raw-pixel drawing cores. DrawPixels clips the target rectangle, then copies
 * unscaled or scales nearest-neighbour, with the row routine chosen by the draw mode.
 * MapStretchCoordinate supplies the destination-to-source index for scaling. LayoutTiles works out
 * tile rectangles in 64-bit arithmetic so huge destinations cannot overflow. MergePixels puts
 * source pixels only where the destination is not fully opaque.
 */
#include "skin/graphics/te_bitmap_blit.h"

#include <algorithm>
#include <cmath>

#include "skin/graphics/te_bitmap_rows.h"

namespace te {

namespace {

// Opaque, and any value the switch does not list, falls through to the plain copy routine.
TteLineProc RowRoutineFor(TteDrawMode mode) {
  switch (mode) {
    case TteDrawMode::kTransparent:
      return LineTransparentFunc;
    case TteDrawMode::kAlphaBlend:
      return LineAlphaBlendFunc;
    case TteDrawMode::kOpaque:
      break;
  }
  return MoveLongwordFunc;
}

// The source rectangle is never clipped: it must lie wholly inside the source image or the caller
// draws nothing.
bool InsideSource(const RECT& r, const TtePixelView& src) {
  return r.left >= 0 && r.top >= 0 && r.right <= src.width && r.bottom <= src.height;
}

void DrawUnscaled(const TtePixelView& dst, const RECT& dst_rect, const RECT& clip, const TtePixelView& src,
                  const RECT& src_rect, TteDrawMode mode) {
  const TteLineProc row = RowRoutineFor(mode);
  // The clip's offset inside dst_rect carries over to the source. For example, dst_rect.left 10,
  // clip.left 15 and src_rect.left 2 give sx 7.
  const int sx = src_rect.left + clip.left - dst_rect.left;
  const int sy = src_rect.top + clip.top - dst_rect.top;
  const int count = RectWidth(clip);
  // Whole rows of two top-down images with no gaps between rows: one block instead of many.
  if (mode == TteDrawMode::kOpaque && count == src.width && count == dst.width && src.stride == count &&
      dst.stride == count && RectHeight(clip) > 1) {
    // The equal widths and strides make the clip span whole contiguous rows from column 0, so one
    // call can cover them. The product is taken in 64 bits, and a total above INT32_MAX goes to
    // the row loop instead.
    const std::int64_t total = std::int64_t{count} * RectHeight(clip);
    if (total <= INT32_MAX) {
      row(src.Row(sy) + sx, dst.Row(clip.top) + clip.left, static_cast<int>(total));
      return;
    }
  }
  for (int y = 0; y < RectHeight(clip); ++y) {
    row(src.Row(sy + y) + sx, dst.Row(clip.top + y) + clip.left, count);
  }
}

std::int64_t Extent(int begin, int end) { return static_cast<std::int64_t>(end) - begin; }

// Each clipped destination position is measured from dst_begin, not clip_begin, so clipping never
// shifts which source pixel a position maps to.
std::vector<int> StretchMap(int clip_begin, int clip_size, int dst_begin, int src_begin, int src_end,
                            std::int64_t dst_size, TteMapRounding rounding) {
  std::vector<int> map(static_cast<std::size_t>(clip_size));
  for (int i = 0; i < clip_size; ++i) {
    map[static_cast<std::size_t>(i)] =
        MapStretchCoordinate(i + Extent(dst_begin, clip_begin), src_begin, src_end, dst_size, rounding);
  }
  return map;
}

void DrawScaled(const TtePixelView& dst, const RECT& dst_rect, const RECT& clip, const TtePixelView& src,
                const RECT& src_rect, TteDrawMode mode, TteMapRounding rounding) {
  const int width = RectWidth(clip);
  const std::vector<int> columns =
      StretchMap(clip.left, width, dst_rect.left, src_rect.left, src_rect.right, Extent(dst_rect.left, dst_rect.right),
                 rounding);
  const std::vector<int> rows =
      StretchMap(clip.top, RectHeight(clip), dst_rect.top, src_rect.top, src_rect.bottom,
                 Extent(dst_rect.top, dst_rect.bottom), rounding);
  // Only the blending modes need a gathered source row; opaque writes the picked pixels straight
  // into the destination.
  std::vector<TteColor> gathered(mode == TteDrawMode::kOpaque ? 0 : static_cast<std::size_t>(width));
  const TteLineProc row_routine = RowRoutineFor(mode);
  int previous = -1;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const int sy = rows[y];
    TteColor* out = dst.Row(clip.top + static_cast<int>(y)) + clip.left;
    if (mode == TteDrawMode::kOpaque) {
      // Neighbouring destination rows that map to the same source row reuse work. Opaque copies
      // the row just written, and the other modes keep the gathered buffer but still run the
      // routine, since each destination row blends differently.
      if (sy == previous) {
        MoveLongwordFunc(dst.Row(clip.top + static_cast<int>(y) - 1) + clip.left, out, width);
      } else {
        const TteColor* in = src.Row(sy);
        for (int x = 0; x < width; ++x) out[x] = in[columns[static_cast<std::size_t>(x)]];
      }
    } else {
      if (sy != previous) {
        const TteColor* in = src.Row(sy);
        for (int x = 0; x < width; ++x) gathered[static_cast<std::size_t>(x)] = in[columns[static_cast<std::size_t>(x)]];
      }
      row_routine(gathered.data(), out, width);
    }
    previous = sy;
  }
}

}  // namespace

int MapStretchCoordinate(std::int64_t i, int src_begin, int src_end, std::int64_t dst_size, TteMapRounding rounding) {
  // A span narrower than 2 maps to the source centre; source 4..10 gives (4 + 9) / 2 = 6.
  if (dst_size < 2) return (src_begin + src_end - 1) / 2;
  // Offsets 0 and dst_size - 1 land exactly on the first and last source pixels. For example,
  // source 0..4 and dst_size 5 give i = 1 → 0.75, which truncates to 0 and rounds to 1.
  const double exact =
      static_cast<double>(i) * static_cast<double>(src_end - src_begin - 1) / static_cast<double>(dst_size - 1) +
      static_cast<double>(src_begin);
  return static_cast<int>(rounding == TteMapRounding::kNearest ? std::nearbyint(exact) : std::trunc(exact));
}

void DrawPixels(const TtePixelView& dst, const RECT& dst_rect, const RECT& clip_rect, const TtePixelView& src,
                const RECT& src_rect, TteDrawMode mode, TteMapRounding rounding) {
  if (IsRectEmpty(src_rect) || dst.Empty() || src.Empty()) return;
  // Writes are limited to clip_rect ∩ destination bounds ∩ dst_rect.
  const RECT clip = IntersectRects(IntersectRects(clip_rect, RECT{0, 0, dst.width, dst.height}), dst_rect);
  if (IsRectEmpty(clip)) return;
  if (!InsideSource(src_rect, src)) return;
  // The source now lies inside its image, so its extents fit an int; the destination's may not.
  if (Extent(dst_rect.left, dst_rect.right) == RectWidth(src_rect) &&
      Extent(dst_rect.top, dst_rect.bottom) == RectHeight(src_rect)) {
    DrawUnscaled(dst, dst_rect, clip, src, src_rect, mode);
  } else {
    DrawScaled(dst, dst_rect, clip, src, src_rect, mode, rounding);
  }
}

std::vector<TteTile> LayoutTiles(const RECT& dst_rect, const RECT& src_rect, const RECT& clip, const RECT& limit) {
  std::vector<TteTile> tiles;
  if (IsRectEmpty(src_rect) || IsRectEmpty(dst_rect)) return tiles;
  const std::int64_t tw = Extent(src_rect.left, src_rect.right);
  const std::int64_t th = Extent(src_rect.top, src_rect.bottom);
  const std::int64_t dw = Extent(dst_rect.left, dst_rect.right);
  const std::int64_t dh = Extent(dst_rect.top, dst_rect.bottom);
  // The tile counts round up so that a cut last tile is included. The loops run to <= and rely on
  // the breaks below to stop.
  const std::int64_t columns = dw / tw + (dw % tw != 0 ? 1 : 0);
  const std::int64_t rows = dh / th + (dh % th != 0 ? 1 : 0);
  // Tiles before the first one that can meet the limit are skipped without being visited.
  std::int64_t first_column = 0, first_row = 0;
  if (!IsRectEmpty(limit)) {
    if (!RectsIntersect(limit, dst_rect)) return tiles;
    // The starting tile comes from the limit's offset. For example, dst_rect.left 0, limit.left
    // 250 and tw 100 start at column 2 (x = 200); a limit before dst_rect clamps to 0.
    first_column = std::max<std::int64_t>(0, Extent(dst_rect.left, limit.left) / tw);
    first_row = std::max<std::int64_t>(0, Extent(dst_rect.top, limit.top) / th);
  }
  const bool clipped = !IsRectEmpty(clip);
  for (std::int64_t r = first_row; r <= rows; ++r) {
    const std::int64_t top = dst_rect.top + r * th;
    // Stop once a row starts past dst_rect or past the limit.
    if (top >= dst_rect.bottom || (!IsRectEmpty(limit) && top >= limit.bottom)) break;
    for (std::int64_t c = first_column; c <= columns; ++c) {
      const std::int64_t left = dst_rect.left + c * tw;
      if (left >= dst_rect.right || (!IsRectEmpty(limit) && left >= limit.right)) break;
      const std::int64_t right = std::min<std::int64_t>(left + tw, dst_rect.right);
      const std::int64_t bottom = std::min<std::int64_t>(top + th, dst_rect.bottom);
      const RECT tile{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
      // The clip only filters tiles; a listed tile keeps its full size.
      if (clipped && !RectsIntersect(tile, clip)) continue;
      // A tile is never larger than the source, so these sums stay inside the source's range even
      // when a side spans most of the int range (where the int width itself would overflow).
      tiles.push_back(TteTile{tile, RECT{src_rect.left, src_rect.top, static_cast<int>(src_rect.left + (right - left)),
                                         static_cast<int>(src_rect.top + (bottom - top))}});
    }
  }
  return tiles;
}

void MergePixels(const TtePixelView& dst, const TtePixelView& src, int x_in, int y_in, RECT r) {
  if (dst.Empty() || src.Empty()) return;
  std::int64_t x = x_in, y = y_in;
  // A negative source origin moves the destination start by the same amount, so the pixels keep
  // their placement.
  if (r.left < 0) {
    x -= r.left;
    r.left = 0;
  }
  if (r.top < 0) {
    y -= r.top;
    r.top = 0;
  }
  r.right = std::min(r.right, src.width);
  r.bottom = std::min(r.bottom, src.height);
  for (int sy = r.top; sy < r.bottom; ++sy) {
    const std::int64_t dy = y + sy - r.top;
    // Rows and pixels that fall outside the destination are skipped one by one rather than clipped
    // in advance.
    if (dy < 0 || dy >= dst.height) continue;
    const TteColor* in = src.Row(sy);
    TteColor* out = dst.Row(static_cast<int>(dy));
    for (int sx = r.left; sx < r.right; ++sx) {
      const std::int64_t dx = x + sx - r.left;
      if (dx < 0 || dx >= dst.width) continue;
      const TteColor d = out[dx];
      const unsigned a = d >> 24;
      // Fully transparent destination pixels take the source, fully opaque ones stay, and those in
      // between are blended.
      if (a == 0) {
        out[dx] = in[sx];
      } else if (a < 255) {
        out[dx] = PixelAlphaBlendFunc(d, in[sx]);
      }
    }
  }
}

}  // namespace te

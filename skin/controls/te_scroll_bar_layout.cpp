/*
 * Computes the bar's geometry from a shape and a range, touching no control. The inside of the
 * border splits into two buttons and a track between them. The thumb's length is the page's share
 * of the track. Its leading edge maps positions linearly onto the travel, which is the track
 * length minus the thumb, and CoordinatePosition is the inverse of that mapping.
 */
#include "skin/controls/te_scroll_bar_layout.h"

#include <algorithm>
#include <limits>

namespace te {

// Example: 5/2 gives 2 and 7/2 gives 4. For -5/2, truncation gives q=-2 and r=-1, flooring gives
// q=-3 and r=1, and rounding to even then gives -2.
std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den) {
  std::int64_t q = num / den;
  std::int64_t r = num % den;
  if (r < 0) {  // floor division, so the remainder is in [0, den)
    q -= 1;
    r += den;
  }
  const std::int64_t twice = 2 * r;
  if (twice > den || (twice == den && (q & 1) != 0)) q += 1;
  return q;
}

namespace {

int Length(const TTeScrollBarShape& s) { return s.Vertical ? s.Height : s.Width; }

// Max - Min - PageSize, plus 1 with a page: the span of positions across the thumb's travel.
std::int64_t PositionSpan(const TTeScrollRange& r) {
  // Example: Min 0, Max 99 and PageSize 10 give 90. With no page (0), the same range gives 99.
  std::int64_t span = std::int64_t{r.Max} - r.Min - r.PageSize;
  if (r.PageSize != 0) span += 1;
  return span;
}

int TrackStart(const TTeScrollBarShape& s) {
  const plat::RECT g = ScrollBackgroundRect(s);
  return s.Vertical ? g.top : g.left;
}

std::int16_t ToInt16(std::int64_t v) {
  return static_cast<std::int16_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

int ScrollButtonSize(const TTeScrollBarShape& s) {
  // Each button is ThumbMetric long unless the inside is too short for two, in which case it is
  // half the inside. Example: length 40 with border 1 gives inner 38, which is at least 32, so 16.
  // Length 20 gives inner 18, so 9.
  const int inner = Length(s) - 2 * s.BorderWidth;
  return inner < 2 * s.ThumbMetric ? inner / 2 : s.ThumbMetric;
}

plat::RECT ScrollLeftTopButtonRect(const TTeScrollBarShape& s) {
  const int b = ScrollButtonSize(s), B = s.BorderWidth;
  if (s.Vertical) return plat::RECT{B, B, s.Width - B, B + b};
  return plat::RECT{B, B, B + b, s.Height - B};
}

plat::RECT ScrollRightBottomButtonRect(const TTeScrollBarShape& s) {
  const int b = ScrollButtonSize(s), B = s.BorderWidth;
  if (s.Vertical) return plat::RECT{B, s.Height - B - b, s.Width - B, s.Height - B};
  return plat::RECT{s.Width - B - b, B, s.Width - B, s.Height - B};
}

plat::RECT ScrollBackgroundRect(const TTeScrollBarShape& s) {
  const int B = s.BorderWidth;
  plat::RECT g{B, B, s.Width - B, s.Height - B};
  if (s.ShowButtons) {
    const int b = ScrollButtonSize(s);
    if (s.Vertical) {
      g.top += b;
      g.bottom -= b;
    } else {
      g.left += b;
      g.right -= b;
    }
  }
  return g;
}

int ScrollTrackLength(const TTeScrollBarShape& s) {
  const plat::RECT g = ScrollBackgroundRect(s);
  return s.Vertical ? g.bottom - g.top : g.right - g.left;
}

int ScrollSliderSize(const TTeScrollBarShape& s, const TTeScrollRange& r) {
  const int n = ScrollTrackLength(s);
  std::int64_t size = s.ThumbMetric;
  // With a page, the thumb's length is page × track / values, and never less than (ThumbMetric /
  // 3) × 2. Example: track 100, Min 0, Max 99, PageSize 10 gives 1000/100 = 10, and the floor is 5
  // × 2 = 10.
  if (r.PageSize > 0) {
    const std::int64_t values = std::int64_t{r.Max} - r.Min + 1;
    size = values > 0 ? RoundHalfEven(std::int64_t{n} * r.PageSize, values) : n;
    size = std::max<std::int64_t>(size, (s.ThumbMetric / 3) * 2);
  }
  // A thumb that would be at least as long as the track is reported as 0.
  return size < n ? static_cast<int>(size) : 0;
}

std::int16_t PositionCoordinate(const TTeScrollBarShape& s, const TTeScrollRange& r, std::int32_t p) {
  const std::int64_t span = PositionSpan(r);
  const int g = TrackStart(s);
  // Example: a track of 100 starting at 17, with a thumb of 10 and a span of 90, gives a travel of
  // 90, so position 45 lands at 17 + 45 = 62.
  const std::int64_t travel = ScrollTrackLength(s) - ScrollSliderSize(s, r);
  // A span of zero or less pins the thumb at the track start. A position past Max - PageSize + 1
  // pins it at the end of the travel.
  if (span <= 0) return ToInt16(g);
  if (p > std::int64_t{r.Max} - r.PageSize + 1) return ToInt16(g + travel);
  return ToInt16(g + RoundHalfEven((std::int64_t{p} - r.Min) * travel, span));
}

std::int32_t CoordinatePosition(const TTeScrollBarShape& s, const TTeScrollRange& r, std::int16_t c) {
  const std::int64_t span = PositionSpan(r);
  const std::int64_t travel = ScrollTrackLength(s) - ScrollSliderSize(s, r);
  std::int64_t v = 0;
  // With no travel or no span, v stays 0 and the clamps below then decide the result.
  if (travel != 0 && span > 0) {
    const std::int64_t num = span * (std::int64_t{c} - TrackStart(s));
    // A negative travel (a track shorter than its thumb) flips both signs so the divisor is positive.
    v = (travel > 0 ? RoundHalfEven(num, travel) : RoundHalfEven(-num, -travel)) + r.Min;
  }
  // v is raised to Min first and then lowered to Max - PageSize + 1. When that bound is below Min,
  // the bound wins.
  v = std::max<std::int64_t>(v, r.Min);
  v = std::min<std::int64_t>(v, std::int64_t{r.Max} - r.PageSize + 1);
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

plat::RECT ScrollSliderRect(const TTeScrollBarShape& s, const TTeScrollRange& r) {
  const plat::RECT g = ScrollBackgroundRect(s);
  const int p = PositionCoordinate(s, r, r.Position);
  const int size = ScrollSliderSize(s, r);
  if (s.Vertical) return plat::RECT{g.left, p, g.right, p + size};
  return plat::RECT{p, g.top, p + size, g.bottom};
}

plat::RECT ScrollLeftTopTrackRect(const TTeScrollBarShape& s, const TTeScrollRange& r) {
  const plat::RECT g = ScrollBackgroundRect(s);
  const int p = PositionCoordinate(s, r, r.Position);
  if (s.Vertical) return plat::RECT{g.left, g.top, g.right, p};
  return plat::RECT{g.left, g.top, p, g.bottom};
}

plat::RECT ScrollRightBottomTrackRect(const TTeScrollBarShape& s, const TTeScrollRange& r) {
  const plat::RECT g = ScrollBackgroundRect(s);
  // The right/bottom track starts where the thumb ends. Together with the half-open PointInRect,
  // the two tracks and the thumb therefore never overlap.
  const int end = PositionCoordinate(s, r, r.Position) + ScrollSliderSize(s, r);
  if (s.Vertical) return plat::RECT{g.left, end, g.right, g.bottom};
  return plat::RECT{end, g.top, g.right, g.bottom};
}

bool PointInRect(const plat::RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

std::optional<TTeScrollStep> ScrollStepForKey(unsigned key, const TTeScrollRange& r, int small_change,
                                              int large_change) {
  // A page step uses PageSize when it is set and large_change otherwise. Example: at Position 50
  // with PageSize 10, key 33 aims at 40 and key 34 aims at 60.
  const std::int64_t page = r.PageSize >= 1 ? r.PageSize : large_change;
  std::int64_t target = 0;
  TTeScrollCode code = zucLineUp;
  switch (key) {
    case 33: target = std::int64_t{r.Position} - page; code = zucPageUp; break;
    case 34: target = std::int64_t{r.Position} + page; code = zucPageDown; break;
    case 35: target = r.Max; code = zucBottom; break;
    case 36: target = r.Min; code = zucTop; break;
    case 37:
    case 38: target = std::int64_t{r.Position} - small_change; code = zucLineUp; break;
    case 39:
    case 40: target = std::int64_t{r.Position} + small_change; code = zucLineDown; break;
    default: return std::nullopt;
  }
  // The 64-bit target is clamped to Min..Max before it is narrowed to int32. Max is lifted to Min
  // when it is the smaller.
  target = std::clamp<std::int64_t>(target, r.Min, std::max(r.Min, r.Max));
  return TTeScrollStep{static_cast<std::int32_t>(target), code};
}

}  // namespace te

/*
 * Turns a bar rectangle and its SCROLLINFO into rectangles for the arrows, track, thumb and the
 * two page areas. It also hit-tests a point against those parts and maps a dragged thumb edge back
 * to a scroll position. ComputeScrollBarGeometry lays the parts out along the bar's long axis with
 * Span. HitTestScrollBar and ScrollPosFromThumb read only the returned geometry, so they must be
 * given one built from the same SCROLLINFO. All rectangles are half-open, matching Inside.
 */
#include "platform/win/controls/scroll_bar_geometry.h"

#include <algorithm>
#include <cstdint>

namespace plat::controls {

namespace {

// Half-open, so a point on the right or bottom edge is outside and a shared edge belongs to only
// one part.
bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// A rectangle spanning [a, b) along the bar and the bar's full width across it.
RECT Span(const ScrollBarGeometry& g, int a, int b) {
  // An empty or inverted span becomes an all-zero rectangle, which Inside never matches and which
  // drawing skips as empty.
  if (b <= a) return RECT{};
  return g.vertical ? RECT{g.bar.left, a, g.bar.right, b} : RECT{a, g.bar.top, b, g.bar.bottom};
}

}  // namespace

int MaxScrollPos(const SCROLLINFO& si) {
  // A zero page counts as one, so nMin 0, nMax 99 and nPage 10 give 90, while nPage 0 gives 99.
  // The 64-bit sum can't overflow, and the result never falls below nMin even when the page
  // exceeds the range.
  const std::int64_t page = si.nPage > 0 ? si.nPage : 1;
  return static_cast<int>(std::max<std::int64_t>(si.nMin, std::int64_t{si.nMax} - page + 1));
}

bool CanScroll(const SCROLLINFO& si) { return si.nMax > si.nMin && MaxScrollPos(si) > si.nMin; }

ScrollBarGeometry ComputeScrollBarGeometry(RECT bar, bool vertical, const SCROLLINFO& si, int pos, bool thumb_shown,
                                           int min_thumb) {
  ScrollBarGeometry g;
  g.bar = bar;
  g.vertical = vertical;
  const int start = vertical ? bar.top : bar.left;
  const int end = vertical ? bar.bottom : bar.right;
  const int length = std::max(0, end - start);
  const int across = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  // Square arrows, shrinking when the bar is too short for two of them.
  g.arrow = std::min(across, length / 2);
  g.line_up = Span(g, start, start + g.arrow);
  g.line_down = Span(g, end - g.arrow, end);
  const int track_start = start + g.arrow;
  const int track_end = end - g.arrow;
  g.track = Span(g, track_start, track_end);
  const int track = track_end - track_start;

  int thumb_start = track_start, thumb_end = track_start;
  if (thumb_shown && CanScroll(si)) {
    const std::int64_t range = std::int64_t{si.nMax} - si.nMin + 1;
    // The thumb length is the page's share of the track: 68 * 10 / 100 = 6, which is raised to
    // min_thumb 8 on the next line. With no page the thumb is square.
    int thumb = si.nPage > 0 ? static_cast<int>(std::int64_t{track} * si.nPage / range) : across;
    thumb = std::max(thumb, min_thumb);
    // A thumb as long as the track has no room to move, so none is laid out and the page parts
    // stay empty.
    if (thumb < track) {
      const std::int64_t span = std::int64_t{MaxScrollPos(si)} - si.nMin;
      const std::int64_t at = std::clamp<std::int64_t>(std::int64_t{pos} - si.nMin, 0, span);
      // CanScroll guarantees span > 0. Continuing the example, max position 90 and pos 45 give 16
      // + 60 * 45 / 90 = 46, and the clamp keeps an out-of-range pos inside the track.
      thumb_start = track_start + static_cast<int>((track - thumb) * at / span);
      thumb_end = thumb_start + thumb;
    }
  }
  if (thumb_end > thumb_start) {
    g.thumb = Span(g, thumb_start, thumb_end);
    g.page_up = Span(g, track_start, thumb_start);
    g.page_down = Span(g, thumb_end, track_end);
  }
  return g;
}

ScrollPart HitTestScrollBar(const ScrollBarGeometry& g, POINT p) {
  // Arrows are tested before the thumb, and the page parts only have area when a thumb does.
  if (!Inside(g.bar, p)) return ScrollPart::kNone;
  if (Inside(g.line_up, p)) return ScrollPart::kLineUp;
  if (Inside(g.line_down, p)) return ScrollPart::kLineDown;
  if (Inside(g.thumb, p)) return ScrollPart::kThumb;
  if (Inside(g.page_up, p)) return ScrollPart::kPageUp;
  if (Inside(g.page_down, p)) return ScrollPart::kPageDown;
  return ScrollPart::kNone;  // a track without a thumb does nothing
}

int ScrollPosFromThumb(const ScrollBarGeometry& g, const SCROLLINFO& si, int leading) {
  const int track_start = g.vertical ? g.track.top : g.track.left;
  const int track = g.vertical ? g.track.bottom - g.track.top : g.track.right - g.track.left;
  const int thumb = g.vertical ? g.thumb.bottom - g.thumb.top : g.thumb.right - g.thumb.left;
  const int travel = track - thumb;
  // No travel (no thumb, or one filling the track) pins the position at nMin and avoids dividing
  // by zero.
  if (travel <= 0) return si.nMin;
  const std::int64_t span = std::int64_t{MaxScrollPos(si)} - si.nMin;
  const std::int64_t offset = std::clamp(leading - track_start, 0, travel);
  // Rounded to the nearest position so that the thumb follows the pointer without lag.
  return static_cast<int>(si.nMin + (offset * span + travel / 2) / travel);
}

}  // namespace plat::controls

// Where the parts of a scroll bar lie and how thumb positions map to scroll positions, as pure
// functions of the bar's rectangle and its SCROLLINFO.
#pragma once

#include "platform/core/types.h"
#include "platform/win/controls/scroll_bar.h"

namespace plat::controls {

enum class ScrollPart { kNone, kLineUp, kPageUp, kThumb, kPageDown, kLineDown };

struct ScrollBarGeometry {
  RECT bar;            // the whole bar
  bool vertical = true;
  int arrow = 0;       // length of each arrow button along the bar
  RECT line_up;        // up or left arrow
  RECT line_down;      // down or right arrow
  RECT track;          // between the arrows
  RECT thumb;          // empty when there is no thumb (bar disabled or too short)
  RECT page_up;        // track before the thumb
  RECT page_down;      // track after the thumb
};

// The highest position the thumb can reach: nMax - (nPage - 1) with a page, nMax without.
int MaxScrollPos(const SCROLLINFO& si);
// True when the range is larger than a page, so that the bar can scroll.
bool CanScroll(const SCROLLINFO& si);

// `pos` is where the thumb is drawn (nPos, or nTrackPos while the thumb is dragged). No thumb when
// `thumb_shown` is false. `min_thumb` is the shortest thumb length.
ScrollBarGeometry ComputeScrollBarGeometry(RECT bar, bool vertical, const SCROLLINFO& si, int pos, bool thumb_shown,
                                           int min_thumb = 8);

ScrollPart HitTestScrollBar(const ScrollBarGeometry& g, POINT p);

// The position whose thumb starts at `leading` (the thumb's top or left edge, bar coordinates as
// in the geometry), clamped to the range.
int ScrollPosFromThumb(const ScrollBarGeometry& g, const SCROLLINFO& si, int leading);

}  // namespace plat::controls

// The stored state of the frame scroll bars of each window, shared by the scroll-bar functions,
// their drawing and their mouse tracking.
#pragma once

#include <optional>

#include "platform/core/types.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/controls/scroll_bar_geometry.h"

namespace plat::controls {

struct FrameScrollBar {
  SCROLLINFO info;           // nMin, nMax, nPage, nPos, nTrackPos
  UINT disabled_arrows = 0;  // ESB_DISABLE_ flags
};

struct FrameScrollBars {
  FrameScrollBar bar[2];  // indexed by SB_HORZ, SB_VERT
};

// The state of `hwnd`, made on first use; null for a stale handle.
FrameScrollBars* ScrollStateOf(HWND hwnd);
void ForgetScrollState(HWND hwnd);

// The mouse tracking in progress (one at most: it holds the capture).
struct ScrollTracking {
  HWND hwnd = nullptr;
  int bar = SB_VERT;
  ScrollPart part = ScrollPart::kNone;
  bool over = false;     // the pointer is over the pressed part (arrows and track)
  int drag_offset = 0;   // pointer distance from the thumb's leading edge
  POINT pointer;         // window coordinates
};
ScrollTracking& CurrentScrollTracking();

// The bar's rectangle in window coordinates, or nothing when the window shows no such bar.
std::optional<RECT> FrameScrollBarRect(HWND hwnd, int bar);
// The geometry as drawn now (at the tracking position while the thumb is dragged).
std::optional<ScrollBarGeometry> FrameScrollBarGeometry(HWND hwnd, int bar);
// Whether the bar as a whole is usable (window enabled, range scrollable, not fully disabled).
bool FrameScrollBarEnabled(HWND hwnd, int bar);
// Redraws one bar at once.
void RedrawFrameScrollBar(HWND hwnd, int bar);

}  // namespace plat::controls

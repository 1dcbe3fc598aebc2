/*
 * Computes the theme-less frame from the platform metrics: the client inset, the caption buttons
 * laid out right to left in the caption band, the track-size limits and the rectangles of the
 * special states. All functions are pure, and several take the client bounds from
 * DefaultClientBounds as their measure of the frame.
 */
#include "skin/controls/te_form_frame_geometry.h"

#include <algorithm>

namespace te {

int DefaultCaptionHeightOf(TTeBorderStyle style, const TTeFrameMetrics& m) {
  switch (style) {
    case kbsStandard:
    case kbsDialog: return m.caption;
    case kbsToolWindow: return m.tool_caption;
    case kbsNone:
    case kbsBorder: break;
  }
  return 0;
}

RECT DefaultClientBounds(TTeBorderStyle style, const RECT& frame, const TTeFrameMetrics& m) {
  if (style == kbsNone || style == kbsBorder) return frame;
  // A 300×200 frame with border 4 and caption 18 gives (4, 22, 296, 196).
  RECT r{frame.left + m.border, frame.top + m.border, frame.right - m.border, frame.bottom - m.border};
  r.top += DefaultCaptionHeightOf(style, m);
  return r;
}

RECT DefaultCaptionButtonRect(TTeBorderIcon icon, TTeBorderIcons icons, TTeBorderStyle style, TTeWindowState state,
                              const RECT& client_bounds, const TTeFrameMetrics& m) {
  if (!icons.Contains(icon) || style == kbsNone || style == kbsBorder) return RECT{};
  // The band runs from just below the top border to the client's top: for the frame above it spans
  // y 5 to 22, 17 high, so buttons are 15 wide and 13 high at y 7.
  const RECT band{client_bounds.left, m.border + 1, client_bounds.right, client_bounds.top};
  const int band_height = RectHeight(band);
  if (band_height <= 4) return RECT{};
  if (icon == kbiSystemMenu) {
    if (style == kbsToolWindow) return RECT{};
    // The system menu is a square of the band's height at its left end.
    return RECT{band.left, band.top, band.left + band_height, band.bottom};
  }
  const int width = band_height - 2;
  const int height = band_height - 4;
  const int top = band.top + 2;
  const bool minimized = state == kwsMinimized;
  // Right to left. Close stands 2 pixels in from the band's end and 2 pixels before the next
  // button; maximise and minimise follow without a gap; rollup and help keep 2 pixels apart.
  const bool tool = style == kbsToolWindow;
  struct Slot {
    TTeBorderIcon icon;
    bool shown;
  };
  const Slot slots[] = {
      {kbiClose, true},
      {kbiMaximize, !tool && !minimized},
      {kbiMinimize, !tool},
      {kbiRollup, !tool && !minimized},
      {kbiTray, !tool && !minimized},
      {kbiHelp, !tool && !minimized && state != kwsRollup},
  };
  int right = band.right - 2;
  int gap = 0;
  // A hidden or absent icon takes no place. For the frame above, close is (279, 7, 294, 20),
  // maximise ends at 277, minimise at 262, and rollup, 2 further in, at 245.
  for (const Slot& slot : slots) {
    if (!slot.shown || !icons.Contains(slot.icon)) {
      if (slot.icon == icon) return RECT{};
      continue;
    }
    right -= gap;
    if (slot.icon == kbiRollup || slot.icon == kbiHelp) right -= 2;
    if (slot.icon == icon) return RECT{right - width, top, right, top + height};
    right -= width;
    gap = slot.icon == kbiClose ? 2 : 0;
  }
  return RECT{};
}

plat::SIZE MinTrackSize(int frame_height, const RECT& client_bounds, int constraint_min_width,
                        int constraint_min_height) {
  // The default height is the frame without its client: 200 − 174 = 26 for the frame above.
  plat::SIZE s{140, frame_height - RectHeight(client_bounds)};
  if (constraint_min_width != 0) s.cx = constraint_min_width;
  if (constraint_min_height != 0) s.cy = constraint_min_height;
  return s;
}

plat::SIZE MaxTrackSize(const RECT& maximized, int constraint_max_width, int constraint_max_height) {
  plat::SIZE s{RectWidth(maximized), RectHeight(maximized)};
  if (constraint_max_width != 0) s.cx = constraint_max_width;
  if (constraint_max_height != 0) s.cy = constraint_max_height;
  return s;
}

RECT DefaultMaximizedRect(const RECT& monitor_area, const RECT& client_bounds) {
  // The client's left inset serves as the side frame's width: a 1920×1080 monitor with inset 4
  // gives (−4, −4, 1924, 1084).
  const int grow = client_bounds.left;
  return RECT{monitor_area.left - grow, monitor_area.top - grow, monitor_area.right + grow,
              monitor_area.bottom + grow};
}

RECT MinimizedRect(int minimized_width, int frame_height, int client_height, const RECT& parent) {
  // Clamped at 0 so a client taller than the frame cannot invert the rectangle.
  const int height = std::max(frame_height - client_height, 0);
  return RECT{0, parent.bottom - height, minimized_width, parent.bottom};
}

RECT RollupRect(int left, int top, int frame_width, int frame_height, int client_height) {
  const int height = std::max(frame_height - client_height, 0);
  return RECT{left, top, left + frame_width, top + height};
}

RECT NonClientCalcRect(const RECT& proposed, const RECT& client_bounds, int full_width, int full_height,
                       bool whole_window_is_client) {
  if (whole_window_is_client) return proposed;
  // Each side loses the frame's inset on that side: proposed (100, 100, 400, 300) with full size
  // 300×200 and the client above gives (104, 122, 396, 296).
  RECT r{proposed.left + client_bounds.left, proposed.top + client_bounds.top,
         proposed.right - (full_width - client_bounds.right), proposed.bottom - (full_height - client_bounds.bottom)};
  // A window smaller than its frame gets an empty client area at the frame's inner corner rather
  // than an inverted one.
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

}  // namespace te

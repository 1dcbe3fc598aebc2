// The theme-less frame of a skinned form as pure geometry: the client bounds inside the frame,
// the caption buttons, the size limits and the rectangles of the maximised, minimised and
// rolled-up states. Coordinates are window coordinates ((0, 0) is the frame's top-left corner)
// unless a function says otherwise.
#pragma once

#include "skin/controls/te_form_types.h"
#include "skin/graphics/te_rect.h"

namespace te {

// The platform's frame metrics the theme-less frame is built from.
struct TTeFrameMetrics {
  int border = 4;        // the sizing frame's width
  int caption = 18;      // the caption band's height
  int tool_caption = 14; // a tool window's caption height
  int button_width = 18;
  int button_height = 18;
};

// The client area inside a frame of that style.
RECT DefaultClientBounds(TTeBorderStyle style, const RECT& frame, const TTeFrameMetrics& m);

// The height of the caption band of a style: 0 for the styles without a caption.
int DefaultCaptionHeightOf(TTeBorderStyle style, const TTeFrameMetrics& m);

// A caption button of the classic frame; empty when the icon is not in `icons`, when the style
// has no such button, or when the state hides it. Only the icons in `icons` take a place.
RECT DefaultCaptionButtonRect(TTeBorderIcon icon, TTeBorderIcons icons, TTeBorderStyle style, TTeWindowState state,
                              const RECT& client_bounds, const TTeFrameMetrics& m);

// The smallest frame size: 140 wide (or the constraint), as high as the frame without client
// (or the constraint). Constraints of 0 mean none.
plat::SIZE MinTrackSize(int frame_height, const RECT& client_bounds, int constraint_min_width,
                        int constraint_min_height);
// The largest frame size: the maximised rectangle's size unless a constraint says otherwise.
plat::SIZE MaxTrackSize(const RECT& maximized, int constraint_max_width, int constraint_max_height);

// The theme-less maximised rectangle: the monitor area grown by the side frame's width on every
// side, so the side frames lie off screen.
RECT DefaultMaximizedRect(const RECT& monitor_area, const RECT& client_bounds);
// Minimised inside a parent: the platform's minimised width, the frame without its client, at
// x = 0 with its bottom on the parent's bottom.
RECT MinimizedRect(int minimized_width, int frame_height, int client_height, const RECT& parent);
// Rolled up: only the frame's top and bottom parts remain, at the form's place.
RECT RollupRect(int left, int top, int frame_width, int frame_height, int client_height);

// The client rectangle the platform is told for a proposed window rectangle: the frame's insets
// taken off each side, none when the whole window is client.
RECT NonClientCalcRect(const RECT& proposed, const RECT& client_bounds, int full_width, int full_height,
                       bool whole_window_is_client);

}  // namespace te

// A window's shape: the rectangles of its region become both the bounding shape (what is drawn)
// and the input shape (where the pointer hits it), so a cut-out corner shows and clicks through to
// whatever lies below.
#pragma once

#include "platform/display/x11/xlib.h"

#include <vector>

#include "platform/core/types.h"
#include "platform/display/x11/connection.h"

namespace plat::display::x11 {

// `rects` in window coordinates; `whole` removes the shape (the full rectangle again). An empty
// list without `whole` makes the window invisible and let every click through. Does nothing when
// the server lacks the Shape extension.
void SetWindowShape(const Connection& connection, Window window, const std::vector<RECT>& rects, bool whole);

// The rectangles as X rectangles: empty ones dropped, coordinates clamped to the 16-bit range of
// the protocol.
std::vector<XRectangle> ToXRectangles(const std::vector<RECT>& rects);

}  // namespace plat::display::x11

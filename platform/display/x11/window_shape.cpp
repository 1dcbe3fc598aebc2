/*
 * Converts RECT lists into 16-bit X rectangles and applies them with the Shape extension as both
 * the bounding and the input shape. SetWindowShape relies on ToXRectangles for clamping and on the
 * connection's has_shape flag.
 */
#include "platform/display/x11/window_shape.h"

#include <X11/extensions/shape.h>

#include <algorithm>

namespace plat::display::x11 {

std::vector<XRectangle> ToXRectangles(const std::vector<RECT>& rects) {
  constexpr LONG kMin = -32768;
  constexpr LONG kMax = 32767;
  std::vector<XRectangle> out;
  out.reserve(rects.size());
  for (const RECT& r : rects) {
    // Example: left -40000 clamps to -32768 and right 40000 to 32767, a width of 65535 that still
    // fits an unsigned short.
    LONG left = std::clamp(r.left, kMin, kMax);
    LONG top = std::clamp(r.top, kMin, kMax);
    LONG right = std::clamp(r.right, kMin, kMax);
    LONG bottom = std::clamp(r.bottom, kMin, kMax);
    // The check runs after clamping, so a rect lying wholly beyond the range collapses and is
    // dropped.
    if (right <= left || bottom <= top) continue;
    // Widths fit: at most 65535 after the clamp.
    out.push_back(XRectangle{static_cast<short>(left), static_cast<short>(top), static_cast<unsigned short>(right - left),
                             static_cast<unsigned short>(bottom - top)});
  }
  return out;
}

void SetWindowShape(const Connection& connection, Window window, const std::vector<RECT>& rects, bool whole) {
  if (!connection.has_shape()) return;
  Display* display = connection.display();
  if (whole) {
    // A None mask with ShapeSet removes the shape, giving the full rectangle back.
    XShapeCombineMask(display, window, ShapeBounding, 0, 0, None, ShapeSet);
    XShapeCombineMask(display, window, ShapeInput, 0, 0, None, ShapeSet);
    return;
  }
  std::vector<XRectangle> xrects = ToXRectangles(rects);
  // Unsorted promises the server no order. An empty list sets an empty shape.
  XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, xrects.data(), static_cast<int>(xrects.size()),
                          ShapeSet, Unsorted);
  XShapeCombineRectangles(display, window, ShapeInput, 0, 0, xrects.data(), static_cast<int>(xrects.size()),
                          ShapeSet, Unsorted);
}

}  // namespace plat::display::x11

/*
 * Creates the outline window on the first non-empty Set, then on each later one reshapes it to a
 * four-band frame, moves it and raises it; an empty rectangle or a non-positive thickness unmaps
 * it. The window and its 2x2 checker pixmap live until destruction. Without the SHAPE extension
 * nothing is cut away, so the whole rectangle shows the checker.
 */
#include "platform/display/x11/drag_outline.h"

#include <X11/extensions/shape.h>

#include <algorithm>
#include <vector>

#include "platform/display/x11/window_shape.h"

namespace plat::display::x11 {

DragOutline::~DragOutline() {
  Display* display = connection_.display();
  if (window_ != 0) XDestroyWindow(display, window_);
  if (checker_ != 0) XFreePixmap(display, checker_);
}

bool DragOutline::Create() {
  Display* display = connection_.display();
  const Window root = connection_.root();
  // A 2x2 tile, black with white on the diagonal; as the window background it repeats into a fine
  // checker.
  checker_ = XCreatePixmap(display, root, 2, 2, static_cast<unsigned>(DefaultDepth(display, connection_.screen())));
  GC gc = XCreateGC(display, checker_, 0, nullptr);
  XSetForeground(display, gc, BlackPixel(display, connection_.screen()));
  XFillRectangle(display, checker_, gc, 0, 0, 2, 2);
  XSetForeground(display, gc, WhitePixel(display, connection_.screen()));
  XDrawPoint(display, checker_, gc, 0, 0);
  XDrawPoint(display, checker_, gc, 1, 1);
  XFreeGC(display, gc);

  XSetWindowAttributes attributes{};
  // Override-redirect keeps the window manager from managing or decorating it; save-under asks the
  // server to keep what lies beneath.
  attributes.override_redirect = True;
  attributes.background_pixmap = checker_;
  attributes.save_under = True;
  window_ = XCreateWindow(display, root, 0, 0, 1, 1, 0, CopyFromParent, InputOutput, CopyFromParent,
                          CWOverrideRedirect | CWBackPixmap | CWSaveUnder, &attributes);
  if (window_ != 0 && connection_.has_shape()) {
    // Clicks go through to whatever is under the outline.
    SetWindowShape(connection_, window_, {}, false);
  }
  return window_ != 0;
}

void DragOutline::Set(const RECT& r, int thickness) {
  Display* display = connection_.display();
  // Hiding never creates the window, and unmapping happens only when it was mapped.
  const bool empty = r.right <= r.left || r.bottom <= r.top || thickness <= 0;
  if (empty) {
    if (mapped_) XUnmapWindow(display, window_);
    mapped_ = false;
    XFlush(display);
    return;
  }
  // A failed creation leaves the outline simply not shown.
  if (window_ == 0 && !Create()) return;
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  // Thickness is capped by both sides: a 100x3 rectangle at thickness 5 gives t = 3, the top and
  // bottom bands fill it and the side bands come out empty.
  const int t = std::min({thickness, width, height});
  // Window-relative bands: full-width top and bottom, and sides only between them, so corners are
  // not covered twice. At 200x100 with t = 2: rows 0-2 and 98-100, then columns 0-2 and 198-200
  // over rows 2-98.
  std::vector<RECT> frame{RECT{0, 0, width, t}, RECT{0, height - t, width, height}, RECT{0, t, t, height - t},
                          RECT{width - t, t, width, height - t}};
  if (connection_.has_shape()) {
    SetWindowShape(connection_, window_, frame, false);
    // The input shape stays empty, whatever the bounding shape.
    XShapeCombineRectangles(display, window_, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
  }
  // The parent is the root window, so the screen rectangle gives the position directly.
  XMoveResizeWindow(display, window_, r.left, r.top, static_cast<unsigned>(width), static_cast<unsigned>(height));
  // Already shown: raise it again above any window mapped since.
  if (mapped_) {
    XRaiseWindow(display, window_);
  } else {
    XMapRaised(display, window_);
    mapped_ = true;
  }
  XFlush(display);
}

}  // namespace plat::display::x11

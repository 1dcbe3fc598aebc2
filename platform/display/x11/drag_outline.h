// The outline of a window being dragged: an unmanaged window shaped to a thin frame and filled
// with a black-and-white checker, so that it shows on any background. Being a window of its own,
// it is drawn by a compositing manager like any other, where lines drawn on the root window
// would not be seen.
#pragma once

#include "platform/display/x11/xlib.h"

#include "platform/core/types.h"
#include "platform/display/x11/connection.h"

namespace plat::display::x11 {

class DragOutline {
 public:
  explicit DragOutline(const Connection& connection) : connection_(connection) {}
  ~DragOutline();
  DragOutline(const DragOutline&) = delete;
  DragOutline& operator=(const DragOutline&) = delete;

  // An empty rectangle hides it.
  void Set(const RECT& screen_rect, int thickness);

  // The outline's window, 0 before it is first shown.
  Window window() const { return window_; }

 private:
  bool Create();

  const Connection& connection_;
  Window window_ = 0;
  Pixmap checker_ = 0;
  bool mapped_ = false;
};

}  // namespace plat::display::x11

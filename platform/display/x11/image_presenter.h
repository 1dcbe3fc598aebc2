// Copies a window's backing store to its X window.
//
// The presenter keeps a full-size client-side image of what it last showed. Presenting copies
// the changed rectangles of the backing store into that image and sends just those rectangles;
// an Expose event is answered from the image alone. The image lives in a MIT-SHM segment when the
// server can attach one (local servers), so the pixels are not streamed through the socket;
// otherwise plain XPutImage requests carry them.
#pragma once

#include "platform/display/x11/xlib.h"
#include <X11/extensions/XShm.h>

#include <vector>

#include "platform/core/types.h"
#include "platform/gdi/surface.h"
#include "platform/display/x11/connection.h"

namespace plat::display::x11 {

class ImagePresenter {
 public:
  // `allow_shm` false forces the plain-request path (remote servers, tests of the fallback).
  ImagePresenter(const Connection& connection, Window window, bool allow_shm = true);
  ~ImagePresenter();
  ImagePresenter(const ImagePresenter&) = delete;
  ImagePresenter& operator=(const ImagePresenter&) = delete;

  // Copies `rects` (window coordinates) of `backing` into the image and onto the window. A backing
  // store of a new size replaces the image and is shown whole.
  void Present(const Surface& backing, const std::vector<RECT>& rects);

  // Shows `area` again from the image (for Expose).
  void Repaint(const RECT& area);

  bool using_shm() const { return shm_attached_; }
  int width() const { return image_ != nullptr ? image_->width : 0; }
  int height() const { return image_ != nullptr ? image_->height : 0; }

 private:
  bool CreateImage(int width, int height);
  bool CreateSharedImage(int width, int height);
  bool CreatePlainImage(int width, int height);
  void DestroyImage();
  void CopyIn(const Surface& backing, const RECT& r);
  void Put(const RECT& r);
  RECT Clip(const RECT& r) const;

  const Connection& connection_;
  Window window_;
  GC gc_;
  bool allow_shm_;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
  bool shm_attached_ = false;
  bool native_layout_ = false;  // image pixels are 0x00RRGGBB little-endian words, like the surface
};

}  // namespace plat::display::x11

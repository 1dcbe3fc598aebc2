/*
 * Keeps one XImage the size of the backing surface, in a shared-memory segment when allowed and
 * attachable, otherwise in a calloc'd buffer. Present rebuilds the image when the surface size
 * changes, copies the changed rectangles in and sends them; Repaint resends from the image alone.
 * After sending, a shared image is synced so the server has read it before the next copy; a plain
 * one is only flushed. DestroyImage undoes whichever path built the image.
 */
#include "platform/display/x11/image_presenter.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/display/x11/error_trap.h"

namespace plat::display::x11 {

namespace {

// Scales an 8-bit channel into a visual's channel mask (e.g. 5 or 6 bits on 16-bit visuals).
unsigned long PackChannel(std::uint32_t value8, unsigned long mask) {
  // A visual without that channel gets no bits.
  if (mask == 0) return 0;
  int shift = std::countr_zero(mask);
  int bits = std::popcount(mask);
  // Keeps the top bits of the 8-bit value: for the 16-bit green mask 0x07E0 (shift 5, 6 bits),
  // 0xFF becomes 0x3F and then 0x07E0. A wider mask shifts left instead.
  unsigned long value = bits >= 8 ? static_cast<unsigned long>(value8) << (bits - 8) : value8 >> (8 - bits);
  return (value << shift) & mask;
}

}  // namespace

ImagePresenter::ImagePresenter(const Connection& connection, Window window, bool allow_shm)
    : connection_(connection), window_(window), allow_shm_(allow_shm && connection.has_shm()) {
  XGCValues values{};
  // Requests through this GC then raise no GraphicsExpose or NoExpose events.
  values.graphics_exposures = False;
  gc_ = XCreateGC(connection_.display(), window_, GCGraphicsExposures, &values);
}

ImagePresenter::~ImagePresenter() {
  DestroyImage();
  XFreeGC(connection_.display(), gc_);
}

void ImagePresenter::DestroyImage() {
  if (image_ == nullptr) return;
  Display* display = connection_.display();
  if (shm_attached_) {
    XShmDetach(display, &shm_);
    // The sync makes the server drop the segment before shmdt unmaps it here.
    XSync(display, False);
    shm_attached_ = false;
  }
  if (shm_.shmaddr != nullptr) {
    shmdt(shm_.shmaddr);
    shm_.shmaddr = nullptr;
    // The data is the segment, so it is detached above rather than freed.
    image_->data = nullptr;  // not ours to free through XDestroyImage
  }
  XDestroyImage(image_);
  image_ = nullptr;
}

bool ImagePresenter::CreateSharedImage(int width, int height) {
  Display* display = connection_.display();
  shm_ = {};
  image_ = XShmCreateImage(display, connection_.visual(), static_cast<unsigned>(connection_.depth()), ZPixmap,
                           nullptr, &shm_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (image_ == nullptr) return false;
  // bytes_per_line includes the row padding chosen for the image, so the segment covers every
  // padded row.
  auto bytes = static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(height);
  shm_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (shm_.shmid < 0) {
    XDestroyImage(image_);
    image_ = nullptr;
    return false;
  }
  void* address = shmat(shm_.shmid, nullptr, 0);
  // shmat reports failure as (void*)-1; the unattached segment is removed at once.
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(shm_.shmid, IPC_RMID, nullptr);
    XDestroyImage(image_);
    image_ = nullptr;
    return false;
  }
  shm_.shmaddr = static_cast<char*>(address);
  image_->data = shm_.shmaddr;
  // The server only reads the pixels.
  shm_.readOnly = True;
  bool attached = false;
  {
    // A server on another machine accepts the extension query but cannot attach our segment.
    ErrorTrap trap(display);
    // Check syncs, so an attach error is reported before the trap closes.
    attached = XShmAttach(display, &shm_) != 0 && trap.Check() == 0;
  }
  // Marked for removal now: it disappears when both sides detach, even if we crash.
  shmctl(shm_.shmid, IPC_RMID, nullptr);
  if (!attached) {
    shmdt(shm_.shmaddr);
    shm_.shmaddr = nullptr;
    image_->data = nullptr;
    XDestroyImage(image_);
    image_ = nullptr;
    return false;
  }
  shm_attached_ = true;
  // The image starts zeroed, like the calloc'd plain buffer.
  std::memset(image_->data, 0, bytes);
  return true;
}

bool ImagePresenter::CreatePlainImage(int width, int height) {
  // Pad 32 with bytes_per_line 0 lets Xlib work out the row stride.
  image_ = XCreateImage(connection_.display(), connection_.visual(), static_cast<unsigned>(connection_.depth()),
                        ZPixmap, 0, nullptr, static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
  if (image_ == nullptr) return false;
  // calloc, because XDestroyImage releases the data with free().
  image_->data = static_cast<char*>(
      std::calloc(static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(height), 1));
  if (image_->data == nullptr) {
    XDestroyImage(image_);
    image_ = nullptr;
    return false;
  }
  return true;
}

bool ImagePresenter::CreateImage(int width, int height) {
  DestroyImage();
  // Any old image is already gone, so a non-positive size leaves none.
  if (width <= 0 || height <= 0) return false;
  // Shared first; the plain image is tried only when that fails or is not allowed.
  bool created = (allow_shm_ && CreateSharedImage(width, height)) || CreatePlainImage(width, height);
  if (!created) return false;
  // Only 32-bit pixels with these masks in host byte order match the surface's words, which lets
  // CopyIn copy whole rows.
  native_layout_ = image_->bits_per_pixel == 32 && image_->red_mask == 0xFF0000 && image_->green_mask == 0xFF00 &&
                   image_->blue_mask == 0xFF && image_->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
  return true;
}

RECT ImagePresenter::Clip(const RECT& r) const {
  // For a 640x480 image, {-10, 5, 50, 900} becomes {0, 5, 50, 480}.
  RECT c{std::max(r.left, 0), std::max(r.top, 0), std::min<LONG>(r.right, width()), std::min<LONG>(r.bottom, height())};
  // An empty result is the zero RECT, which callers detect by right <= left.
  if (c.right <= c.left || c.bottom <= c.top) return RECT{};
  return c;
}

void ImagePresenter::CopyIn(const Surface& backing, const RECT& r) {
  for (int y = r.top; y < r.bottom; ++y) {
    const std::uint32_t* source = backing.Row(y) + r.left;
    if (native_layout_) {
      // Row start is y times the image stride plus 4 bytes per pixel left of r.
      std::memcpy(image_->data + static_cast<std::ptrdiff_t>(y) * image_->bytes_per_line + r.left * 4, source,
                  static_cast<std::size_t>(r.right - r.left) * 4);
      continue;
    }
    for (int x = r.left; x < r.right; ++x) {
      std::uint32_t argb = source[x - r.left];
      unsigned long pixel = PackChannel((argb >> 16) & 0xFF, image_->red_mask) |
                            PackChannel((argb >> 8) & 0xFF, image_->green_mask) | PackChannel(argb & 0xFF, image_->blue_mask);
      // The alpha byte of the surface pixel is dropped.
      XPutPixel(image_, x, y, pixel);
    }
  }
}

void ImagePresenter::Put(const RECT& r) {
  auto w = static_cast<unsigned>(r.right - r.left);
  auto h = static_cast<unsigned>(r.bottom - r.top);
  if (shm_attached_) {
    // The image mirrors the window, so source and destination coordinates are the same; no
    // completion event is asked for, as the caller syncs instead.
    XShmPutImage(connection_.display(), window_, gc_, image_, r.left, r.top, r.left, r.top, w, h, False);
  } else {
    XPutImage(connection_.display(), window_, gc_, image_, r.left, r.top, r.left, r.top, w, h);
  }
}

void ImagePresenter::Present(const Surface& backing, const std::vector<RECT>& rects) {
  // A surface with no size or no rows is ignored.
  if (backing.width <= 0 || backing.height <= 0 || backing.top_row == nullptr) return;
  std::vector<RECT> areas;
  // A new size rebuilds the image and sends all of it, ignoring rects.
  if (image_ == nullptr || width() != backing.width || height() != backing.height) {
    if (!CreateImage(backing.width, backing.height)) return;
    areas.push_back(RECT{0, 0, backing.width, backing.height});
  } else {
    for (const RECT& r : rects) {
      RECT c = Clip(r);
      if (c.right > c.left) areas.push_back(c);
    }
  }
  if (areas.empty()) return;
  // All copies go in before any image request is sent.
  for (const RECT& r : areas) CopyIn(backing, r);
  for (const RECT& r : areas) Put(r);
  // The server reads a shared image asynchronously; it must be done before the next copy changes
  // the pixels under it.
  if (shm_attached_) {
    XSync(connection_.display(), False);
  } else {
    XFlush(connection_.display());
  }
}

void ImagePresenter::Repaint(const RECT& area) {
  // Nothing to show before the first Present.
  if (image_ == nullptr) return;
  RECT c = Clip(area);
  if (c.right <= c.left) return;
  Put(c);
  // The same rule as in Present: sync for the shared image, flush for a plain one.
  if (shm_attached_) {
    XSync(connection_.display(), False);
  } else {
    XFlush(connection_.display());
  }
}

}  // namespace plat::display::x11

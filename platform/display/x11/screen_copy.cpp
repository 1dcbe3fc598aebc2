/*
 * Copies a rectangle of the root window into a Surface as opaque 0xFFRRGGBB pixels. The
 * destination is filled black, the rectangle is clipped to the screen size, and the visible part
 * is fetched with one XGetImage under an error trap. Each pixel's channels are then rescaled
 * through the image's red, green and blue masks.
 */
#include "platform/display/x11/screen_copy.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>

#include "platform/display/x11/error_trap.h"
#include "platform/display/x11/screen.h"

namespace plat::display::x11 {

namespace {

// One colour channel of a pixel, scaled to 8 bits, for any channel mask of a true-colour visual.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  // Worked case: a 5-bit mask 0xF800 gives shift 11, bits 5 and top 31. A value of 31 maps to
  // (31*255+15)/31 = 255, and 16 maps to (4080+15)/31 = 132, rounded to the nearest step.
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const unsigned long value = (pixel & mask) >> shift;
  const unsigned long top = (1ul << bits) - 1;
  return static_cast<std::uint32_t>((value * 255 + top / 2) / top);
}

}  // namespace

bool CopyScreenRect(const Connection& connection, const RECT& screen_rect, Surface& into) {
  const int width = screen_rect.right - screen_rect.left;
  const int height = screen_rect.bottom - screen_rect.top;
  if (width <= 0 || height <= 0 || into.width < width || into.height < height) return false;
  // Every destination pixel starts black, so the parts outside the screen need no second pass.
  for (int y = 0; y < height; ++y) std::fill_n(into.Row(y), width, 0xFF000000u);

  const SIZE screen = ScreenSize(connection);
  const int left = std::max<LONG>(screen_rect.left, 0);
  const int top = std::max<LONG>(screen_rect.top, 0);
  const int right = std::min<LONG>(screen_rect.right, screen.cx);
  const int bottom = std::min<LONG>(screen_rect.bottom, screen.cy);
  if (right <= left || bottom <= top) return true;  // wholly off the screen: all black

  Display* display = connection.display();
  ErrorTrap trap(display);
  XImage* image = XGetImage(display, connection.root(), left, top, static_cast<unsigned>(right - left),
                            static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
  if (trap.Check() != 0 || image == nullptr) {
    if (image != nullptr) XDestroyImage(image);
    return false;
  }
  for (int y = 0; y < bottom - top; ++y) {
    // Clipped rows land offset by how far the clip moved the corner. With screen_rect.left = -10,
    // left becomes 0 and copying starts at column 10 of `into`.
    std::uint32_t* row = into.Row(y + top - screen_rect.top) + (left - screen_rect.left);
    for (int x = 0; x < right - left; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      row[x] = 0xFF000000u | Channel(pixel, image->red_mask) << 16 | Channel(pixel, image->green_mask) << 8 |
               Channel(pixel, image->blue_mask);
    }
  }
  XDestroyImage(image);
  return true;
}

}  // namespace plat::display::x11

// Screen copies and the drag outline through the display back end.
#include "platform/win/screen_copy.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/window_dc.h"
#include "platform/win/window_system.h"

namespace plat {

// Fails with ERROR_INVALID_PARAMETER before any size is computed when either the device context or
// the rectangle is null.
BOOL CopyScreenToDC(HDC dc, int x, int y, const RECT* screen_rect) {
  if (dc == nullptr || screen_rect == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Width and height come from the rectangle's edges, so {10, 20, 110, 70} gives a copy of 100 by
  // 50 pixels.
  const int width = screen_rect->right - screen_rect->left;
  const int height = screen_rect->bottom - screen_rect->top;
  // Past this the copy would not fit a surface; no screen is that large.
  constexpr int kMaxSide = 32768;
  // Empty, inverted or oversized rectangles are refused here, before any surface is allocated.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::shared_ptr<Surface> copy = Surface::Allocate(width, height);
  if (!win::Sys().Display().CopyScreen(*screen_rect, *copy)) {
    SetLastError(ERROR_GEN_FAILURE);
    return FALSE;
  }
  // Every pixel keeps its colour bytes and has its top byte cleared, which gives the alpha of 0
  // that the header promises.
  for (int row = 0; row < height; ++row) {
    std::uint32_t* pixels = copy->Row(row);
    for (int col = 0; col < width; ++col) pixels[col] &= 0x00FFFFFFu;
  }
  // The surface is wrapped in a device context so BitBlt can read from it; that context is deleted
  // whether the blit succeeds or not.
  HDC source = CreateSurfaceDC(copy, POINT{0, 0}, nullptr, nullptr);
  if (source == nullptr) return FALSE;
  const BOOL done = BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
  DeleteSurfaceDC(source);
  return done;
}

BOOL SetDragOutline(const RECT* screen_rect, int thickness) {
  const RECT none{};
  const RECT& r = screen_rect != nullptr ? *screen_rect : none;
  const bool empty = r.right <= r.left || r.bottom <= r.top;
  if (!empty && thickness <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  win::Sys().Display().SetDragOutline(empty ? none : r, empty ? 0 : thickness);
  return TRUE;
}

}  // namespace plat

/*
 * Creates bitmap handles over 32-bit pixel surfaces. Each creator checks its arguments, allocates
 * a Surface, wraps it in a BitmapData that records whether it is a DIB and which way its rows run,
 * and registers it in the GDI object table; GetBitmapSurface later looks the handle up to share
 * the same pixels. A rejected request sets ERROR_INVALID_PARAMETER and returns null.
 */
#include "platform/gdi/bitmap.h"

#include <cstring>

#include "platform/gdi/gdi_object_table.h"

namespace plat {

namespace {
// Keeps a single bitmap under 1 GiB so that width * height * 4 cannot overflow.
constexpr long long kMaxPixels = 1LL << 28;

// Taking long long lets the product be formed before the limit check: 16384 x 16384 is exactly
// 2^28 and passes, while 16385 x 16384 fails.
bool ValidSize(long long width, long long height) {
  return width > 0 && height > 0 && width * height <= kMaxPixels;
}

HBITMAP AddBitmap(std::shared_ptr<Surface> surface, bool dib, bool bottom_up) {
  auto b = std::make_shared<BitmapData>();
  b->surface = std::move(surface);
  b->dib = dib;
  b->bottom_up = bottom_up;
  return static_cast<HBITMAP>(AddGdi(std::move(b)));
}
}  // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
  // Cleared first so the caller sees null on every failure path.
  if (bits) *bits = nullptr;
  if (!info || usage != DIB_RGB_COLORS || section) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // Negated in 64 bits so even the most negative LONG height yields its magnitude without
  // overflow.
  long long height = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
  if (h.biBitCount != 32 || (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) ||
      !ValidSize(h.biWidth, height)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  bool bottom_up = h.biHeight > 0;
  auto surface = Surface::Allocate(h.biWidth, static_cast<int>(height), bottom_up);
  // The lowest address is where the caller's buffer starts whichever way the rows run.
  if (bits) *bits = surface->LowestAddress();
  return AddBitmap(std::move(surface), true, bottom_up);
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (!ValidSize(width, height)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return AddBitmap(Surface::Allocate(width, height), false, false);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
  if (planes != 1 || bits_per_pixel != 32 || !ValidSize(width, height)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto surface = Surface::Allocate(width, height);
  // Products in size_t; ValidSize already keeps them under 1 GiB.
  if (bits) std::memcpy(surface->top_row, bits, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  return AddBitmap(std::move(surface), false, false);
}

std::shared_ptr<Surface> GetBitmapSurface(HBITMAP bitmap) {
  auto b = LookupGdi<BitmapData>(bitmap);
  return b ? b->surface : nullptr;
}

}  // namespace plat

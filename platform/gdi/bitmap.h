// Bitmaps: 32-bit device-independent sections and device-compatible bitmaps (also 32-bit).
#pragma once

#include <memory>

#include "platform/core/types.h"
#include "platform/gdi/surface.h"

namespace plat {

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_BITFIELDS = 3;
constexpr UINT DIB_RGB_COLORS = 0;

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
  void* bmBits = nullptr;  // the lowest address of the pixels; null for non-DIB bitmaps
};

struct BITMAPINFOHEADER {
  DWORD biSize = sizeof(BITMAPINFOHEADER);
  LONG biWidth = 0;
  LONG biHeight = 0;  // positive: bottom-up rows; negative: top-down
  WORD biPlanes = 1;
  WORD biBitCount = 32;
  DWORD biCompression = BI_RGB;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};

struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

struct DIBSECTION {
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3] = {0, 0, 0};
  HANDLE dshSection = nullptr;
  DWORD dsOffset = 0;
};

// Only 32 bits per pixel, BI_RGB or BI_BITFIELDS (treated as 0x00FF0000/0xFF00/0xFF) are
// accepted; the pixels are zero-filled and stay valid until the bitmap is deleted.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// A zero-filled 32-bit top-down bitmap; bmBits stays null as for a device bitmap, but its
// pixels can still be reached through GetBitmapSurface.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Only 32 bits per pixel, one plane; `bits` (may be null) holds top-down rows of 4 * width bytes.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
// The pixels behind a bitmap (null for a bad handle).
std::shared_ptr<Surface> GetBitmapSurface(HBITMAP bitmap);

}  // namespace plat

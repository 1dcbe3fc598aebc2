// Icons: a 32-bit colour image with an AND mask. Pixels with alpha are blended by their alpha;
// an icon without any alpha uses its mask.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/types.h"

namespace plat {

struct ICONINFO {
  BOOL fIcon = TRUE;
  DWORD xHotspot = 0;
  DWORD yHotspot = 0;
  HBITMAP hbmMask = nullptr;   // white (non-zero) where the destination shows through
  HBITMAP hbmColor = nullptr;  // 32-bit colour image
};

constexpr UINT DI_MASK = 0x0001;
constexpr UINT DI_IMAGE = 0x0002;
constexpr UINT DI_NORMAL = 0x0003;
constexpr UINT DI_DEFAULTSIZE = 0x0008;

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT IMAGE_CURSOR = 2;
constexpr UINT LR_DEFAULTCOLOR = 0;
constexpr UINT LR_COPYDELETEORG = 0x0008;

// Predefined icon identifiers (MAKEINTRESOURCE values).
inline const char* const IDI_APPLICATION = reinterpret_cast<const char*>(32512);
inline const char* const IDI_ERROR = reinterpret_cast<const char*>(32513);
inline const char* const IDI_QUESTION = reinterpret_cast<const char*>(32514);
inline const char* const IDI_WARNING = reinterpret_cast<const char*>(32515);
inline const char* const IDI_INFORMATION = reinterpret_cast<const char*>(32516);

// Copies the bitmaps of `info`; they stay owned by the caller.
HICON CreateIconIndirect(const ICONINFO* info);
// From `width` x `height` top-down 0xAARRGGBB pixels; the mask is derived from alpha.
HICON CreateIconFromArgb(int width, int height, const std::uint32_t* pixels);
// Only the predefined icons (instance null) are available: a built-in 32 x 32 picture.
HICON LoadIcon(HINSTANCE instance, const char* name);
// Draws the icon scaled to width x height (0: its own size, or the system size with
// DI_DEFAULTSIZE). `step` and `flicker_brush` are ignored.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step,
                HBRUSH flicker_brush, UINT flags);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// IMAGE_ICON only: a new icon scaled to width x height (0 keeps that dimension).
HANDLE CopyImage(HANDLE image, UINT type, int width, int height, UINT flags);
BOOL DestroyIcon(HICON icon);
// Gives new bitmaps that the caller must delete.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
// The icon as top-down 0xAARRGGBB pixels with straight alpha, as a desktop wants it for a window's
// icon; an icon without alpha takes its opacity from the mask.
BOOL GetIconArgb(HICON icon, int* width, int* height, std::vector<std::uint32_t>* pixels);

}  // namespace plat

// The exported drawing families: each mode's core onto a device context, straight into a device
// bitmap's pixels, bitmap to bitmap scaled and bitmap to bitmap unscaled. They are variables so a
// caller can replace one, as with the row routines.
#pragma once

#include "platform/gdi/gdi.h"
#include "skin/graphics/te_bitmap.h"

namespace te {

using TteStretchToDCProc = void (*)(const TteBitmap& src, plat::HDC target, const RECT& dst_rect,
                                    const RECT& src_rect);
using TteStretchPixelsProc = void (*)(const TtePixelView& dst, const RECT& dst_rect, const RECT& clip,
                                      const TtePixelView& src, const RECT& src_rect);

extern TteStretchToDCProc StretchToDCOpaqueFunc;
extern TteStretchToDCProc StretchToDCAlphaBlendFunc;
extern TteStretchToDCProc StretchToDCTransparentFunc;
extern TteStretchPixelsProc StretchToDibOpaqueFunc;
extern TteStretchPixelsProc StretchToDibAlphaBlendFunc;
extern TteStretchPixelsProc StretchToDibTransparentFunc;
extern TteStretchPixelsProc StretchOpaqueFunc;
extern TteStretchPixelsProc StretchAlphaBlendFunc;
extern TteStretchPixelsProc StretchTransparentFunc;
extern TteStretchPixelsProc BltOpaqueFunc;
extern TteStretchPixelsProc BltAlphaBlendFunc;
extern TteStretchPixelsProc BltTransparentFunc;

// The 32-bit pixels of the device bitmap selected into `dc`: false when there is none (or it is
// not a device-independent bitmap). A positive height means rows bottom to top.
using TteGetBitsFromDCProc = bool (*)(plat::HDC dc, void** bits, int* width, int* height, int* bits_per_pixel);
extern TteGetBitsFromDCProc GetBitsFromDCFunc;

// Whether tiling onto a device context may write straight into a bottom-up 32-bit device bitmap.
extern bool EnableDibOperation;

// Whether the key-colour drawing onto device contexts uses the platform's transparent blit
// (set at start-up from the platform's optional entry points and the display depth).
bool UseTransparentBltForDC();

}  // namespace te

// How the window system creates device contexts over a window's backing store.
//
// The window manager in platform/win decides what part of the backing store a window may touch
// (its visible region, with children and siblings excluded per the clip styles) and where its
// coordinate origin lies; the drawing layer only enforces it. The system clip region is never
// widened by SelectClipRgn, SaveDC or RestoreDC: the application's clip only narrows it.
#pragma once

#include <memory>

#include "platform/core/types.h"
#include "platform/gdi/surface.h"

namespace plat {

// Creates a DC drawing into `surface`. `origin` is where logical (0, 0) lies in surface
// coordinates before any window or viewport origin is applied. `visible` is the system clip
// region in surface coordinates; the DC keeps its own copy (null means the whole surface).
// `window` is recorded for WindowFromDC.
HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, HRGN visible, HWND window);

// Replaces the system clip region and origin of a window DC (used when a cached DC is handed out
// again, or when BeginPaint narrows it to the update region).
BOOL SetSurfaceDCSystemClip(HDC dc, POINT origin, HRGN visible);

// The window a DC was created for, or null for memory DCs.
HWND WindowFromDC(HDC dc);

// Frees a DC made by CreateSurfaceDC (ReleaseDC and EndPaint end here).
BOOL DeleteSurfaceDC(HDC dc);

}  // namespace plat

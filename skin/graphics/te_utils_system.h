// Processor and display probes and the keyboard repeat intervals.
#pragma once

#include "framework/graphics/graphics_types.h"

namespace te {

// The framework's pixel formats, by bits per pixel.
using fw::TPixelFormat;

// The processor has the MMX vector unit (family above 4 and feature bit 23). Every x86-64
// processor does; the row routines use its SSE2/AVX2 successors.
bool HasMMX();
// Clears the MMX register state when the unit exists, so x87 code may follow.
void EMMS();

TPixelFormat PixelFormatFromBits(int bits_per_pixel);
// The depth of a screen-compatible bitmap; also kept in CPixelFormat.
TPixelFormat GetPixelFormat();
extern TPixelFormat CPixelFormat;

// Milliseconds before auto-repeat for the system setting 0..3, and between repeats for 0..31.
int KeyboardDelayInterval(int setting);
int KeyboardSpeedInterval(int setting);
int GetKeyBoardDelayInterval();
int GetKeyBoardSpeedInterval();

}  // namespace te

// The one off-screen bitmap that every skinned control painting with zupSharedBuffer draws into,
// made empty at start-up and sized (screen + 500 each way) on first use; it is never grown, so a
// larger control paints only the part that fits.
#pragma once

#include "skin/graphics/te_bitmap.h"

namespace te {

// The process's shared buffer; empty until InitSharedBuffer (or the first paint that needs it).
TteBitmap& SharedBuffer();
// The size the buffer takes: the screen's size plus 500 in each direction, read now.
void SetSharedBufferSizeFromScreen();
// Stores the size InitSharedBuffer gives the buffer; the buffer itself keeps its size until then.
void SetSharedBufferSize(int width, int height);
int SharedBufferWidth();
int SharedBufferHeight();
// Sizes the buffer to the stored width and height.
void InitSharedBuffer();
// Frees the buffer's pixels (shut-down).
void FreeSharedBuffer();

}  // namespace te

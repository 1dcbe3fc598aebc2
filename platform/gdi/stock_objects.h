// Stock objects that only the drawing code itself needs to recognise.
#pragma once

#include "platform/core/types.h"
#include "platform/gdi/gdi_object_table.h"

namespace plat {

// The 1 x 1 bitmap selected into a new memory DC.
HGDIOBJ DefaultBitmap();
bool IsDcBrush(const BrushData* brush);
bool IsDcPen(const PenData* pen);

}  // namespace plat

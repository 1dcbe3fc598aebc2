// The vocabularies of the skinned push button: where the glyph stands beside the caption, the
// stock kinds, and whether the button is drawn pushed in. The value names are the ones window
// descriptions store.
#pragma once

#include "framework/classes/enum_info.h"

namespace te {

// The side of the caption the glyph stands on.
Q88_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)
// Stock buttons: each kind other than bkCustom brings a caption, a modal result and a picture.
Q88_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll)
Q88_ENUM(TTeInternalButtonState, kibsNormal, kibsPressed)

}  // namespace te

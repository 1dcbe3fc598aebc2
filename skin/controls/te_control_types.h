// The vocabularies of the skinned controls: where a control paints, its bevels, and the scroll
// requests and directions of the drawn scroll bar.
#pragma once

#include "framework/classes/enum_info.h"
#include "framework/classes/set.h"

namespace te {

// Straight onto the window, into the one process-wide buffer, or into a private buffer per paint.
Q88_ENUM(TTePerformance, zupNoBuffer, zupSharedBuffer, zupDoubleBuffer)

Q88_ENUM(TTeBevelCut, kbvNone, kbvLowered, kbvRaised, kbvSpace, kbvBorder, kbvFlatBorder)
Q88_ENUM(TTeBevelSide, kbsLeft, kbsTop, kbsRight, kbsBottom)
using TTeBevelSides = fw::TSet<TTeBevelSide>;
inline const TTeBevelSides kAllBevelSides{kbsLeft, kbsTop, kbsRight, kbsBottom};
Q88_ENUM(TTeBevelKind, kbkNone, kbkSingle, kbkTile, kbkSoft, kbkBorder, kbkFlat)

// The same numbers as the platform's scroll requests (SB_LINEUP 0 ... SB_ENDSCROLL 8), so they
// pass between the two unchanged.
Q88_ENUM(TTeScrollCode, zucLineUp, zucLineDown, zucPageUp, zucPageDown, zucPosition, zucTrack, zucTop, zucBottom,
         zucEndScroll)
Q88_ENUM(TTeScrollOrientation, zuoHorizontal, zuoVertical)

}  // namespace te

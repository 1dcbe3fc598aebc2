// The form skinner's vocabulary: frame kinds, caption icons, the skinned window states and where
// non-client painting goes.
#pragma once

#include "framework/classes/enum_info.h"
#include "framework/classes/set.h"

namespace te {

Q88_ENUM(TTeBorderStyle, kbsNone, kbsBorder, kbsStandard, kbsDialog, kbsToolWindow)
Q88_ENUM(TTeBorderIcon, kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray, kbiTop,
         kbiCustom)
using TTeBorderIcons = fw::TSet<TTeBorderIcon>;
Q88_ENUM(TTeWindowState, kwsNormal, kwsMaximized, kwsMinimized, kwsRollup, kwsTray)
Q88_ENUM(TTeFormPerformance, zufpNoBuffer, zufpSharedBuffer, zufpPersistentBuffer, zufpDoubleBuffer)

// The caption icons a new form skinner offers.
inline constexpr TTeBorderIcons kDefaultBorderIcons{kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiRollup,
                                                    kbiTray};

}  // namespace te

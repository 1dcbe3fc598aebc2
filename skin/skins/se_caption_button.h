// When a caption button shows: by the window state an object is given, and by the set of caption
// buttons the window offers. Both answer "leave it as it is" where the action or state says
// nothing. Shared by the two caption-button classes.
#pragma once

#include <optional>

#include "skin/skins/se_skin_object_types.h"

namespace se {

// Visibility after SetState(state): normal hides restore and roll-down, maximised hides maximise
// and roll-down, minimised hides minimise, maximise, roll-up and roll-down, rolled up hides
// restore and roll-up; every other button shows in those four states. Other states: no change.
std::optional<bool> CaptionButtonVisibleInState(TSeAction action, TSeState state);

// Visibility after SetSysButtons(buttons): membership of the matching window button class
// (restore matches restore-from-maximised in the maximised state, else restore-from-minimised).
// No change for sbaNone, sbaRollPanel and sbaCustom.
std::optional<bool> CaptionButtonVisibleWithButtons(TSeAction action, TSeState state, TSeSysButtons buttons);

}  // namespace se

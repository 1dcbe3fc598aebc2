// The Button element kind (push buttons and the small buttons of combo and spin controls) and the
// Check kind (check boxes and radio buttons).
#pragma once

#include "framework/classes/enum_info.h"
#include "skin/theme/te_theme_records.h"

namespace te {

Q88_ENUM(TteButtonSubclass, kbscButton, kbscComboButton, kbscComboDropDown, kbscDropDown, kbscSpinUp,
         kbscSpinDown, kbscSpinLeft, kbscSpinRight, kbscSpinPlus, kbscSpinMinus)
Q88_ENUM(TteButtonDrawState, kbdsNormal, kbdsHot, kbdsPressed, kbdsDisabled, kbdsFocused, kbdsFocusedHot,
         kbdsDefault, kbdsDefaultHot, kbdsChecked, kbdsCheckedDisabled, kbdsCheckedHot, kbdsCheckedFocused)

struct TteButtonInfo {
  RECT Rect{};
  TteButtonDrawState DrawState = kbdsNormal;
};

TteButtonInfo ButtonInfo(const RECT& rect, TteButtonDrawState draw_state);

Q88_ENUM(TteCheckSubclass, kcscCheckBox, kcscRadioButton)
Q88_ENUM(TteCheckDrawState, kcdsCheckedNormal, kcdsCheckedHot, kcdsCheckedPressed, kcdsCheckedDisabled,
         kcdsCheckedFocused, kcdsUncheckedNormal, kcdsUncheckedHot, kcdsUncheckedPressed, kcdsUncheckedDisabled,
         kcdsUncheckedFocused, kcdsMixedNormal, kcdsMixedHot, kcdsMixedPressed, kcdsMixedDisabled,
         kcdsMixedFocused)

struct TteCheckInfo {
  RECT Rect{};
  TteCheckDrawState DrawState = kcdsUncheckedNormal;
};

TteCheckInfo CheckInfo(const RECT& rect, TteCheckDrawState draw_state);

}  // namespace te

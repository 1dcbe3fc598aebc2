#include "skin/skins/se_caption_button.h"

#include <initializer_list>

namespace se {

namespace {

bool OneOf(TSeAction action, std::initializer_list<TSeAction> list) {
  for (TSeAction a : list) {
    if (a == action) return true;
  }
  return false;
}

}  // namespace

std::optional<bool> CaptionButtonVisibleInState(TSeAction action, TSeState state) {
  switch (state) {
    case ssNormal: return !OneOf(action, {sbaRestore, sbaRollDown});
    case ssMaximized: return !OneOf(action, {sbaMaximize, sbaRollDown});
    case ssMinimized: return !OneOf(action, {sbaMinimize, sbaMaximize, sbaRollUp, sbaRollDown});
    case ssRollup: return !OneOf(action, {sbaRestore, sbaRollUp});
    default: return std::nullopt;
  }
}

std::optional<bool> CaptionButtonVisibleWithButtons(TSeAction action, TSeState state, TSeSysButtons buttons) {
  TSeWindowButton button;
  switch (action) {
    case sbaClose: button = sbwClose; break;
    case sbaHelp: button = sbwHelp; break;
    case sbaMinimize: button = sbwMin; break;
    case sbaMaximize: button = sbwMax; break;
    case sbaRestore: button = state == ssMaximized ? sbwMaxRestore : sbwMinRestore; break;
    case sbaRollUp: button = sbwRoll; break;
    case sbaRollDown: button = sbwRollRestore; break;
    case sbaTray: button = sbwTray; break;
    case sbaSysMenu: button = sbwSysMenu; break;
    default: return std::nullopt;
  }
  return (buttons & SysButtonBit(button)) != 0;
}

}  // namespace se

/*
 * Maps a caption button's action to a yes, a no or no answer about its visibility. One route uses
 * a fixed hide list per window state. The other uses membership of the matching window button
 * class in the set the window offers.
 */
#include "skin/skins/se_caption_button.h"

#include <initializer_list>

namespace se {

namespace {

// A linear scan; each list holds at most four actions.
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
    // States such as hot, pressed or disabled leave visibility alone.
    default: return std::nullopt;
  }
}

std::optional<bool> CaptionButtonVisibleWithButtons(TSeAction action, TSeState state, TSeSysButtons buttons) {
  te::TteWindowButtonClass button;
  switch (action) {
    case sbaClose: button = te::kwbClose; break;
    case sbaHelp: button = te::kwbHelp; break;
    case sbaMinimize: button = te::kwbMin; break;
    case sbaMaximize: button = te::kwbMax; break;
    // The one restore action stands for two button classes, chosen by the current state.
    case sbaRestore: button = state == ssMaximized ? te::kwbMaxRestore : te::kwbMinRestore; break;
    case sbaRollUp: button = te::kwbRoll; break;
    case sbaRollDown: button = te::kwbRollRestore; break;
    case sbaTray: button = te::kwbTray; break;
    case sbaSysMenu: button = te::kwbSysMenu; break;
    default: return std::nullopt;
  }
  return buttons.Contains(button);
}

}  // namespace se

// The built-in system menu of a skinned form: which items it offers in each state, and which
// action each item's caption stands for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "skin/controls/te_form_types.h"

namespace te {

enum class TTeSystemMenuCommand { kRestore, kMinimize, kMaximize, kRollup, kMinToTray, kClose };

struct TTeSystemMenuItem {
  std::string caption;   // "-" for the separator
  int image = -1;        // index into the caption-button images, -1 for none
  std::string shortcut;  // shown text only
};

// The items, in menu order: restore, minimise, maximise, roll-up, minimise to tray, then a
// separator and close, each only where the icons and the state allow it.
std::vector<TTeSystemMenuItem> BuiltInSystemMenu(TTeWindowState state, TTeBorderIcons icons);

// The command an item's caption stands for; nothing for the separator and for foreign items.
std::optional<TTeSystemMenuCommand> SystemMenuCommandOf(const std::string& caption);

}  // namespace te

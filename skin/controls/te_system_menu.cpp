/*
 * Builds the system-menu item list for a window state and its border icons, and maps a caption
 * back to its command by exact comparison with the same caption constants.
 */
#include "skin/controls/te_system_menu.h"

namespace te {

namespace {

// Captions and their image in the caption-button image list (close 0, minimise 1, maximise 2,
// restore 3, roll-up 4, tray 5).
constexpr const char* kRestore = "&Restore";
constexpr const char* kMinimize = "Mi&nimize";
constexpr const char* kMaximize = "Ma&ximize";
constexpr const char* kRollup = "Ro&llup";
constexpr const char* kMinToTray = "Minimize to &Tray";
constexpr const char* kClose = "&Close";

}  // namespace

// Example: maximised with the minimise, maximise and close icons gives Restore, Minimize, a
// separator and Close. Maximize is left out because only the normal and rolled-up states offer it.
std::vector<TTeSystemMenuItem> BuiltInSystemMenu(TTeWindowState state, TTeBorderIcons icons) {
  std::vector<TTeSystemMenuItem> items;
  const bool hidden = state == kwsMinimized || state == kwsTray;
  if (state != kwsNormal) items.push_back({kRestore, 3, ""});
  if (icons.Contains(kbiMinimize) && !hidden) items.push_back({kMinimize, 1, ""});
  if (icons.Contains(kbiMaximize) && (state == kwsNormal || state == kwsRollup)) items.push_back({kMaximize, 2, ""});
  if (icons.Contains(kbiRollup) && (state == kwsNormal || state == kwsMaximized)) items.push_back({kRollup, 4, ""});
  if (icons.Contains(kbiTray) && !hidden) items.push_back({kMinToTray, 5, ""});
  if (icons.Contains(kbiClose)) {
    // The separator appears only when some item comes before Close, so a close-only menu has no
    // leading line.
    if (!items.empty()) items.push_back({"-", -1, ""});
    items.push_back({kClose, 0, "Alt+F4"});
  }
  return items;
}

std::optional<TTeSystemMenuCommand> SystemMenuCommandOf(const std::string& caption) {
  struct Entry {
    const char* caption;
    TTeSystemMenuCommand command;
  };
  static constexpr Entry kEntries[] = {
      {kClose, TTeSystemMenuCommand::kClose},         {kMaximize, TTeSystemMenuCommand::kMaximize},
      {kMinimize, TTeSystemMenuCommand::kMinimize},   {kRollup, TTeSystemMenuCommand::kRollup},
      {kMinToTray, TTeSystemMenuCommand::kMinToTray}, {kRestore, TTeSystemMenuCommand::kRestore},
  };
  for (const Entry& e : kEntries) {
    // The comparison includes the ampersands, so "Close" without its accelerator mark matches
    // nothing.
    if (caption == e.caption) return e.command;
  }
  return std::nullopt;
}

}  // namespace te

// The built-in system menu's items by state and icons, and the actions their captions stand for.
#include <gtest/gtest.h>

#include "skin/controls/te_system_menu.h"

namespace {

using namespace te;

std::string Captions(const std::vector<TTeSystemMenuItem>& items) {
  std::string s;
  for (const auto& i : items) s += i.caption + "|";
  return s;
}

TEST(FormSystemMenu, ItemsByState) {
  const TTeBorderIcons icons = kDefaultBorderIcons;
  EXPECT_EQ(Captions(BuiltInSystemMenu(kwsNormal, icons)), "Mi&nimize|Ma&ximize|Ro&llup|Minimize to &Tray|-|&Close|");
  EXPECT_EQ(Captions(BuiltInSystemMenu(kwsMaximized, icons)), "&Restore|Mi&nimize|Ro&llup|Minimize to &Tray|-|&Close|");
  EXPECT_EQ(Captions(BuiltInSystemMenu(kwsMinimized, icons)), "&Restore|-|&Close|");
  EXPECT_EQ(Captions(BuiltInSystemMenu(kwsRollup, icons)), "&Restore|Mi&nimize|Ma&ximize|Minimize to &Tray|-|&Close|");
  // In the tray: restore first, no minimise and no tray item.
  EXPECT_EQ(Captions(BuiltInSystemMenu(kwsTray, icons)), "&Restore|-|&Close|");
  // Close alone has no separator before it; without close there is neither.
  EXPECT_EQ(Captions(BuiltInSystemMenu(kwsNormal, TTeBorderIcons{kbiClose})), "&Close|");
  EXPECT_EQ(Captions(BuiltInSystemMenu(kwsNormal, TTeBorderIcons{kbiMinimize})), "Mi&nimize|");
  const auto items = BuiltInSystemMenu(kwsMaximized, icons);
  EXPECT_EQ(items.front().image, 3);
  EXPECT_EQ(items.back().image, 0);
  EXPECT_EQ(items.back().shortcut, "Alt+F4");
}

TEST(FormSystemMenu, CaptionsMapToActions) {
  EXPECT_EQ(SystemMenuCommandOf("Mi&nimize"), TTeSystemMenuCommand::kMinimize);
  EXPECT_EQ(SystemMenuCommandOf("&Restore"), TTeSystemMenuCommand::kRestore);
  EXPECT_EQ(SystemMenuCommandOf("Minimize to &Tray"), TTeSystemMenuCommand::kMinToTray);
  EXPECT_EQ(SystemMenuCommandOf("&Close"), TTeSystemMenuCommand::kClose);
  EXPECT_FALSE(SystemMenuCommandOf("-").has_value());
  EXPECT_FALSE(SystemMenuCommandOf("Minimize").has_value());
}

}  // namespace

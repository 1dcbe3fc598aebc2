// The items of a menu and the handle table that holds menus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types.h"

namespace plat::controls {

struct MenuItem {
  UINT type = 0;   // MFT_STRING, MFT_BITMAP or MFT_SEPARATOR
  UINT state = 0;  // MFS_GRAYED, MFS_CHECKED, MFS_DEFAULT
  UINT id = 0;
  HMENU submenu = nullptr;
  std::string text;
  HBITMAP bitmap = nullptr;
  ULONG_PTR data = 0;

  bool Separator() const { return type & 0x0800; }
  bool Enabled() const { return !(state & 0x0003); }
  // Selectable by the keyboard and the mouse: everything but separators (grey items highlight too).
  bool Selectable() const { return !Separator(); }
};

struct Menu {
  std::vector<MenuItem> items;
};

Menu* MenuOf(HMENU menu);

// A menu label split into its parts: the text with the '&' marks (for DrawText), the accelerator
// letter (lower-cased, 0 for none) and the short-cut text after the tab.
struct MenuLabel {
  std::string text;
  char32_t accelerator = 0;
  std::string shortcut;
};
MenuLabel ParseMenuLabel(std::string_view label);

// The next selectable item from `from` in `step` direction (+1 or -1), wrapping around; -1 when
// there is none. `from` -1 starts before the first (or after the last) item.
int NextSelectableItem(const std::vector<MenuItem>& items, int from, int step);

}  // namespace plat::controls

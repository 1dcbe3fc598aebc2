// The window class that shows a popup menu while TrackPopupMenu runs.
#pragma once

#include "platform/core/types.h"
#include "platform/win/controls/menu_layout.h"

namespace plat::controls {

inline constexpr const char* kPopupMenuClass = "#32768";

// What the menu window shows; it lives on TrackPopupMenu's stack.
struct PopupMenuView {
  HMENU menu = nullptr;
  MenuGeometry geometry;
  int selected = -1;
};

LRESULT PopupMenuProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

}  // namespace plat::controls

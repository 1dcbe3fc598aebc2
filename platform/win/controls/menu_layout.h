// The geometry of a popup menu as a pure function of its items' measured sizes.
#pragma once

#include <vector>

#include "platform/core/types.h"

namespace plat::controls {

struct MenuItemMeasure {
  bool separator = false;
  SIZE label;      // the text (or bitmap) size
  int shortcut_w = 0;
};

struct MenuGeometry {
  SIZE size;                 // the whole popup window
  std::vector<RECT> items;   // client coordinates
  int text_x = 0;            // where labels start
  int shortcut_x = 0;        // where the short-cut column starts
};

struct MenuMetrics {
  int border = 3;            // raised edge and one pixel of face
  int check_w = 16;          // the check-mark column
  int min_item_h = 17;
  int separator_h = 9;
  int gap = 16;              // between the label and short-cut columns
  int right_margin = 16;
};

MenuGeometry ComputeMenuGeometry(const std::vector<MenuItemMeasure>& items, const MenuMetrics& m = {});

// The item under a client point, or -1.
int HitTestMenu(const MenuGeometry& g, POINT p);

}  // namespace plat::controls

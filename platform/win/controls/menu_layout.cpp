/*
 * Lays out a popup menu from its items' measured sizes and finds the item under a point.
 * ComputeMenuGeometry places a label column and a short-cut column that are shared by every row,
 * then stacks the rows from the top border. HitTestMenu searches the rectangles that it produced.
 */
#include "platform/win/controls/menu_layout.h"

#include <algorithm>

namespace plat::controls {

// Worked example with the default metrics, a widest label of 60 and a widest short-cut of 40:
// text_x = 3 + 16 + 2 = 21, shortcut_x = 21 + 60 + 16 = 97, inner_w = 97 + 40 + 16 - 3 = 150, and
// the width is 156.
MenuGeometry ComputeMenuGeometry(const std::vector<MenuItemMeasure>& items, const MenuMetrics& m) {
  MenuGeometry g;
  int label_w = 0, shortcut_w = 0;
  for (const MenuItemMeasure& it : items) {
    if (it.separator) continue;
    label_w = std::max<int>(label_w, it.label.cx);
    shortcut_w = std::max(shortcut_w, it.shortcut_w);
  }
  g.text_x = m.border + m.check_w + 2;
  // The gap is added only when some item has short-cut text, so a menu without short-cuts does not
  // get an empty column.
  g.shortcut_x = g.text_x + label_w + (shortcut_w ? m.gap : 0);
  const int inner_w = g.shortcut_x + shortcut_w + m.right_margin - m.border;
  int y = m.border;
  for (const MenuItemMeasure& it : items) {
    const int h = it.separator ? m.separator_h : std::max<int>(m.min_item_h, it.label.cy + 4);
    g.items.push_back(RECT{m.border, y, m.border + inner_w, y + h});
    y += h;
  }
  g.size.cx = inner_w + 2 * m.border;
  g.size.cy = y + m.border;
  return g;
}

// The rectangles are half-open and touch edge to edge, so a point on the line between two items
// belongs only to the lower one. A point in the border belongs to no item and answers -1.
int HitTestMenu(const MenuGeometry& g, POINT p) {
  for (std::size_t i = 0; i < g.items.size(); ++i) {
    const RECT& r = g.items[i];
    if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace plat::controls

/*
 * Computes a message box's client size and the places of its icon, text and button row from the
 * measured text size. The icon and text share a block whose height is the taller of the two, and
 * each is centred vertically within that block. The button row sits below the block and is centred
 * across the box's width.
 */
#include "platform/win/controls/message_box_layout.h"

#include <algorithm>

namespace plat::controls {

MessageBoxLayout ComputeMessageBoxLayout(SIZE text, bool has_icon, int button_count, const MessageBoxMetrics& m) {
  MessageBoxLayout l{};
  // Between 1 and 4 buttons are laid out, whatever count is passed in.
  button_count = std::clamp(button_count, 1, 4);
  const int text_left = m.margin + (has_icon ? m.icon + m.margin : 0);
  // The text is centred on the icon when it is shorter than the icon.
  const int block_h = has_icon ? std::max<int>(m.icon, text.cy) : text.cy;
  // For example, with margin 10 and a 32-pixel icon, a 16-pixel text gets top 10 + (32 - 16) / 2 =
  // 18.
  const int text_top = m.margin + (block_h - text.cy) / 2;
  if (has_icon) l.icon = RECT{m.margin, m.margin + (block_h - m.icon) / 2, m.margin + m.icon, m.margin + (block_h - m.icon) / 2 + m.icon};
  l.text = RECT{text_left, text_top, text_left + text.cx, text_top + text.cy};
  const int row_w = button_count * m.button_w + (button_count - 1) * m.button_gap;
  // The box is as wide as the icon and text or as the button row plus its margins, whichever is
  // wider.
  l.client.cx = std::max<int>(text_left + text.cx + m.margin, row_w + 2 * m.margin);
  const int row_top = m.margin + block_h + m.margin + 2;
  l.client.cy = row_top + m.button_h + m.margin;
  int x = (l.client.cx - row_w) / 2;
  for (int i = 0; i < button_count; ++i) {
    l.buttons[i] = RECT{x, row_top, x + m.button_w, row_top + m.button_h};
    x += m.button_w + m.button_gap;
  }
  return l;
}

}  // namespace plat::controls

// The geometry of a message box as a pure function of its text size, icon and button count.
#pragma once

#include "platform/core/types.h"

namespace plat::controls {

struct MessageBoxLayout {
  SIZE client;         // the client area's size
  RECT icon;           // empty without an icon
  RECT text;
  RECT buttons[4];     // the first `button_count` are used, left to right
};

struct MessageBoxMetrics {
  int margin = 12;
  int icon = 32;
  int button_w = 75;
  int button_h = 23;
  int button_gap = 6;
};

// `text` is the measured size of the text block.
MessageBoxLayout ComputeMessageBoxLayout(SIZE text, bool has_icon, int button_count, const MessageBoxMetrics& m = {});

}  // namespace plat::controls

// The standard controls, message boxes, popup menus and frame scroll bars in one include.
#pragma once

#include "platform/win/controls/control_styles.h"
#include "platform/win/controls/menu.h"
#include "platform/win/controls/message_box.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/controls/standard_controls.h"

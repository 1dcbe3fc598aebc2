// The window system: everything a program needs from platform/win in one include.
#pragma once

#include "platform/win/clipboard.h"
#include "platform/win/input.h"
#include "platform/win/layered.h"
#include "platform/win/message_loop.h"
#include "platform/win/messages.h"
#include "platform/win/monitor.h"
#include "platform/win/notify_icon.h"
#include "platform/win/paint.h"
#include "platform/win/screen_copy.h"
#include "platform/win/styles.h"
#include "platform/win/subclass.h"
#include "platform/win/win_types.h"
#include "platform/win/window.h"
#include "platform/win/window_pos.h"

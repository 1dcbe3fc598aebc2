// The framework's own window messages, one table: the control notifications (CM_*), the messages
// a parent reflects back to the child they concern (CN_* = CN_BASE + the platform's number), and
// the message record every handler receives.
#pragma once

#include <string_view>

#include "platform/core/types.h"

namespace fw {

inline constexpr plat::UINT CM_BASE = 0xB000;
inline constexpr plat::UINT CN_BASE = 0xBC00;

#define Q88_FRAMEWORK_MESSAGES(X)                                                                 \
  X(CM_ACTIVATE, 0xB000)         /* a form became the active window */                          \
  X(CM_DEACTIVATE, 0xB001)                                                                        \
  X(CM_DIALOGKEY, 0xB005)        /* wParam the virtual key; a non-zero Result consumes it */     \
  X(CM_DIALOGCHAR, 0xB006)       /* wParam the character */                                      \
  X(CM_FOCUSCHANGED, 0xB007)     /* lParam the control that has the focus now */                 \
  X(CM_PARENTFONTCHANGED, 0xB008)                                                                 \
  X(CM_PARENTCOLORCHANGED, 0xB009)                                                                \
  X(CM_VISIBLECHANGED, 0xB00B)   /* wParam the new visibility */                                 \
  X(CM_ENABLEDCHANGED, 0xB00C)                                                                    \
  X(CM_COLORCHANGED, 0xB00D)                                                                      \
  X(CM_FONTCHANGED, 0xB00E)                                                                       \
  X(CM_TEXTCHANGED, 0xB012)                                                                       \
  X(CM_MOUSEENTER, 0xB013)       /* lParam the control the mouse entered */                      \
  X(CM_MOUSELEAVE, 0xB014)                                                                        \
  X(CM_ENTER, 0xB01A)            /* the control received the focus within its form */            \
  X(CM_EXIT, 0xB01B)                                                                              \
  X(CM_RELEASE, 0xB021)          /* posted to a form that frees itself once the queue reaches it */\
  X(CN_KEYDOWN, 0xBD00)          /* a key about to reach the focused control */                   \
  X(CN_CHAR, 0xBD02)                                                                              \
  X(CN_COMMAND, 0xBD11)          /* WM_COMMAND from the control, reflected by its parent */       \
  X(CN_CTLCOLOREDIT, 0xBD33)     /* WM_CTLCOLOREDIT reflected: an editable field's colours */    \
  X(CN_CTLCOLORSTATIC, 0xBD38)   /* WM_CTLCOLORSTATIC reflected: a read-only field's colours */

#define Q88_FRAMEWORK_MESSAGE_CONSTANT(name, value) inline constexpr plat::UINT name = value;
Q88_FRAMEWORK_MESSAGES(Q88_FRAMEWORK_MESSAGE_CONSTANT)
#undef Q88_FRAMEWORK_MESSAGE_CONSTANT

// The name of a framework message ("CM_DIALOGKEY"), or an empty view.
std::string_view FrameworkMessageName(plat::UINT msg);

// One window message as the framework's handlers see it; handlers set Result.
struct TMessage {
  plat::UINT Msg = 0;
  plat::WPARAM WParam = 0;
  plat::LPARAM LParam = 0;
  plat::LRESULT Result = 0;
};

}  // namespace fw

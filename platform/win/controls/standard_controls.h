// The standard window classes: "EDIT", "BUTTON", "STATIC", "msctls_progress32", and the classes of
// the message box ("#32770") and of popup menus ("#32768").
#pragma once

#include "platform/core/types.h"
#include "platform/win/controls/control_styles.h"

namespace plat {

// Registers every standard class once; later calls do nothing. Returns FALSE when a class could not
// be registered (a program class of the same name exists).
BOOL RegisterStandardControls();

}  // namespace plat

namespace plat::controls {

// Class procedures, for programs that subclass them.
LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT ProgressProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

// Sends WM_COMMAND with a notification code to the control's parent.
void NotifyParent(HWND control, WORD code);
// The font a control draws with: the one WM_SETFONT gave, else the default GUI font.
HFONT ControlFont(HFONT chosen);

}  // namespace plat::controls

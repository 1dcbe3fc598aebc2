// What the window system tells the notification-area icons.
#pragma once

#include "platform/display/backend.h"
#include "platform/win/win_types.h"

namespace plat::win {

// A button on a tray icon of the back end: posts the owning window's callback message.
void NotifyIconButton(display::TrayIcon icon, display::MouseButton button, bool down, DWORD time);
// The tray manager went away or came (back): icons are forgotten by or given to the back end.
void NotifyAreaAvailability(bool available);
// The window is being freed: its icons leave the tray.
void ForgetNotifyIcons(HWND hwnd);

}  // namespace plat::win

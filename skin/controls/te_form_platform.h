// What the form skinner needs from the desktop beyond windows and drawing: the outline of a
// border-mode drag, and the tray icon with the hidden window that hears its clicks.
#pragma once

#include <string>

#include "platform/core/types.h"

namespace fw {
class TIcon;
}

namespace te {

class TTeDefaultForm;

// Shows the outline at a screen rectangle, moves it, or (null) takes it away.
void ShowDragOutline(const plat::RECT* screen_rect);

// A hidden window that hands the tray icon's callback messages to `owner`.
plat::HWND CreateTrayCallbackWindow(TTeDefaultForm* owner);
// False when the desktop has no tray to show the icon in.
bool AddTrayIcon(plat::HWND window, fw::TIcon* icon, const std::string& tip);
void ModifyTrayIcon(plat::HWND window, fw::TIcon* icon, const std::string& tip);
void DeleteTrayIcon(plat::HWND window);

}  // namespace te

// Text on the desktop's clipboard, in UTF-8.
//
// The clipboard belongs to the display the window system runs on (the CLIPBOARD selection on X11,
// a store of its own on the headless display), so it is reached through the window system.
#pragma once

#include <string>

#include "platform/core/types.h"

namespace plat {

// Puts the text on the clipboard; FALSE when the clipboard could not be taken.
BOOL SetClipboardText(const std::string& utf8);
// The clipboard's text (empty when it holds none); FALSE when the clipboard could not be read.
BOOL GetClipboardText(std::string* utf8);

}  // namespace plat

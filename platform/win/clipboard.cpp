/*
 * Forwards clipboard text to the window system's display and turns its bool answers into BOOL; a
 * null output pointer fails with ERROR_INVALID_PARAMETER.
 */
#include "platform/win/clipboard.h"

#include "platform/win/window_system.h"

namespace plat {

BOOL SetClipboardText(const std::string& utf8) {
  return win::Sys().Display().SetClipboardText(utf8) ? TRUE : FALSE;
}

BOOL GetClipboardText(std::string* utf8) {
  if (!utf8) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return win::Sys().Display().GetClipboardText(*utf8) ? TRUE : FALSE;
}

}  // namespace plat

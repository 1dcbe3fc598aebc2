// Shell_NotifyIcon over the display back end's tray icons.
#include "platform/win/notify_icon.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/icon.h"
#include "platform/win/message_loop.h"
#include "platform/win/messages.h"
#include "platform/win/notify_icon_internal.h"
#include "platform/win/window_system.h"

namespace plat {

namespace {

// One registered tray icon, keyed by window and id. The entry stays even while no tray shows it,
// keeping its image and tip so they can be handed to the back end again when a tray manager comes
// back.
struct NotifyIcon {
  HWND hwnd = nullptr;
  UINT id = 0;
  UINT callback_message = 0;
  display::IconImage image;
  std::string tip;
  display::TrayIcon shown = 0;  // the back end's icon, 0 while no tray shows it
  DWORD last_left_down = 0;     // for telling double clicks
  // Set by a left press that did not make a double click and cleared by the double click, so a
  // third quick press starts a new pair instead of making a second double click.
  bool left_down_seen = false;
};

// Entries are added and erased in place, so a pointer from FindIcon is valid only until the next
// add or removal.
std::vector<NotifyIcon>& Icons() {
  static std::vector<NotifyIcon> icons;  // user-interface thread only
  return icons;
}

// Linear search. At most one entry matches, because NIM_ADD refuses a window and id pair that is
// already present.
NotifyIcon* FindIcon(HWND hwnd, UINT id) {
  for (NotifyIcon& icon : Icons()) {
    if (icon.hwnd == hwnd && icon.id == id) return &icon;
  }
  return nullptr;
}

// The tip as a complete UTF-8 text: at most 63 bytes, never ending inside a character.
std::string TipText(const CHAR (&tip)[64]) {
  // strnlen stops at 63 bytes even without a terminator. lead walks back over continuation bytes
  // (10xxxxxx) to the last lead byte, and a sequence shorter than its lead byte announces is cut
  // off. Example: 61 ASCII bytes, then E2 and 82: length is 63 and lead stops at 62. needed is 3,
  // but 63 - 61 = 2, so keep becomes 61.
  std::size_t length = strnlen(tip, sizeof tip - 1);
  std::size_t keep = length;
  std::size_t lead = length;
  while (lead > 0 && (static_cast<unsigned char>(tip[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead > 0 && static_cast<unsigned char>(tip[lead - 1]) >= 0xC0) {
    const unsigned char first = static_cast<unsigned char>(tip[lead - 1]);
    const std::size_t needed = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    if (length - (lead - 1) < needed) keep = lead - 1;
  }
  return std::string(tip, keep);
}

// Only the fields named in uFlags change and the rest keep their earlier values, so NIM_MODIFY
// can, for example, change the tip alone.
void Apply(NotifyIcon& icon, const NOTIFYICONDATA& data) {
  if (data.uFlags & NIF_MESSAGE) icon.callback_message = data.uCallbackMessage;
  if (data.uFlags & NIF_TIP) icon.tip = TipText(data.szTip);
  if (data.uFlags & NIF_ICON) {
    // The image is reset before conversion, so a null icon or one that fails to convert leaves an
    // empty image and no partial pixels.
    icon.image = display::IconImage{};
    if (data.hIcon == nullptr ||
        !GetIconArgb(data.hIcon, &icon.image.width, &icon.image.height, &icon.image.pixels)) {
      icon.image = display::IconImage{};
    }
  }
}

// Maps a back-end button to the mouse message posted in lParam. A button outside the three cases
// falls back to WM_MOUSEMOVE.
UINT MouseMessage(display::MouseButton button, bool down) {
  switch (button) {
    case display::MouseButton::kLeft: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case display::MouseButton::kRight: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case display::MouseButton::kMiddle: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
  }
  return WM_MOUSEMOVE;
}

// Milliseconds between two left presses that still make a double click, measured with the times
// given to NotifyIconButton.
constexpr DWORD kDoubleClickTime = 500;

}  // namespace

BOOL IsNotifyAreaAvailable() { return win::Sys().Display().TrayAvailable() ? TRUE : FALSE; }

BOOL Shell_NotifyIcon(DWORD message, const NOTIFYICONDATA* data) {
  if (data == nullptr || data->cbSize == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A window the window system doesn't know fails here without setting a last error.
  if (!win::Sys().Lookup(data->hWnd)) return FALSE;
  display::DisplayBackend& backend = win::Sys().Display();
  NotifyIcon* icon = FindIcon(data->hWnd, data->uID);
  switch (message) {
    case NIM_ADD: {
      if (icon != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
      }
      // Built locally and stored only after the back end accepted it, so a failed add leaves no
      // entry behind.
      NotifyIcon added;
      added.hwnd = data->hWnd;
      added.id = data->uID;
      Apply(added, *data);
      added.shown = backend.AddTrayIcon(added.image, added.tip);
      if (added.shown == 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
      }
      Icons().push_back(std::move(added));
      return TRUE;
    }
    case NIM_MODIFY:
      if (icon == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
      }
      Apply(*icon, *data);
      // When the icon is off the tray, the change is only recorded; NotifyAreaAvailability later
      // shows the updated image and tip.
      if (icon->shown != 0) return backend.UpdateTrayIcon(icon->shown, icon->image, icon->tip) ? TRUE : FALSE;
      return TRUE;  // kept; shown again when a tray manager comes
    case NIM_DELETE:
      if (icon == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
      }
      if (icon->shown != 0) backend.RemoveTrayIcon(icon->shown);
      // Erased by address, because icon points into the vector. The back end's icon is removed
      // first, while the entry still holds its handle.
      std::erase_if(Icons(), [&](const NotifyIcon& i) { return &i == icon; });
      return TRUE;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
  }
}

namespace win {

void NotifyIconButton(display::TrayIcon shown, display::MouseButton button, bool down, DWORD time) {
  for (NotifyIcon& icon : Icons()) {
    if (icon.shown != shown) continue;
    UINT mouse = MouseMessage(button, down);
    if (button == display::MouseButton::kLeft && down) {
      // Example: presses at 1000 and 1400 are 400 ms apart, which is within 500, so the second
      // press is posted as WM_LBUTTONDBLCLK.
      if (icon.left_down_seen && time - icon.last_left_down <= kDoubleClickTime) {
        mouse = WM_LBUTTONDBLCLK;
        icon.left_down_seen = false;
      } else {
        icon.left_down_seen = true;
        icon.last_left_down = time;
      }
    }
    // Without a callback message the press still counts toward double clicks, but nothing is
    // posted.
    if (icon.callback_message != 0) PostMessage(icon.hwnd, icon.callback_message, icon.id, static_cast<LPARAM>(mouse));
    return;
  }
}

// On loss every entry stays in the list with its handle cleared, and only icons that were showing
// get NIN_TRAYLOST. On return each hidden entry is added again. A failed add leaves handle 0, so a
// later call tries again.
void NotifyAreaAvailability(bool available) {
  display::DisplayBackend& backend = Sys().Display();
  for (NotifyIcon& icon : Icons()) {
    if (!available) {
      const bool was_shown = icon.shown != 0;
      icon.shown = 0;
      if (was_shown && icon.callback_message != 0) PostMessage(icon.hwnd, icon.callback_message, icon.id, NIN_TRAYLOST);
    } else if (icon.shown == 0) {
      icon.shown = backend.AddTrayIcon(icon.image, icon.tip);
    }
  }
}

// Frees the back end's icons first, then drops the entries. No NIN_TRAYLOST is posted.
void ForgetNotifyIcons(HWND hwnd) {
  display::DisplayBackend& backend = Sys().Display();
  for (const NotifyIcon& icon : Icons()) {
    if (icon.hwnd == hwnd && icon.shown != 0) backend.RemoveTrayIcon(icon.shown);
  }
  std::erase_if(Icons(), [&](const NotifyIcon& i) { return i.hwnd == hwnd; });
}

}  // namespace win

}  // namespace plat

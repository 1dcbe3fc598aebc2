/*
 * Supplies the desktop-side helpers of the form skinner: a drag outline and a notification-area
 * icon. A hidden popup window of a private class, registered on first use, keeps the owning
 * TTeDefaultForm in its user data. Its procedure passes the tray callback message to TrayCallback
 * and the end-session message to TrayLogOff. The add, modify and delete calls all name the icon by
 * that window and one fixed id, so they all act on the same icon.
 */
#include "skin/controls/te_form_platform.h"

#include <algorithm>

#include "framework/graphics/icon.h"
#include "platform/win/win.h"
#include "skin/controls/te_default_form.h"

namespace te {

namespace {

constexpr char kTrayWindowClass[] = "TTeFormTrayWindow";
constexpr plat::UINT kQueryEndSession = 0x0011;
constexpr plat::UINT kEndSession = 0x0016;

// The owner comes from the window's user data, which is null until CreateTrayCallbackWindow stores
// it; that is why each forwarding case checks it.
plat::LRESULT TrayWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  auto* owner = reinterpret_cast<TTeDefaultForm*>(plat::GetWindowLongPtr(hwnd, plat::GWLP_USERDATA));
  switch (msg) {
    // A nonzero answer does not hold up the end of the session.
    case kQueryEndSession: return 1;
    case kEndSession:
      if (owner != nullptr) owner->TrayLogOff();
      return 0;
    case kTrayCallbackMessage:
      if (owner != nullptr) owner->TrayCallback(lparam);
      return 0;
    default: break;
  }
  return plat::DefWindowProc(hwnd, msg, wparam, lparam);
}

void RegisterTrayClass() {
  plat::WNDCLASSEX wc{};
  // A class that is already registered is reused, so later calls return here without registering
  // it again.
  if (plat::GetClassInfoEx(nullptr, kTrayWindowClass, &wc)) return;
  // The structure is cleared again before it is filled, since the failed lookup may have written
  // into it.
  wc = plat::WNDCLASSEX{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &TrayWindowProc;
  wc.lpszClassName = kTrayWindowClass;
  plat::RegisterClassEx(&wc);
}

}  // namespace

void ShowDragOutline(const plat::RECT* screen_rect) {
  // Two pixels inside the rectangle, as the outline of a window being dragged.
  plat::SetDragOutline(screen_rect, 2);
}

plat::HWND CreateTrayCallbackWindow(TTeDefaultForm* owner) {
  RegisterTrayClass();
  // A zero-sized popup without WS_VISIBLE is never seen; it exists only to receive messages.
  plat::HWND hwnd = plat::CreateWindowEx(0, kTrayWindowClass, "", plat::WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                         nullptr, nullptr);
  // The owner is stored only on success; a null handle is returned as it is, and AddTrayIcon then
  // answers false for it.
  if (hwnd != nullptr) plat::SetWindowLongPtr(hwnd, plat::GWLP_USERDATA, reinterpret_cast<plat::LONG_PTR>(owner));
  return hwnd;
}

namespace {

// One id for every call, so add, modify and delete all refer to the same icon of a window.
constexpr plat::UINT kTrayIconId = 1;

plat::NOTIFYICONDATA TrayData(plat::HWND window, fw::TIcon* icon, const std::string& tip) {
  plat::NOTIFYICONDATA data;
  data.hWnd = window;
  data.uID = kTrayIconId;
  // All three flags are set, so the shell takes the callback message, the icon and the tip from
  // every add and modify.
  data.uFlags = plat::NIF_MESSAGE | plat::NIF_ICON | plat::NIF_TIP;
  data.uCallbackMessage = kTrayCallbackMessage;
  // A null icon gives a null icon handle rather than failing.
  data.hIcon = icon != nullptr ? icon->Handle() : nullptr;
  // The tip arrives cut to whole characters within 63 bytes.
  tip.copy(data.szTip, std::min(tip.size(), sizeof data.szTip - 1));
  return data;
}

}  // namespace

bool AddTrayIcon(plat::HWND window, fw::TIcon* icon, const std::string& tip) {
  // A window that could not be created yields false without asking the shell.
  if (window == nullptr) return false;
  const plat::NOTIFYICONDATA data = TrayData(window, icon, tip);
  return plat::Shell_NotifyIcon(plat::NIM_ADD, &data) != FALSE;
}

void ModifyTrayIcon(plat::HWND window, fw::TIcon* icon, const std::string& tip) {
  if (window == nullptr) return;
  const plat::NOTIFYICONDATA data = TrayData(window, icon, tip);
  plat::Shell_NotifyIcon(plat::NIM_MODIFY, &data);
}

void DeleteTrayIcon(plat::HWND window) {
  if (window == nullptr) return;
  plat::NOTIFYICONDATA data;
  // Deleting needs only the window and the id to identify the icon.
  data.hWnd = window;
  data.uID = kTrayIconId;
  plat::Shell_NotifyIcon(plat::NIM_DELETE, &data);
}

}  // namespace te

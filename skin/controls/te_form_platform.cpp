#include "skin/controls/te_form_platform.h"

#include "framework/graphics/icon.h"
#include "platform/win/win.h"
#include "skin/controls/te_default_form.h"

namespace te {

namespace {

constexpr char kTrayWindowClass[] = "TTeFormTrayWindow";
constexpr plat::UINT kQueryEndSession = 0x0011;
constexpr plat::UINT kEndSession = 0x0016;

plat::LRESULT TrayWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  auto* owner = reinterpret_cast<TTeDefaultForm*>(plat::GetWindowLongPtr(hwnd, plat::GWLP_USERDATA));
  switch (msg) {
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
  if (plat::GetClassInfoEx(nullptr, kTrayWindowClass, &wc)) return;
  wc = plat::WNDCLASSEX{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &TrayWindowProc;
  wc.lpszClassName = kTrayWindowClass;
  plat::RegisterClassEx(&wc);
}

}  // namespace

void ShowDragOutline(const plat::RECT*) {
  // No outline service on this desktop yet: a border-mode drag moves the form on release only.
}

plat::HWND CreateTrayCallbackWindow(TTeDefaultForm* owner) {
  RegisterTrayClass();
  plat::HWND hwnd = plat::CreateWindowEx(0, kTrayWindowClass, "", plat::WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                         nullptr, nullptr);
  if (hwnd != nullptr) plat::SetWindowLongPtr(hwnd, plat::GWLP_USERDATA, reinterpret_cast<plat::LONG_PTR>(owner));
  return hwnd;
}

bool AddTrayIcon(plat::HWND, fw::TIcon*, const std::string&) { return false; }
void ModifyTrayIcon(plat::HWND, fw::TIcon*, const std::string&) {}
void DeleteTrayIcon(plat::HWND) {}

}  // namespace te

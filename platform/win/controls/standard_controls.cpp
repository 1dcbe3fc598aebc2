/*
 * Registers the built-in window classes with their procedures, cursors and backgrounds. One helper
 * does each registration and treats a class that is already registered as success only if it
 * carries the same procedure.
 */
#include "platform/win/controls/standard_controls.h"

#include "platform/gdi/gdi.h"
#include "platform/win/controls/message_box_window.h"
#include "platform/win/controls/popup_menu_window.h"
#include "platform/win/win.h"

namespace plat {

namespace {

bool Register(const char* name, WNDPROC proc, UINT style, LPCSTR cursor, int background) {
  WNDCLASSEX existing;
  // A repeated call finds the class and succeeds without registering it again. A class of that
  // name with a different procedure makes it fail.
  if (GetClassInfoEx(nullptr, name, &existing)) return existing.lpfnWndProc == proc;
  WNDCLASSEX wc;
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = sizeof(void*);
  wc.hCursor = LoadCursor(nullptr, cursor);
  // A non-negative background is a COLOR_ index stored as index + 1, the system-colour brush
  // convention. -1 leaves erasing to the control.
  wc.hbrBackground = background >= 0 ? reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(background + 1)) : nullptr;
  wc.lpszClassName = name;
  return RegisterClassEx(&wc) != 0;
}

}  // namespace

BOOL RegisterStandardControls() {
  // Failures are accumulated rather than returned early, so every class is still attempted.
  bool ok = true;
  ok &= Register("EDIT", controls::EditProc, CS_DBLCLKS, IDC_IBEAM, -1);
  ok &= Register("BUTTON", controls::ButtonProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, IDC_ARROW, -1);
  ok &= Register("STATIC", controls::StaticProc, 0, IDC_ARROW, -1);
  ok &= Register("msctls_progress32", controls::ProgressProc, CS_HREDRAW | CS_VREDRAW, IDC_ARROW, -1);
  ok &= Register(controls::kMessageBoxClass, controls::MessageBoxProc, 0, IDC_ARROW, COLOR_BTNFACE);
  ok &= Register(controls::kPopupMenuClass, controls::PopupMenuProc, CS_SAVEBITS, IDC_ARROW, COLOR_MENU);
  return ok ? TRUE : FALSE;
}

}  // namespace plat

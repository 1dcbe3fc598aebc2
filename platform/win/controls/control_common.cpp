// Pieces every standard control uses: parent notifications and the control font.
#include "platform/gdi/gdi.h"
#include "platform/win/controls/standard_controls.h"
#include "platform/win/win.h"

namespace plat::controls {

void NotifyParent(HWND control, WORD code) {
  HWND parent = GetParent(control);
  if (!parent) return;
  const auto id = static_cast<WORD>(GetWindowLongPtr(control, GWLP_ID));
  SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

HFONT ControlFont(HFONT chosen) { return chosen ? chosen : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

}  // namespace plat::controls

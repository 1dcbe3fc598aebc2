// The STATIC window class: a text, left, centred or right, wrapped at words, in the colours the
// parent gives through WM_CTLCOLORSTATIC.
#include "platform/gdi/gdi.h"
#include "platform/win/controls/standard_controls.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

HFONT FontOf(HWND hwnd) { return reinterpret_cast<HFONT>(GetWindowLongPtr(hwnd, 0)); }

void Paint(HWND hwnd, HDC dc) {
  RECT r{};
  GetClientRect(hwnd, &r);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  HBRUSH brush = nullptr;
  if (HWND parent = GetParent(hwnd)) {
    brush = reinterpret_cast<HBRUSH>(
        SendMessage(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  }
  if (!IsWindow(hwnd)) return;
  FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
  const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  UINT format = DT_WORDBREAK | DT_EXPANDTABS;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER; break;
    case SS_RIGHT: format |= DT_RIGHT; break;
    default: format |= DT_LEFT; break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  const std::string text = GetWindowTextString(hwnd);
  HGDIOBJ old = SelectObject(dc, ControlFont(FontOf(hwnd)));
  SetBkMode(dc, TRANSPARENT);
  if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
  SelectObject(dc, old);
}

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_ERASEBKGND: return 1;
    case WM_PRINTCLIENT:
    case WM_PAINT: {
      // A device context in wParam means "draw into this one" (off-screen copies of the
      // control); the update region is left as it is then.
      if (HDC given = reinterpret_cast<HDC>(wparam)) {
        Paint(hwnd, given);
        return 0;
      }
      if (msg == WM_PRINTCLIENT) return 0;
      PAINTSTRUCT ps;
      if (HDC dc = BeginPaint(hwnd, &ps)) {
        Paint(hwnd, dc);
        EndPaint(hwnd, &ps);
      }
      return 0;
    }
    case WM_SETFONT:
      SetWindowLongPtr(hwnd, 0, static_cast<LONG_PTR>(wparam));
      if (LOWORD(static_cast<DWORD_PTR>(lparam))) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(FontOf(hwnd));
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProc(hwnd, msg, wparam, lparam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_NCHITTEST: return HTTRANSPARENT;  // clicks go to the window below
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
  }
}

}  // namespace plat::controls

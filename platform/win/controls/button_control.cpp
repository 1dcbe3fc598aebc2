// The BUTTON window class, push buttons: a raised face that sinks while pressed, a focus
// rectangle, a black frame for the default button and grey embossed text when disabled.
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/win/control_state.h"
#include "platform/win/controls/standard_controls.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

// Attached on WM_CREATE, found by the type-checked lookup and detached on WM_NCDESTROY.
struct ButtonState : win::ControlState {
  // Null means ControlFont's default GUI font when painting.
  HFONT font = nullptr;
  bool pushed = false;    // drawn pressed (BM_SETSTATE, or the mouse or Space holding it)
  // Only while this is set do mouse moves change `pushed`, and only then does a button-up click.
  bool tracking = false;  // the left button went down on it
  // Space key-up clicks only when this is set, so losing focus between press and release cancels
  // the click.
  bool space_down = false;
  bool focused = false;
};

ButtonState* StateOf(HWND hwnd) { return win::ControlStateOf<ButtonState>(hwnd); }

bool IsDefault(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

// Repaints only on a real change, so mouse moves that stay inside or outside do not invalidate.
void SetPushed(HWND hwnd, ButtonState& s, bool pushed) {
  if (s.pushed == pushed) return;
  s.pushed = pushed;
  InvalidateRect(hwnd, nullptr, FALSE);
}

void Click(HWND hwnd) { NotifyParent(hwnd, BN_CLICKED); }

void Paint(HWND hwnd, ButtonState& s, HDC dc) {
  RECT r{};
  GetClientRect(hwnd, &r);
  HBRUSH brush = nullptr;
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  // The parent may return a brush for the background; a null answer falls back to the face colour.
  if (HWND parent = GetParent(hwnd)) {
    brush = reinterpret_cast<HBRUSH>(
        SendMessage(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  }
  // The parent's WM_CTLCOLORBTN handler may have destroyed the button, so nothing more is drawn
  // then.
  if (!IsWindow(hwnd)) return;
  // The corners outside the button's edge show the parent's colour.
  FillRect(dc, &r, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
  // The default or focused button gets a one-pixel dark frame and everything inside moves in by
  // one.
  if (IsDefault(hwnd) || s.focused) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  RECT face = r;
  // Pressed is drawn flat with a shadow line, and the text is shifted one pixel down and right.
  if (s.pushed) {
    FrameRect(dc, &face, GetSysColorBrush(COLOR_BTNSHADOW));
    InflateRect(&face, -1, -1);
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  } else {
    DrawEdge(dc, &face, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
  }

  const std::string text = GetWindowTextString(hwnd);
  RECT tr = r;
  if (s.pushed) OffsetRect(&tr, 1, 1);
  HGDIOBJ old = SelectObject(dc, ControlFont(s.font));
  SetBkMode(dc, TRANSPARENT);
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  if (!IsWindowEnabled(hwnd)) {
    // Embossed: a highlight copy one pixel down and right, the grey text over it.
    RECT shadow = tr;
    OffsetRect(&shadow, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &shadow, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  }
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &tr, format);
  SelectObject(dc, old);
  if (s.focused) {
    RECT focus = r;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_CREATE) {
    // -1 from WM_CREATE makes the window's creation fail.
    return win::AttachControlState(hwnd, std::make_unique<ButtonState>()) ? 0 : -1;
  }
  ButtonState* s = StateOf(hwnd);
  if (!s) return DefWindowProc(hwnd, msg, wparam, lparam);
  switch (msg) {
    case WM_NCDESTROY:
      // The returned state is discarded, so it is freed here; `s` is not used afterwards.
      win::DetachControlState(hwnd);
      return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_ERASEBKGND: return 1;
    case WM_PRINTCLIENT:
    case WM_PAINT: {
      // A device context in wParam means "draw into this one" (off-screen copies of the
      // control); the update region is left as it is then.
      if (HDC given = reinterpret_cast<HDC>(wparam)) {
        Paint(hwnd, *s, given);
        return 0;
      }
      if (msg == WM_PRINTCLIENT) return 0;
      PAINTSTRUCT ps;
      if (HDC dc = BeginPaint(hwnd, &ps)) {
        Paint(hwnd, *s, dc);
        EndPaint(hwnd, &ps);
      }
      return 0;
    }
    case WM_SETFONT:
      s->font = reinterpret_cast<HFONT>(wparam);
      // The low word of lParam is the redraw flag.
      if (LOWORD(static_cast<DWORD_PTR>(lparam))) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(s->font);
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProc(hwnd, msg, wparam, lparam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_GETDLGCODE: return DLGC_BUTTON | (IsDefault(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_SETFOCUS:
      s->focused = true;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      s->focused = false;
      s->space_down = false;
      // Capture is released only if this button still holds it.
      if (s->tracking && GetCapture() == hwnd) ReleaseCapture();
      SetPushed(hwnd, *s, false);
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetFocus(hwnd);
      // SetFocus can run other windows' focus handlers, which may destroy this one.
      if (!IsWindow(hwnd)) return 0;
      s->tracking = true;
      SetCapture(hwnd);
      SetPushed(hwnd, *s, true);
      return 0;
    case WM_MOUSEMOVE:
      if (s->tracking) {
        RECT r{};
        GetClientRect(hwnd, &r);
        // Dragging out of the client rectangle raises the face and dragging back sinks it again.
        SetPushed(hwnd, *s, PtInRect(&r, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}));
      }
      return 0;
    case WM_LBUTTONUP: {
      if (!s->tracking) return 0;
      s->tracking = false;
      // Clicks only when the pointer was still inside at release.
      const bool inside = s->pushed;
      SetPushed(hwnd, *s, false);
      // Tracking is already cleared, so the WM_CAPTURECHANGED this may send does nothing.
      if (GetCapture() == hwnd) ReleaseCapture();
      if (inside) Click(hwnd);
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (s->tracking) {
        s->tracking = false;
        SetPushed(hwnd, *s, false);
      }
      return 0;
    case WM_KEYDOWN:
      // Space is ignored while the mouse holds the button; Enter clicks at once with no pressed
      // look.
      if (wparam == VK_SPACE && !s->tracking) {
        s->space_down = true;
        SetPushed(hwnd, *s, true);
      } else if (wparam == VK_RETURN) {
        Click(hwnd);
      }
      return 0;
    case WM_KEYUP:
      if (wparam == VK_SPACE && s->space_down) {
        s->space_down = false;
        SetPushed(hwnd, *s, false);
        Click(hwnd);
      }
      return 0;
    case WM_CHAR: return 0;  // Space and Enter are handled as keys
    case BM_GETSTATE: return (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
    case BM_SETSTATE: SetPushed(hwnd, *s, wparam != 0); return 0;
    case BM_GETCHECK: return BST_UNCHECKED;
    case BM_SETCHECK: return 0;
    case BM_SETSTYLE: {
      const LONG style = GetWindowLong(hwnd, GWL_STYLE);
      // Replaces the low 16 bits of the style with wParam's, keeping the window-style bits:
      // 0x50010000 with BS_DEFPUSHBUTTON becomes 0x50010001.
      SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((static_cast<DWORD>(style) & ~0xFFFFu) | (wparam & 0xFFFF)));
      if (lparam) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    case BM_CLICK:
      // A disabled button ignores BM_CLICK; an enabled one ends unpushed and sends BN_CLICKED.
      if (IsWindowEnabled(hwnd)) {
        SetPushed(hwnd, *s, true);
        SetPushed(hwnd, *s, false);
        Click(hwnd);
      }
      return 0;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
  }
}

}  // namespace plat::controls

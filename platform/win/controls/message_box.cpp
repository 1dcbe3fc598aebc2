// MessageBox: builds the box from standard controls and runs it modally.
#include "platform/win/controls/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/win/controls/message_box_layout.h"
#include "platform/win/controls/message_box_window.h"
#include "platform/win/controls/menu_model.h"
#include "platform/win/controls/standard_controls.h"
#include "platform/core/utf.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

struct ButtonDef {
  int id;
  const char* label;
};

// Lives on RunMessageBox's stack and is reached from the window procedure through slot 0 of the
// box's extra window bytes. `done` and `result` are the channel from a pressed button back to the
// loop.
struct BoxState {
  std::vector<ButtonDef> buttons;
  int cancel_id = 0;  // the answer of Esc and the close button; 0 when the box has none
  HICON icon = nullptr;
  RECT icon_rect{};
  int result = 0;
  bool done = false;
};

std::vector<ButtonDef> ButtonsFor(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
  }
}

// A box with a Cancel button answers IDCANCEL to Esc and the close button, and a lone button
// answers its own code. Otherwise the result is 0, so for MB_YESNO Esc and close do nothing.
int CancelIdFor(const std::vector<ButtonDef>& buttons) {
  for (const ButtonDef& b : buttons) {
    if (b.id == IDCANCEL) return IDCANCEL;
  }
  return buttons.size() == 1 ? buttons[0].id : 0;
}

HICON IconFor(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return LoadIcon(nullptr, IDI_ERROR);
    case MB_ICONQUESTION: return LoadIcon(nullptr, IDI_QUESTION);
    case MB_ICONWARNING: return LoadIcon(nullptr, IDI_WARNING);
    case MB_ICONINFORMATION: return LoadIcon(nullptr, IDI_INFORMATION);
    default: return nullptr;
  }
}

// Built once and then cached for the whole process. The stock GUI font is used when the non-client
// metrics or the font creation fail.
HFONT MessageFont() {
  static HFONT font = nullptr;
  if (!font) {
    NONCLIENTMETRICS ncm;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) font = CreateFontIndirect(&ncm.lfMessageFont);
    if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  return font;
}

BoxState* StateOf(HWND hwnd) { return reinterpret_cast<BoxState*>(GetWindowLongPtr(hwnd, 0)); }

void Finish(HWND box, int result) {
  if (BoxState* s = StateOf(box); s && !s->done) {
    s->result = result;
    s->done = true;
  }
}

SIZE MeasureText(const std::string& text) {
  HDC dc = GetDC(nullptr);
  SIZE size{0, 0};
  if (!dc) return size;
  HGDIOBJ old = SelectObject(dc, MessageFont());
  // Text wraps at five eighths of the screen width but never narrower than 240. For example, a
  // 1024-pixel screen gives 640. DT_NOPREFIX matches the label's SS_NOPREFIX, so a '&' is measured
  // as it is drawn.
  const int max_width = std::max(240, GetSystemMetrics(SM_CXSCREEN) * 5 / 8);
  RECT r{0, 0, max_width, 0};
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  size.cx = r.right - r.left;
  size.cy = r.bottom - r.top;
  return size;
}

// The buttons of the box in order, and which of them has the focus.
std::vector<HWND> Buttons(HWND box) {
  std::vector<HWND> out;
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (GetWindowLongPtr(c, GWLP_ID) != kMessageBoxTextId) out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](HWND a, HWND b) {
    RECT ra{}, rb{};
    GetWindowRect(a, &ra);
    GetWindowRect(b, &rb);
    return ra.left < rb.left;
  });
  return out;
}

void MakeDefault(HWND box, HWND button) {
  // Exactly one button keeps the default look: the one that was just moved to.
  for (HWND b : Buttons(box)) SendMessage(b, BM_SETSTYLE, b == button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// A letter that a button's label marks with '&' presses that button.
bool HandleMnemonic(HWND box, const MSG& msg) {
  // The letter is folded to lower case the same way ParseMenuLabel folds accelerators. Labels
  // without a '&', such as "OK" and "Cancel", have no letter.
  if (msg.message != WM_CHAR || (msg.hwnd != box && !IsChild(box, msg.hwnd))) return false;
  char32_t c = static_cast<char32_t>(msg.wParam);
  if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
  for (HWND b : Buttons(box)) {
    if (ParseMenuLabel(GetWindowTextString(b)).accelerator == c) {
      SendMessage(b, BM_CLICK, 0, 0);
      return true;
    }
  }
  return false;
}

// The keys a dialog handles itself; true when `msg` was one of them.
bool HandleDialogKey(HWND box, const MSG& msg) {
  if (HandleMnemonic(box, msg)) return true;
  if (msg.message != WM_KEYDOWN || (msg.hwnd != box && !IsChild(box, msg.hwnd))) return false;
  BoxState* s = StateOf(box);
  std::vector<HWND> buttons = Buttons(box);
  if (!s || buttons.empty()) return false;
  HWND focus = GetFocus();
  auto it = std::find(buttons.begin(), buttons.end(), focus);
  switch (msg.wParam) {
    // Enter presses the focused button. Without one it presses the last button that has the
    // default style. The key is swallowed either way.
    case VK_RETURN: {
      HWND target = it != buttons.end() ? focus : nullptr;
      if (!target) {
        for (HWND b : buttons) {
          if ((GetWindowLong(b, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) target = b;
        }
      }
      if (target) SendMessage(target, BM_CLICK, 0, 0);
      return true;
    }
    case VK_ESCAPE:
      // Esc is consumed even when the box has no cancel answer, so it never reaches a button.
      if (s->cancel_id) Finish(box, s->cancel_id);
      return true;
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      const bool back = msg.wParam == VK_LEFT || msg.wParam == VK_UP || (msg.wParam == VK_TAB && GetKeyState(VK_SHIFT) < 0);
      const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(buttons.size());
      std::ptrdiff_t i = it == buttons.end() ? 0 : (it - buttons.begin());
      // The move wraps. With 3 buttons, going back from index 0 gives (0 + 2) % 3 = 2. With the
      // focus on no button the count starts at 0, so going forward lands on index 1.
      i = (i + (back ? n - 1 : 1)) % n;
      SetFocus(buttons[static_cast<std::size_t>(i)]);
      MakeDefault(box, buttons[static_cast<std::size_t>(i)]);
      return true;
    }
    default: return false;
  }
}

}  // namespace

LRESULT MessageBoxProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
      // Stores the BoxState pointer that CreateWindowEx passed as the creation parameter, before
      // any other message can need it.
      SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(cs ? cs->lpCreateParams : nullptr));
      return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    case WM_COMMAND:
      // A non-zero lparam marks a notification from a child control. The control's identifier is
      // the button code and becomes the answer.
      if (HIWORD(wparam) == BN_CLICKED && lparam) Finish(hwnd, LOWORD(wparam));
      return 0;
    case WM_CLOSE:
      // DefWindowProc is not called, so the window is never destroyed here. When the box has no
      // cancel answer, the close button does nothing.
      if (BoxState* s = StateOf(hwnd); s && s->cancel_id) Finish(hwnd, s->cancel_id);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (HDC dc = BeginPaint(hwnd, &ps)) {
        if (BoxState* s = StateOf(hwnd); s && s->icon) {
          DrawIconEx(dc, s->icon_rect.left, s->icon_rect.top, s->icon, 32, 32, 0, nullptr, DI_NORMAL);
        }
        EndPaint(hwnd, &ps);
      }
      return 0;
    }
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
  }
}

int RunMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  RegisterStandardControls();
  // The box is owned by the top-level window, falling back to the active window, and a handle that
  // is no longer a window is dropped.
  if (owner) owner = GetAncestor(owner, GA_ROOT);
  if (!owner) owner = GetActiveWindow();
  if (owner && !IsWindow(owner)) owner = nullptr;

  BoxState state;
  state.buttons = ButtonsFor(type);
  state.cancel_id = CancelIdFor(state.buttons);
  state.icon = IconFor(type);
  const MessageBoxLayout layout =
      ComputeMessageBoxLayout(MeasureText(text), state.icon != nullptr, static_cast<int>(state.buttons.size()));
  state.icon_rect = layout.icon;

  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  const DWORD ex = WS_EX_DLGMODALFRAME | ((type & (MB_TOPMOST | MB_SYSTEMMODAL)) ? WS_EX_TOPMOST : 0);
  RECT frame{0, 0, layout.client.cx, layout.client.cy};
  AdjustWindowRectEx(&frame, style, FALSE, ex);
  const int w = frame.right - frame.left, h = frame.bottom - frame.top;
  RECT area{};
  SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
  RECT over = area;
  if (owner && !IsIconic(owner)) GetWindowRect(owner, &over);
  int x = over.left + ((over.right - over.left) - w) / 2;
  int y = over.top + ((over.bottom - over.top) - h) / 2;
  // The box is centred on the owner, or on the work area, then kept inside the work area. The max
  // keeps the clamp's upper bound at or above its lower bound when the box is larger than the
  // area. Example: area 0-1024, w 300, owner spanning 900-1300 gives x = 950, which is clamped to
  // 724.
  x = std::clamp<int>(x, area.left, std::max<int>(area.left, area.right - w));
  y = std::clamp<int>(y, area.top, std::max<int>(area.top, area.bottom - h));

  HWND box = CreateWindowEx(ex, kMessageBoxClass, caption.c_str(), style, x, y, w, h, owner, nullptr, nullptr, &state);
  if (!box) return 0;
  HFONT font = MessageFont();
  HWND label = CreateWindowEx(0, "STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, layout.text.left,
                              layout.text.top, layout.text.right - layout.text.left, layout.text.bottom - layout.text.top,
                              box, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(kMessageBoxTextId)), nullptr, nullptr);
  SendMessage(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const std::size_t default_index =
      std::min<std::size_t>(((type & MB_DEFMASK) >> 8), state.buttons.size() - 1);
  HWND default_button = nullptr;
  for (std::size_t i = 0; i < state.buttons.size(); ++i) {
    const RECT& r = layout.buttons[i];
    const DWORD bs = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == default_index ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    HWND b = CreateWindowEx(0, "BUTTON", state.buttons[i].label, bs, r.left, r.top, r.right - r.left, r.bottom - r.top, box,
                            reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(state.buttons[i].id)), nullptr, nullptr);
    SendMessage(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (i == default_index) default_button = b;
  }

  // The owner is re-enabled later only if this call disabled it, so an owner that the caller had
  // already disabled stays disabled.
  const bool owner_was_enabled = owner && IsWindowEnabled(owner);
  if (owner_was_enabled) EnableWindow(owner, FALSE);
  ShowWindow(box, SW_SHOW);
  SetActiveWindow(box);
  if (default_button) SetFocus(default_button);

  bool quit = false;
  int quit_code = 0;
  MSG msg;
  while (!state.done && IsWindow(box)) {
    const BOOL got = GetMessage(&msg, nullptr, 0, 0);
    // WM_QUIT (0) is remembered to be re-posted. A GetMessage error (-1) also ends the box but
    // posts nothing.
    if (got <= 0) {
      // WM_QUIT ends the box; the quit goes on to the program's own loop.
      quit = got == 0;
      quit_code = static_cast<int>(msg.wParam);
      break;
    }
    // Keys handled here skip TranslateMessage, so they never produce WM_CHAR messages or reach the
    // focused button.
    if (HandleDialogKey(box, msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }

  // The owner is enabled before the box goes so that activation returns to it.
  if (owner_was_enabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(box)) {
    // Clearing the slot makes StateOf answer null from here on. Messages sent while the window is
    // torn down therefore cannot change the result.
    SetWindowLongPtr(box, 0, 0);
    DestroyWindow(box);
  }
  if (owner && IsWindow(owner) && GetActiveWindow() != owner && IsWindowVisible(owner)) SetActiveWindow(owner);
  if (quit) PostQuitMessage(quit_code);
  // A box that ends without a press, through WM_QUIT, an error or destruction, answers its cancel
  // code or IDCANCEL.
  if (!state.done) return state.cancel_id ? state.cancel_id : IDCANCEL;
  return state.result;
}

}  // namespace plat::controls

namespace plat {

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  // A null caption shows "Error" and a null text shows an empty line.
  return controls::RunMessageBox(owner, text ? text : "", caption ? caption : "Error", type);
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  const std::string t = text ? plat::Utf16ToUtf8(text) : std::string();
  const std::string c = caption ? plat::Utf16ToUtf8(caption) : std::string("Error");
  return controls::RunMessageBox(owner, t, c, type);
}

HWND GetDlgItem(HWND dialog, int id) {
  // Only direct children are searched, and the first one with the identifier wins.
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (GetWindowLongPtr(c, GWLP_ID) == id) return c;
  }
  return nullptr;
}

}  // namespace plat

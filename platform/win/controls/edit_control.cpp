// The EDIT window class: text storage, the edit messages and the window's life cycle.
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/win/controls/edit_state.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/controls/standard_controls.h"
#include "platform/win/controls/utf8_cursor.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

// One blink timer per edit window; each tick flips caret_shown.
constexpr UINT_PTR kBlinkTimer = 1;
constexpr UINT kBlinkMs = 530;

// A position from a message parameter: negative (as a 32-bit value) means the end of the text.
std::size_t PosFromParam(const EditState& e, WPARAM v) {
  // Only the low 32 bits count: wParam 0xFFFFFFFF reads as -1 and means the text's end; other
  // values go through SnapToChar like every stored position.
  const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
  if (n < 0) return e.text.size();
  return SnapToChar(e.text, static_cast<std::size_t>(n));
}

// Does nothing unfocused; restarting the timer keeps the caret visible for a full period after
// each edit or move.
void ShowCaretNow(EditState& e) {
  if (!e.focused) return;
  e.caret_shown = true;
  SetTimer(e.hwnd, kBlinkTimer, kBlinkMs, nullptr);  // restarts the blink phase
}

// A new text puts the caret at the start, except when the caret was at the end of the old text:
// then it stays at the end, and the view follows it there, so that rewriting a log with a line
// more keeps the newest line in sight. A text replacing an empty one is shown from its top, with
// the caret at its end, so that the appends that follow it are followed too.
void SetText(EditState& e, const char* text) {
  const bool was_empty = e.text.empty();
  // Counts as at the end only with no selection.
  const bool caret_at_end = e.caret == e.text.size() && e.anchor == e.caret;
  e.text = text ? text : "";
  e.modified = false;
  // Lines are rebuilt before the caret and scroll position are set against them.
  e.Relayout();
  if (caret_at_end) {
    e.anchor = e.caret = e.text.size();
    if (was_empty) {
      e.ScrollTo(0, 0);
    } else {
      e.ScrollCaretIntoView();
    }
  } else {
    e.anchor = e.caret = 0;
    e.ScrollTo(0, 0);
  }
  // -1 forgets the column kept for vertical caret moves.
  e.preferred_x = -1;
  e.InvalidateAll();
  // As with the classic edit, a multi-line edit reports no EN_CHANGE for a text set by message.
  e.Notify(EN_UPDATE);
  // The parent's EN_UPDATE handler may destroy the window, so EN_CHANGE goes only to a window that
  // still exists.
  if (IsWindow(e.hwnd) && !e.MultiLine()) e.Notify(EN_CHANGE);
}

LRESULT GetText(const EditState& e, WPARAM max_count, LPARAM lparam) {
  auto* buffer = reinterpret_cast<char*>(lparam);
  if (!buffer || max_count == 0) return 0;
  // At most max_count - 1 bytes so the terminator fits; the length returned excludes it.
  std::size_t n = std::min<std::size_t>(e.text.size(), max_count - 1);
  n = SnapToChar(e.text, n);
  std::memcpy(buffer, e.text.data(), n);
  buffer[n] = 0;
  return static_cast<LRESULT>(n);
}

// The state is attached before any layout, and `e` stays valid because the window owns it.
LRESULT OnCreate(HWND hwnd, const CREATESTRUCT* cs) {
  auto owned = std::make_unique<EditState>();
  EditState* e = owned.get();
  e->hwnd = hwnd;
  if (!win::AttachControlState(hwnd, std::move(owned))) return -1;
  e->Relayout();
  // lpszName values that fit in 16 bits are resource identifiers rather than strings, so they are
  // not read as text; the initial text sets no modified flag and sends no notification.
  if (cs && cs->lpszName && reinterpret_cast<ULONG_PTR>(cs->lpszName) > 0xFFFF) {
    e->text = cs->lpszName;
    e->Relayout();
  }
  return 0;
}

}  // namespace

EditState* EditOf(HWND hwnd) { return win::ControlStateOf<EditState>(hwnd); }

void EditState::Notify(WORD code) { NotifyParent(hwnd, code); }

void EditState::SetSelection(std::size_t new_anchor, std::size_t new_caret) {
  // Both ends go through SnapToChar; an unchanged selection leaves the blink phase and the display
  // alone.
  new_anchor = SnapToChar(text, new_anchor);
  new_caret = SnapToChar(text, new_caret);
  if (new_anchor == anchor && new_caret == caret) return;
  anchor = new_anchor;
  caret = new_caret;
  ShowCaretNow(*this);
  InvalidateAll();
}

std::string EditState::SelectedText() const {
  // The anchor may lie after the caret; the order of the two ends does not matter.
  const std::size_t lo = std::min(anchor, caret), hi = std::max(anchor, caret);
  return text.substr(lo, hi - lo);
}

// Example: "abcdef" with anchor 4 and caret 1, replaced by "XY", becomes "aXYef" with the caret at
// 1 + 2 = 3.
void EditState::ReplaceSelection(std::string_view with, bool notify) {
  const std::size_t lo = std::min(anchor, caret), hi = std::max(anchor, caret);
  text.replace(lo, hi - lo, with);
  anchor = caret = lo + with.size();
  modified = true;
  preferred_x = -1;
  Relayout();
  ScrollCaretIntoView();
  ShowCaretNow(*this);
  InvalidateAll();
  // With `notify` false the text changes silently.
  if (notify) {
    Notify(EN_UPDATE);
    // As in SetText, EN_CHANGE goes out only if the EN_UPDATE handler left the window alive.
    if (IsWindow(hwnd)) Notify(EN_CHANGE);
  }
}

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  LRESULT handled = 0;
  // Frame scroll-bar messages get the first look, before the state exists or is looked up.
  if (HandleFrameScrollBarMessage(hwnd, msg, wparam, lparam, &handled)) return handled;
  if (msg == WM_CREATE) return OnCreate(hwnd, reinterpret_cast<const CREATESTRUCT*>(lparam));
  EditState* e = EditOf(hwnd);
  if (!e) return DefWindowProc(hwnd, msg, wparam, lparam);
  switch (msg) {
    case WM_NCDESTROY:
      win::DetachControlState(hwnd);
      return DefWindowProc(hwnd, msg, wparam, lparam);
    case WM_NCPAINT:
      DefWindowProc(hwnd, msg, wparam, lparam);
      // The default frame is painted first and the scroll bars over it.
      PaintFrameScrollBars(hwnd, reinterpret_cast<HRGN>(wparam));
      return 0;
    case WM_SIZE:
      // A new size changes the layout of the lines.
      e->Relayout();
      e->InvalidateAll();
      return 0;
    case WM_ERASEBKGND: return 1;  // painted with the text
    case WM_PRINTCLIENT:
    case WM_PAINT: {
      // A device context in wParam means "draw into this one" (off-screen copies of the
      // control); the update region is left as it is then.
      if (HDC given = reinterpret_cast<HDC>(wparam)) {
        RECT client;
        GetClientRect(hwnd, &client);
        e->Paint(given, client);
        return 0;
      }
      if (msg == WM_PRINTCLIENT) return 0;
      PAINTSTRUCT ps;
      if (HDC dc = BeginPaint(hwnd, &ps)) {
        e->Paint(dc, ps.rcPaint);
        EndPaint(hwnd, &ps);
      }
      return 0;
    }
    case WM_SETFONT:
      e->font = reinterpret_cast<HFONT>(wparam);
      // The cached advances are dropped with the font change, and the lines are laid out again.
      e->advances.clear();
      e->Relayout();
      if (LOWORD(static_cast<DWORD_PTR>(lparam))) e->InvalidateAll();
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(e->font);
    case WM_SETTEXT: SetText(*e, reinterpret_cast<const char*>(lparam)); return TRUE;
    case WM_GETTEXT: return GetText(*e, wparam, lparam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(e->text.size());
    case WM_GETDLGCODE:
      // A multi-line edit takes every key in a dialog, Enter and Tab included.
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (e->MultiLine() ? DLGC_WANTALLKEYS : 0);
    case WM_SETFOCUS:
      e->focused = true;
      ShowCaretNow(*e);
      e->InvalidateAll();
      e->Notify(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      e->focused = false;
      e->caret_shown = false;
      KillTimer(hwnd, kBlinkTimer);
      e->InvalidateAll();
      e->Notify(EN_KILLFOCUS);
      return 0;
    case WM_TIMER:
      if (wparam != kBlinkTimer) return 0;
      // Always false while unfocused, so a tick that arrives after focus loss hides the caret.
      e->caret_shown = !e->caret_shown && e->focused;
      e->InvalidateAll();
      return 0;
    case WM_ENABLE: e->InvalidateAll(); return 0;
    case WM_KEYDOWN: EditKeyDown(*e, static_cast<UINT>(wparam)); return 0;
    case WM_CHAR: EditChar(*e, static_cast<char16_t>(wparam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      EditMouse(*e, msg, wparam, lparam);
      return 0;
    case WM_MOUSEWHEEL: {
      // Integer division: a delta under WHEEL_DELTA scrolls nothing, and +240 is two notches, six
      // lines up.
      const int notches = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
      e->ScrollTo(e->first_line - notches * 3, e->x_offset);
      return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      EditScroll(*e, msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wparam), HIWORD(wparam));
      return 0;
    case EM_GETSEL: {
      const std::size_t lo = std::min(e->anchor, e->caret), hi = std::max(e->anchor, e->caret);
      // The out pointers receive full positions; the return value packs both, each clamped to
      // 0xFFFF, so 70000 reads as 0xFFFF there.
      if (wparam) *reinterpret_cast<DWORD*>(wparam) = static_cast<DWORD>(lo);
      if (lparam) *reinterpret_cast<DWORD*>(lparam) = static_cast<DWORD>(hi);
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<std::size_t>(lo, 0xFFFF)),
                                           static_cast<WORD>(std::min<std::size_t>(hi, 0xFFFF))));
    }
    case EM_SETSEL: {
      // A start of -1 drops the selection and leaves the caret where it is.
      if (static_cast<std::int32_t>(static_cast<std::uint32_t>(wparam)) == -1) {
        e->SetSelection(e->caret, e->caret);  // drops the selection, keeps the caret
        return 0;
      }
      // wParam sets the anchor and lParam the caret, so the caret may lie before the anchor.
      e->SetSelection(PosFromParam(*e, wparam), PosFromParam(*e, static_cast<WPARAM>(lparam)));
      return 0;
    }
    case EM_REPLACESEL: {
      const char* text = reinterpret_cast<const char*>(lparam);
      // A null lParam counts as empty text, so the selection is deleted.
      e->ReplaceSelection(text ? text : "", true);
      return 0;
    }
    case EM_SCROLLCARET: e->ScrollCaretIntoView(); return TRUE;
    case EM_LINESCROLL:
      if (!e->MultiLine()) return FALSE;
      // lParam counts lines and wParam counts columns measured as space widths; a single-line edit
      // refuses with FALSE.
      e->ScrollTo(e->first_line + static_cast<int>(lparam),
                  e->x_offset + static_cast<int>(static_cast<std::intptr_t>(wparam)) * e->Advance(U' '));
      return TRUE;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(e->lines.size());
    case EM_GETFIRSTVISIBLELINE: return e->first_line;
    case EM_LINEFROMCHAR: {
      const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(wparam));
      // A negative position means the line of the selection's start.
      return e->LineOf(n < 0 ? std::min(e->anchor, e->caret) : PosFromParam(*e, wparam));
    }
    case EM_LINEINDEX: {
      const auto line = static_cast<std::int32_t>(static_cast<std::uint32_t>(wparam));
      // A negative line means the caret's line; a line past the last gives -1.
      if (line < 0) return static_cast<LRESULT>(e->lines[static_cast<std::size_t>(e->LineOf(e->caret))].start);
      if (line >= static_cast<int>(e->lines.size())) return -1;
      return static_cast<LRESULT>(e->lines[static_cast<std::size_t>(line)].start);
    }
    case EM_LINELENGTH: {
      const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(wparam));
      // A negative position means the caret's line; the length is in bytes between the line's
      // start and end.
      const int line = e->LineOf(n < 0 ? e->caret : PosFromParam(*e, wparam));
      const EditLine& l = e->lines[static_cast<std::size_t>(line)];
      return static_cast<LRESULT>(l.end - l.start);
    }
    case EM_SETREADONLY: {
      const LONG style = GetWindowLong(hwnd, GWL_STYLE);
      // Changes only the style bit, then repaints so the look follows.
      SetWindowLong(hwnd, GWL_STYLE, wparam ? (style | static_cast<LONG>(ES_READONLY)) : (style & ~static_cast<LONG>(ES_READONLY)));
      e->InvalidateAll();
      return TRUE;
    }
    case EM_GETMODIFY: return e->modified ? TRUE : FALSE;
    case EM_SETMODIFY: e->modified = wparam != 0; return 0;
    case EM_GETRECT:
      // A null lParam is ignored.
      if (lparam) *reinterpret_cast<RECT*>(lparam) = e->FormatRect();
      return 0;
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
  }
}

}  // namespace plat::controls

// Keyboard, mouse and scroll-request handling of the EDIT window.
#include <algorithm>

#include "platform/win/controls/edit_state.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/controls/utf8_cursor.h"
#include "platform/core/utf.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

// GetKeyState sets the sign bit of its result while the key is down, as of the message being
// handled.
bool Down(int vk) { return GetKeyState(vk) < 0; }

// Word characters for double-click selection are anything above a space that is not an ideograph,
// so punctuation joins a word.
bool IsWordChar(char32_t c) { return c > U' ' && !IsIdeographic(c); }

// Moves the caret, extending the selection when Shift is held.
void MoveCaret(EditState& e, std::size_t pos, bool keep_column = false) {
  // Horizontal moves drop the kept column. Up, Down, PageUp and PageDown pass keep_column, so a
  // run of vertical moves returns to the column where it began.
  if (!keep_column) e.preferred_x = -1;
  e.SetSelection(Down(VK_SHIFT) ? e.anchor : pos, pos);
  e.ScrollCaretIntoView();
}

// The caret one line up or down (or a page), keeping its column.
std::size_t VerticalTarget(EditState& e, int delta) {
  const int line = e.LineOf(e.caret);
  // The column is measured only on the first move of a vertical run. Later moves reuse it even
  // after a shorter line pulled the caret left.
  if (e.preferred_x < 0) e.preferred_x = e.XOf(line, e.caret);
  const int target = std::clamp(line + delta, 0, static_cast<int>(e.lines.size()) - 1);
  // The clamp leaves the line unchanged only on the first or last line. Up on the first line goes
  // to its start; Down on the last line leaves the caret in place.
  if (target == line) return delta < 0 ? (line == 0 ? e.lines[0].start : e.caret) : e.caret;
  return e.PosAtX(target, e.preferred_x);
}

void CopySelection(const EditState& e) {
  const std::string s = e.SelectedText();
  if (!s.empty()) SetClipboardText(s);
}

void Paste(EditState& e) {
  std::string s;
  if (e.ReadOnly() || !GetClipboardText(&s)) return;
  // A single-line edit keeps only the clipboard text before the first CR or LF. With neither,
  // find_first_of gives npos and the whole text is kept.
  if (!e.MultiLine()) s = s.substr(0, s.find_first_of("\r\n"));
  e.ReplaceSelection(s, true);
}

void DeleteAround(EditState& e, bool forward) {
  if (e.ReadOnly()) return;
  // With no selection, the anchor is moved one character away, so ReplaceSelection removes exactly
  // that character.
  if (e.anchor == e.caret) {
    std::size_t other = forward ? NextCharOffset(e.text, e.caret) : PrevCharOffset(e.text, e.caret);
    // A line end goes as a whole.
    if (forward && e.text.compare(e.caret, 2, "\r\n") == 0) other = e.caret + 2;
    if (!forward && e.caret >= 2 && e.text.compare(e.caret - 2, 2, "\r\n") == 0) other = e.caret - 2;
    // Backspace at the start of the text, or Delete at its end, has nothing to remove.
    if (other == e.caret) return;
    e.anchor = other;
  }
  e.ReplaceSelection({}, true);
}

}  // namespace

void EditKeyDown(EditState& e, UINT vk) {
  const bool ctrl = Down(VK_CONTROL);
  const int line = e.LineOf(e.caret);
  // The caret's line is looked up before the switch for Home and End, which go to its start or
  // end.
  const EditLine& l = e.lines[static_cast<std::size_t>(line)];
  switch (vk) {
    case VK_LEFT: {
      // Without Shift, Left on a selection collapses it to its lower end instead of moving; Right
      // below collapses it to its upper end.
      if (e.anchor != e.caret && !Down(VK_SHIFT)) {
        MoveCaret(e, std::min(e.anchor, e.caret));
        break;
      }
      std::size_t p = PrevCharOffset(e.text, e.caret);
      // A CR LF pair is stepped over in one press, so the caret never lands between its two bytes.
      if (e.caret >= 2 && e.text.compare(e.caret - 2, 2, "\r\n") == 0) p = e.caret - 2;
      MoveCaret(e, p);
      break;
    }
    case VK_RIGHT: {
      if (e.anchor != e.caret && !Down(VK_SHIFT)) {
        MoveCaret(e, std::max(e.anchor, e.caret));
        break;
      }
      std::size_t p = NextCharOffset(e.text, e.caret);
      if (e.text.compare(e.caret, 2, "\r\n") == 0) p = e.caret + 2;
      MoveCaret(e, p);
      break;
    }
    case VK_UP: MoveCaret(e, VerticalTarget(e, -1), true); break;
    case VK_DOWN: MoveCaret(e, VerticalTarget(e, 1), true); break;
    case VK_PRIOR:
    case VK_NEXT: {
      // A page is one line less than the visible count, keeping one line of context, and is at
      // least one line.
      const int page = std::max(1, e.VisibleLines() - 1);
      const int delta = vk == VK_PRIOR ? -page : page;
      // The target is taken before scrolling. The view then scrolls by the same delta, so the
      // caret keeps its place on screen.
      const std::size_t target = VerticalTarget(e, delta);
      e.ScrollTo(e.first_line + delta, e.x_offset);
      MoveCaret(e, target, true);
      break;
    }
    case VK_HOME: MoveCaret(e, ctrl ? 0 : l.start); break;
    case VK_END: MoveCaret(e, ctrl ? e.text.size() : l.end); break;
    case VK_DELETE:
      // Shift+Delete cuts: it copies first and then removes the selection unless the edit is
      // read-only.
      if (Down(VK_SHIFT)) {
        CopySelection(e);
        if (!e.ReadOnly()) e.ReplaceSelection({}, true);
      } else {
        DeleteAround(e, true);
      }
      break;
    // Ctrl+Insert copies and Shift+Insert pastes; with both held, both run in that order.
    case VK_INSERT:
      if (ctrl) CopySelection(e);
      if (Down(VK_SHIFT)) Paste(e);
      break;
    case 'A':
      if (ctrl) e.SetSelection(0, e.text.size());
      break;
    case 'C':
      if (ctrl) CopySelection(e);
      break;
    case 'X':
      if (ctrl) {
        CopySelection(e);
        if (!e.ReadOnly()) e.ReplaceSelection({}, true);
      }
      break;
    case 'V':
      if (ctrl) Paste(e);
      break;
    default: break;
  }
}

void EditChar(EditState& e, char16_t unit) {
  // The function-local static lets a high surrogate from one call wait for the low surrogate in
  // the next.
  static char16_t high_surrogate = 0;
  if (unit >= 0xD800 && unit < 0xDC00) {
    high_surrogate = unit;
    return;
  }
  std::u16string units;
  if (unit >= 0xDC00 && unit < 0xE000) {
    // A low surrogate with no pending high one is dropped.
    if (!high_surrogate) return;
    units = {high_surrogate, unit};
  } else {
    units = {unit};
  }
  // The pending surrogate is cleared before the read-only and Ctrl checks, so a pair is consumed
  // even when it is not inserted.
  high_surrogate = 0;
  // Characters typed with Ctrl held are ignored, leaving Ctrl shortcuts to EditKeyDown.
  if (e.ReadOnly() || Down(VK_CONTROL)) return;
  if (unit == u'\b') {
    DeleteAround(e, false);
  } else if (unit == u'\r') {
    if (e.MultiLine()) e.ReplaceSelection("\r\n", true);
  } else if (unit == u'\t' || unit >= 0x20) {
    if (unit == u'\t' && !e.MultiLine()) return;
    e.ReplaceSelection(plat::Utf16ToUtf8(units), true);
  }
}

void EditMouse(EditState& e, UINT msg, WPARAM wparam, LPARAM lparam) {
  const POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  switch (msg) {
    case WM_LBUTTONDOWN: {
      SetFocus(e.hwnd);
      // SetFocus sends focus messages whose handlers can destroy the window, so it is checked
      // before further use.
      if (!IsWindow(e.hwnd)) return;
      const std::size_t pos = e.PosAtPoint(p);
      e.preferred_x = -1;
      // Shift-click extends from the existing anchor; a plain click puts both ends at the pointer.
      e.SetSelection((wparam & MK_SHIFT) ? e.anchor : pos, pos);
      e.selecting = true;
      // Capture keeps WM_MOUSEMOVE and WM_LBUTTONUP arriving while the pointer is dragged outside
      // the window.
      SetCapture(e.hwnd);
      break;
    }
    case WM_LBUTTONDBLCLK: {
      // Selects the word (or the run of spaces) under the pointer.
      std::size_t lo = e.PosAtPoint(p), hi = lo;
      std::size_t next = lo;
      // The character under the pointer decides which kind of run is selected. At the end of the
      // text it counts as non-word.
      const bool word = lo < e.text.size() && IsWordChar(DecodeUtf8At(e.text, lo, &next));
      while (lo > 0) {
        const std::size_t prev = PrevCharOffset(e.text, lo);
        std::size_t after = prev;
        // Each scan also stops at CR or LF, so the selection never crosses a line end.
        if (IsWordChar(DecodeUtf8At(e.text, prev, &after)) != word || e.text[prev] == '\r' || e.text[prev] == '\n') break;
        lo = prev;
      }
      while (hi < e.text.size()) {
        std::size_t after = hi;
        if (IsWordChar(DecodeUtf8At(e.text, hi, &after)) != word || e.text[hi] == '\r' || e.text[hi] == '\n') break;
        hi = after;
      }
      e.SetSelection(lo, hi);
      break;
    }
    case WM_MOUSEMOVE: {
      if (!e.selecting) return;
      const RECT r = e.FormatRect();
      // Dragging past the top or bottom scrolls a line per move.
      if (p.y < r.top) e.ScrollTo(e.first_line - 1, e.x_offset);
      if (p.y >= r.bottom) e.ScrollTo(e.first_line + 1, e.x_offset);
      e.SetSelection(e.anchor, e.PosAtPoint(p));
      break;
    }
    case WM_LBUTTONUP:
      if (e.selecting) {
        e.selecting = false;
        if (GetCapture() == e.hwnd) ReleaseCapture();
      }
      break;
    // Losing capture in any other way also ends the drag, so later moves do not extend the
    // selection.
    case WM_CAPTURECHANGED: e.selecting = false; break;
    default: break;
  }
}

void EditScroll(EditState& e, int bar, WORD code, int pos) {
  if (bar == SB_VERT) {
    const int page = std::max(1, e.VisibleLines() - 1);
    int first = e.first_line;
    switch (code) {
      case SB_LINEUP: first -= 1; break;
      case SB_LINEDOWN: first += 1; break;
      case SB_PAGEUP: first -= page; break;
      case SB_PAGEDOWN: first += page; break;
      case SB_TOP: first = 0; break;
      // The line count lies past any valid top line; ScrollTo clamps it to the last full page.
      case SB_BOTTOM: first = static_cast<int>(e.lines.size()); break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: first = pos; break;
      default: return;
    }
    e.ScrollTo(first, e.x_offset);
    return;
  }
  // A horizontal line step is the width of a space, at least one pixel.
  const int step = std::max(1, e.Advance(U' '));
  const RECT r = e.FormatRect();
  const int page = std::max<int>(step, r.right - r.left);
  int x = e.x_offset;
  switch (code) {
    case SB_LINELEFT: x -= step; break;
    case SB_LINERIGHT: x += step; break;
    case SB_PAGELEFT: x -= page; break;
    case SB_PAGERIGHT: x += page; break;
    case SB_LEFT: x = 0; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: x = pos; break;
    default: return;
  }
  int widest = 0;
  for (int i = 0; i < static_cast<int>(e.lines.size()); ++i) widest = std::max(widest, e.LineWidth(i));
  // For example, a widest line of 500 pixels and a page of 200 allow offsets 0 to 300.
  e.ScrollTo(e.first_line, std::clamp(x, 0, std::max(0, widest - page)));
}

}  // namespace plat::controls

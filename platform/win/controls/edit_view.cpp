// Layout, measurement, scrolling and painting of the EDIT window.
#include <algorithm>
#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/win/controls/control_styles.h"
#include "platform/win/controls/edit_state.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/controls/utf8_cursor.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

constexpr int kMargin = 1;  // pixels between the client edge and the text on the left and right
// A tab is measured and drawn as this many space widths.
constexpr int kTabSpaces = 8;

std::u16string Utf16Of(char32_t c) {
  // Characters beyond U+FFFF become a surrogate pair. For example, U+1F600 minus 0x10000 is
  // 0xF600, giving 0xD83D and 0xDE00.
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  c -= 0x10000;
  return std::u16string{static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

}  // namespace

DWORD EditState::Style() const { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
bool EditState::MultiLine() const { return Style() & ES_MULTILINE; }
bool EditState::ReadOnly() const { return Style() & ES_READONLY; }
// Text wraps only in a multi-line edit that has neither ES_AUTOHSCROLL nor a horizontal scroll
// bar.
bool EditState::Wraps() const { return MultiLine() && !(Style() & (ES_AUTOHSCROLL | WS_HSCROLL)); }

HFONT EditState::Font() const { return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// Widths are cached per character in advances, and a failed measurement is cached as 0 as well.
// The tab width is derived from the cached space width on each call.
int EditState::Advance(char32_t c) {
  if (c == U'\t') return Advance(U' ') * kTabSpaces;
  if (auto it = advances.find(c); it != advances.end()) return it->second;
  HDC dc = GetDC(hwnd);
  int w = 0;
  if (dc) {
    // The font must be selected into the DC for the extent to reflect it, and the old object is
    // restored before the DC is released.
    HGDIOBJ old = SelectObject(dc, Font());
    const std::u16string s = Utf16Of(c);
    SIZE size{};
    if (GetTextExtentPoint32W(dc, s.data(), static_cast<int>(s.size()), &size)) w = size.cx;
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
  }
  advances[c] = w;
  return w;
}

RECT EditState::FormatRect() const {
  RECT r{};
  GetClientRect(hwnd, &r);
  r.left += kMargin;
  r.right = std::max(r.left, r.right - kMargin);
  return r;
}

int EditState::VisibleLines() const {
  const RECT r = FormatRect();
  // Only whole lines count, at least one, with line_height guarded against zero.
  return std::max(1, static_cast<int>(r.bottom - r.top) / std::max(1, line_height));
}

void EditState::Relayout() {
  HDC dc = GetDC(hwnd);
  if (dc) {
    HGDIOBJ old = SelectObject(dc, Font());
    TEXTMETRIC tm;
    // If there is no DC or GetTextMetrics fails, the previous line_height stays.
    if (GetTextMetrics(dc, &tm)) line_height = std::max<int>(1, tm.tmHeight + tm.tmExternalLeading);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
  }
  const RECT r = FormatRect();
  const bool wrap = Wraps();
  lines = LayoutEditText(text, std::max<int>(1, r.right - r.left), wrap,
                         [this](char32_t c) { return Advance(c); });
  // If the text holds line ends, a single-line edit still gets one line spanning all of it.
  if (!MultiLine() && lines.size() > 1) {
    // A single-line edit shows everything on one line.
    lines = {EditLine{0, text.size(), text.size()}};
  }
  // The top line is clamped to the new line count. For example, 10 lines with 4 visible allow
  // first_line 0 to 6.
  const int max_first = std::max(0, static_cast<int>(lines.size()) - VisibleLines());
  first_line = std::clamp(first_line, 0, max_first);
  if (wrap) x_offset = 0;
  UpdateScrollBars();
}

int EditState::LineOf(std::size_t pos) const {
  // The last line that starts at or before `pos`; a position at a wrap point belongs to the next line.
  auto it = std::upper_bound(lines.begin(), lines.end(), pos,
                             [](std::size_t p, const EditLine& l) { return p < l.start; });
  return std::max(0, static_cast<int>(it - lines.begin()) - 1);
}

int EditState::XOf(int line, std::size_t pos) {
  const EditLine& l = lines[static_cast<std::size_t>(line)];
  int x = 0;
  // Measuring stops at the line end, so a position on the line-end bytes measures as the full line
  // width.
  for (std::size_t p = l.start; p < l.end && p < pos;) {
    std::size_t next = p;
    x += Advance(DecodeUtf8At(text, p, &next));
    p = next;
  }
  return x;
}

std::size_t EditState::PosAtX(int line, int x) {
  const EditLine& l = lines[static_cast<std::size_t>(line)];
  int at = 0;
  std::size_t p = l.start;
  while (p < l.end) {
    std::size_t next = p;
    const int w = Advance(DecodeUtf8At(text, p, &next));
    // The position snaps to the nearer boundary. With w = 7 the split is at 4 pixels: x = 3
    // returns p, and x = 4 moves past the character.
    if (x < at + (w + 1) / 2) return p;
    at += w;
    p = next;
  }
  // Past the end: the end of the text shown, before a wrap point's following line.
  return l.end;
}

std::size_t EditState::PosAtPoint(POINT p) {
  const RECT r = FormatRect();
  // Floor rather than truncation maps a point just above the text area to the line above the top
  // one, so a drag upward selects into it.
  int line = first_line + static_cast<int>(std::floor(static_cast<double>(p.y - r.top) / line_height));
  line = std::clamp(line, 0, static_cast<int>(lines.size()) - 1);
  return PosAtX(line, p.x - r.left + x_offset);
}

int EditState::LineWidth(int line) { return XOf(line, lines[static_cast<std::size_t>(line)].end); }

void EditState::UpdateScrollBars() {
  const DWORD style = Style();
  if (style & WS_VSCROLL) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // The vertical range is in lines, with the page equal to the visible count, so thumb positions
    // are top-line numbers.
    si.nMax = static_cast<int>(lines.size()) - 1;
    si.nPage = static_cast<UINT>(VisibleLines());
    si.nPos = first_line;
    SetScrollInfo(hwnd, SB_VERT, &si, TRUE);
  }
  if (style & WS_HSCROLL) {
    int widest = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) widest = std::max(widest, LineWidth(i));
    const RECT r = FormatRect();
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // The horizontal range is in pixels, up to the widest line.
    si.nMax = widest;
    si.nPage = static_cast<UINT>(std::max<LONG>(1, r.right - r.left));
    si.nPos = x_offset;
    SetScrollInfo(hwnd, SB_HORZ, &si, TRUE);
  }
}

void EditState::ScrollTo(int new_first, int new_x) {
  const int max_first = std::max(0, static_cast<int>(lines.size()) - VisibleLines());
  new_first = std::clamp(new_first, 0, max_first);
  new_x = Wraps() ? 0 : std::max(0, new_x);
  // Unchanged positions cause no repaint or notification.
  if (new_first == first_line && new_x == x_offset) return;
  const bool vertical = new_first != first_line;
  first_line = new_first;
  x_offset = new_x;
  UpdateScrollBars();
  InvalidateAll();
  // When both offsets change, only EN_VSCROLL is sent.
  Notify(vertical ? EN_VSCROLL : EN_HSCROLL);
}

void EditState::ScrollCaretIntoView() {
  const int line = LineOf(caret);
  int first = first_line;
  if (line < first) first = line;
  if (line >= first + VisibleLines()) first = line - VisibleLines() + 1;
  int x = x_offset;
  if (!Wraps()) {
    const RECT r = FormatRect();
    const int width = r.right - r.left;
    const int cx = XOf(line, caret);
    // A caret outside the view is brought a quarter width inside. For example, with width 200, cx
    // 250 and x 0, x becomes 100 and the caret sits at 150.
    if (cx < x) x = std::max(0, cx - width / 4);
    if (cx >= x + width) x = cx - width + width / 4;
  }
  ScrollTo(first, x);
}

void EditState::InvalidateAll() { InvalidateRect(hwnd, nullptr, TRUE); }

void EditState::Paint(HDC dc, const RECT& update) {
  RECT client{};
  GetClientRect(hwnd, &client);
  // The parent chooses the colours: WM_CTLCOLORSTATIC for read-only or disabled edits.
  const bool grey = ReadOnly() || !IsWindowEnabled(hwnd);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  SetBkColor(dc, GetSysColor(grey ? COLOR_BTNFACE : COLOR_WINDOW));
  HBRUSH brush = nullptr;
  if (HWND parent = GetParent(hwnd)) {
    // The parent's WM_CTLCOLOR* reply may supply a brush and may change the DC colours set just
    // above.
    brush = reinterpret_cast<HBRUSH>(SendMessage(parent, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                                 reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  }
  // The parent's handler may have destroyed the window.
  if (!IsWindow(hwnd)) return;
  if (!brush) brush = GetSysColorBrush(grey ? COLOR_BTNFACE : COLOR_WINDOW);
  FillRect(dc, &client, brush);
  // The text colour is read after the parent's reply, so a colour it set is used for unselected
  // runs.
  const COLORREF text_color = GetTextColor(dc);
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old_font = SelectObject(dc, Font());

  const RECT r = FormatRect();
  IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
  const bool show_selection = focused || (Style() & ES_NOHIDESEL);
  const std::size_t sel_lo = std::min(anchor, caret), sel_hi = std::max(anchor, caret);
  // The extra line covers a partly visible line below the last full one.
  const int last = std::min(static_cast<int>(lines.size()), first_line + VisibleLines() + 1);
  for (int i = first_line; i < last; ++i) {
    const int y = r.top + (i - first_line) * line_height;
    // Lines outside the update rectangle are skipped.
    if (y >= update.bottom || y + line_height <= update.top) continue;
    const EditLine& l = lines[static_cast<std::size_t>(i)];
    int x = r.left - x_offset;
    // Runs of characters drawn together: they end at tabs and at the selection's edges.
    std::size_t p = l.start;
    while (p < l.end) {
      const bool selected = show_selection && p >= sel_lo && p < sel_hi;
      std::size_t q = p;
      int width = 0;
      while (q < l.end) {
        const bool q_selected = show_selection && q >= sel_lo && q < sel_hi;
        if (q_selected != selected) break;
        std::size_t next = q;
        const char32_t c = DecodeUtf8At(text, q, &next);
        // A tab always forms a run by itself: it ends the run before it and closes its own run
        // after one character.
        if (c == U'\t' && q > p) break;
        width += Advance(c);
        q = next;
        if (c == U'\t') break;
      }
      if (selected) {
        RECT sel{x, y, x + width, y + line_height};
        FillRect(dc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      } else {
        SetTextColor(dc, text_color);
      }
      // Tab runs are not drawn, only advanced past by their width.
      if (text[p] != '\t') TextOutA(dc, x, y, text.data() + p, static_cast<int>(q - p));
      x += width;
      p = q;
    }
    // A selected line end shows as a small highlighted block, as wide as a space.
    if (show_selection && l.next > l.end && l.end >= sel_lo && l.end < sel_hi) {
      RECT sel{x, y, x + Advance(U' '), y + line_height};
      FillRect(dc, &sel, GetSysColorBrush(COLOR_HIGHLIGHT));
    }
  }
  if (focused && caret_shown) {
    const int line = LineOf(caret);
    // The caret is drawn only when its line is on screen, including the partly visible one.
    if (line >= first_line && line < first_line + VisibleLines() + 1) {
      const int cx = r.left - x_offset + XOf(line, caret);
      const int cy = r.top + (line - first_line) * line_height;
      RECT bar{cx, cy, cx + 1, cy + line_height};
      // Inverting a one-pixel bar draws the caret, and inverting it again erases it.
      InvertRect(dc, &bar);
    }
  }
  SelectObject(dc, old_font);
}

}  // namespace plat::controls

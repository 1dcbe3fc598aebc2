// Painting of the popup menu window in the classic look.
#include "platform/gdi/gdi.h"
#include "platform/win/controls/menu.h"
#include "platform/win/controls/menu_model.h"
#include "platform/win/controls/popup_menu_window.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

// Created once from the system's menu font, then cached for every later call. If the metrics query
// or the font creation fails, the stock DEFAULT_GUI_FONT is used.
HFONT MenuFont() {
  static HFONT font = nullptr;
  if (!font) {
    NONCLIENTMETRICS ncm;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) font = CreateFontIndirect(&ncm.lfMenuFont);
    if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  return font;
}

void DrawCheck(HDC dc, const RECT& cell, COLORREF color) {
  // A small tick, three pixels thick, centred in the check column.
  const int cx = (cell.left + cell.right) / 2, cy = (cell.top + cell.bottom) / 2;
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ old = SelectObject(dc, pen);
  // Each pass draws a short stroke down-right and a longer one up-right, one pixel lower each
  // time. Example: cx = cy = 10 gives (7,9) to (9,11) to (14,6) for d = 0.
  for (int d = 0; d < 3; ++d) {
    MoveToEx(dc, cx - 3, cy - 1 + d, nullptr);
    LineTo(dc, cx - 1, cy + 1 + d);
    LineTo(dc, cx + 4, cy - 4 + d);
  }
  SelectObject(dc, old);
  DeleteObject(pen);
}

// Blits the bitmap unscaled at its own size, left edge at x and centred vertically in r. A null
// bitmap, or one GetObject cannot describe, draws nothing.
void DrawBitmapItem(HDC dc, HBITMAP bitmap, int x, const RECT& r) {
  BITMAP bm{};
  if (!bitmap || !GetObject(bitmap, sizeof bm, &bm)) return;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(dc, x, r.top + (r.bottom - r.top - bm.bmHeight) / 2, bm.bmWidth, bm.bmHeight, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteDC(mem);
}

}  // namespace

HFONT PopupMenuFont() { return MenuFont(); }

// Fills the background, draws a raised border, then draws each item in the rectangle the geometry
// gives it. The loop stops at the shorter of the item list and the geometry, in case the menu
// changed after it was measured.
void PaintPopupMenu(HWND hwnd, HDC dc, const PopupMenuView& view) {
  RECT r{};
  GetClientRect(hwnd, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_MENU));
  DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
  Menu* m = MenuOf(view.menu);
  if (!m) return;
  HGDIOBJ old_font = SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  for (std::size_t i = 0; i < m->items.size() && i < view.geometry.items.size(); ++i) {
    const MenuItem& it = m->items[i];
    RECT ir = view.geometry.items[i];
    if (it.Separator()) {
      // A two-pixel band around the item's middle, inset one pixel at each end, drawn with its
      // etched top edge.
      RECT line{ir.left + 1, (ir.top + ir.bottom) / 2 - 1, ir.right - 1, (ir.top + ir.bottom) / 2 + 1};
      DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
      continue;
    }
    const bool selected = static_cast<int>(i) == view.selected;
    if (selected) FillRect(dc, &ir, GetSysColorBrush(COLOR_HIGHLIGHT));
    COLORREF color = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    // Disabled wins over selected: a selected disabled item gets the highlight fill but grey text.
    if (!it.Enabled()) color = GetSysColor(COLOR_GRAYTEXT);
    if (it.state & MF_CHECKED) {
      // The check cell runs from the item's left edge to two pixels before the text column.
      RECT cell{ir.left, ir.top, view.geometry.text_x - 2, ir.bottom};
      DrawCheck(dc, cell, color);
    }
    if (it.type & MF_BITMAP) {
      DrawBitmapItem(dc, it.bitmap, view.geometry.text_x, ir);
      // Bitmap items draw no label or shortcut text.
      continue;
    }
    const MenuLabel label = ParseMenuLabel(it.text);
    RECT tr{view.geometry.text_x, ir.top, ir.right, ir.bottom};
    RECT sr{view.geometry.shortcut_x, ir.top, ir.right, ir.bottom};
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    if (!it.Enabled() && !selected) {
      // Grey items are embossed: a highlight copy below and to the right.
      SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
      RECT t2 = tr, s2 = sr;
      OffsetRect(&t2, 1, 1);
      OffsetRect(&s2, 1, 1);
      DrawText(dc, label.text.c_str(), static_cast<int>(label.text.size()), &t2, format);
      DrawText(dc, label.shortcut.c_str(), static_cast<int>(label.shortcut.size()), &s2, format | DT_NOPREFIX);
    }
    SetTextColor(dc, color);
    DrawText(dc, label.text.c_str(), static_cast<int>(label.text.size()), &tr, format);
    DrawText(dc, label.shortcut.c_str(), static_cast<int>(label.shortcut.size()), &sr, format | DT_NOPREFIX);
  }
  SelectObject(dc, old_font);
}

// The view pointer lives in the window's slot 0, set at WM_NCCREATE from the create parameter and
// cleared by TrackPopupMenu before it destroys the window, so paint checks it for null.
// No-activate on clicks keeps focus in the owner. Erasing is suppressed because painting fills the
// whole client area.
LRESULT PopupMenuProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* view = reinterpret_cast<PopupMenuView*>(GetWindowLongPtr(hwnd, 0));
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<const CREATESTRUCT*>(lparam);
      SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(cs ? cs->lpCreateParams : nullptr));
      return DefWindowProc(hwnd, msg, wparam, lparam);
    }
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (HDC dc = BeginPaint(hwnd, &ps)) {
        if (view) PaintPopupMenu(hwnd, dc, *view);
        EndPaint(hwnd, &ps);
      }
      return 0;
    }
    default: return DefWindowProc(hwnd, msg, wparam, lparam);
  }
}

}  // namespace plat::controls

// TrackPopupMenu: shows the menu window and runs the menu's own message loop.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/controls/menu.h"
#include "platform/win/controls/menu_model.h"
#include "platform/win/controls/popup_menu_window.h"
#include "platform/win/controls/standard_controls.h"
#include "platform/win/win.h"

namespace plat::controls {

// Defined beside the painting code as a wrapper for its menu font, so the sizes Measure computes
// are taken in the same font the items are drawn in.
HFONT PopupMenuFont();

namespace {

// Builds one MenuItemMeasure per item, in item order, so entry i of the resulting geometry belongs
// to item i. Bitmap items take the bitmap's pixel size. Separators, and text items when no screen
// device context could be had, keep a default-constructed measure.
MenuGeometry Measure(const Menu& m) {
  std::vector<MenuItemMeasure> measures;
  HDC dc = GetDC(nullptr);
  // The old font is kept only when a device context exists; it is put back before the context is
  // released.
  HGDIOBJ old = dc ? SelectObject(dc, PopupMenuFont()) : nullptr;
  for (const MenuItem& it : m.items) {
    MenuItemMeasure mm;
    mm.separator = it.Separator();
    if (it.type & MF_BITMAP) {
      BITMAP bm{};
      if (it.bitmap && GetObject(it.bitmap, sizeof bm, &bm)) mm.label = SIZE{bm.bmWidth, bm.bmHeight};
    } else if (!mm.separator && dc) {
      // The label and its shortcut are measured apart, so the geometry can line the shortcuts up
      // in their own column.
      const MenuLabel label = ParseMenuLabel(it.text);
      RECT r{0, 0, 0, 0};
      DrawText(dc, label.text.c_str(), static_cast<int>(label.text.size()), &r, DT_CALCRECT | DT_SINGLELINE);
      mm.label = SIZE{r.right - r.left, r.bottom - r.top};
      if (!label.shortcut.empty()) {
        RECT s{0, 0, 0, 0};
        // DT_NOPREFIX makes an ampersand in the shortcut count as a character, as it is later
        // drawn; the label keeps prefix handling so its mnemonic marker takes no width.
        DrawText(dc, label.shortcut.c_str(), static_cast<int>(label.shortcut.size()), &s,
                 DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        mm.shortcut_w = s.right - s.left;
      }
    }
    measures.push_back(mm);
  }
  if (dc) {
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
  }
  return ComputeMenuGeometry(measures);
}

// Turns the anchor point and alignment flags into the window's top-left corner, then pulls it onto
// the screen. Example: TPM_RIGHTALIGN with x = 500 and a 120-pixel-wide menu gives x = 380.
POINT Place(UINT flags, int x, int y, SIZE size) {
  if (flags & TPM_RIGHTALIGN) {
    x -= size.cx;
  } else if (flags & TPM_CENTERALIGN) {
    x -= size.cx / 2;
  }
  if (flags & TPM_BOTTOMALIGN) {
    y -= size.cy;
  } else if (flags & TPM_VCENTERALIGN) {
    y -= size.cy / 2;
  }
  // Kept on the screen: flipped above the point when it would run off the bottom.
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  // The flip happens only if the menu fits above. Example: screen height 768, y = 700, height 200:
  // 900 > 768 and 500 >= 0, so y becomes 500.
  if (y + size.cy > sh && y - size.cy >= 0) y -= size.cy;
  if (x + size.cx > sw) x = sw - size.cx;
  // When the menu is taller than the screen, sh - size.cy is negative and the outer max wins, so
  // the top of the menu stays visible.
  return POINT{std::max(0, x), std::max(0, std::min(y, sh - size.cy))};
}

// Runs the modal loop of one open menu. Keys and mouse messages become changes to the shared
// PopupMenuView, which the menu window paints from, and end in a choice or a cancel. The view
// belongs to TrackPopupMenu's stack and must outlive the tracker.
class MenuTracker {
 public:
  MenuTracker(HMENU menu, HWND window, PopupMenuView& view) : menu_(menu), window_(window), view_(view) {}

  // Runs until a choice (its identifier) or a cancel (0).
  UINT Run() {
    // With the capture, clicks outside the menu still reach this window, so they can close it.
    SetCapture(window_);
    MSG msg;
    while (!done_) {
      // A dispatched message may have destroyed the window or the menu; the loop then ends with
      // whatever was chosen so far (0 unless Choose ran).
      if (!IsWindow(window_) || !MenuOf(menu_)) break;
      const BOOL got = GetMessage(&msg, nullptr, 0, 0);
      if (got <= 0) {
        // The WM_QUIT has been taken off the queue; posting it again lets the caller's own message
        // loop still see it and quit.
        if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
      // Messages Handle consumes are never dispatched to their target window.
      if (Handle(msg)) continue;
      if (msg.message == WM_CAPTURECHANGED && msg.hwnd == window_) break;
      TranslateMessage(&msg);
      DispatchMessage(&msg);
      if (IsWindow(window_) && GetCapture() != window_) break;  // someone took the mouse away
    }
    return chosen_;
  }

 private:
  // Looked up anew on every use, because code run by dispatched messages can change or destroy the
  // menu.
  Menu* Items() const { return MenuOf(menu_); }

  // Repaints only on a real change; the whole menu window is invalidated without erasing.
  void Select(int index) {
    if (index == view_.selected) return;
    view_.selected = index;
    InvalidateRect(window_, nullptr, FALSE);
  }

  // Ignores -1 and other out-of-range indexes, disabled items, separators and items with a
  // submenu; otherwise records the identifier and ends the loop.
  void Choose(int index) {
    Menu* m = Items();
    if (!m || index < 0 || index >= static_cast<int>(m->items.size())) return;
    const MenuItem& it = m->items[static_cast<std::size_t>(index)];
    if (!it.Enabled() || it.Separator() || it.submenu) return;
    chosen_ = it.id;
    done_ = true;
  }

  void Cancel() { done_ = true; }

  // Example of several matches: items 1, 4 and 6 share the letter. With 4 selected, upper_bound
  // finds 6; with 6 selected, it wraps to 1; with nothing selected (-1), it gives 1. matches is
  // sorted because it is filled in index order.
  void OnChar(char32_t c) {
    Menu* m = Items();
    if (!m) return;
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    std::vector<int> matches;
    for (std::size_t i = 0; i < m->items.size(); ++i) {
      const MenuItem& it = m->items[i];
      if (it.Selectable() && !(it.type & MF_BITMAP) && ParseMenuLabel(it.text).accelerator == c) {
        matches.push_back(static_cast<int>(i));
      }
    }
    // A single match is selected and chosen at once. If it has a submenu, Choose refuses it and it
    // only stays selected.
    if (matches.size() == 1) {
      Select(matches[0]);
      Choose(matches[0]);
    } else if (!matches.empty()) {
      // Several items share the letter: it moves between them.
      auto next = std::upper_bound(matches.begin(), matches.end(), view_.selected);
      Select(next == matches.end() ? matches[0] : *next);
    }
  }

  // Returns true when the message is consumed. Keyboard messages are taken whatever their target:
  // the menu window never becomes active, so keys arrive addressed to the focused window.
  bool Handle(const MSG& msg) {
    Menu* m = Items();
    if (!m) return false;
    switch (msg.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        switch (msg.wParam) {
          case VK_UP: Select(NextSelectableItem(m->items, view_.selected, -1)); break;
          case VK_DOWN: Select(NextSelectableItem(m->items, view_.selected, 1)); break;
          case VK_HOME: Select(NextSelectableItem(m->items, -1, 1)); break;
          case VK_END: Select(NextSelectableItem(m->items, -1, -1)); break;
          // With nothing selected this does nothing, because Choose rejects -1.
          case VK_RETURN: Choose(view_.selected); break;
          case VK_ESCAPE:
          case VK_MENU:
          case VK_F10: Cancel(); break;
          // The key-down itself is still consumed; only the WM_CHAR it produces comes back through
          // the loop.
          default: TranslateMessage(&msg); break;  // letters come back as WM_CHAR
        }
        return true;
      case WM_KEYUP:
      // Releases are swallowed too, so the focused window never sees a key-up without its
      // key-down.
      case WM_SYSKEYUP: return true;
      case WM_CHAR:
      case WM_SYSCHAR:
        // Control characters and space are ignored.
        if (msg.wParam > 0x20) OnChar(static_cast<char32_t>(msg.wParam));
        return true;
      default: break;
    }
    // Only mouse messages for the menu window are handled here. Under capture their points can lie
    // outside the client area, even negative, hence the signed GET_X_LPARAM and GET_Y_LPARAM.
    if (msg.hwnd != window_) return false;
    const POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    RECT client{};
    GetClientRect(window_, &client);
    const bool inside = PtInRect(&client, p);
    switch (msg.message) {
      case WM_MOUSEMOVE: {
        const int hit = HitTestMenu(view_.geometry, p);
        if (hit >= 0 && m->items[static_cast<std::size_t>(hit)].Selectable()) {
          Select(hit);
        } else if (!inside) {
          Select(-1);
        }
        return true;
      }
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_MBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDBLCLK:
        if (!inside) {
          Cancel();  // a click outside closes the menu and is not passed on
        } else {
          const int hit = HitTestMenu(view_.geometry, p);
          if (hit >= 0 && m->items[static_cast<std::size_t>(hit)].Selectable()) Select(hit);
        }
        return true;
      case WM_LBUTTONUP:
      case WM_RBUTTONUP: {
        // A release chooses the item under it once it is highlighted, so the release of the
        // click that opened the menu does not choose anything by itself.
        const int hit = HitTestMenu(view_.geometry, p);
        if (inside && hit >= 0 && hit == view_.selected) Choose(hit);
        return true;
      }
      default: return false;
    }
  }

  HMENU menu_;
  HWND window_;
  PopupMenuView& view_;
  // Set by Choose or Cancel; the loop checks it before taking the next message.
  bool done_ = false;
  // Stays 0 on a cancel, which is also what Run answers then.
  UINT chosen_ = 0;
};

}  // namespace

}  // namespace plat::controls

namespace plat {

// Shows the menu at (x, y), runs MenuTracker, and reports the choice either as the return value
// (TPM_RETURNCMD) or as a WM_COMMAND posted to the owner. The unnamed int and RECT parameters are
// ignored. Owner notifications bracket the loop: enter and init before measuring, uninit and exit
// after the window is gone.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  using namespace controls;
  // The popup class must be registered before CreateWindowEx uses kPopupMenuClass below.
  RegisterStandardControls();
  Menu* m = MenuOf(menu);
  // A null owner is allowed and means no notifications and no WM_COMMAND; an owner that is not a
  // window fails.
  if (!m || (owner && !IsWindow(owner))) return FALSE;
  const bool notify = !(flags & TPM_NONOTIFY) && owner;
  if (notify) {
    SendMessage(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
  }
  // Looked up again because the WM_INITMENUPOPUP handler may have changed or destroyed the menu.
  // An empty menu is not shown, but its WM_ENTERMENULOOP is still balanced by an exit.
  m = MenuOf(menu);
  if (!m || m->items.empty()) {
    if (notify && IsWindow(owner)) SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
    return FALSE;
  }
  PopupMenuView view;
  view.menu = menu;
  // Measured after the init message, so items the owner adds there are laid out.
  view.geometry = Measure(*m);
  const POINT at = Place(flags, x, y, view.geometry.size);
  // The popup is owned by the owner's top-level window rather than by a child window.
  HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  // WS_EX_NOACTIVATE keeps focus in the owner, which is why Handle takes keys addressed to other
  // windows. &view becomes lpCreateParams, and PopupMenuProc stores it in the window's slot 0.
  HWND window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kPopupMenuClass, "",
                               WS_POPUP, at.x, at.y, view.geometry.size.cx, view.geometry.size.cy, root, nullptr,
                               nullptr, &view);
  if (!window) return FALSE;
  // Shown without activation and painted at once, before the loop starts taking messages.
  ShowWindow(window, SW_SHOWNA);
  UpdateWindow(window);
  MenuTracker tracker(menu, window, view);
  const UINT chosen = tracker.Run();
  if (IsWindow(window)) {
    // Clears the view pointer first: the view lives on this stack, and messages sent during
    // destruction must not paint from it.
    SetWindowLongPtr(window, 0, 0);
    if (GetCapture() == window) ReleaseCapture();
    DestroyWindow(window);
  }
  if (notify && IsWindow(owner)) {
    SendMessage(owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    SendMessage(owner, WM_EXITMENULOOP, TRUE, 0);
  }
  // With TPM_RETURNCMD the identifier (0 on cancel) is the answer and nothing is posted.
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  // Posted rather than sent, so the owner handles the command after TrackPopupMenu has returned.
  // The identifier is cut to 16 bits.
  if (chosen && owner && IsWindow(owner)) PostMessage(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
  return chosen ? TRUE : FALSE;
}

}  // namespace plat

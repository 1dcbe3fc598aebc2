/*
 * Paints a window's non-client area in the classic style: it finds the window, computes a frame
 * layout from its styles, size, maximized flag and the system metrics, then draws the border,
 * caption (icon, title, caption buttons), client edge, scroll-bar tracks and size box in that
 * order. The client rectangle is clipped out first, so no step paints into it. Pressed caption
 * buttons follow the window system's frame tracker, and caption fonts are cached in statics.
 */
#include "platform/win/classic_frame.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/frame_layout.h"
#include "platform/win/styles.h"
#include "platform/win/window_system.h"

namespace plat::win {

namespace {

// Zero or negative width or height counts as empty; layout parts a window lacks come out empty and
// are skipped.
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

void Fill(HDC dc, RECT r, int color) {
  if (!Empty(r)) FillRect(dc, &r, GetSysColorBrush(color));
}

// Rings of one pixel, from the outside in, in the given colour.
void Rings(HDC dc, RECT& r, int count, int color) {
  for (int i = 0; i < count; ++i) {
    FrameRect(dc, &r, GetSysColorBrush(color));
    InflateRect(&r, -1, -1);
  }
}

// Two fonts, normal and tool-window, are each created once and kept for the process; if the
// metrics query fails, null is returned and the next call tries again.
HFONT CaptionFont(bool small) {
  static HFONT normal = nullptr, tool = nullptr;
  HFONT& font = small ? tool : normal;
  if (!font) {
    NONCLIENTMETRICS ncm;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0)) {
      font = CreateFontIndirect(small ? &ncm.lfSmCaptionFont : &ncm.lfCaptionFont);
    }
  }
  return font;
}

}  // namespace

void DrawClassicFrame(HWND hwnd, HDC dc) {
  WindowSystem& sys = Sys();
  Window* w = sys.Find(hwnd);
  if (!w) return;
  const FrameMetrics m = FrameMetrics::FromSystem();
  const FrameLayout f = ComputeFrameLayout(w->style, w->ex_style, w->Width(), w->Height(), w->style & WS_MAXIMIZE, m);
  // Active and inactive windows differ only in the border and caption colours chosen below.
  const bool active = w->nc_active;
  // The client area is the window's own business.
  ExcludeClipRect(dc, f.client.left, f.client.top, f.client.right, f.client.bottom);

  RECT r = f.window;
  if (w->style & WS_THICKFRAME) {
    // The raised edge takes two pixels per side, the border-colour ring one more, so f.frame - 3
    // face rings fill the rest: a frame of 4 gets one face ring, and a frame under 4 gets none.
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    Rings(dc, r, 1, active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
    Rings(dc, r, f.frame - 3, COLOR_BTNFACE);
  } else if ((w->style & WS_DLGFRAME) || (w->ex_style & WS_EX_DLGMODALFRAME)) {
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
    // Only the two-pixel edge precedes these rings, hence f.frame - 2.
    Rings(dc, r, f.frame - 2, COLOR_BTNFACE);
  } else if (w->style & WS_BORDER) {
    Rings(dc, r, f.frame, COLOR_WINDOWFRAME);
  }

  if (f.caption) {
    Fill(dc, f.caption_rect, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // A one-pixel button-face line just below the caption.
    Fill(dc, RECT{f.caption_rect.left, f.caption_rect.bottom, f.caption_rect.right, f.caption_rect.bottom + 1},
         COLOR_BTNFACE);
    RECT text = f.caption_rect;
    text.left += 3;
    // Takes the window's small icon, then its big one, then the class's small icon, then the class
    // icon.
    HICON icon = w->icon_small ? w->icon_small
                 : w->icon_big ? w->icon_big
                 : w->cls->icon_small ? w->cls->icon_small : w->cls->icon;
    if (icon && !Empty(f.sys_menu)) {
      // The small icon, centred in the system-menu box.
      const int side = std::min<int>(16, f.sys_menu.bottom - f.sys_menu.top);
      const int x = f.sys_menu.left + (f.sys_menu.right - f.sys_menu.left - side) / 2;
      const int y = f.sys_menu.top + (f.sys_menu.bottom - f.sys_menu.top - side) / 2;
      DrawIconEx(dc, x, y, icon, side, side, 0, nullptr, DI_NORMAL);
      text.left = f.sys_menu.right + 2;
    }
    // The title stops 2 pixels before the leftmost caption button: the minimize button when laid
    // out, else the close button.
    const RECT& first_button = !Empty(f.min_button) ? f.min_button : f.close_button;
    if (!Empty(first_button)) text.right = first_button.left - 2;
    if (!w->text.empty() && !Empty(text)) {
      HGDIOBJ old_font = nullptr;
      if (HFONT font = CaptionFont(w->ex_style & WS_EX_TOOLWINDOW)) old_font = SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
      DrawText(dc, w->text.c_str(), static_cast<int>(w->text.size()), &text,
               DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
      if (old_font) SelectObject(dc, old_font);
    }
    const FrameTracker& t = sys.Input().Tracker();
    auto pushed = [&](LRESULT hit) {
      // A button shows pressed only while the tracker is tracking a caption button on this window,
      // on this hit code, and is showing it held.
      return (t.mode == FrameTracker::Mode::kButton && t.hwnd == hwnd && t.hit == hit && t.pressed_shown) ? DFCS_PUSHED : 0u;
    };
    if (!Empty(f.close_button)) {
      RECT b = f.close_button;
      DrawFrameControl(dc, &b, DFC_CAPTION,
                       DFCS_CAPTIONCLOSE | pushed(HTCLOSE) | ((w->cls->style & CS_NOCLOSE) ? DFCS_INACTIVE : 0u));
    }
    if (!Empty(f.max_button)) {
      RECT b = f.max_button;
      DrawFrameControl(dc, &b, DFC_CAPTION,
                       ((w->style & WS_MAXIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX) | pushed(HTMAXBUTTON) |
                           ((w->style & WS_MAXIMIZEBOX) ? 0u : DFCS_INACTIVE));
      // The minimize button is drawn only inside the maximize branch, so it appears only when a
      // maximize button is laid out.
      b = f.min_button;
      DrawFrameControl(dc, &b, DFC_CAPTION,
                       ((w->style & WS_MINIMIZE) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN) | pushed(HTMINBUTTON) |
                           ((w->style & WS_MINIMIZEBOX) ? 0u : DFCS_INACTIVE));
    }
  }

  if (!Empty(f.client_edge)) {
    RECT e = f.client_edge;
    // WS_EX_CLIENTEDGE draws the full sunken edge, anything else only its outer line.
    DrawEdge(dc, &e, (w->ex_style & WS_EX_CLIENTEDGE) ? EDGE_SUNKEN : BDR_SUNKENOUTER, BF_RECT);
  }
  // Plain scroll-bar tracks with their arrow buttons; the controls that own scroll bars draw thumbs.
  if (!Empty(f.vscroll)) {
    Fill(dc, f.vscroll, COLOR_SCROLLBAR);
    // Arrow buttons are square, their side the track's width; the hscroll case uses its height the
    // same way.
    const int side = f.vscroll.right - f.vscroll.left;
    RECT up{f.vscroll.left, f.vscroll.top, f.vscroll.right, f.vscroll.top + side};
    RECT down{f.vscroll.left, f.vscroll.bottom - side, f.vscroll.right, f.vscroll.bottom};
    DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
    DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);
  }
  if (!Empty(f.hscroll)) {
    Fill(dc, f.hscroll, COLOR_SCROLLBAR);
    const int side = f.hscroll.bottom - f.hscroll.top;
    RECT left{f.hscroll.left, f.hscroll.top, f.hscroll.left + side, f.hscroll.bottom};
    RECT right{f.hscroll.right - side, f.hscroll.top, f.hscroll.right, f.hscroll.bottom};
    DrawFrameControl(dc, &left, DFC_SCROLL, DFCS_SCROLLLEFT);
    DrawFrameControl(dc, &right, DFC_SCROLL, DFCS_SCROLLRIGHT);
  }
  // The corner between the scroll bars; Fill skips it when empty.
  Fill(dc, f.size_box, COLOR_BTNFACE);
}

}  // namespace plat::win

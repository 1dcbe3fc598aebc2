/*
 * Works out the classic frame geometry. FromSystem reads the metrics, keeping the built-in
 * defaults where the system reports zero or less. ComputeFrameLayout peels layers off the window
 * rectangle in a fixed order: outer frame, caption band with its buttons, client edge, vertical
 * then horizontal scroll bar. Whatever remains is the client rectangle. FrameHitTest takes the
 * finished layout and the same metrics and classifies a point, checking the client first, then the
 * outer frame, then the caption and the scroll parts.
 */
#include "platform/win/frame_layout.h"

#include <algorithm>

#include "platform/gdi/sys_metrics.h"
#include "platform/win/styles.h"

namespace plat::win {

namespace {

// Rectangles are half-open: the right and bottom edges are outside, so a zero-width rectangle such
// as an absent button never matches.
bool Inside(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The clamp keeps the result non-negative in size. For example, a 6-pixel-wide window deflated by
// 4 gives left 4 and right 2, which is pulled back to an empty rectangle at 4.
RECT Deflate(RECT r, int d) {
  r.left += d;
  r.top += d;
  r.right -= d;
  r.bottom -= d;
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

}  // namespace

FrameMetrics FrameMetrics::FromSystem() {
  FrameMetrics m;
  // A metric of zero or less keeps the default already in the struct.
  auto get = [](int index, int fallback) {
    int v = GetSystemMetrics(index);
    return v > 0 ? v : fallback;
  };
  m.border = get(SM_CXBORDER, m.border);
  m.dlg_frame = get(SM_CXDLGFRAME, m.dlg_frame);
  m.size_frame = get(SM_CXFRAME, m.size_frame);
  m.edge = get(SM_CXEDGE, m.edge);
  m.caption = get(SM_CYCAPTION, m.caption);
  m.small_caption = get(SM_CYSMCAPTION, m.small_caption);
  m.button_w = get(SM_CXSIZE, m.button_w);
  m.button_h = get(SM_CYSIZE, m.button_h);
  m.small_button_w = get(SM_CXSMSIZE, m.small_button_w);
  m.small_button_h = get(SM_CYSMSIZE, m.small_button_h);
  m.vscroll = get(SM_CXVSCROLL, m.vscroll);
  m.hscroll = get(SM_CYHSCROLL, m.hscroll);
  return m;
}

FrameLayout ComputeFrameLayout(DWORD style, DWORD ex_style, int width, int height, bool maximized,
                               const FrameMetrics& m) {
  FrameLayout f;
  f.window = RECT{0, 0, std::max(width, 0), std::max(height, 0)};
  const bool thick = style & WS_THICKFRAME;
  // Frame kinds take precedence in this order: a thick frame beats a dialog frame, which beats a
  // plain border. So WS_THICKFRAME|WS_BORDER gets size_frame, 4 by default.
  const bool dlg = (style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME);
  if (thick) {
    f.frame = m.size_frame;
  } else if (dlg) {
    f.frame = m.dlg_frame;
  } else if (style & WS_BORDER) {
    f.frame = m.border;
  }
  // A maximized window keeps its thick frame but cannot be sized by it.
  f.sizable = thick && !maximized;
  RECT inner = Deflate(f.window, f.frame);

  f.caption = (style & WS_CAPTION) == WS_CAPTION;
  if (f.caption) {
    const bool tool = ex_style & WS_EX_TOOLWINDOW;
    const int band = tool ? m.small_caption : m.caption;
    // The band's last row is the line under the caption and is not part of caption_rect. With
    // caption 19 and frame 4, caption_rect runs from y 4 to 22 and the client may start at 23.
    f.caption_rect = RECT{inner.left, inner.top, inner.right, std::min(inner.bottom, inner.top + band - 1)};
    inner.top = std::min(inner.bottom, inner.top + band);
    if (style & WS_SYSMENU) {
      // Buttons are 2 narrower and 4 shorter than the metric and centred in the band. With
      // defaults that is 16 by 14, at cy = 4 + (18 - 14) / 2 = 6.
      const int bw = (tool ? m.small_button_w : m.button_w) - 2;
      const int bh = (tool ? m.small_button_h : m.button_h) - 4;
      const int cy = f.caption_rect.top + (f.caption_rect.bottom - f.caption_rect.top - bh) / 2;
      int right = f.caption_rect.right - 2;
      f.close_button = RECT{right - bw, cy, right, cy + bh};
      right = f.close_button.left - 2;
      // For a 200-wide window with frame 4, close spans x 178..194 and max spans 160..176. Min
      // then sits flush against max at 144..160, while close keeps a 2-pixel gap on each side.
      if (!tool && (style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX))) {
        f.max_button = RECT{right - bw, cy, right, cy + bh};
        f.min_button = RECT{f.max_button.left - bw, cy, f.max_button.left, cy + bh};
      }
      if (!tool) {
        // The system menu icon is a square as tall as the caption, at its left end.
        const int icon = f.caption_rect.bottom - f.caption_rect.top;
        f.sys_menu = RECT{f.caption_rect.left, f.caption_rect.top, f.caption_rect.left + icon, f.caption_rect.bottom};
      }
    }
  }

  int edge = 0;
  // Both edges add up, so WS_EX_CLIENTEDGE|WS_EX_STATICEDGE deflates by edge + border, 3 by
  // default.
  if (ex_style & WS_EX_CLIENTEDGE) edge += m.edge;
  if (ex_style & WS_EX_STATICEDGE) edge += m.border;
  if (edge) {
    f.client_edge = inner;
    inner = Deflate(inner, edge);
  }
  // Each bar is added only if it fits in what is left. The vertical bar is cut first, so the
  // horizontal bar spans only the narrowed width.
  if ((style & WS_VSCROLL) && inner.right - inner.left >= m.vscroll) {
    f.vscroll = RECT{inner.right - m.vscroll, inner.top, inner.right, inner.bottom};
    inner.right -= m.vscroll;
  }
  if ((style & WS_HSCROLL) && inner.bottom - inner.top >= m.hscroll) {
    f.hscroll = RECT{inner.left, inner.bottom - m.hscroll, inner.right, inner.bottom};
    inner.bottom -= m.hscroll;
    // With both bars present, the vertical bar is shortened to stop above the horizontal one, and
    // the size box fills the corner between them.
    if (f.vscroll.right > f.vscroll.left) {
      f.vscroll.bottom = inner.bottom;
      f.size_box = RECT{f.hscroll.right, f.hscroll.top, f.vscroll.right, f.hscroll.bottom};
    }
  }
  f.client = inner;
  return f;
}

// The frame is tested before the caption, so a point in the sizing border above the caption never
// reads as HTCAPTION.
LRESULT FrameHitTest(const FrameLayout& f, POINT p, const FrameMetrics& m) {
  if (!Inside(f.window, p)) return HTNOWHERE;
  if (Inside(f.client, p)) return HTCLIENT;

  const RECT inner = Deflate(f.window, f.frame);
  if (!Inside(inner, p)) {
    if (!f.sizable) return HTBORDER;
    // Corners reach along each side as far as a caption button is tall.
    const int corner = m.caption + f.frame;
    const bool left = p.x < inner.left, right = p.x >= inner.right;
    const bool top = p.y < inner.top, bottom = p.y >= inner.bottom;
    const bool near_left = p.x < corner, near_right = p.x >= f.window.right - corner;
    const bool near_top = p.y < corner, near_bottom = p.y >= f.window.bottom - corner;
    if ((top && near_left) || (left && near_top)) return HTTOPLEFT;
    if ((top && near_right) || (right && near_top)) return HTTOPRIGHT;
    if ((bottom && near_left) || (left && near_bottom)) return HTBOTTOMLEFT;
    if ((bottom && near_right) || (right && near_bottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    return HTBOTTOM;
  }
  // The + 1 lets the line under the caption count as caption too.
  if (f.caption && p.y < f.caption_rect.bottom + 1) {
    if (Inside(f.close_button, p)) return HTCLOSE;
    if (Inside(f.max_button, p)) return HTMAXBUTTON;
    if (Inside(f.min_button, p)) return HTMINBUTTON;
    if (Inside(f.sys_menu, p)) return HTSYSMENU;
    return HTCAPTION;
  }
  if (Inside(f.vscroll, p)) return HTVSCROLL;
  if (Inside(f.hscroll, p)) return HTHSCROLL;
  // The size box only sizes the window when the frame is sizable; otherwise it answers HTSIZE.
  if (Inside(f.size_box, p)) return f.sizable ? HTBOTTOMRIGHT : HTSIZE;
  // Whatever is left, such as the client edge itself, is border.
  return HTBORDER;
}

}  // namespace plat::win

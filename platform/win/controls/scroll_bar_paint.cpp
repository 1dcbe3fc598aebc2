// Drawing of the frame scroll bars in the classic look: arrow buttons, a halftone track and a
// raised thumb.
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/win/controls/scroll_bar_state.h"
#include "platform/win/win.h"

namespace plat::controls {

namespace {

bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// The checkerboard of the scroll-bar and highlight colours that classic tracks are filled with.
HBRUSH HalftoneBrush() {
  // Cached across calls and rebuilt only when either system colour differs from the pair it was
  // made from.
  static HBRUSH brush = nullptr;
  static COLORREF made_from[2] = {CLR_INVALID, CLR_INVALID};
  const COLORREF a = GetSysColor(COLOR_SCROLLBAR), b = GetSysColor(COLOR_3DHILIGHT);
  if (brush && made_from[0] == a && made_from[1] == b) return brush;
  std::uint32_t pixels[64];
  auto rgb = [](COLORREF c) {
    return (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
  };
  for (int y = 0; y < 8; ++y) {
    // Alternating pixels, each packed as 0x00RRGGBB for the 32-bit bitmap.
    for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = ((x + y) & 1) ? rgb(b) : rgb(a);
  }
  HBITMAP bits = CreateBitmap(8, 8, 1, 32, pixels);
  HBRUSH made = bits ? CreatePatternBrush(bits) : nullptr;
  if (bits) DeleteObject(bits);
  // If the brush can't be made, the system scroll-bar brush is used and the cache is left as it
  // was, so the next call tries again.
  if (!made) return GetSysColorBrush(COLOR_SCROLLBAR);
  // The old brush is deleted only once its replacement exists.
  if (brush) DeleteObject(brush);
  brush = made;
  made_from[0] = a;
  made_from[1] = b;
  return brush;
}

void DrawBar(HWND hwnd, HDC dc, int bar) {
  auto g = FrameScrollBarGeometry(hwnd, bar);
  FrameScrollBars* s = ScrollStateOf(hwnd);
  if (!g || !s) return;
  const bool enabled = FrameScrollBarEnabled(hwnd, bar);
  const UINT disabled_arrows = s->bar[bar].disabled_arrows;
  const ScrollTracking& t = CurrentScrollTracking();
  // Pressed looks apply only to the bar the single current tracking belongs to, and only while the
  // pointer is over the pressed part.
  const bool tracking = t.hwnd == hwnd && t.bar == bar;
  auto pressed = [&](ScrollPart part) { return tracking && t.part == part && t.over; };

  const bool vertical = bar == SB_VERT;
  RECT up = g->line_up, down = g->line_down;
  if (!Empty(up)) {
    UINT state = vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT;
    // An arrow draws inactive when the whole bar is unusable or its own ESB_DISABLE flag is set.
    if (!enabled || (disabled_arrows & ESB_DISABLE_LTUP)) state |= DFCS_INACTIVE;
    if (pressed(ScrollPart::kLineUp)) state |= DFCS_PUSHED | DFCS_FLAT;
    DrawFrameControl(dc, &up, DFC_SCROLL, state);
  }
  if (!Empty(down)) {
    UINT state = vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT;
    if (!enabled || (disabled_arrows & ESB_DISABLE_RTDN)) state |= DFCS_INACTIVE;
    if (pressed(ScrollPart::kLineDown)) state |= DFCS_PUSHED | DFCS_FLAT;
    DrawFrameControl(dc, &down, DFC_SCROLL, state);
  }
  // Without a thumb the whole track is one halftone fill, and there are no page parts to draw.
  if (Empty(g->thumb)) {
    if (!Empty(g->track)) FillRect(dc, &g->track, HalftoneBrush());
    return;
  }
  // A pressed track part shows dark while the pointer is over it.
  auto track_part = [&](const RECT& r, ScrollPart part) {
    if (Empty(r)) return;
    FillRect(dc, &r, pressed(part) ? GetSysColorBrush(COLOR_3DDKSHADOW) : HalftoneBrush());
  };
  track_part(g->page_up, ScrollPart::kPageUp);
  track_part(g->page_down, ScrollPart::kPageDown);
  RECT thumb = g->thumb;
  // BF_MIDDLE fills the thumb's face as well as drawing its raised edges.
  DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

}  // namespace

// Draws at once through a window DC instead of waiting for WM_NCPAINT. It is skipped for hidden
// windows and for windows that show no such bar.
void RedrawFrameScrollBar(HWND hwnd, int bar) {
  if (!IsWindowVisible(hwnd) || !FrameScrollBarRect(hwnd, bar)) return;
  HDC dc = GetDCEx(hwnd, nullptr, DCX_WINDOW | DCX_CLIPSIBLINGS);
  if (!dc) return;
  DrawBar(hwnd, dc, bar);
  ReleaseDC(hwnd, dc);
}

}  // namespace plat::controls

namespace plat {

void PaintFrameScrollBars(HWND hwnd, HRGN update) {
  if (!IsWindowVisible(hwnd)) return;
  const bool any = controls::FrameScrollBarRect(hwnd, SB_VERT) || controls::FrameScrollBarRect(hwnd, SB_HORZ);
  if (!any) return;
  // Region values 0 and 1 both mean the whole window, so only a real region handle is intersected
  // with the DC.
  HRGN rgn = reinterpret_cast<std::uintptr_t>(update) > 1 ? update : nullptr;
  HDC dc = GetDCEx(hwnd, rgn, DCX_WINDOW | DCX_CLIPSIBLINGS | (rgn ? DCX_INTERSECTRGN : 0));
  if (!dc) return;
  // DrawBar returns early for a bar without geometry, so a window showing only one bar still gets
  // that one drawn.
  controls::DrawBar(hwnd, dc, SB_VERT);
  controls::DrawBar(hwnd, dc, SB_HORZ);
  ReleaseDC(hwnd, dc);
}

}  // namespace plat

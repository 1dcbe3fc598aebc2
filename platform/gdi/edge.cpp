#include "platform/gdi/edge.h"

#include "platform/gdi/edge_internal.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/sys_colors.h"

namespace plat {

namespace {

struct BorderColors {
  int top_left = -1;  // system colour indexes; -1 draws nothing
  int bottom_right = -1;
};

// The colours of one border layer; `outer` tells the outer layer from the inner one.
BorderColors LayerColors(bool raised, bool sunken, bool outer, UINT flags) {
  if (!raised && !sunken) return {};
  if (flags & BF_MONO) return outer ? BorderColors{COLOR_WINDOWFRAME, COLOR_WINDOWFRAME} : BorderColors{COLOR_WINDOW, COLOR_WINDOW};
  if (flags & BF_FLAT) return outer ? BorderColors{COLOR_BTNSHADOW, COLOR_BTNSHADOW} : BorderColors{COLOR_BTNFACE, COLOR_BTNFACE};
  bool soft = (flags & BF_SOFT) != 0;
  if (raised) {
    // Soft edges put the brightest line outside.
    int light = outer != soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT;
    return BorderColors{light, outer ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW};
  }
  int dark = outer != soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW;
  return BorderColors{dark, outer ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT};
}

void Paint(DeviceContext& dc, const RECT& r, int color_index) {
  if (color_index < 0) return;
  Ink ink;
  ink.color = ColorToPixel(GetSysColor(color_index));
  PaintRect(dc, r, ink);
}

// One layer: the top and left lines stop short of the far corners, which belong to the bottom
// and right lines, as on a classic button. Returns the rectangle inside the layer.
RECT DrawLayer(DeviceContext& dc, RECT r, BorderColors c, UINT flags) {
  if (c.top_left < 0) return r;
  if (flags & BF_TOP) Paint(dc, RECT{r.left, r.top, r.right - ((flags & BF_RIGHT) ? 1 : 0), r.top + 1}, c.top_left);
  if (flags & BF_LEFT) Paint(dc, RECT{r.left, r.top, r.left + 1, r.bottom - ((flags & BF_BOTTOM) ? 1 : 0)}, c.top_left);
  if (flags & BF_BOTTOM) Paint(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, c.bottom_right);
  if (flags & BF_RIGHT) Paint(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, c.bottom_right);
  if (flags & BF_TOP) ++r.top;
  if (flags & BF_LEFT) ++r.left;
  if (flags & BF_BOTTOM) --r.bottom;
  if (flags & BF_RIGHT) --r.right;
  return r;
}

}  // namespace

RECT DrawEdgeInSurface(DeviceContext& dc, RECT r, UINT edge, UINT flags) {
  BorderColors outer = LayerColors(edge & BDR_RAISEDOUTER, edge & BDR_SUNKENOUTER, true, flags);
  BorderColors inner = LayerColors(edge & BDR_RAISEDINNER, edge & BDR_SUNKENINNER, false, flags);
  r = DrawLayer(dc, r, outer, flags);
  r = DrawLayer(dc, r, inner, flags);
  if ((flags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top) {
    Paint(dc, r, (flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
  }
  return r;
}

BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !rect || (flags & BF_DIAGONAL)) return FALSE;
  POINT off = dc->Offset();
  RECT s{rect->left + off.x, rect->top + off.y, rect->right + off.x, rect->bottom + off.y};
  RECT inside = DrawEdgeInSurface(*dc, s, edge, flags);
  if (flags & BF_ADJUST) *rect = RECT{inside.left - off.x, inside.top - off.y, inside.right - off.x, inside.bottom - off.y};
  return TRUE;
}

}  // namespace plat

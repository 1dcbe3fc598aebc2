// Classic frame controls. Glyphs are built from pixel rows so they stay crisp at every size.
#include "platform/gdi/frame_control.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/edge.h"
#include "platform/gdi/edge_internal.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/sys_colors.h"

namespace plat {

namespace {

// A glyph as a list of one-pixel-high runs relative to its top-left corner.
struct Run {
  int x, y, width;
};
// PaintCentred centres the box given by width and height; the runs are placed inside that box.
struct GlyphShape {
  int width = 0;
  int height = 0;
  std::vector<Run> runs;
};

// Each '#' becomes its own one-pixel run, and any other character is blank. The width is the
// longest row, so rows may differ in length; for example ".##." gives runs at x 1 and 2 with a
// width of 4.
GlyphShape FromRows(std::initializer_list<const char*> rows) {
  GlyphShape g;
  int y = 0;
  for (const char* row : rows) {
    int x = 0;
    for (const char* p = row; *p; ++p, ++x) {
      if (*p == '#') g.runs.push_back(Run{x, y, 1});
    }
    g.width = std::max(g.width, x);
    ++y;
  }
  g.height = y;
  return g;
}

// Two crossing diagonals, each two pixels wide. The extra column lets the run that starts at x = h
// - 1 fit. For size 7 the glyph is 7 rows by 8 columns.
GlyphShape CloseGlyph(int size) {
  GlyphShape g;
  int h = std::max(3, size);
  g.width = h + 1;
  g.height = h;
  for (int i = 0; i < h; ++i) {
    g.runs.push_back(Run{i, i, 2});
    g.runs.push_back(Run{h - 1 - i, i, 2});
  }
  return g;
}

// A two-row bar along the bottom, inset 1 pixel on the left and 2 on the right. For example, size
// 8 gives 5-pixel runs from x 1 on rows 6 and 7.
GlyphShape MinimizeGlyph(int size) {
  GlyphShape g;
  int h = std::max(3, size);
  g.width = h;
  g.height = h;
  g.runs.push_back(Run{1, h - 2, h - 3});
  g.runs.push_back(Run{1, h - 1, h - 3});
  return g;
}

// Outlines a w by h window whose top edge is two rows thick. The side pixels run from row y + 2 to
// y + h - 2, and a final full row closes the bottom.
void AddBox(GlyphShape& g, int x, int y, int w, int h) {
  g.runs.push_back(Run{x, y, w});
  g.runs.push_back(Run{x, y + 1, w});  // the thick title bar of a window
  for (int r = y + 2; r < y + h - 1; ++r) {
    g.runs.push_back(Run{x, r, 1});
    g.runs.push_back(Run{x + w - 1, r, 1});
  }
  g.runs.push_back(Run{x, y + h - 1, w});
}

GlyphShape MaximizeGlyph(int size) {
  GlyphShape g;
  int h = std::max(4, size + 1);
  g.width = h;
  g.height = h;
  AddBox(g, 0, 0, h, h);
  return g;
}

// Two overlapping windows with sides of h - 3, the back one shifted 3 right and 3 up. For size 8,
// the back window covers columns 3–7 and rows 0–4, and the front window covers columns 0–4 and
// rows 3–7.
GlyphShape RestoreGlyph(int size) {
  GlyphShape g;
  int h = std::max(6, size + 1);
  int box = h - 3;
  g.width = h;
  g.height = h;
  // The back window shows only its parts outside the front one.
  g.runs.push_back(Run{3, 0, box});
  g.runs.push_back(Run{3, 1, box});
  for (int r = 2; r < box; ++r) g.runs.push_back(Run{h - 1, r, 1});
  g.runs.push_back(Run{box, box - 1, 3});
  AddBox(g, 0, 3, box, box);
  return g;
}

GlyphShape HelpGlyph() {
  return FromRows({".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##.."});
}

// A filled triangle pointing in `direction` (0 up, 1 down, 2 left, 3 right) of `depth` rows.
GlyphShape ArrowGlyph(int direction, int depth) {
  GlyphShape g;
  depth = std::max(1, depth);
  // depth 4 gives a base of 7 pixels, and row i holds 2i + 1 pixels centred on the base.
  int base = 2 * depth - 1;
  bool vertical = direction <= 1;
  g.width = vertical ? base : depth;
  g.height = vertical ? depth : base;
  for (int i = 0; i < depth; ++i) {
    int row = (direction == 0 || direction == 2) ? i : depth - 1 - i;  // row with i + 1 pixels of half-width
    int len = 2 * i + 1;
    if (vertical) {
      g.runs.push_back(Run{depth - 1 - i, row, len});
    } else {
      // Left and right arrows use the same rows turned sideways: the row index becomes a column,
      // and each of its pixels is painted as a separate 1 × 1 run.
      for (int k = 0; k < len; ++k) g.runs.push_back(Run{row, depth - 1 - i + k, 1});
    }
  }
  return g;
}

GlyphShape CheckGlyph() {
  return FromRows({"......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#...."});
}

GlyphShape BulletGlyph() { return FromRows({".##.", "####", "####", ".##."}); }

// Each run becomes a one-row rectangle shifted by (x, y) and filled with the solid colour.
void PaintGlyph(DeviceContext& dc, const GlyphShape& g, int x, int y, COLORREF color) {
  Ink ink;
  ink.color = ColorToPixel(color);
  for (const Run& r : g.runs) PaintRect(dc, RECT{x + r.x, y + r.y, x + r.x + r.width, y + r.y + 1}, ink);
}

// Centred in `r`; an inactive glyph is grey with a white copy one pixel down and right.
void PaintCentred(DeviceContext& dc, const GlyphShape& g, const RECT& r, UINT state, bool pushed) {
  // When the leftover space is odd, the glyph sits half a pixel left of or above the true centre.
  // A pushed control moves it one pixel down and to the right.
  int x = r.left + (r.right - r.left - g.width) / 2 + (pushed ? 1 : 0);
  int y = r.top + (r.bottom - r.top - g.height) / 2 + (pushed ? 1 : 0);
  // The highlight copy is painted first so the shadow copy covers it, leaving the highlight
  // visible only along the lower and right edges.
  if (state & DFCS_INACTIVE) {
    PaintGlyph(dc, g, x + 1, y + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    PaintGlyph(dc, g, x, y, GetSysColor(COLOR_BTNSHADOW));
  } else {
    PaintGlyph(dc, g, x, y, RGB(0, 0, 0));
  }
}

void FillSys(DeviceContext& dc, const RECT& r, COLORREF color) {
  Ink ink;
  ink.color = ColorToPixel(color);
  PaintRect(dc, r, ink);
}

// Either DFCS_FLAT or DFCS_MONO adds BF_FLAT; only DFCS_MONO adds BF_MONO.
UINT ButtonEdgeFlags(UINT state) {
  UINT flags = BF_RECT | BF_MIDDLE;
  if (state & (DFCS_FLAT | DFCS_MONO)) flags |= BF_FLAT;
  if (state & DFCS_MONO) flags |= BF_MONO;
  return flags;
}

void DrawCaption(DeviceContext& dc, const RECT& r, UINT state) {
  bool pushed = (state & DFCS_PUSHED) != 0;
  DrawEdgeInSurface(dc, r, pushed ? EDGE_SUNKEN : EDGE_RAISED, ButtonEdgeFlags(state));
  int h = r.bottom - r.top, w = r.right - r.left;
  int size = std::max(3, std::min(w - 7, h - 7));  // 7 x 7 in the classic 16 x 14 button
  GlyphShape g;
  // The low byte of state picks the glyph; any other kind leaves just the edge.
  switch (state & 0xFF) {
    case DFCS_CAPTIONCLOSE: g = CloseGlyph(size); break;
    // Minimize, maximize and restore get size + 1, which is 8 in the 16 × 14 case.
    case DFCS_CAPTIONMIN: g = MinimizeGlyph(size + 1); break;
    case DFCS_CAPTIONMAX: g = MaximizeGlyph(size + 1); break;
    case DFCS_CAPTIONRESTORE: g = RestoreGlyph(size + 1); break;
    case DFCS_CAPTIONHELP: g = HelpGlyph(); break;
    default: return;
  }
  PaintCentred(dc, g, r, state, pushed);
}

void DrawScroll(DeviceContext& dc, const RECT& r, UINT state) {
  bool pushed = (state & DFCS_PUSHED) != 0;
  UINT flags = ButtonEdgeFlags(state);
  // A pressed scroll arrow is flat with a shadow frame, as in the classic look.
  if (pushed) flags |= BF_FLAT;
  DrawEdgeInSurface(dc, r, pushed ? EDGE_SUNKEN : EDGE_RAISED, flags);
  int kind = static_cast<int>(state & 0xFF);
  // Kinds up to DFCS_SCROLLRIGHT are passed straight to ArrowGlyph as the direction. The combo box
  // kind is drawn as a down arrow, and any other larger kind keeps only the edge.
  if (kind > static_cast<int>(DFCS_SCROLLRIGHT)) {
    if (kind == static_cast<int>(DFCS_SCROLLCOMBOBOX)) kind = static_cast<int>(DFCS_SCROLLDOWN);
    else return;
  }
  int extent = std::min(r.right - r.left, r.bottom - r.top);
  // A 16-pixel square gives (16 - 4) / 3 = 4 rows of depth and a 7-pixel base.
  PaintCentred(dc, ArrowGlyph(kind, std::max(1, (extent - 4) / 3)), r, state, pushed);
}

void DrawButton(DeviceContext& dc, const RECT& r, UINT state) {
  UINT kind = state & 0xFF;
  if (kind == DFCS_BUTTONPUSH) {
    bool pushed = (state & DFCS_PUSHED) != 0;
    DrawEdgeInSurface(dc, r, pushed ? EDGE_SUNKEN : EDGE_RAISED, ButtonEdgeFlags(state) | (pushed ? 0 : BF_SOFT));
    return;
  }
  // Check boxes (radio buttons are drawn the same way here): a sunken white box.
  int size = std::min({13, static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)});
  // The box is at most 13 pixels square, aligned to the left of r and centred vertically.
  RECT box{r.left, r.top + (r.bottom - r.top - size) / 2, r.left + size, r.top + (r.bottom - r.top - size) / 2 + size};
  RECT inside = DrawEdgeInSurface(dc, box, EDGE_SUNKEN, BF_RECT | ((state & DFCS_MONO) ? BF_MONO : 0));
  // A pushed or inactive box is filled with the button face colour instead of the window colour.
  FillSys(dc, inside, (state & (DFCS_PUSHED | DFCS_INACTIVE)) ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW));
  if (state & DFCS_CHECKED) PaintCentred(dc, kind == DFCS_BUTTONRADIO ? BulletGlyph() : CheckGlyph(), inside, state, false);
}

void DrawMenu(DeviceContext& dc, const RECT& r, UINT state) {
  FillSys(dc, r, RGB(255, 255, 255));
  GlyphShape g;
  int extent = std::min(r.right - r.left, r.bottom - r.top);
  switch (state & 0xFF) {
    // The depth is a quarter of the shorter side, at least 2, so a 16-pixel item gives a depth of
    // 4.
    case DFCS_MENUARROW: g = ArrowGlyph(3, std::max(2, extent / 4)); break;
    case DFCS_MENUARROWRIGHT: g = ArrowGlyph(2, std::max(2, extent / 4)); break;
    case DFCS_MENUCHECK: g = CheckGlyph(); break;
    case DFCS_MENUBULLET: g = BulletGlyph(); break;
    default: return;
  }
  // Menu glyphs are masks: black on white, never greyed here.
  PaintCentred(dc, g, r, state & ~DFCS_INACTIVE, false);
}

}  // namespace

// The rectangle is shifted by the DC's offset before drawing, and an empty or inverted rectangle
// returns TRUE without drawing anything. An unknown type fails with ERROR_INVALID_PARAMETER and
// leaves rect untouched.
BOOL DrawFrameControl(HDC hdc, RECT* rect, UINT type, UINT state) {
  DeviceContext* dc = LookupDc(hdc);
  if (!dc || !rect) return FALSE;
  POINT off = dc->Offset();
  RECT r{rect->left + off.x, rect->top + off.y, rect->right + off.x, rect->bottom + off.y};
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  switch (type) {
    case DFC_CAPTION: DrawCaption(*dc, r, state); break;
    case DFC_SCROLL: DrawScroll(*dc, r, state); break;
    case DFC_BUTTON: DrawButton(*dc, r, state); break;
    case DFC_MENU: DrawMenu(*dc, r, state); break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
  }
  // Only the caller's rectangle is changed, after drawing and in its own unshifted coordinates,
  // shrinking by 2 on each side.
  if (state & DFCS_ADJUSTRECT) {
    rect->left += 2;
    rect->top += 2;
    rect->right -= 2;
    rect->bottom -= 2;
  }
  return TRUE;
}

}  // namespace plat

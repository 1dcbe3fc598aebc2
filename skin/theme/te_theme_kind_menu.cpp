// The base theme's Menu and Tool kinds, and the standard marks both draw for their glyph records.
#include "framework/graphics/canvas.h"
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

// The tool glyphs name the same marks as the menu glyphs, in the same order.
static_assert(int{ktigCheckGlyph} == int{kmgCheckGlyph} && int{ktigGlyph} == int{kmgGlyph} &&
              int{ktigTray} == int{kmgTray} && int{ktgNone} == int{kmgNone});

// Largest side, in pixels, of a platform frame-control mark; FrameGlyph shrinks it further to fit
// a smaller rectangle.
constexpr int kMarkBox = 16;

// Draws one standard mark, or the picture in `glyph`, into `r` in `ink`, and is shared by menus
// and tools. The check, arrow and caption symbols come from the platform frame-control glyphs.
// kmgGlyph and kmgSysMenu ignore `ink` and draw `glyph` centred and unscaled, and kmgNone draws
// nothing.
void DrawMark(fw::TCanvas& canvas, const RECT& r, TteMenuGlyph mark, const TteBitmap* glyph, TColor ink) {
  if (IsRectEmpty(r)) return;
  switch (mark) {
    case kmgCheckGlyph: paint::FrameGlyph(canvas, r, plat::DFC_MENU, plat::DFCS_MENUCHECK, kMarkBox, ink); break;
    case kmgRadioGlyph: {
      // The radio mark is a 6 x 6 dot centred in `r`; in a 16 x 16 rectangle at the origin it
      // covers 5..11 on both axes.
      const POINT at = paint::GlyphOrigin(r, 6, 6, kgfaCenter);
      FillRoundRect(canvas, RECT{at.x, at.y, at.x + 6, at.y + 6}, 3, ink);
      break;
    }
    case kmgSubMenuGlyph: paint::FrameGlyph(canvas, r, plat::DFC_MENU, plat::DFCS_MENUARROW, kMarkBox, ink); break;
    case kmgGlyph:
    case kmgSysMenu: paint::DrawGlyph(canvas, glyph, r, kgfaCenter); break;
    case kmgClose: paint::FrameGlyph(canvas, r, plat::DFC_CAPTION, plat::DFCS_CAPTIONCLOSE, kMarkBox, ink); break;
    case kmgMin: paint::FrameGlyph(canvas, r, plat::DFC_CAPTION, plat::DFCS_CAPTIONMIN, kMarkBox, ink); break;
    case kmgMax: paint::FrameGlyph(canvas, r, plat::DFC_CAPTION, plat::DFCS_CAPTIONMAX, kMarkBox, ink); break;
    // Both restore states share the one restore symbol.
    case kmgMinRestore:
    case kmgMaxRestore:
      paint::FrameGlyph(canvas, r, plat::DFC_CAPTION, plat::DFCS_CAPTIONRESTORE, kMarkBox, ink);
      break;
    case kmgRoll:
    // kmgRoll points the triangle up and kmgRollRestore points it down.
    case kmgRollRestore: paint::RollMark(canvas, r, mark == kmgRoll, ink); break;
    case kmgTray: paint::TrayMark(canvas, r, ink); break;
    case kmgNone: break;
  }
}

// Text and mark colour for a menu item: grey for disabled and unused, and highlight text for hot
// and selected, which are the items MenuDrawItem fills with the highlight. Every other value,
// including one not listed, gets menu text.
TColor MenuInk(TteMenuItemDrawState state) {
  switch (state) {
    case kmidsDisabled:
    case kmidsUnused: return fw::clGrayText;
    case kmidsHot:
    case kmidsSelected: return fw::clHighlightText;
    case kmidsNormal: break;
  }
  return fw::clMenuText;
}

// Tool marks are grey only when disabled or unused; pressed and every checked state keep the
// button-text colour.
TColor ToolInk(TteToolItemDrawState state) {
  return state == mtidsDisabled || state == mtidsUnused ? fw::clGrayText : fw::clBtnText;
}

}  // namespace

// The base theme answers false for every subclass and name, and reports menus as opaque.
bool TteTheme::IsMenuDefined(TteMenuSubclass, const std::string&) { return false; }
bool TteTheme::IsMenuTransparent(TteMenuSubclass, const std::string&) { return false; }

// The client area is 3 pixels in horizontally and 5 vertically: a menu at {0,0,100,20} gets
// {3,5,97,15}.
RECT TteTheme::MenuGetClientRect(TteMenuSubclass, const TteMenuInfo& info, const std::string&) {
  return paint::Inset(info.Rect, 3, 5);
}

void TteTheme::MenuDraw(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuInfo& info, const std::string&) {
  // Pop-up menus get a raised classic face, and menu bars a flat fill with no edge.
  if (subclass == kmscPopupMenu) {
    paint::Face(canvas, info.Rect, fw::clMenu, false);
  } else {
    paint::Fill(canvas, info.Rect, fw::clMenu);
  }
}

void TteTheme::MenuDrawItem(TteMenuSubclass, fw::TCanvas& canvas, const TteMenuItemInfo& info, const std::string&) {
  const RECT& r = info.Rect;
  if (IsRectEmpty(r)) return;
  switch (info.ItemClass) {
    case kmicNormal: {
      // Hot and selected items share the highlight background; normal, disabled and unused items
      // are filled in the menu colour.
      const bool lit = info.DrawState == kmidsHot || info.DrawState == kmidsSelected;
      paint::Fill(canvas, r, lit ? fw::clHighlight : fw::clMenu);
      break;
    }
    case kmicSeparator: {
      // An etched line across the middle, 3 pixels in from either side.
      const int y = r.top + RectHeight(r) / 2 - 1;
      // For an item {0,0,80,8}, y = 0 + 4 - 1 = 3, so the shadow row is 3 and the highlight row is
      // 4, both spanning x 3..77.
      paint::Fill(canvas, RECT{r.left + 3, y, r.right - 3, y + 1}, fw::clBtnShadow);
      paint::Fill(canvas, RECT{r.left + 3, y + 1, r.right - 3, y + 2}, fw::clBtnHighlight);
      break;
    }
    // Spaces, buttons and the other item classes get no background from the base theme.
    default: break;
  }
}

void TteTheme::MenuDrawItemText(TteMenuSubclass, fw::TCanvas& canvas, const TteMenuItemInfo&,
                                const TteTextInfo& text_info, const std::string&) {
  DrawThemeText(canvas, text_info);
}

void TteTheme::MenuDrawItemGlyph(TteMenuSubclass, fw::TCanvas& canvas, const TteMenuItemInfo& info,
                                 const TteMenuGlyphInfo& glyph_info, const std::string&) {
  DrawMark(canvas, glyph_info.Rect, glyph_info.MenuGlyph, glyph_info.Glyph, MenuInk(info.DrawState));
}

bool TteTheme::IsToolDefined(TteToolSubclass, const std::string&) { return false; }

RECT TteTheme::ToolGetClientRect(TteToolSubclass, const TteToolInfo& info, const std::string&) {
  return paint::Inset(info.Rect, 2, 2);
}

void TteTheme::ToolDraw(TteToolSubclass, fw::TCanvas& canvas, const TteToolInfo& info, const std::string&) {
  // A flat button-face fill with a one-pixel raised edge, and nothing for an empty rectangle.
  if (IsRectEmpty(info.Rect)) return;
  paint::Fill(canvas, info.Rect, fw::clBtnFace);
  DrawEdge(canvas, info.Rect, fw::clBtnHighlight, fw::clBtnShadow);
}

// Tool items get no background here; only their text and marks are drawn.
void TteTheme::ToolDrawItem(TteToolSubclass, fw::TCanvas&, const TteToolItemInfo&, const std::string&) {}

void TteTheme::ToolDrawItemText(TteToolSubclass, fw::TCanvas& canvas, const TteToolItemInfo&,
                                const TteTextInfo& text_info, const std::string&) {
  DrawThemeText(canvas, text_info);
}

void TteTheme::ToolDrawItemGlyph(TteToolSubclass, fw::TCanvas& canvas, const TteToolItemInfo& info,
                                 const TteToolGlyphInfo& glyph_info, const std::string&) {
  // The cast relies on TteToolGlyph listing its marks in the same order as TteMenuGlyph, so
  // ktigClose draws the close symbol and ktgNone draws nothing.
  DrawMark(canvas, glyph_info.Rect, static_cast<TteMenuGlyph>(glyph_info.ToolGlyph), glyph_info.Glyph,
           ToolInk(info.DrawState));
}

}  // namespace te

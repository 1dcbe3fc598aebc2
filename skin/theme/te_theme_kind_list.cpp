// The base theme's List, Tree and Grid kinds: sunken views in the theme's view colours, with
// items marked by the system's selection colours.
#include "framework/graphics/canvas.h"
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

// The list, tree and grid item states share one order.
static_assert(int{klidsSelected} == int{kridsSelected} && int{klidsSelected} == int{kgidsSelected} &&
              int{klidsDisabled} == int{kridsDisabled} && int{klidsDisabled} == int{kgidsDisabled});

// Takes the state as a plain int so one helper serves list, tree and grid items. The case labels
// use the list enumerators, and the assertion above lines up the selected and disabled values
// across the three kinds.
void ItemFace(fw::TCanvas& canvas, const RECT& r, TColor view, int state) {
  if (IsRectEmpty(r)) return;
  switch (state) {
    // A hot item keeps the view background and gains a one-pixel highlight frame.
    case klidsHot:
      paint::Fill(canvas, r, view);
      DrawRect(canvas, r, fw::clHighlight);
      break;
    case klidsSelected: paint::Fill(canvas, r, fw::clHighlight); break;
    // A focused item is filled like a selected one, with a focus rectangle in highlight-text
    // colour on top.
    case klidsFocused:
      paint::Fill(canvas, r, fw::clHighlight);
      DrawFocusRect(canvas, r, fw::clHighlightText);
      break;
    case klidsDisabled: paint::Fill(canvas, r, fw::clBtnFace); break;
    // Normal, and any other value, is filled with the view colour passed in.
    default: paint::Fill(canvas, r, view); break;
  }
}

// The side of the list check box in pixels, the same 13 that CheckGetSize reports.
constexpr int kCheckBox = 13;

}  // namespace

bool TteTheme::IsListDefined(TteListSubclass, const std::string&) { return false; }
bool TteTheme::IsListTransparent(TteListSubclass, const std::string&) { return false; }

// The list's inset of 4 and 5 is deeper than the 2 and 2 of the tree and grid.
RECT TteTheme::ListGetClientRect(TteListSubclass, const TteListInfo& info, const std::string&) {
  return paint::Inset(info.Rect, 4, 5);
}

void TteTheme::ListDraw(TteListSubclass, fw::TCanvas& canvas, const TteListInfo& info, const std::string&) {
  paint::Well(canvas, info.Rect, Colors()->GetColor(ktcList));
}

// Columns draw nothing in the base theme.
void TteTheme::ListDrawColumn(TteListSubclass, fw::TCanvas&, const TteListColumnInfo&, const std::string&) {}

void TteTheme::ListDrawItem(TteListSubclass, fw::TCanvas& canvas, const TteListItemInfo& info, const std::string&) {
  ItemFace(canvas, info.Rect, Colors()->GetColor(ktcList), info.DrawState);
}

void TteTheme::ListDrawText(TteListSubclass, fw::TCanvas& canvas, const TteListItemInfo&, const TteTextInfo& text_info,
                            const std::string&) {
  DrawThemeText(canvas, text_info);
}

void TteTheme::ListDrawGlyph(TteListSubclass, fw::TCanvas& canvas, const TteListItemInfo& info,
                             const TteListGlyphInfo& glyph_info, const std::string&) {
  const RECT& r = glyph_info.Rect;
  if (IsRectEmpty(r)) return;
  // A custom glyph draws the caller's bitmap centred and skips the check box entirely.
  if (glyph_info.ListGlyph == klgCustom) {
    paint::DrawGlyph(canvas, glyph_info.Glyph, r, kgfaCenter);
    return;
  }
  // A classic check box: a sunken white well holding a check mark or, when mixed, a grey block.
  const POINT at = paint::GlyphOrigin(r, kCheckBox, kCheckBox, kgfaCenter);
  const RECT box{at.x, at.y, at.x + kCheckBox, at.y + kCheckBox};
  // A disabled item gets a button-face well and a grey check mark in place of the white well and
  // window-text mark.
  const bool enabled = info.DrawState != klidsDisabled;
  paint::Well(canvas, box, enabled ? fw::clWindow : fw::clBtnFace);
  const RECT inside = paint::Inset(box, 2, 2);
  if (glyph_info.ListGlyph == klgChecked) {
    // The menu check mark is sized to the width of the box's interior.
    paint::FrameGlyph(canvas, inside, plat::DFC_MENU, plat::DFCS_MENUCHECK, RectWidth(inside),
                      enabled ? fw::clWindowText : fw::clGrayText);
  } else if (glyph_info.ListGlyph == klgMixed) {
    paint::Fill(canvas, paint::Inset(inside, 1, 1), fw::clGray);
  }
}

bool TteTheme::IsTreeDefined(TteTreeSubclass, const std::string&) { return false; }
bool TteTheme::IsTreeTransparent(TteTreeSubclass, const std::string&) { return false; }

RECT TteTheme::TreeGetClientRect(TteTreeSubclass, const TteTreeInfo& info, const std::string&) {
  return paint::Inset(info.Rect, 2, 2);
}

void TteTheme::TreeDraw(TteTreeSubclass, fw::TCanvas& canvas, const TteTreeInfo& info, const std::string&) {
  paint::Well(canvas, info.Rect, Colors()->GetColor(ktcTree));
}

void TteTheme::TreeDrawItem(TteTreeSubclass, fw::TCanvas& canvas, const TteTreeItemInfo& info, const std::string&) {
  ItemFace(canvas, info.Rect, Colors()->GetColor(ktcTree), info.DrawState);
}

void TteTheme::TreeDrawText(TteTreeSubclass, fw::TCanvas& canvas, const TteTreeItemInfo&, const TteTextInfo& text_info,
                            const std::string&) {
  DrawThemeText(canvas, text_info);
}

// Tree glyphs draw nothing in the base theme.
void TteTheme::TreeDrawGlyph(TteTreeSubclass, fw::TCanvas&, const TteTreeItemInfo&, const TteGlyphInfo&,
                             const std::string&) {}

bool TteTheme::IsGridDefined(TteGridSubclass, const std::string&) { return false; }
bool TteTheme::IsGridTransparent(TteGridSubclass, const std::string&) { return false; }

RECT TteTheme::GridGetClientRect(TteGridSubclass, const TteGridInfo& info, const std::string&) {
  return paint::Inset(info.Rect, 2, 2);
}

void TteTheme::GridDraw(TteGridSubclass, fw::TCanvas& canvas, const TteGridInfo& info, const std::string&) {
  paint::Well(canvas, info.Rect, Colors()->GetColor(ktcGrid));
}

void TteTheme::GridDrawItem(TteGridSubclass, fw::TCanvas& canvas, const TteGridItemInfo& info, const std::string&) {
  const RECT& r = info.Rect;
  // An empty cell draws nothing.
  if (IsRectEmpty(r)) return;
  // Fixed cells draw as a raised button face and return early, so they ignore DrawState and get no
  // grid lines.
  if (info.ItemClass == kgicFixed) {
    paint::Fill(canvas, r, fw::clBtnFace);
    DrawEdge(canvas, r, fw::clBtnHighlight, fw::clBtnShadow);
    return;
  }
  ItemFace(canvas, r, Colors()->GetColor(ktcGrid), info.DrawState);
  // Grid lines on the right and bottom, so neighbouring cells share one line.
  paint::Fill(canvas, RECT{r.right - 1, r.top, r.right, r.bottom}, fw::clBtnFace);
  paint::Fill(canvas, RECT{r.left, r.bottom - 1, r.right, r.bottom}, fw::clBtnFace);
}

void TteTheme::GridDrawText(TteGridSubclass, fw::TCanvas& canvas, const TteGridItemInfo&, const TteTextInfo& text_info,
                            const std::string&) {
  DrawThemeText(canvas, text_info);
}

// Grid glyphs draw nothing in the base theme.
void TteTheme::GridDrawGlyph(TteGridSubclass, fw::TCanvas&, const TteGridItemInfo&, const TteGlyphInfo&,
                             const std::string&) {}

}  // namespace te

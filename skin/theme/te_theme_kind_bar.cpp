// The base theme's Header, Status, Dock, BarDock, Bar and Tab kinds.
#include "framework/graphics/canvas.h"
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

// A one-pixel classic edge: raised, sunken, or none (flat).
enum class Relief { kFlat, kRaised, kSunken };

// Fills the face and then, unless the relief is flat, calls DrawEdge with highlight then shadow
// for raised and with shadow then highlight for sunken. An empty rectangle draws nothing.
void FaceWithRelief(fw::TCanvas& canvas, const RECT& r, TColor face, Relief relief) {
  if (IsRectEmpty(r)) return;
  paint::Fill(canvas, r, face);
  if (relief == Relief::kRaised) DrawEdge(canvas, r, fw::clBtnHighlight, fw::clBtnShadow);
  if (relief == Relief::kSunken) DrawEdge(canvas, r, fw::clBtnShadow, fw::clBtnHighlight);
}

// A tab's outline, open on the side that faces its page.
void TabOutline(fw::TCanvas& canvas, const RECT& r, TteTabItemClass item_class) {
  // Item classes come in groups of three per side, so class 4 maps to side 1.
  const int side = static_cast<int>(item_class) / 3;  // 0 top, 1 left, 2 right, 3 bottom
  // rt and b are the last pixel column and row inside r: r = {0,0,10,20} gives rt = 9 and b = 19.
  const int l = r.left, t = r.top, rt = r.right - 1, b = r.bottom - 1;
  // The light top and left edges stop one pixel short, while the dark right and bottom edges run
  // to rt + 1 and b + 1, so the dark colour owns the corner pixels. The edge that faces the page
  // is skipped: top tabs lose the bottom edge, left tabs the right, right tabs the left, and
  // bottom tabs the top.
  if (side != 3) paint::Fill(canvas, RECT{l, t, rt, t + 1}, fw::clBtnHighlight);           // top
  if (side != 2) paint::Fill(canvas, RECT{l, t, l + 1, b}, fw::clBtnHighlight);            // left
  if (side != 1) paint::Fill(canvas, RECT{rt, t, rt + 1, b + 1}, fw::cl3DDkShadow);        // right
  if (side != 0) paint::Fill(canvas, RECT{l, b, rt + 1, b + 1}, fw::cl3DDkShadow);         // bottom
}

// Three states count as active, including the disabled active tab; only these get a filled face in
// TabDrawItem.
bool TabActive(TteTabItemDrawState state) {
  return state == ktidsActive || state == ktidsActiveHot || state == ktidsActiveDisabled;
}

}  // namespace

// The base theme reports no header subclass as defined and none as transparent, whatever the
// object name.
bool TteTheme::IsHeaderDefined(TteHeaderSubclass, const std::string&) { return false; }
bool TteTheme::IsHeaderTransparent(TteHeaderSubclass, const std::string&) { return false; }

void TteTheme::HeaderDraw(TteHeaderSubclass, fw::TCanvas& canvas, const TteHeaderInfo& info, const std::string&) {
  FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kFlat);
}

void TteTheme::HeaderDrawSection(TteHeaderSubclass, fw::TCanvas& canvas, const TteHeaderSectionInfo& info,
                                 const std::string&) {
  // Pressed and dragging sections look pushed in. Hot sections and the drop target are raised in
  // the lighter 3D colour. A section dragged out is flat in the shadow colour. Every other state
  // is a raised button face.
  switch (info.DrawState) {
    case khdsPressed:
    case khdsDragging: FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kSunken); break;
    case khdsHot:
    case khdsUnderDrag: FaceWithRelief(canvas, info.Rect, fw::cl3DLight, Relief::kRaised); break;
    case khdsDraggedOut: FaceWithRelief(canvas, info.Rect, fw::clBtnShadow, Relief::kFlat); break;
    default: FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kRaised); break;
  }
}

void TteTheme::HeaderDrawText(TteHeaderSubclass, fw::TCanvas& canvas, const TteHeaderSectionInfo&,
                              const TteTextInfo& text_info, const std::string&) {
  // Header, status, bar and tab text all go through the same DrawThemeText, so the section or
  // panel info plays no part in text in the base theme.
  DrawThemeText(canvas, text_info);
}

void TteTheme::HeaderDrawGlyph(TteHeaderSubclass, fw::TCanvas& canvas, const TteHeaderSectionInfo&,
                               const TteGlyphInfo& glyph_info, const std::string&) {
  paint::DrawGlyph(canvas, glyph_info.Glyph, glyph_info.Rect, glyph_info.Align);
}

bool TteTheme::IsStatusDefined(TteStatusSubclass, const std::string&) { return false; }
bool TteTheme::IsStatusTransparent(TteStatusSubclass, const std::string&) { return false; }

RECT TteTheme::StatusGetClientRect(TteStatusSubclass, const TteStatusInfo& info, const std::string&) {
  // The panel area is the status rectangle passed through paint::Inset with 5 and 2.
  return paint::Inset(info.Rect, 5, 2);
}

void TteTheme::StatusDraw(TteStatusSubclass, fw::TCanvas& canvas, const TteStatusInfo& info, const std::string&) {
  FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kFlat);
}

void TteTheme::StatusDrawPanel(TteStatusSubclass, fw::TCanvas& canvas, const TteStatusPanelInfo& info,
                               const std::string&) {
  // The size gripper gets no sunken edge: a plain face with the platform's size-grip frame glyph
  // at size 16, in the shadow colour.
  if (info.PanelClass == zupcGripper) {
    paint::Fill(canvas, info.Rect, fw::clBtnFace);
    paint::FrameGlyph(canvas, info.Rect, plat::DFC_SCROLL, plat::DFCS_SCROLLSIZEGRIP, 16, fw::clBtnShadow);
    return;
  }
  FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kSunken);
}

void TteTheme::StatusDrawText(TteStatusSubclass, fw::TCanvas& canvas, const TteStatusPanelInfo&,
                              const TteTextInfo& text_info, const std::string&) {
  DrawThemeText(canvas, text_info);
}

void TteTheme::StatusDrawGlyph(TteStatusSubclass, fw::TCanvas& canvas, const TteStatusPanelInfo&,
                               const TteGlyphInfo& glyph_info, const std::string&) {
  paint::DrawGlyph(canvas, glyph_info.Glyph, glyph_info.Rect, glyph_info.Align);
}

bool TteTheme::IsDockDefined(TteDockSubclass, const std::string&) { return false; }

// Docks use their whole rectangle as client area and draw nothing in the base theme.
RECT TteTheme::DockGetClientRect(TteDockSubclass, const TteDockInfo& info, const std::string&) { return info.Rect; }

void TteTheme::DockDraw(TteDockSubclass, fw::TCanvas&, const TteDockInfo&, const std::string&) {}

bool TteTheme::IsBarDockDefined(TteBarDockSubclass, const std::string&) { return false; }

RECT TteTheme::BarDockGetClientRect(TteBarDockSubclass, fw::TCanvas&, const TteBarDockInfo& info,
                                    const std::string&) {
  // Bar docks give their content paint::Inset of the rectangle with 3 and 3.
  return paint::Inset(info.Rect, 3, 3);
}

void TteTheme::BarDockDraw(TteBarDockSubclass, fw::TCanvas& canvas, const TteBarDockInfo& info, const std::string&) {
  // The face colour is the theme's own ktcBarDock entry, so it follows any hue or brightness shift
  // applied to the colour set.
  FaceWithRelief(canvas, info.Rect, Colors()->GetColor(ktcBarDock), Relief::kRaised);
}

bool TteTheme::IsBarDefined(TteBarSubclass, const std::string&) { return false; }
bool TteTheme::IsBarTransparent(TteBarSubclass, const std::string&) { return false; }

// Bars have no face of their own in the base theme: the client rectangle is the full one and
// BarDraw paints nothing.
RECT TteTheme::BarGetClientRect(TteBarSubclass, fw::TCanvas&, const TteBarInfo& info, const std::string&) {
  return info.Rect;
}

void TteTheme::BarDraw(TteBarSubclass, fw::TCanvas&, const TteBarInfo&, const std::string&) {}

void TteTheme::BarDrawCaption(TteBarSubclass, fw::TCanvas& canvas, const TteBarCaptionInfo& info,
                              const std::string&) {
  // Pressed captions are sunken, hot ones are raised in the lighter colour, and all others are
  // raised.
  switch (info.DrawState) {
    case kbcdsPressed: FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kSunken); break;
    case kbcdsHot: FaceWithRelief(canvas, info.Rect, fw::cl3DLight, Relief::kRaised); break;
    default: FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kRaised); break;
  }
}

void TteTheme::BarDrawButton(TteBarSubclass, fw::TCanvas& canvas, const TteBarButtonInfo& info, const std::string&) {
  const RECT& r = info.Rect;
  if (IsRectEmpty(r)) return;
  // Only kbbdsPressed pushes the face in, and every state other than kbbdsDisabled draws the
  // symbol as enabled.
  const bool pressed = info.DrawState == kbbdsPressed;
  const bool enabled = info.DrawState != kbbdsDisabled;
  paint::ButtonFace(canvas, r, pressed);
  // The symbol area is paint::Inset of the button with 2 and 2, moved one pixel right and down
  // while pressed so it follows the pushed face.
  const RECT symbol = pressed ? OffsetRectBy(paint::Inset(r, 2, 2), 1, 1) : paint::Inset(r, 2, 2);
  switch (info.ButtonClass) {
    case kbbcUp: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLUP, enabled); break;
    case kbbcDown: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLDOWN, enabled); break;
    case kbbcClose:
      // The close cross is the caption frame glyph, in the text colour when enabled and grey when
      // disabled.
      paint::FrameGlyph(canvas, symbol, plat::DFC_CAPTION, plat::DFCS_CAPTIONCLOSE, 16,
                        enabled ? fw::clBtnText : fw::clGrayText);
      break;
    // Text buttons get only the face here.
    case kbbcText: break;
  }
}

void TteTheme::BarDrawItem(TteBarSubclass, fw::TCanvas& canvas, const TteBarItemInfo& info, const std::string&) {
  // Items are flat until hot, when they are raised, or pressed, when they are sunken.
  switch (info.DrawState) {
    case kbidsHot: FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kRaised); break;
    case kbidsPressed: FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kSunken); break;
    default: FaceWithRelief(canvas, info.Rect, fw::clBtnFace, Relief::kFlat); break;
  }
}

void TteTheme::BarDrawText(TteBarSubclass, fw::TCanvas& canvas, const TteTextInfo& text_info, const std::string&) {
  DrawThemeText(canvas, text_info);
}

bool TteTheme::IsTabDefined(TteTabSubclass, const std::string&) { return false; }
// Unlike the other kinds in the base theme, tabs report themselves transparent.
bool TteTheme::IsTabTransparent(TteTabSubclass, const std::string&) { return true; }

RECT TteTheme::TabGetClientRect(TteTabSubclass, const TteTabInfo& info, const std::string&) { return info.Rect; }

void TteTheme::TabDraw(TteTabSubclass, fw::TCanvas& canvas, const TteTabInfo& info, const std::string&) {
  paint::Face(canvas, info.Rect, fw::clBtnFace, false);
}

void TteTheme::TabDrawItem(TteTabSubclass, fw::TCanvas& canvas, const TteTabItemInfo& info, const std::string&) {
  if (IsRectEmpty(info.Rect)) return;
  // Only active tabs get a filled face; inactive ones keep whatever is beneath them and show just
  // the outline.
  if (TabActive(info.DrawState)) paint::Fill(canvas, info.Rect, fw::clBtnFace);
  TabOutline(canvas, info.Rect, info.ItemClass);
}

void TteTheme::TabDrawButton(TteTabSubclass, fw::TCanvas& canvas, const TteTabButtonInfo& info, const std::string&) {
  const RECT& r = info.Rect;
  if (IsRectEmpty(r)) return;
  // As with bar buttons, only ktbdsPressed pushes the face and symbol, and only ktbdsDisabled
  // greys the arrows and the close glyph.
  const bool pressed = info.DrawState == ktbdsPressed;
  const bool enabled = info.DrawState != ktbdsDisabled;
  paint::ButtonFace(canvas, r, pressed);
  const RECT symbol = pressed ? OffsetRectBy(paint::Inset(r, 2, 2), 1, 1) : paint::Inset(r, 2, 2);
  switch (info.ButtonClass) {
    case ktbcLeft: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLLEFT, enabled); break;
    case ktbcRight: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLRIGHT, enabled); break;
    case ktbcUp: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLUP, enabled); break;
    case ktbcDown: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLDOWN, enabled); break;
    case ktbcClose:
      paint::FrameGlyph(canvas, symbol, plat::DFC_CAPTION, plat::DFCS_CAPTIONCLOSE, 16,
                        enabled ? fw::clBtnText : fw::clGrayText);
      break;
    // Custom buttons get only the face.
    case ktbcCustom: break;
  }
}

void TteTheme::TabDrawText(TteTabSubclass, fw::TCanvas& canvas, const TteTabItemInfo&, const TteTextInfo& text_info,
                           const std::string&) {
  DrawThemeText(canvas, text_info);
}

void TteTheme::TabDrawGlyph(TteTabSubclass, fw::TCanvas& canvas, const TteTabItemInfo&,
                            const TteGlyphInfo& glyph_info, const std::string&) {
  // Unlike header and status glyphs, the tab glyph is drawn at the rectangle's top-left corner
  // without paint::DrawGlyph, so Align is not applied; a null or empty glyph draws nothing.
  if (glyph_info.Glyph == nullptr || glyph_info.Glyph->Empty()) return;
  glyph_info.Glyph->Draw(canvas, glyph_info.Rect.left, glyph_info.Rect.top);
}

}  // namespace te

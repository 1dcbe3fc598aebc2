// The base theme's Button and Check kinds.
#include "framework/graphics/canvas.h"
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

// Picks the face colour role for a state. Every hot variant, including checked-hot, gets the hot
// colour. Pressed, checked and checked-focused get the pressed colour; both disabled states get
// the disabled colour; focused and default share the focused colour. Normal, and any unlisted
// value, gets the normal colour.
TteThemeColor ButtonColorFor(TteButtonDrawState state) {
  switch (state) {
    case kbdsHot:
    case kbdsFocusedHot:
    case kbdsDefaultHot:
    case kbdsCheckedHot: return ktcButtonHot;
    case kbdsPressed:
    case kbdsChecked:
    case kbdsCheckedFocused: return ktcButtonPressed;
    case kbdsDisabled:
    case kbdsCheckedDisabled: return ktcButtonDisabled;
    case kbdsFocused:
    case kbdsDefault: return ktcButtonFocused;
    case kbdsNormal: break;
  }
  return ktcButtonNormal;
}

// Pressed and all four checked states draw sunken. So kbdsCheckedHot takes the hot colour but
// still the pressed look.
bool IsPressedLook(TteButtonDrawState state) {
  return state == kbdsPressed || state == kbdsChecked || state == kbdsCheckedDisabled || state == kbdsCheckedHot ||
         state == kbdsCheckedFocused;
}

// Only these three states get a focus rectangle. The default states share the focused colour but
// draw no rectangle.
bool IsFocusedLook(TteButtonDrawState state) {
  return state == kbdsFocused || state == kbdsFocusedHot || state == kbdsCheckedFocused;
}

}  // namespace

// The base theme reports buttons as not defined and as opaque.
bool TteTheme::IsButtonDefined(TteButtonSubclass, const std::string&) { return false; }
bool TteTheme::IsButtonTransparent(TteButtonSubclass, const std::string&) { return false; }

void TteTheme::ButtonDraw(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                          const std::string&) {
  const RECT& r = info.Rect;
  // An empty rectangle draws nothing at all.
  if (IsRectEmpty(r)) return;
  const TColor face = Colors()->GetColor(ButtonColorFor(info.DrawState));
  const bool pressed = IsPressedLook(info.DrawState);
  // Both the plain and the checked disabled states draw their arrows and signs disabled.
  const bool enabled = info.DrawState != kbdsDisabled && info.DrawState != kbdsCheckedDisabled;
  paint::Fill(canvas, r, face);
  DrawRect(canvas, r, fw::clBlack);
  // Everything after the black frame is drawn inside it, inset by one pixel on each axis.
  const RECT inner = paint::Inset(r, 1, 1);
  paint::ShadedEdge(canvas, inner, face, 30, pressed);
  // When pressed, the symbol area moves one pixel right and down, so the arrow or sign appears to
  // sink with the face.
  const RECT symbol = pressed ? OffsetRectBy(paint::Inset(inner, 2, 2), 1, 1) : paint::Inset(inner, 2, 2);
  switch (subclass) {
    case kbscButton:
      // A plain button draws no symbol, only a focus rectangle. The rectangle uses the unshifted
      // inset, so it doesn't move when pressed.
      if (IsFocusedLook(info.DrawState)) DrawFocusRect(canvas, paint::Inset(inner, 2, 2), fw::clBtnText);
      break;
    case kbscComboButton:
    case kbscComboDropDown:
    // The combo and drop-down variants all draw the same combo-box arrow.
    case kbscDropDown: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLCOMBOBOX, enabled); break;
    case kbscSpinUp: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLUP, enabled); break;
    case kbscSpinDown: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLDOWN, enabled); break;
    case kbscSpinLeft: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLLEFT, enabled); break;
    case kbscSpinRight: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLRIGHT, enabled); break;
    case kbscSpinPlus:
    case kbscSpinMinus:
      // Plus and minus share one painter, and the flag selects plus. The sign is drawn in grey
      // text colour when disabled.
      paint::Sign(canvas, symbol, subclass == kbscSpinPlus, enabled ? fw::clBtnText : fw::clGrayText);
      break;
  }
}

void TteTheme::ButtonDrawText(TteButtonSubclass, fw::TCanvas& canvas, const TteButtonInfo&,
                              const TteTextInfo& text_info, const std::string&) {
  DrawThemeText(canvas, text_info);
}

void TteTheme::ButtonDrawGlyph(TteButtonSubclass, fw::TCanvas& canvas, const TteButtonInfo&,
                               const TteGlyphInfo& glyph_info, const std::string&) {
  // A missing or empty glyph is skipped. Otherwise it is drawn with its top-left corner at the
  // rectangle's top-left, and the rectangle's size is not passed.
  if (glyph_info.Glyph == nullptr || glyph_info.Glyph->Empty()) return;
  glyph_info.Glyph->Draw(canvas, glyph_info.Rect.left, glyph_info.Rect.top);
}

bool TteTheme::IsCheckDefined(TteCheckSubclass, const std::string&) { return false; }
// Checks are reported transparent, and CheckDraw below paints nothing in the base theme.
bool TteTheme::IsCheckTransparent(TteCheckSubclass, const std::string&) { return true; }
void TteTheme::CheckDraw(TteCheckSubclass, fw::TCanvas&, const TteCheckInfo&, const std::string&) {}

void TteTheme::CheckDrawText(TteCheckSubclass, fw::TCanvas& canvas, const TteCheckInfo&, const TteTextInfo& text_info,
                             const std::string&) {
  DrawThemeText(canvas, text_info);
}

// A fixed 13 by 13 size for every check subclass, the same as kCheckBox in the list kind.
TteSize TteTheme::CheckGetSize(TteCheckSubclass, const std::string&) { return TteSize{13, 13}; }

}  // namespace te

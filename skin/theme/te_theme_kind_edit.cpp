// The base theme's Edit and Memo kinds: sunken wells in the theme's edit colours.
#include "framework/graphics/canvas.h"
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

namespace {

// Focused and focused-hot share the focused colour, and disabled and read-only share the disabled
// colour. Normal and any unlisted value fall to the normal colour.
TteThemeColor EditColorFor(TteEditDrawState state) {
  switch (state) {
    case kedsHot: return ktcEditHot;
    case kedsFocused:
    case kedsFocusedHot: return ktcEditFocused;
    case kedsDisabled:
    case kedsReadOnly: return ktcEditDisabled;
    case kedsSelection: return ktcEditSelection;
    case kedsNormal: break;
  }
  return ktcEditNormal;
}

// Memo states map onto the same edit colour roles. A memo has no focused-hot state.
TteThemeColor MemoColorFor(TteMemoDrawState state) {
  switch (state) {
    case kmdsHot: return ktcEditHot;
    case kmdsFocused: return ktcEditFocused;
    case kmdsDisabled:
    case kmdsReadOnly: return ktcEditDisabled;
    case kmdsSelection: return ktcEditSelection;
    case kmdsNormal: break;
  }
  return ktcEditNormal;
}

}  // namespace

bool TteTheme::IsEditDefined(TteEditSubclass, const std::string&) { return false; }
bool TteTheme::IsEditTransparent(TteEditSubclass, const std::string&) { return false; }

// Insets the client area by 3 on each axis so text stays clear of the well's border.
// MemoGetClientRect, by contrast, returns the whole rectangle.
RECT TteTheme::EditGetClientRect(TteEditSubclass, fw::TCanvas&, const TteEditInfo& info, const std::string&) {
  return paint::Inset(info.Rect, 3, 3);
}

void TteTheme::EditDraw(TteEditSubclass, fw::TCanvas& canvas, const TteEditInfo& info, const std::string&) {
  paint::Well(canvas, info.Rect, Colors()->GetColor(EditColorFor(info.DrawState)));
}

void TteTheme::EditDrawButton(TteEditSubclass, fw::TCanvas& canvas, const TteEditButtonInfo& info,
                              const std::string&) {
  const RECT& r = info.Rect;
  // An empty button rectangle draws nothing, not even the face.
  if (IsRectEmpty(r)) return;
  const bool pressed = info.DrawState == kebdsPressed;
  // Only kebdsDisabled greys the symbol; the focused and hot states draw like normal.
  const bool enabled = info.DrawState != kebdsDisabled;
  paint::ButtonFace(canvas, r, pressed);
  // The pressed shift of one pixel right and down matches the Button kind's symbol offset.
  const RECT symbol = pressed ? OffsetRectBy(paint::Inset(r, 2, 2), 1, 1) : paint::Inset(r, 2, 2);
  const TColor ink = enabled ? fw::clBtnText : fw::clGrayText;
  switch (info.ButtonClass) {
    case kebcDropDown: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLCOMBOBOX, enabled); break;
    case kebcUpDown: {
      // Splits the symbol area at its midpoint with integer division. For example, top 2 and
      // height 13 give middle 8, so the down arrow's half is one pixel taller.
      const int middle = symbol.top + RectHeight(symbol) / 2;
      paint::Arrow(canvas, RECT{symbol.left, symbol.top, symbol.right, middle}, plat::DFCS_SCROLLUP, enabled);
      paint::Arrow(canvas, RECT{symbol.left, middle, symbol.right, symbol.bottom}, plat::DFCS_SCROLLDOWN, enabled);
      break;
    }
    case kebcUp: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLUP, enabled); break;
    case kebcDown: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLDOWN, enabled); break;
    case kebcLeft: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLLEFT, enabled); break;
    case kebcRight: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLRIGHT, enabled); break;
    case kebcPlus:
    case kebcMinus: paint::Sign(canvas, symbol, info.ButtonClass == kebcPlus, ink); break;
    case kebcDialog: {
      // Three dots: the classic "..." of a button that opens a dialog.
      const int cx = symbol.left + RectWidth(symbol) / 2;
      // The dots sit at the vertical midpoint, each two pixels tall below it.
      const int y = symbol.top + RectHeight(symbol) / 2;
      // Draws three 2-by-2 squares centred on cx-4, cx and cx+4. For example, cx 10 gives squares
      // spanning x 5–7, 9–11 and 13–15.
      for (int dx = -4; dx <= 4; dx += 4) paint::Fill(canvas, RECT{cx + dx - 1, y, cx + dx + 1, y + 2}, ink);
      break;
    }
    // A custom button gets only the face; the caller draws its content.
    case kebcCustom: break;
  }
}

bool TteTheme::IsMemoDefined(TteMemoSubclass, const std::string&) { return false; }
bool TteTheme::IsMemoTransparent(TteMemoSubclass, const std::string&) { return false; }

RECT TteTheme::MemoGetClientRect(TteMemoSubclass, fw::TCanvas&, const TteMemoInfo& info, const std::string&) {
  // The memo's client area is its full rectangle, with no inset for the well border.
  return info.Rect;
}

void TteTheme::MemoDraw(TteMemoSubclass, fw::TCanvas& canvas, const TteMemoInfo& info, const std::string&) {
  paint::Well(canvas, info.Rect, Colors()->GetColor(MemoColorFor(info.DrawState)));
}

}  // namespace te

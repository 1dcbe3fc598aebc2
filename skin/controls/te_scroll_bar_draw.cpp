// The drawn scroll bar's look: the theme's Scroll element when the theme defines it, else the
// plain classic bar (a halftone track, frame-control arrows and a raised thumb).
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_support.h"

namespace te {

namespace {

constexpr fw::TColor kScrollBarColor = 0x80000000;
constexpr fw::TColor kBtnFace = 0x8000000F;
constexpr fw::TColor kBtnShadow = 0x80000010;
constexpr fw::TColor kBtnHighlight = 0x80000014;
constexpr fw::TColor k3DDkShadow = 0x80000015;
constexpr fw::TColor k3DLight = 0x80000016;

}  // namespace

// True only when the linked theme defines the scroll-bar element for theme_object_. Each Draw
// method checks this on its own to choose between the themed and the classic look.
bool TTeScrollBar::Themed() const { return IsObjectDefined(zuscScrollBar, theme_object_, theme_link_); }

// Paints back to front, so the thumb lands over the track and the buttons. The order is: the
// background behind the bar (transparent themes only), then the border, the track area, the
// buttons, the track and the thumb.
void TTeScrollBar::PaintBuffer() {
  const bool themed = Themed();
  TteTheme* theme = themed ? GetThemeLink(theme_link_) : nullptr;
  // When the theme marks its scroll element transparent, the control's background is drawn first
  // so that it shows under the theme's parts.
  if (theme != nullptr && theme->IsScrollTransparent(zuscScrollBar, theme_object_)) {
    DrawControlBackground(this, *Canvas());
  }
  DrawBorder();
  DrawBackground();
  if (show_buttons_) {
    DrawLeftTopBtn();
    DrawRightBottomBtn();
  }
  // The themed track goes down before the thumb, and is still drawn when there is no thumb. The
  // classic look has no track step, because DrawBackground already filled the same rectangle.
  if (IsSliderVizible()) {
    if (themed) DrawTrack();
    DrawSlider();
  } else if (themed) {
    DrawTrack();
  }
}

void TTeScrollBar::DrawBorder() {
  // The border is drawn in the classic look only, and only when there is a border. The edge frames
  // the whole client rectangle.
  if (Themed() || border_width_ <= 0) return;
  DrawEdge(*Canvas(), RECT{0, 0, Width(), Height()}, kBtnShadow, kBtnHighlight);
}

void TTeScrollBar::DrawBackground() {
  if (Themed()) return;
  FillHalftoneRect(*Canvas(), GetBackgroundRect(), kScrollBarColor, kBtnHighlight);
}

void TTeScrollBar::DrawLeftTopBtn() { DrawButton(GetLeftTopBtnRect(), true, kLeftTopBtn); }
void TTeScrollBar::DrawRightBottomBtn() { DrawButton(GetRightBottomBtnRect(), false, kRightBottomBtn); }

void TTeScrollBar::DrawButton(const RECT& rect, bool left_top, Part part) {
  const bool pressed = CountsPressed(part);
  if (Themed()) {
    // Disabled beats pressed, and pressed beats hot, so a disabled button never shows a press or a
    // hover.
    TteScrollButtonDrawState state = zubdsNormal;
    if (!Enabled()) {
      state = zubdsDisabled;
    } else if (pressed) {
      state = zubdsPressed;
    } else if (hover_[part]) {
      state = zubdsHot;
    }
    const TteScrollButtonClass cls =
        Vertical() ? (left_top ? zubcUp : zubcDown) : (left_top ? zubcLeft : zubcRight);
    if (TteTheme* theme = GetThemeLink(theme_link_)) {
      theme->ScrollDrawButton(zuscScrollBar, *Canvas(), ScrollButtonInfo(rect, state, cls), theme_object_);
    }
    return;
  }
  plat::UINT glyph = Vertical() ? (left_top ? plat::DFCS_SCROLLUP : plat::DFCS_SCROLLDOWN)
                                : (left_top ? plat::DFCS_SCROLLLEFT : plat::DFCS_SCROLLRIGHT);
  if (pressed) glyph |= plat::DFCS_PUSHED | plat::DFCS_FLAT;
  // At design time the arrows keep the enabled look even when the control is disabled.
  if (!Enabled() && !ComponentState().Contains(fw::csDesigning)) glyph |= plat::DFCS_INACTIVE;
  RECT r = rect;
  plat::DrawFrameControl(Canvas()->Handle(), &r, plat::DFC_SCROLL, glyph);
}

void TTeScrollBar::DrawTrack() {
  TteTheme* theme = GetThemeLink(theme_link_);
  if (theme == nullptr) return;
  theme->ScrollDrawArea(zuscScrollBar, *Canvas(),
                        ScrollAreaInfo(GetBackgroundRect(), zuadsNormal, Vertical() ? zuacVertical : zuacHorizontal),
                        theme_object_);
}

void TTeScrollBar::DrawSlider() {
  const RECT r = GetSliderRect();
  // drag_offset_ is -1 when no drag is going on. MouseDown sets it to the grab offset on the
  // thumb.
  const bool dragged = drag_offset_ >= 0;
  if (Themed()) {
    TteScrollButtonDrawState state = zubdsNormal;
    if (!Enabled()) {
      state = zubdsDisabled;
    } else if (dragged) {
      state = zubdsPressed;
    } else if (hover_slider_) {
      state = zubdsHot;
    }
    if (TteTheme* theme = GetThemeLink(theme_link_)) {
      theme->ScrollDrawButton(zuscScrollBar, *Canvas(),
                              ScrollButtonInfo(r, state, Vertical() ? zubcVertSlider : zubcHorzSlider),
                              theme_object_);
    }
    return;
  }
  // A dragged classic thumb is flat with a single frame line. Otherwise two edges give it a raised
  // look, and the inner edge is inset by one pixel on each side.
  FillRect(*Canvas(), r, kBtnFace);
  if (dragged) {
    DrawRect(*Canvas(), r, kBtnShadow);
    return;
  }
  DrawEdge(*Canvas(), RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kBtnHighlight, kBtnShadow);
  DrawEdge(*Canvas(), r, k3DLight, k3DDkShadow);
}

}  // namespace te

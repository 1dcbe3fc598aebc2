/*
 * Implements the drawn scroll bar's class registration, property setters, message handling and
 * geometry queries. The setters keep min ≤ max, the position within [min, max] and the page size
 * between 0 and the number of values in the range, repainting on each change. OnChange fires only
 * through SetPosition, including when SetMin or SetMax pull the position along. Each geometry
 * query builds a shape and a range from the current state and hands them to the free layout
 * functions, so every rectangle and hit test is worked out afresh on each call.
 */
#include "skin/controls/te_scroll_bar.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "framework/controls/timer.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme_manager.h"

namespace te {

const fw::TClassInfo& TTeScrollBar::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeScrollBar>("TTeScrollBar", [](auto& p) {
    p.Integer("Position", &TTeScrollBar::Position, &TTeScrollBar::SetPosition).Default(0);
    p.Integer("Min", &TTeScrollBar::Min, &TTeScrollBar::SetMin).Default(0);
    p.Integer("BorderWidth", &TTeScrollBar::BorderWidth, &TTeScrollBar::SetBorderWidth).Default(0);
    p.Integer("Max", &TTeScrollBar::Max, &TTeScrollBar::SetMax).Default(100);
    p.Integer("PageSize", &TTeScrollBar::PageSize, &TTeScrollBar::SetPageSize).Default(0);
    p.Enumeration("Orientation", &TTeScrollBar::Orientation, &TTeScrollBar::SetOrientation).Default(zuoHorizontal);
    p.Boolean("ShowButtons", &TTeScrollBar::ShowButtons, &TTeScrollBar::SetShowButtons).Default(true);
    p.Integer("LargeChange", &TTeScrollBar::LargeChange, &TTeScrollBar::SetLargeChange).Default(1);
    p.Integer("SmallChange", &TTeScrollBar::SmallChange, &TTeScrollBar::SetSmallChange).Default(1);
    p.String("ThemeObject", &TTeScrollBar::ThemeObject, &TTeScrollBar::SetThemeObject).Default("default");
    p.Component("ThemeLink", &TTeScrollBar::ThemeLink, &TTeScrollBar::SetThemeLink);
    p.Event("OnChange", &TTeScrollBar::OnChange);
    p.Event("OnScroll", &TTeScrollBar::OnScroll);
  });
  return *info;
}

TTeScrollBar::TTeScrollBar() {
  control_style_.Include(fw::csCaptureMouse);
  // Width 121; height is the system thumb height plus a border on each side, which at construction
  // equals the thumb height because border_width_ is still 0.
  SetBounds(Left(), Top(), 121, plat::GetSystemMetrics(plat::SM_CYVTHUMB) + 2 * border_width_);
  SetPerformance(zupDoubleBuffer);
  AddThemeNotification(this);
}

TTeScrollBar::~TTeScrollBar() {
  RemoveThemeNotification(this);
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
}

// --- properties

void TTeScrollBar::SetPosition(std::int32_t value) {
  if (value == position_) return;
  // The upper bound max(min_, max_) keeps the clamp's bounds in order. With min 0 and max 100, 150
  // becomes 100; the second check then skips the repaint and OnChange when the clamped value is
  // the current one.
  value = std::clamp(value, min_, std::max(min_, max_));
  if (value == position_) return;
  position_ = value;
  Repaint();
  Change();
}

namespace {

// Max - Min + 1 without overflow, as the largest page the range can show.
std::int32_t RangeValues(std::int32_t min, std::int32_t max) {
  // Worked in 64 bits: min INT32_MIN and max INT32_MAX give 2^32 values, which would overflow, so
  // the count is held at INT32_MAX. Min 0 and max 100 give 101.
  const std::int64_t values = std::int64_t{max} - min + 1;
  return static_cast<std::int32_t>(std::min<std::int64_t>(values, INT32_MAX));
}

}  // namespace

void TTeScrollBar::SetMax(std::int32_t value) {
  if (value == max_) return;
  // Max cannot fall below min: with min 10, SetMax(5) makes max 10. The position is then pulled
  // down through SetPosition, which may fire OnChange, and the page is cut to the new range.
  max_ = std::max(value, min_);
  if (position_ > max_) SetPosition(max_);
  page_size_ = std::min(page_size_, RangeValues(min_, max_));
  Repaint();
}

void TTeScrollBar::SetMin(std::int32_t value) {
  if (value == min_) return;
  // Mirrors SetMax: min cannot rise above max.
  min_ = std::min(value, max_);
  if (position_ < min_) SetPosition(min_);
  page_size_ = std::min(page_size_, RangeValues(min_, max_));
  Repaint();
}

void TTeScrollBar::SetPageSize(std::int32_t value) {
  // A negative page size is ignored outright, not clamped to 0.
  if (value == page_size_ || value < 0) return;
  page_size_ = std::min(value, RangeValues(min_, max_));
  Repaint();
}

void TTeScrollBar::SetBorderWidth(int value) {
  if (value == border_width_) return;
  border_width_ = value;
  Repaint();
}

void TTeScrollBar::SetOrientation(TTeScrollOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  // At design time only, width and height are swapped when the longer side disagrees with the new
  // orientation: a 121 × 20 bar turned vertical becomes 20 × 121.
  if (ComponentState().Contains(fw::csDesigning)) {
    const bool long_side_vertical = Height() > Width();
    if (long_side_vertical != Vertical()) SetBounds(Left(), Top(), Height(), Width());
  }
  Repaint();
}

void TTeScrollBar::SetShowButtons(bool value) {
  if (value == show_buttons_) return;
  show_buttons_ = value;
  Repaint();
}

// Out-of-range steps are clamped, not refused: 0 becomes 1 and 40000 becomes 32767.
void TTeScrollBar::SetLargeChange(int value) { large_change_ = std::clamp(value, 1, 32767); }
void TTeScrollBar::SetSmallChange(int value) { small_change_ = std::clamp(value, 1, 32767); }

void TTeScrollBar::SetThemeObject(const std::string& value) {
  theme_object_ = value;
  // The name is always stored, but a change to "default" does not ask for a repaint.
  if (value != "default") Invalidate();
}

void TTeScrollBar::SetThemeLink(TteCustomThemeLink* link) {
  if (link == theme_link_) return;
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  theme_link_ = link;
  if (theme_link_ != nullptr) theme_link_->FreeNotification(this);
  Invalidate();
}

void TTeScrollBar::Notification(fw::TComponent* component, fw::TOperation operation) {
  TTeGraphicControl::Notification(component, operation);
  // A freed theme link is dropped, and the bar redraws without it.
  if (operation == fw::opRemove && component != nullptr && component == theme_link_) {
    theme_link_ = nullptr;
    Invalidate();
  }
}

void TTeScrollBar::Change() { OnChange(this); }

void TTeScrollBar::Scroll(TTeScrollCode code, std::int32_t& position) { OnScroll(this, code, position); }

void TTeScrollBar::Dispatch(fw::TMessage& m) {
  switch (m.Msg) {
    case fw::CM_ENABLEDCHANGED:
      TTeGraphicControl::Dispatch(m);
      // Repainted after the base has handled the change, because a disabled bar shows no thumb
      // (see IsSliderVizible).
      Repaint();
      return;
    case plat::WM_GETDLGCODE:
      TTeGraphicControl::Dispatch(m);
      // The base's answer is replaced, not combined: the bar asks only for the arrow keys, so
      // dialog navigation leaves them to it.
      m.Result = plat::DLGC_WANTARROWS;
      return;
    default:
      TTeGraphicControl::Dispatch(m);
  }
}

// --- geometry

TTeScrollBarShape TTeScrollBar::Shape() const {
  // The system thumb height is read again on every call, so the layout follows a change of system
  // metrics.
  return TTeScrollBarShape{Width(), Height(), border_width_, Vertical(), show_buttons_,
                           plat::GetSystemMetrics(plat::SM_CYVTHUMB)};
}

TTeScrollRange TTeScrollBar::Range() const { return TTeScrollRange{min_, max_, page_size_, position_}; }

std::int16_t TTeScrollBar::PositionCoordinate(std::int32_t position) const {
  return te::PositionCoordinate(Shape(), Range(), position);
}
std::int32_t TTeScrollBar::CoordinatePosition(std::int16_t coordinate) const {
  return te::CoordinatePosition(Shape(), Range(), coordinate);
}
int TTeScrollBar::GetBtnSize() const { return ScrollButtonSize(Shape()); }
int TTeScrollBar::GetSliderSize() const { return ScrollSliderSize(Shape(), Range()); }
RECT TTeScrollBar::GetLeftTopBtnRect() const { return ScrollLeftTopButtonRect(Shape()); }
RECT TTeScrollBar::GetRightBottomBtnRect() const { return ScrollRightBottomButtonRect(Shape()); }
RECT TTeScrollBar::GetSliderRect() const { return ScrollSliderRect(Shape(), Range()); }
RECT TTeScrollBar::GetBackgroundRect() const { return ScrollBackgroundRect(Shape()); }
RECT TTeScrollBar::GetLeftTopTrackRect() const { return ScrollLeftTopTrackRect(Shape(), Range()); }
RECT TTeScrollBar::GetRightBottomTrackRect() const { return ScrollRightBottomTrackRect(Shape(), Range()); }
bool TTeScrollBar::PtInLeftTopBtn(int x, int y) const { return PointInRect(GetLeftTopBtnRect(), x, y); }
bool TTeScrollBar::PtInRightBottomBtn(int x, int y) const { return PointInRect(GetRightBottomBtnRect(), x, y); }
bool TTeScrollBar::PtInSlider(int x, int y) const { return PointInRect(GetSliderRect(), x, y); }
bool TTeScrollBar::PtInLeftTopTrack(int x, int y) const { return PointInRect(GetLeftTopTrackRect(), x, y); }
bool TTeScrollBar::PtInRightBottomTrack(int x, int y) const {
  return PointInRect(GetRightBottomTrackRect(), x, y);
}

bool TTeScrollBar::IsSliderVizible() const {
  // A disabled bar shows no thumb unless it is being designed; a thumb rectangle less than one
  // pixel wide or high also counts as hidden.
  if (!Enabled() && !ComponentState().Contains(fw::csDesigning)) return false;
  const RECT r = GetSliderRect();
  return r.right - r.left >= 1 && r.bottom - r.top >= 1;
}

}  // namespace te

// The drawn scroll bar's behaviour: pressing, dragging, hovering, auto-repeat and key steps.
#include <algorithm>

#include "framework/controls/timer.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/graphics/te_utils_system.h"

namespace te {

// A left press on the thumb starts a drag. Any left press also marks the button or track parts
// under the pointer as pressed. A newly pressed part repaints the bar and starts the auto-repeat,
// which takes one step at once.
void TTeScrollBar::MouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y) {
  TTeGraphicControl::MouseDown(button, shift, x, y);
  if (button != fw::mbLeft) return;
  if (PtInSlider(x, y)) {
    const RECT slider = GetSliderRect();
    // This is the pointer's distance from the thumb's leading edge. MouseMove subtracts it so the
    // grabbed spot stays under the pointer, and a value of 0 or more marks a drag.
    drag_offset_ = Vertical() ? y - slider.top : x - slider.left;
    std::int32_t p = position_;
    // The handler may change p, and SetPosition applies whatever it returns.
    Scroll(zucTrack, p);
    SetPosition(p);
    Repaint();
  }
  // The snapshot taken before marking means only parts that start to count as pressed now trigger
  // the repaint and the repeat.
  bool before[kPartCount];
  for (int i = 0; i < kPartCount; ++i) before[i] = CountsPressed(static_cast<Part>(i));
  if (PtInLeftTopBtn(x, y)) pressed_[kLeftTopBtn] = true;
  if (PtInRightBottomBtn(x, y)) pressed_[kRightBottomBtn] = true;
  if (PtInLeftTopTrack(x, y)) pressed_[kLeftTopTrack] = true;
  if (PtInRightBottomTrack(x, y)) pressed_[kRightBottomTrack] = true;
  bool newly_pressed = false;
  for (int i = 0; i < kPartCount; ++i) newly_pressed |= CountsPressed(static_cast<Part>(i)) && !before[i];
  if (newly_pressed) {
    Repaint();
    PartPress(true);
  }
}

void TTeScrollBar::MouseMove(fw::TShiftState shift, int x, int y) {
  TTeGraphicControl::MouseMove(shift, x, y);
  // The last pointer spot is kept for TimerExpired, which re-tests the tracks between moves.
  last_x_ = x;
  last_y_ = y;
  if (drag_offset_ >= 0) {
    const RECT g = GetBackgroundRect();
    // Example: with a vertical track of 17..117, a grab offset of 5 and pointer y 70, the edge
    // goes to 65. A y of 10 would clamp to 17.
    const int along = (Vertical() ? y : x) - drag_offset_;
    const int c = Vertical() ? std::clamp(along, g.top, std::max(g.top, g.bottom))
                             : std::clamp(along, g.left, std::max(g.left, g.right));
    std::int32_t p = CoordinatePosition(static_cast<std::int16_t>(c));
    Scroll(zucTrack, p);
    // The drag follows the pointer, whatever the handler made of the reported position.
    SetPosition(CoordinatePosition(static_cast<std::int16_t>(c)));
  }
  const bool slider = PtInSlider(x, y);
  bool now[kPartCount];
  now[kLeftTopBtn] = show_buttons_ && PtInLeftTopBtn(x, y);
  now[kRightBottomBtn] = show_buttons_ && PtInRightBottomBtn(x, y);
  now[kLeftTopTrack] = PtInLeftTopTrack(x, y);
  now[kRightBottomTrack] = PtInRightBottomTrack(x, y);
  bool changed = slider != hover_slider_;
  hover_slider_ = slider;
  for (int i = 0; i < kPartCount; ++i) {
    changed |= now[i] != hover_[i];
    hover_[i] = now[i];
  }
  if (changed) Repaint();
}

void TTeScrollBar::MouseUp(fw::TMouseButton button, fw::TShiftState shift, int x, int y) {
  TTeGraphicControl::MouseUp(button, shift, x, y);
  if (button != fw::mbLeft) return;
  // A finished drag reports its final position first. Every left release then clears the drag, the
  // presses and the repeat, and sends the end-of-scroll notice.
  if (drag_offset_ >= 0) {
    std::int32_t p = position_;
    Scroll(zucPosition, p);
    SetPosition(p);
  }
  drag_offset_ = -1;
  std::fill(std::begin(pressed_), std::end(pressed_), false);
  if (timer_ != nullptr) timer_->SetEnabled(false);
  std::int32_t p = position_;
  Scroll(zucEndScroll, p);
  SetPosition(p);
  Repaint();
}

void TTeScrollBar::MouseLeave() {
  // Unlike the base, no OnMouseLeave: only the hover look goes.
  const bool any = hover_slider_ || std::any_of(std::begin(hover_), std::end(hover_), [](bool h) { return h; });
  if (!any) return;
  hover_slider_ = false;
  std::fill(std::begin(hover_), std::end(hover_), false);
  Repaint();
}

// The timer is created disabled on first need. A first press steps at once and then waits the
// keyboard delay, while later calls wait the keyboard repeat interval.
void TTeScrollBar::PartPress(bool first) {
  if (timer_ == nullptr) {
    timer_ = std::make_unique<fw::TTimer>();
    timer_->SetEnabled(false);
    timer_->OnTimer = [this](fw::TObject*) { TimerExpired(); };
  }
  if (first) {
    TimerExpired();
    timer_->SetInterval(static_cast<unsigned>(GetKeyBoardDelayInterval()));
  } else {
    timer_->SetInterval(static_cast<unsigned>(GetKeyBoardSpeedInterval()));
  }
  timer_->SetEnabled(true);
}

void TTeScrollBar::StopRepeat() {
  if (timer_ != nullptr) timer_->SetEnabled(false);
}

void TTeScrollBar::TimerExpired() {
  try {
    if (timer_ != nullptr) timer_->SetInterval(static_cast<unsigned>(GetKeyBoardSpeedInterval()));
    plat::WORD key = 0;
    // Buttons and auto-scroll take priority over the tracks. They step one line back (key 37) or
    // forward (key 39) and return.
    if (CountsPressed(kLeftTopBtn) || auto_scroll_up_) {
      key = 37;
      ImitateKeyDown(key);
      return;
    }
    if (CountsPressed(kRightBottomBtn) || auto_scroll_down_) {
      key = 39;
      ImitateKeyDown(key);
      return;
    }
    // The tracks shrink as the thumb moves: tested again at the pointer, paging stops by itself
    // once the thumb reaches it.
    const bool lt_before = hover_[kLeftTopTrack];
    const bool rb_before = hover_[kRightBottomTrack];
    hover_[kLeftTopTrack] = PtInLeftTopTrack(last_x_, last_y_);
    // Only one track pages per tick, checked left/top first. The right/bottom hover is refreshed
    // only when the left/top track does not page.
    if (CountsPressed(kLeftTopTrack)) {
      key = 33;
      ImitateKeyDown(key);
    } else {
      hover_[kRightBottomTrack] = PtInRightBottomTrack(last_x_, last_y_);
      if (CountsPressed(kRightBottomTrack)) {
        key = 34;
        ImitateKeyDown(key);
      }
    }
    if (hover_[kLeftTopTrack] != lt_before || hover_[kRightBottomTrack] != rb_before) Repaint();
  } catch (...) {
    StopRepeat();
    throw;
  }
}

void TTeScrollBar::ImitateKeyDown(plat::WORD& key) {
  const auto step = ScrollStepForKey(key, Range(), small_change_, large_change_);
  if (!step) return;
  std::int32_t p = step->Position;
  Scroll(step->Code, p);
  SetPosition(p);
  // A line step that reaches an end turns off the matching auto-scroll, which also stops the
  // timer.
  if (step->Code == zucLineDown && position_ >= max_) SetAutoSrcollDown(false);
  if (step->Code == zucLineUp && position_ <= min_) SetAutoSrcollUp(false);
}

void TTeScrollBar::SetAutoSrcollUp(bool on) {
  // Setting the current value again does nothing. Turning one direction on turns the other off and
  // starts the repeat at the repeat speed, with no immediate step.
  if (on == auto_scroll_up_) return;
  auto_scroll_up_ = on;
  if (on) {
    auto_scroll_down_ = false;
    PartPress(false);
  } else {
    StopRepeat();
  }
}

void TTeScrollBar::SetAutoSrcollDown(bool on) {
  if (on == auto_scroll_down_) return;
  auto_scroll_down_ = on;
  if (on) {
    auto_scroll_up_ = false;
    PartPress(false);
  } else {
    StopRepeat();
  }
}

}  // namespace te

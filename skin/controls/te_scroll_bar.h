// TTeScrollBar: the window-less drawn scroll bar. It keeps its own range and position, lays out
// its arrow buttons, track and thumb (te_scroll_bar_layout.h), answers the mouse (thumb dragging,
// arrow and track presses that repeat after the keyboard delay and then at the keyboard rate while
// the pointer stays on the pressed part) and draws itself through the theme's Scroll element, or
// with the plain classic look when the theme does not define it.
//
// Requests go to OnScroll before Position changes: a thumb drag reports zucTrack at the press and
// at every move, then zucPosition and zucEndScroll at the release; an arrow or track press reports
// its line or page request at the press and at each repeat, and zucEndScroll at the release.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/classes/method.h"
#include "skin/controls/te_graphic_control.h"
#include "skin/controls/te_scroll_bar_layout.h"
#include "skin/graphics/te_rect.h"

namespace fw {
class TTimer;
}

namespace te {

class TteCustomThemeLink;

using TTeScrollEvent = fw::TEvent<fw::TObject*, TTeScrollCode, std::int32_t&>;

class TTeScrollBar : public TTeGraphicControl {
  Q88_CLASS(TTeScrollBar, TTeGraphicControl)
 public:
  TTeScrollBar();
  ~TTeScrollBar() override;

  std::int32_t Position() const { return position_; }
  void SetPosition(std::int32_t value);
  std::int32_t Min() const { return min_; }
  void SetMin(std::int32_t value);
  std::int32_t Max() const { return max_; }
  void SetMax(std::int32_t value);
  std::int32_t PageSize() const { return page_size_; }
  void SetPageSize(std::int32_t value);
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int value);
  TTeScrollOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTeScrollOrientation value);
  bool ShowButtons() const { return show_buttons_; }
  void SetShowButtons(bool value);
  // Both 1..32767.
  int LargeChange() const { return large_change_; }
  void SetLargeChange(int value);
  int SmallChange() const { return small_change_; }
  void SetSmallChange(int value);
  const std::string& ThemeObject() const { return theme_object_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return theme_link_; }
  void SetThemeLink(TteCustomThemeLink* link);

  fw::TNotifyEvent OnChange;
  TTeScrollEvent OnScroll;

  // --- geometry, in the bar's own coordinates
  std::int16_t PositionCoordinate(std::int32_t position) const;
  std::int32_t CoordinatePosition(std::int16_t coordinate) const;
  virtual int GetBtnSize() const;
  virtual int GetSliderSize() const;
  virtual RECT GetLeftTopBtnRect() const;
  virtual RECT GetRightBottomBtnRect() const;
  virtual RECT GetSliderRect() const;
  virtual RECT GetBackgroundRect() const;
  virtual RECT GetLeftTopTrackRect() const;
  virtual RECT GetRightBottomTrackRect() const;
  virtual bool PtInLeftTopBtn(int x, int y) const;
  virtual bool PtInRightBottomBtn(int x, int y) const;
  virtual bool PtInSlider(int x, int y) const;
  virtual bool PtInLeftTopTrack(int x, int y) const;
  virtual bool PtInRightBottomTrack(int x, int y) const;
  // Enabled (or designed) and with a thumb of at least one pixel each way.
  bool IsSliderVizible() const;

  // --- stepping and repeating
  // A navigation key's step (page up 33 ... down 40); other keys do nothing.
  void ImitateKeyDown(plat::WORD& key);
  // Starts repeating; `first` runs one step now and waits the keyboard delay before the next.
  void PartPress(bool first);
  void TimerExpired();
  // For hosts that scroll while a selection is dragged past the bar's ends.
  void SetAutoSrcollUp(bool on);
  void SetAutoSrcollDown(bool on);
  bool AutoScrollUp() const { return auto_scroll_up_; }
  bool AutoScrollDown() const { return auto_scroll_down_; }
  fw::TTimer* RepeatTimer() const { return timer_.get(); }
  // -1 unless the thumb is held.
  int DragOffset() const { return drag_offset_; }

  void Dispatch(fw::TMessage& message) override;
  void Notification(fw::TComponent* component, fw::TOperation operation) override;

 protected:
  virtual void DrawLeftTopBtn();
  virtual void DrawRightBottomBtn();
  virtual void DrawTrack();
  virtual void DrawSlider();
  virtual void DrawBackground();
  virtual void DrawBorder();
  virtual void Change();
  virtual void Scroll(TTeScrollCode code, std::int32_t& position);

  void PaintBuffer() override;
  void MouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;
  void MouseMove(fw::TShiftState shift, int x, int y) override;
  void MouseUp(fw::TMouseButton button, fw::TShiftState shift, int x, int y) override;
  void MouseLeave() override;

 private:
  enum Part { kLeftTopBtn, kRightBottomBtn, kLeftTopTrack, kRightBottomTrack, kPartCount };

  TTeScrollBarShape Shape() const;
  TTeScrollRange Range() const;
  bool Vertical() const { return orientation_ == zuoVertical; }
  // A part counts as pressed while it is both pressed and under the pointer.
  bool CountsPressed(Part part) const { return pressed_[part] && hover_[part]; }
  bool Themed() const;
  void DrawButton(const RECT& rect, bool left_top, Part part);
  void StopRepeat();

  std::int32_t position_ = 0;
  std::int32_t min_ = 0;
  std::int32_t max_ = 100;
  std::int32_t page_size_ = 0;
  int border_width_ = 0;
  TTeScrollOrientation orientation_ = zuoHorizontal;
  bool show_buttons_ = true;
  int large_change_ = 1;
  int small_change_ = 1;
  std::string theme_object_ = "default";
  TteCustomThemeLink* theme_link_ = nullptr;

  int last_x_ = -1;
  int last_y_ = -1;
  std::unique_ptr<fw::TTimer> timer_;
  int drag_offset_ = -1;
  bool hover_slider_ = false;
  bool hover_[kPartCount] = {};
  bool pressed_[kPartCount] = {};
  bool auto_scroll_up_ = false;
  bool auto_scroll_down_ = false;
};

}  // namespace te

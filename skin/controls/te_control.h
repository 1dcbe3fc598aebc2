// TTeControl: the base of the skinned window controls.
//
// Painting: Paint chooses a target (the window, the shared buffer or a private bitmap, by
// Performance), paints the border (PaintBorder, clipped to the frame), then the content
// (PaintBuffer) and the window-less children, and copies the picture onto the window; the canvas
// gets its context back on every way out. The framework never erases behind the control; an
// erase request that carries a context and a non-zero second parameter asks the control to paint
// itself into that context (how a child finds its skinned parent's background).
//
// The control also keeps its hover and focus flags from the framework's notifications, its size
// ahead of the framework's own fields (so a size change seen in WM_WINDOWPOSCHANGING places the
// built-in scroll bars at once), the bevel-and-ring border, and up to two built-in drawn scroll
// bars that report their movements to the control as WM_HSCROLL / WM_VSCROLL.
#pragma once

#include <memory>

#include "framework/classes/method.h"
#include "framework/controls/control_types.h"
#include "framework/controls/custom_control.h"
#include "skin/controls/te_control_bevels.h"
#include "skin/controls/te_control_types.h"
#include "skin/controls/te_scroll_bar_layout.h"
#include "skin/graphics/te_rect.h"

namespace te {

class TTeScrollBar;

class TTeControl : public fw::TCustomControl {
  Q88_CLASS(TTeControl, fw::TCustomControl)
 public:
  TTeControl();
  ~TTeControl() override;

  TTePerformance Performance() const { return performance_; }
  void SetPerformance(TTePerformance performance);
  bool Hot() const { return hot_; }
  bool FocusFlag() const { return focused_; }
  int CurrentWidth() const { return current_width_; }
  int CurrentHeight() const { return current_height_; }
  fw::TFont* PaintFont() const { return paint_font_.get(); }
  TTeScrollBar* HorzScrollBar() const { return horz_bar_.get(); }
  TTeScrollBar* VertScrollBar() const { return vert_bar_.get(); }

  fw::TNotifyEvent OnMouseEnter;
  fw::TNotifyEvent OnMouseLeave;

  // (0, 0, current size) less the rings and bevels.
  virtual RECT GetBorderRect() const;
  // The border rectangle less the built-in bars.
  fw::TRect ClientRect() const override;
  void SetBounds(int left, int top, int width, int height) override;

  // Invalidates part of the window without erasing.
  void InvalidateRect(const RECT& rect);
  // Invalidates the client rectangle and paints every window of the thread that waits for it now.
  void InvalidateNow();
  // Invalidates the frame strips (and the corner between two bars).
  void InvalidateBorder();

  // --- the built-in bars: bar 0 horizontal, 1 vertical; nothing for a bar that does not exist
  int GetScrollPos(int bar) const;
  bool GetScrollInfo(int bar, TTeScrollRange& info) const;
  void GetScrollRange(int bar, int& min, int& max) const;
  void SetScrollPos(int bar, int position, bool redraw);
  void SetScrollInfo(int bar, const TTeScrollRange& info, bool redraw);
  void SetScrollRange(int bar, int min, int max, bool redraw);

  void Dispatch(fw::TMessage& message) override;
  void Loaded() override;

 protected:
  virtual void PaintBorder();
  // Paints the content; the default fills the border rectangle with Color.
  virtual void PaintBuffer();
  virtual std::unique_ptr<TTeScrollBar> CreateScrollBar();
  virtual int GetScrollBarHeight() const;
  virtual void BorderChanged() {}
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void HasFocus();
  virtual void KillFocus();

  void CreateParams(fw::TCreateParams& params) override;
  void CreateWnd() override;
  void Paint() override;

  // For descendants to publish.
  TTeBevelCut BevelInner() const { return border_.BevelInner; }
  void SetBevelInner(TTeBevelCut cut);
  TTeBevelCut BevelOuter() const { return border_.BevelOuter; }
  void SetBevelOuter(TTeBevelCut cut);
  TTeBevelSides BevelSides() const { return border_.BevelSides; }
  void SetBevelSides(TTeBevelSides sides);
  TTeBevelKind BevelKind() const { return bevel_kind_; }
  void SetBevelKind(TTeBevelKind kind);
  int BevelWidth() const { return border_.BevelWidth; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return border_.BorderWidth; }
  void SetBorderWidth(int width);
  fw::TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(fw::TScrollStyle style);
  bool UsePlatformStyle() const { return use_platform_style_; }
  void SetUsePlatformStyle(bool use) { use_platform_style_ = use; }

  // Places the built-in bars in the border rectangle.
  void UpdateScrollBars();

 private:
  bool BothBars() const { return scroll_bars_ == fw::ssBoth; }
  void MakeScrollBars();
  TTeScrollBar* Bar(int bar) const;
  void BarScrolled(TTeScrollBar* bar, TTeScrollCode code, std::int32_t& position);
  void EraseInto(plat::HDC dc);
  void DrawBevels();
  void BorderPropertyChanged();

  TTePerformance performance_ = zupNoBuffer;
  bool focused_ = false;
  bool hot_ = false;
  std::unique_ptr<TTeScrollBar> horz_bar_;
  std::unique_ptr<TTeScrollBar> vert_bar_;
  fw::TScrollStyle scroll_bars_ = fw::ssNone;
  bool scroll_report_guard_ = false;
  std::unique_ptr<fw::TFont> paint_font_;
  TTeBorder border_;
  TTeBevelKind bevel_kind_ = kbkNone;
  bool use_platform_style_ = true;
  int current_width_ = 0;
  int current_height_ = 0;
};

}  // namespace te

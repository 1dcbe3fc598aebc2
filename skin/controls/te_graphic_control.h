// TTeGraphicControl: the base of the skinned window-less controls. It paints through the same
// protocol as TTeControl (a chosen target, then a copy back onto the parent's context) without a
// border, and keeps a hot flag from the framework's mouse enter and leave notifications.
#pragma once

#include <memory>

#include "framework/classes/method.h"
#include "framework/controls/graphic_control.h"
#include "skin/controls/te_control_types.h"

namespace te {

class TTeGraphicControl : public fw::TGraphicControl {
  Q88_CLASS(TTeGraphicControl, fw::TGraphicControl)
 public:
  TTeGraphicControl();
  ~TTeGraphicControl() override;

  TTePerformance Performance() const { return performance_; }
  void SetPerformance(TTePerformance performance);
  bool Hot() const { return hot_; }
  // The font painting code uses; refreshed from Font at each paint.
  fw::TFont* PaintFont() const { return paint_font_.get(); }

  fw::TNotifyEvent OnMouseEnter;
  fw::TNotifyEvent OnMouseLeave;

  void Dispatch(fw::TMessage& message) override;
  void Loaded() override;

 protected:
  void Paint() override;
  // Paints the content; the default fills the client rectangle with Color.
  virtual void PaintBuffer();
  virtual void MouseEnter();
  virtual void MouseLeave();

 private:
  TTePerformance performance_ = zupNoBuffer;
  bool hot_ = false;
  std::unique_ptr<fw::TFont> paint_font_;
};

}  // namespace te

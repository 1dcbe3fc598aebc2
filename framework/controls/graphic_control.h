// TGraphicControl: a control without a window of its own. Its parent paints it (Paint, on a canvas
// over the parent's context moved to the control's corner) and passes it the mouse messages over
// its area.
#pragma once

#include <memory>

#include "framework/controls/control.h"
#include "framework/graphics/canvas.h"

namespace fw {

class TGraphicControl : public TControl {
  Q88_CLASS(TGraphicControl, TControl)
 public:
  TGraphicControl();
  ~TGraphicControl() override;

  TCanvas* Canvas() const { return canvas_.get(); }

  void Dispatch(TMessage& message) override;

 protected:
  virtual void Paint() {}

 private:
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace fw

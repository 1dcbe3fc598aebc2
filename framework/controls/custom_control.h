// TCustomControl: a window control of our own class that paints itself on a canvas (Paint). Outside
// painting the canvas borrows a client context of the window when drawing needs one.
#pragma once

#include <memory>

#include "framework/controls/win_control.h"
#include "framework/graphics/callback_canvas.h"

namespace fw {

class TCustomControl : public TWinControl {
  Q88_CLASS(TCustomControl, TWinControl)
 public:
  TCustomControl();
  ~TCustomControl() override;

  TCanvas* Canvas() const { return canvas_.get(); }

 protected:
  virtual void Paint() {}
  void PaintWindow(plat::HDC dc) override;
  void DestroyWnd() override;

 private:
  std::unique_ptr<TCallbackCanvas> canvas_;
};

}  // namespace fw

// TCallbackCanvas: a canvas that borrows its device context. When drawing needs a context and
// there is none, `acquire` supplies one (a control's window context, say); FreeHandle gives it
// back through `release`. Controls build their canvases on this.
#pragma once

#include <functional>

#include "framework/graphics/canvas.h"

namespace fw {

class TCallbackCanvas : public TCanvas {
  Q88_CLASS(TCallbackCanvas, TCanvas)
 public:
  using TAcquire = std::function<plat::HDC()>;
  using TRelease = std::function<void(plat::HDC)>;

  TCallbackCanvas(TAcquire acquire, TRelease release);
  ~TCallbackCanvas() override;

  // Detaches the current context and gives back the borrowed one, if any (a context set from
  // outside with SetHandle is only detached).
  void FreeHandle();

 protected:
  void CreateHandle() override;

 private:
  TAcquire acquire_;
  TRelease release_;
  plat::HDC borrowed_ = nullptr;
};

}  // namespace fw

// Where one paint of a skinned control goes. Made at the start of a paint, it points the
// control's canvas at the chosen target; CopyBack puts the picture onto the context the canvas
// had before; the destructor gives the canvas that context back and frees a private buffer,
// whichever way the paint ends.
#pragma once

#include <memory>

#include "platform/core/types.h"
#include "skin/controls/te_control_types.h"

namespace fw {
class TBitmap;
class TCanvas;
}  // namespace fw

namespace te {

class TteBitmap;

class TTePaintTarget {
 public:
  // `fill_shared`: a control's paint starts from the key colour in the shared buffer.
  TTePaintTarget(fw::TCanvas& canvas, TTePerformance performance, int width, int height, bool fill_shared);
  ~TTePaintTarget();
  TTePaintTarget(const TTePaintTarget&) = delete;
  TTePaintTarget& operator=(const TTePaintTarget&) = delete;

  // The context the canvas had when the paint began.
  plat::HDC Original() const { return original_; }
  void CopyBack();

 private:
  fw::TCanvas& canvas_;
  TTePerformance performance_;
  int width_;
  int height_;
  plat::HDC original_ = nullptr;
  std::unique_ptr<TteBitmap> own_bitmap_;
  std::unique_ptr<fw::TBitmap> device_bitmap_;
};

// The canvas's context state saved and restored around a step that clips; the canvas forgets
// the objects it had selected, since restoring the context selects the saved ones again.
class TTeSavedCanvasState {
 public:
  explicit TTeSavedCanvasState(fw::TCanvas& canvas);
  ~TTeSavedCanvasState();
  TTeSavedCanvasState(const TTeSavedCanvasState&) = delete;
  TTeSavedCanvasState& operator=(const TTeSavedCanvasState&) = delete;

 private:
  fw::TCanvas& canvas_;
  plat::HDC dc_;
  int saved_;
};

}  // namespace te

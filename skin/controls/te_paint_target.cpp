/*
 * Points a control's canvas at one of three places for a paint: nowhere new (zupNoBuffer), the
 * shared buffer, or a private bitmap sized to the paint. CopyBack always copies to the top-left of
 * the earlier context. TTeSavedCanvasState wraps SaveDC and RestoreDC for one canvas.
 */
#include "skin/controls/te_paint_target.h"

#include <algorithm>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_shared_buffer.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_utils_system.h"

namespace te {

TTePaintTarget::TTePaintTarget(fw::TCanvas& canvas, TTePerformance performance, int width, int height,
                               bool fill_shared)
    : canvas_(canvas), performance_(performance), width_(width), height_(height), original_(canvas.Handle()) {
  switch (performance_) {
    // The canvas keeps drawing straight onto its own context, so the destructor and CopyBack leave
    // it alone.
    case zupNoBuffer:
      return;
    case zupSharedBuffer: {
      TteBitmap& shared = SharedBuffer();
      shared.Transparent = false;
      // The shared buffer is made on first use and then reused.
      if (shared.Empty()) InitSharedBuffer();
      // Only the paint's width × height corner is reset; the rest keeps whatever an earlier paint
      // left.
      if (fill_shared) shared.FillRect(plat::RECT{0, 0, width_, height_}, teTransparent);
      canvas_.SetHandle(shared.DC());
      return;
    }
    case zupDoubleBuffer:
      // A TteBitmap is used only at 24- or 32-bit pixel formats; any other format gets a framework
      // TBitmap.
      if (CPixelFormat == fw::pf24bit || CPixelFormat == fw::pf32bit) {
        own_bitmap_ = std::make_unique<TteBitmap>();
        own_bitmap_->SetSize(width_, height_);
        own_bitmap_->Transparent = false;
        canvas_.SetHandle(own_bitmap_->DC());
      } else {
        device_bitmap_ = std::make_unique<fw::TBitmap>();
        device_bitmap_->SetSize(width_, height_);
        device_bitmap_->SetTransparent(false);
        canvas_.SetHandle(device_bitmap_->Canvas()->Handle());
      }
      return;
  }
}

TTePaintTarget::~TTePaintTarget() {
  if (performance_ != zupNoBuffer) canvas_.SetHandle(original_);
}

void TTePaintTarget::CopyBack() {
  // A canvas that had no context when the paint began has nowhere to copy to.
  if (original_ == nullptr) return;
  switch (performance_) {
    case zupNoBuffer:
      return;
    case zupSharedBuffer: {
      TteBitmap& shared = SharedBuffer();
      // The shared buffer can be smaller than the paint, so only the overlap is copied: a 300 ×
      // 200 paint on a 256 × 256 buffer copies 256 × 200.
      const int w = std::min(width_, shared.Width());
      const int h = std::min(height_, shared.Height());
      if (w > 0 && h > 0) plat::BitBlt(original_, 0, 0, w, h, shared.DC(), 0, 0, plat::SRCCOPY);
      return;
    }
    case zupDoubleBuffer:
      if (own_bitmap_ != nullptr) {
        plat::BitBlt(original_, 0, 0, own_bitmap_->Width(), own_bitmap_->Height(), own_bitmap_->DC(), 0, 0,
                     plat::SRCCOPY);
      } else if (device_bitmap_ != nullptr) {
        fw::TCanvas target;
        target.SetHandle(original_);
        target.Draw(0, 0, device_bitmap_.get());
        // Detached before the temporary canvas is destroyed, so it does not keep hold of the
        // original context.
        target.SetHandle(nullptr);
      }
      return;
  }
}

TTeSavedCanvasState::TTeSavedCanvasState(fw::TCanvas& canvas)
    : canvas_(canvas), dc_(canvas.Handle()), saved_(plat::SaveDC(dc_)) {}

TTeSavedCanvasState::~TTeSavedCanvasState() {
  // The canvas is detached before the restore and attached again after it, so the objects it had
  // selected are not kept past the restore.
  canvas_.SetHandle(nullptr);
  plat::RestoreDC(dc_, saved_);
  canvas_.SetHandle(dc_);
}

}  // namespace te

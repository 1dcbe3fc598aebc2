/*
 * Gives a self-painting window control a canvas whose device context comes from two callbacks:
 * outside painting it borrows the window's client context, or none without a window, and during
 * painting PaintWindow lends it the paint context, set up with the control's font and colour.
 */
#include "framework/controls/custom_control.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "platform/win/win.h"

namespace fw {

const TClassInfo& TCustomControl::StaticClass() {
  static const auto info = MakeClassInfo<TCustomControl>("TCustomControl");
  return *info;
}

TCustomControl::TCustomControl()
    : canvas_(std::make_unique<TCallbackCanvas>(
          [this]() -> plat::HDC { return HandleAllocated() ? plat::GetDC(WindowHandle()) : nullptr; },
          [this](plat::HDC dc) {
            if (HandleAllocated()) plat::ReleaseDC(WindowHandle(), dc);
          })) {}

TCustomControl::~TCustomControl() { canvas_->FreeHandle(); }

// The canvas is locked and any borrowed context released before the paint context goes in; the
// ScopeExit detaches it and unlocks even if Paint throws.
void TCustomControl::PaintWindow(plat::HDC dc) {
  canvas_->Lock();
  canvas_->FreeHandle();
  canvas_->SetHandle(dc);
  ScopeExit give_back([this] {
    canvas_->SetHandle(nullptr);
    canvas_->Unlock();
  });
  canvas_->Font()->Assign(Font());
  canvas_->Brush()->SetColor(Color());
  Paint();
}

// A borrowed context is given back while its window still exists.
void TCustomControl::DestroyWnd() {
  canvas_->FreeHandle();
  TWinControl::DestroyWnd();
}

}  // namespace fw

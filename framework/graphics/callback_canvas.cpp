/*
 * Lends TCanvas a device context through two callbacks: one acquires a context when drawing needs
 * it, the other releases it on FreeHandle or destruction.
 */
#include "framework/graphics/callback_canvas.h"

#include <utility>

#include "framework/classes/prop_list.h"

namespace fw {

const TClassInfo& TCallbackCanvas::StaticClass() {
  static const auto info = MakeClassInfo<TCallbackCanvas>("TCallbackCanvas");
  return *info;
}

TCallbackCanvas::TCallbackCanvas(TAcquire acquire, TRelease release)
    : acquire_(std::move(acquire)), release_(std::move(release)) {}

TCallbackCanvas::~TCallbackCanvas() { FreeHandle(); }

void TCallbackCanvas::CreateHandle() {
  if (!acquire_) return;
  plat::HDC dc = acquire_();
  // With no callback or a null context, the handle stays null and the canvas raises.
  if (dc == nullptr) return;
  SetHandle(dc);
  borrowed_ = dc;
}

void TCallbackCanvas::FreeHandle() {
  // Stock objects go back into the context before it is released.
  SetHandle(nullptr);
  if (borrowed_ != nullptr) {
    plat::HDC dc = borrowed_;
    // Cleared before the callback runs, so a nested FreeHandle cannot release the same context
    // twice.
    borrowed_ = nullptr;
    if (release_) release_(dc);
  }
}

}  // namespace fw

#include "framework/controls/graphic_control.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "platform/win/win.h"

namespace fw {

const TClassInfo& TGraphicControl::StaticClass() {
  static const auto info = MakeClassInfo<TGraphicControl>("TGraphicControl");
  return *info;
}

TGraphicControl::TGraphicControl() : canvas_(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::Dispatch(TMessage& m) {
  if (m.Msg == plat::WM_PAINT && m.WParam != 0) {
    // The parent hands over its context with the origin at our corner and clipped to our area.
    canvas_->Lock();
    canvas_->SetHandle(reinterpret_cast<plat::HDC>(m.WParam));
    {
      ScopeExit give_back([this] {
        canvas_->SetHandle(nullptr);
        canvas_->Unlock();
      });
      canvas_->Font()->Assign(Font());
      Paint();
    }
    return;
  }
  TControl::Dispatch(m);
}

}  // namespace fw

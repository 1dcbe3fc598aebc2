/*
 * Builds a host control's two drawn scroll bars from one factory, ties each back to the host and
 * to this object, and forwards the host's messages to them. SubWndProc is the single path in. It
 * stops once finished_ is set or the host is gone, passes each message to the vertical bar and
 * then to the horizontal one, and lifts both bars above the host after a z-order change.
 * SetControl(nullptr) and the destructor both set finished_ before they touch the bars.
 */
#include "skin/controls/te_sub_scroll_bar.h"

#include "framework/classes/prop_list.h"
#include "framework/controls/win_control.h"
#include "platform/win/win.h"
#include "skin/theme/te_theme_manager.h"

namespace te {

namespace {

// A bar with no window yet has no place in the z-order to change, so it is skipped.
void BringToFront(TTeInplaceScrollBar& bar) {
  if (!bar.HandleAllocated()) return;
  plat::SetWindowPos(bar.WindowHandle(), plat::HWND_TOP, 0, 0, 0, 0,
                     plat::SWP_NOMOVE | plat::SWP_NOSIZE | plat::SWP_NOACTIVATE);
}

}  // namespace

const fw::TClassInfo& TTeSubScrollBar::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeSubScrollBar>("TTeSubScrollBar");
  return *info;
}

TTeSubScrollBar::TTeSubScrollBar(fw::TWinControl* host, const TTeScrollBarFactory& factory) : control_(host) {
  vert_ = std::make_unique<TTeInplaceScrollBar>(factory);
  vert_->SetControl(host);
  vert_->SetSubScrollBar(this);
  vert_->SetOrientation(zuoVertical);
  horz_ = std::make_unique<TTeInplaceScrollBar>(factory);
  horz_->SetControl(host);
  horz_->SetSubScrollBar(this);
  horz_->SetOrientation(zuoHorizontal);
}

// finished_ is set first, so a message that arrives while a bar is being torn down is not
// forwarded to it.
TTeSubScrollBar::~TTeSubScrollBar() {
  finished_ = true;
  horz_.reset();
  vert_.reset();
}

void TTeSubScrollBar::SetControl(fw::TWinControl* host) {
  control_ = host;
  if (host != nullptr) return;
  finished_ = true;
  for (TTeInplaceScrollBar* bar : {vert_.get(), horz_.get()}) {
    if (bar->Parent() != nullptr && !bar->Finished()) bar->SetParent(nullptr);
  }
}

void TTeSubScrollBar::SetParent(fw::TWinControl* parent) {
  if (parent == nullptr) return;
  vert_->SetParent(parent);
  horz_->SetParent(parent);
}

void TTeSubScrollBar::SubWndProc(fw::TMessage& m) {
  if (finished_ || m.Msg == kThemeMessage || m.Msg == kThemeLinkChanged) return;
  if (control_ == nullptr || control_->ComponentState().Contains(fw::csDestroying) || !control_->HandleAllocated()) {
    return;
  }
  if (!vert_->Finished()) vert_->ScrollBarWndProc(m);
  if (!horz_->Finished()) horz_->ScrollBarWndProc(m);
  if (m.Msg == plat::WM_WINDOWPOSCHANGED && m.LParam != 0) {
    const auto* pos = reinterpret_cast<const plat::WINDOWPOS*>(m.LParam);
    // The host went up in the z-order: the bars must stay above it.
    if ((pos->flags & plat::SWP_NOZORDER) == 0) {
      BringToFront(*vert_);
      BringToFront(*horz_);
    }
  }
}

}  // namespace te

/*
 * Lays a skinned TTeScrollBar over the system scroll bar of a host control and keeps the two in
 * step. The host's messages arrive through ScrollBarWndProc, and paint, erase, scroll and
 * scroll-bar colour messages call ScrollBarUpdate. ScrollBarUpdate reads where the system bar is
 * and whether it is visible, and places this control over it in the parent's coordinates. It then
 * copies the range, page and position into the drawn bar. In the other direction, DoScroll turns
 * the drawn bar's scroll codes into scroll messages sent to the host. SetBounds takes effect only
 * inside ScrollBarUpdate, because it ignores every call made while bounds_update_ is off.
 */
#include "skin/controls/te_inplace_scroll_bar.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "platform/win/controls/controls.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/win.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/controls/te_sub_scroll_bar.h"
#include "skin/graphics/te_winapi.h"

namespace te {

const fw::TClassInfo& TTeInplaceScrollBar::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeInplaceScrollBar>("TTeInplaceScrollBar");
  return *info;
}

// A factory may supply the drawn bar; a missing factory or a null result falls back to a plain
// TTeScrollBar.
TTeInplaceScrollBar::TTeInplaceScrollBar(TTeScrollBarFactory factory) {
  // Without anchors, the parent's resizing does not move it; only ScrollBarUpdate places it.
  SetAnchors(fw::TAnchors{});
  if (factory) scroll_bar_ = factory(this);
  if (scroll_bar_ == nullptr) scroll_bar_ = std::make_unique<TTeScrollBar>();
  scroll_bar_->SetBorderWidth(0);
  scroll_bar_->SetAlign(fw::alClient);
  scroll_bar_->SetPerformance(zupDoubleBuffer);
  scroll_bar_->SetOrientation(zuoVertical);
  scroll_bar_->SetParent(this);
  scroll_bar_->SetVisible(true);
  // The drawn bar is owned here, so the captured pointer does not outlive this control.
  scroll_bar_->OnScroll = [this](fw::TObject* sender, TTeScrollCode code, std::int32_t& position) {
    DoScroll(sender, code, position);
  };
}

TTeInplaceScrollBar::~TTeInplaceScrollBar() {
  if (sub_scroll_bar_ != nullptr) sub_scroll_bar_->SetFinished();
  finished_ = true;
  // The drawn bar leaves us while we are still a window control to it.
  scroll_bar_.reset();
}

TTeScrollOrientation TTeInplaceScrollBar::GetOrientation() const { return scroll_bar_->Orientation(); }

void TTeInplaceScrollBar::SetOrientation(TTeScrollOrientation orientation) {
  scroll_bar_->SetOrientation(orientation);
}

bool TTeInplaceScrollBar::Vertical() const { return GetOrientation() == zuoVertical; }

void TTeInplaceScrollBar::SetBounds(int left, int top, int width, int height) {
  // Calls from anywhere other than ScrollBarUpdate leave the bounds as they are.
  if (!bounds_update_) return;
  fw::TWinControl::SetBounds(left, top, width, height);
}

void TTeInplaceScrollBar::Dispatch(fw::TMessage& m) {
  if (m.Msg == plat::WM_ERASEBKGND) {
    // A nonzero result reports the background as erased without painting it; the drawn bar covers
    // the whole client area.
    m.Result = 1;
    return;
  }
  fw::TWinControl::Dispatch(m);
}

void TTeInplaceScrollBar::CreateWnd() {
  fw::TWinControl::CreateWnd();
  // Raised to the top among its siblings without moving, sizing or activating, so it lies over the
  // host's own bar.
  plat::SetWindowPos(WindowHandle(), plat::HWND_TOP, 0, 0, 0, 0, plat::SWP_NOMOVE | plat::SWP_NOSIZE | plat::SWP_NOACTIVATE);
}

bool TTeInplaceScrollBar::HostUsable() const {
  return control_ != nullptr && control_->HandleAllocated() &&
         !control_->ComponentState().Contains(fw::csDestroying);
}

void TTeInplaceScrollBar::ScrollBarWndProc(fw::TMessage& m) {
  // Nothing is done once the host is gone, has no window or is being destroyed, or while this
  // control has no window.
  if (!HostUsable() || !HandleAllocated()) return;
  switch (m.Msg) {
    case plat::WM_DESTROY:
      // Out of sight until the host's next window (a re-created one) paints and places it again.
      SetVisible(false);
      return;
    case fw::CM_VISIBLECHANGED:
      SetVisible(control_->Visible());
      if (!control_->Visible()) {
        plat::ShowWindow(WindowHandle(), plat::SW_HIDE);
        return;
      }
      // Shown without being activated, then placed and filled again.
      plat::ShowWindow(WindowHandle(), plat::SW_SHOWNA);
      ScrollBarUpdate();
      return;
    case plat::WM_PAINT:
    case plat::WM_ERASEBKGND:
    case plat::WM_HSCROLL:
    case plat::WM_VSCROLL:
    case plat::WM_CTLCOLORSCROLLBAR:
      ScrollBarUpdate();
      return;
    default:
      // Other messages pass untouched; this procedure only watches the host.
      return;
  }
}

void TTeInplaceScrollBar::ScrollBarUpdate() {
  if (!HostUsable() || Parent() == nullptr) return;
  const plat::HWND host = control_->WindowHandle();
  plat::SCROLLBARINFO info;
  MyGetScrollBarInfo(host, Vertical() ? plat::OBJID_VSCROLL : plat::OBJID_HSCROLL, &info);
  // A hidden system bar hides the drawn one, and nothing else is updated.
  if (info.rgstate[0] & plat::STATE_SYSTEM_INVISIBLE) {
    SetVisible(false);
    return;
  }
  SetVisible(true);
  plat::RECT r = info.rcScrollBar;
  // Maps the rectangle's two corners from screen coordinates to the parent's client coordinates.
  plat::MapWindowPoints(nullptr, Parent()->Handle(), reinterpret_cast<plat::LPPOINT>(&r), 2);
  {
    fw::ScopedValue<bool> placing(bounds_update_, true);
    SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }

  plat::SCROLLINFO si;
  si.fMask = plat::SIF_RANGE | plat::SIF_PAGE | plat::SIF_POS | plat::SIF_TRACKPOS;
  // Without scroll information the placement stands, but the drawn bar keeps its old values.
  if (!plat::GetScrollInfo(host, Vertical() ? plat::SB_VERT : plat::SB_HORZ, &si)) return;
  TTeScrollBar& bar = *scroll_bar_;
  bar.SetEnabled(control_->Enabled());
  // Min first, unless the new range lies wholly above the old one: the setters keep Min <= Max,
  // so that order would pin Min to the old Max.
  if (si.nMin > bar.Max()) {
    bar.SetMax(si.nMax);
    bar.SetMin(si.nMin);
  } else {
    bar.SetMin(si.nMin);
    bar.SetMax(si.nMax);
  }
  // The page is unsigned in the system record and signed in the drawn bar.
  bar.SetPageSize(static_cast<std::int32_t>(si.nPage));
  // Off while DoScroll is sending a scroll message, so an update during it leaves the drawn bar's
  // position alone.
  if (position_follow_) bar.SetPosition(si.nPos);
  bar.Repaint();
}

void TTeInplaceScrollBar::DoScroll(fw::TObject*, TTeScrollCode code, std::int32_t& position) {
  const auto value = static_cast<int>(code);
  // Codes outside zero to zucEndScroll, and a host without a window, are dropped.
  if (value < 0 || value > static_cast<int>(zucEndScroll) || control_ == nullptr || !control_->HandleAllocated()) {
    return;
  }
  const plat::HWND host = control_->WindowHandle();
  const plat::UINT msg = Vertical() ? plat::WM_VSCROLL : plat::WM_HSCROLL;
  if (code == zucLineUp || code == zucLineDown) {
    // Line steps carry no position; the code alone is the message's parameter.
    plat::SendMessage(host, msg, static_cast<plat::WPARAM>(value), 0);
    return;
  }
  // The drawn bar keeps the position it worked out while the host scrolls; the host's next paint
  // brings the two together again.
  fw::ScopedValue<bool> keep_position(position_follow_, false);
  // Only the low 16 bits of the position fit the parameter's high word: 70000 (0x11170) goes out
  // as 0x1170, which is 4464.
  const auto pos16 = static_cast<plat::WORD>(static_cast<std::uint32_t>(position) & 0xFFFF);
  plat::SendMessage(host, msg, plat::MAKEWPARAM(static_cast<plat::WORD>(value), pos16), 0);
}

}  // namespace te

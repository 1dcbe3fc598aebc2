#include "skin/controls/te_memo.h"

#include "framework/classes/prop_list.h"
#include "framework/controls/notifications.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/controls/te_sub_scroll_bar.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme_manager.h"

namespace te {

const fw::TClassInfo& TTeMemo::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeMemo>("TTeMemo", [](auto& p) {
    p.Component("ThemeLink", &TTeMemo::ThemeLink, &TTeMemo::SetThemeLink);
    p.String("ThemeObject", &TTeMemo::ThemeObject, &TTeMemo::SetThemeObject).Default("default");
  });
  return *info;
}

TTeMemo::TTeMemo() {
  InitSkinControls();
  sub_scroll_bar_ = std::make_unique<TTeSubScrollBar>(
      this, [this](fw::TComponent* owner) { return CreateScrollBar(owner); });
  AddThemeNotification(this);
}

TTeMemo::~TTeMemo() {
  RemoveThemeNotification(this);
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  sub_scroll_bar_->SetControl(nullptr);
  sub_scroll_bar_.reset();
}

std::unique_ptr<TTeScrollBar> TTeMemo::CreateScrollBar(fw::TComponent*) { return std::make_unique<TTeScrollBar>(); }

void TTeMemo::SetThemeObject(const std::string& value) {
  if (value == theme_object_) return;
  theme_object_ = value;
  Invalidate();
}

void TTeMemo::SetThemeLink(TteCustomThemeLink* link) {
  if (link == theme_link_) return;
  if (theme_link_ != nullptr) theme_link_->RemoveFreeNotification(this);
  theme_link_ = link;
  if (theme_link_ != nullptr) theme_link_->FreeNotification(this);
  Invalidate();
}

void TTeMemo::Notification(fw::TComponent* component, fw::TOperation operation) {
  fw::TMemo::Notification(component, operation);
  if (operation == fw::opRemove && component != nullptr && component == theme_link_) {
    theme_link_ = nullptr;
    Invalidate();
  }
}

void TTeMemo::SetParent(fw::TWinControl* parent) {
  fw::TMemo::SetParent(parent);
  sub_scroll_bar_->SetParent(parent);
}

void TTeMemo::Change() {
  DoPaint();
  fw::TMemo::Change();
}

void TTeMemo::ThemeChanged(int code) {
  if (!HandleAllocated()) return;
  if (code != ThemeReplaced && code != ThemeAssigned && code != ThemeReleased && code != ThemeColorsChanged) return;
  plat::SendMessage(WindowHandle(), plat::WM_NCPAINT, 0, 0);
  plat::InvalidateRect(WindowHandle(), nullptr, TRUE);
}

void TTeMemo::WndProc(fw::TMessage& m) {
  // The off-screen pass repeats the erase and paint of a paint whose messages the bars have seen.
  if (!painting_) sub_scroll_bar_->SubWndProc(m);
  switch (m.Msg) {
    case plat::WM_PAINT:
      // A paint into a given context (the off-screen pass, or a parent's copy) is the edit's own.
      if (painting_ || m.WParam != 0) {
        fw::TMemo::WndProc(m);
        return;
      }
      // The composed picture covers the whole client area, so the edit's paint and the erase on
      // the window would only be drawn over: validate, then compose once.
      ValidateForComposition();
      DoPaint();
      return;
    case plat::WM_ERASEBKGND:
      if (m.WParam != 0 && !validating_) EraseInto(reinterpret_cast<plat::HDC>(m.WParam));
      m.Result = 1;
      return;
    case plat::WM_NCPAINT:
      fw::TMemo::WndProc(m);
      PaintFrame();
      m.Result = 0;
      return;
    case fw::CM_MOUSEENTER:
      fw::TMemo::WndProc(m);
      hot_ = true;
      MouseEnter();
      return;
    case fw::CM_MOUSELEAVE:
      fw::TMemo::WndProc(m);
      hot_ = false;
      MouseLeave();
      return;
    case fw::CN_CTLCOLOREDIT:
    case fw::CN_CTLCOLORSTATIC: {
      fw::TMemo::WndProc(m);
      const auto dc = reinterpret_cast<plat::HDC>(m.WParam);
      plat::SetBkMode(dc, plat::TRANSPARENT);
      // The edit fills its client area with the brush it is given before drawing the text; an
      // empty brush leaves the skinned background that the erase step painted.
      m.Result = reinterpret_cast<plat::LRESULT>(plat::GetStockObject(plat::NULL_BRUSH));
      return;
    }
    case kThemeMessage:
      ThemeChanged(static_cast<int>(m.WParam));
      return;
    default:
      fw::TMemo::WndProc(m);
  }
}

}  // namespace te

// How a TTeButton answers the user and its surroundings: mouse tracking, Space, the form's dialog
// keys and accelerators, focus moving between buttons, the framework text, and the theme messages.
#include "framework/controls/button.h"
#include "framework/controls/form.h"
#include "platform/core/utf.h"
#include "platform/win/win.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_stock_buttons.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_support.h"

namespace te {

void TTeButton::SetButtonState(TTeInternalButtonState state) {
  if (state == state_) return;
  state_ = state;
  Invalidate();
}

void TTeButton::Click() {
  // Close and the click handlers can destroy the button, so the weak pointer from Lifetime tells
  // the code afterwards whether it may still touch members.
  std::weak_ptr<const void> alive = Lifetime();
  fw::TCustomForm* form = fw::GetParentForm(this);
  if (kind_ == bkClose) {
    if (form != nullptr) form->Close();
    if (alive.expired()) return;
  } else if (form != nullptr) {
    // Also 0, which clears a result set before.
    form->SetModalResult(modal_result_);
  }
  // The base Click runs only after Close or SetModalResult has run, and not at all when Close
  // destroyed the button.
  TTeControl::Click();
}

// A double click is two clicks: its second press arrives as a plain press.
void TTeButton::DblClick() {}

// --- mouse

void TTeButton::MouseDown(fw::TMouseButton button, fw::TShiftState shift, int x, int y) {
  std::weak_ptr<const void> alive = Lifetime();
  TTeControl::MouseDown(button, shift, x, y);
  // Only a left press on an enabled button starts tracking. The base call may destroy the control,
  // so its lifetime is checked first.
  if (alive.expired() || button != fw::mbLeft || !Enabled()) return;
  // Focus is not taken at design time. SetFocus can run handlers that destroy the button.
  if (!ComponentState().Contains(fw::csDesigning) && CanFocus()) {
    SetFocus();
    if (alive.expired()) return;
  }
  tracking_ = true;
  SetButtonState(kibsPressed);
}

void TTeButton::MouseMove(fw::TShiftState shift, int x, int y) {
  std::weak_ptr<const void> alive = Lifetime();
  TTeControl::MouseMove(shift, x, y);
  if (alive.expired() || !tracking_) return;
  // While tracking, dragging outside shows the button released and dragging back shows it pressed,
  // with no click.
  const bool inside = x >= 0 && x < ClientWidth() && y >= 0 && y < ClientHeight();
  SetButtonState(inside ? kibsPressed : kibsNormal);
}

void TTeButton::MouseUp(fw::TMouseButton button, fw::TShiftState shift, int x, int y) {
  std::weak_ptr<const void> alive = Lifetime();
  if (tracking_) {
    tracking_ = false;
    SetButtonState(kibsNormal);
    // A click fires only when the release is inside the current size, so dragging off and then
    // releasing cancels it.
    if (x >= 0 && x < CurrentWidth() && y >= 0 && y < CurrentHeight()) {
      Click();
      if (alive.expired()) return;
    }
  }
  TTeControl::MouseUp(button, shift, x, y);
}

void TTeButton::MouseEnter() {
  TTeControl::MouseEnter();
  Invalidate();
}

void TTeButton::MouseLeave() {
  TTeControl::MouseLeave();
  Invalidate();
}

// --- keys

void TTeButton::KeyDown(plat::WORD& key, fw::TShiftState shift) {
  // Alt+Space is left alone and does not press the button.
  if (key == plat::VK_SPACE && !shift.Contains(fw::ssAlt)) SetButtonState(kibsPressed);
  TTeControl::KeyDown(key, shift);
}

void TTeButton::KeyUp(plat::WORD& key, fw::TShiftState shift) {
  if (key == plat::VK_SPACE) {
    std::weak_ptr<const void> alive = Lifetime();
    SetButtonState(kibsNormal);
    Click();
    if (alive.expired()) return;
    // Zeroing the key stops the base handler from acting on the Space that has already clicked.
    key = 0;
  }
  TTeControl::KeyUp(key, shift);
}

bool TTeButton::DialogKey(plat::WPARAM key) {
  // Enter and Escape count only with no modifier held and a focusable button. Enter counts when
  // this button is the active default or focused; Escape counts when Cancel is set.
  if (!fw::KeyboardShiftState().Empty() || !CanFocus()) return false;
  if (key == plat::VK_RETURN) return active_default_ || FocusFlag();
  if (key == plat::VK_ESCAPE) return cancel_;
  return false;
}

// --- focus, Default and ActiveDefault

void TTeButton::SetActiveDefault(bool value) {
  if (value == active_default_) return;
  active_default_ = value;
  Invalidate();
}

void TTeButton::FocusChanged(fw::TControl* focused) {
  // A focused button answers Enter itself.
  const bool button_focused = focused != nullptr && (focused->Is<TTeButton>() || focused->Is<fw::TButton>());
  // When focus moves to a control that is not a button, the active default follows Default again,
  // so Enter goes back to the Default button.
  SetActiveDefault(button_focused ? false : default_);
}

// --- messages

void TTeButton::ThemeMessage(plat::WPARAM code) {
  switch (static_cast<int>(code)) {
    case ThemeReplaced:
    case ThemeAssigned: {
      Invalidate();
      TteTheme* theme = GetThemeLink(theme_link_);
      if (theme == nullptr) return;
      const RECT bounds = theme->GetBounds(theme_object_);
      // An empty theme rectangle leaves the bounds as they are.
      if (!IsRectEmpty(bounds)) SetBounds(bounds.left, bounds.top, RectWidth(bounds), RectHeight(bounds));
      return;
    }
    case ThemeReleased:
    case ThemeColorsChanged:
      Invalidate();
      return;
    default:
      return;
  }
}

void TTeButton::Dispatch(fw::TMessage& m) {
  switch (m.Msg) {
    case kThemeMessage:
      ThemeMessage(m.WParam);
      return;
    case kThemeLinkChanged:
      // Only a change to this button's own link rebinds the button.
      if (theme_link_ != nullptr && reinterpret_cast<TteCustomThemeLink*>(m.WParam) == theme_link_) {
        UpdateThemeLink(this, theme_link_, theme_object_, true);
      }
      return;
    case fw::CM_DIALOGKEY:
      if (DialogKey(m.WParam)) {
        Click();
        // Result 1 marks the key as handled.
        m.Result = 1;
        return;
      }
      break;
    case fw::CM_DIALOGCHAR:
      if (fw::IsAccel(m.WParam, Text()) && CanFocus()) {
        std::weak_ptr<const void> alive = Lifetime();
        SetFocus();
        // SetFocus may destroy the button, and then no click follows.
        if (alive.expired()) return;
        Click();
        m.Result = 1;
        return;
      }
      break;
    case fw::CM_FOCUSCHANGED:
      FocusChanged(reinterpret_cast<fw::TControl*>(m.LParam));
      break;
    case fw::CM_ENABLEDCHANGED:
      if (!Enabled()) {
        // A button disabled while held does not stay pushed in.
        tracking_ = false;
        state_ = kibsNormal;
      }
      TTeControl::Dispatch(m);
      Invalidate();
      return;
    case fw::CM_TEXTCHANGED:
      // While syncing_text_ is set, caption_ keeps its value; otherwise it takes the UTF-16 form
      // of the new text.
      if (!syncing_text_) caption_ = plat::Utf8ToUtf16(Text());
      Invalidate();
      break;
    default:
      break;
  }
  TTeControl::Dispatch(m);
}

}  // namespace te

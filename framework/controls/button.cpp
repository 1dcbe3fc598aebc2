/*
 * TButton maps the platform button's click notification and the form's dialog keys onto Click,
 * which sets the parent form's modal result before OnClick fires. An active_ flag chooses the
 * default-push look. CM_FOCUSCHANGED makes the focused button active, or the Default button when
 * the focus is on something else. SetActive passes each change to the window with BM_SETSTYLE.
 */
#include "framework/controls/button.h"

#include "framework/classes/prop_list.h"
#include "framework/controls/form.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

const TClassInfo& TButton::StaticClass() {
  static const auto info = MakeClassInfo<TButton>("TButton", [](auto& p) {
    p.Boolean("Default", &TButton::Default, &TButton::SetDefault).Default(false);
    p.Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
    p.Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(0);
    p.Boolean("TabStop", &TButton::TabStop, &TButton::SetTabStop).Default(true);
  });
  return *info;
}

TButton::TButton() {
  // This style set replaces TControl's and leaves out csCaptureMouse and csClickEvents, so clicks
  // come from BN_CLICKED and not from TControl's mouse-up path.
  control_style_ = TControlStyle{csSetCaption, csDoubleClicks, csActionClient};
  SetBounds(0, 0, 75, 25);
  SetTabStop(true);
}

void TButton::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  p.win_class_name = "BUTTON";
  p.style |= active_ ? plat::BS_DEFPUSHBUTTON : plat::BS_PUSHBUTTON;
}

void TButton::SetDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  TCustomForm* form = GetParentForm(this);
  if (HandleAllocated() && form != nullptr) {
    // With a window and a form present, the active state is worked out again from the form's
    // active control through CM_FOCUSCHANGED, instead of simply following value.
    form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<plat::LPARAM>(form->ActiveControl()));
  } else {
    SetActive(value);
  }
}

void TButton::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (HandleAllocated()) {
    // The TRUE lParam asks the button to redraw with its new style.
    plat::SendMessage(WindowHandle(), plat::BM_SETSTYLE, active ? plat::BS_DEFPUSHBUTTON : plat::BS_PUSHBUTTON, TRUE);
  }
}

void TButton::Click() {
  // The form's modal result is set even when the button's is mrNone, and this happens before
  // OnClick runs.
  if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(modal_result_);
  TWinControl::Click();
}

void TButton::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CN_COMMAND:
      if (plat::HIWORD(static_cast<plat::DWORD_PTR>(m.WParam)) == plat::BN_CLICKED) Click();
      return;
    case CM_DIALOGKEY: {
      const auto key = static_cast<plat::UINT>(m.WParam);
      // Enter works only on the active button and Esc only on a Cancel button, and neither works
      // while Shift, Ctrl or Alt is held; Result 1 tells the sender the key was used.
      if (((key == plat::VK_RETURN && active_) || (key == plat::VK_ESCAPE && cancel_)) && CanFocus() &&
          KeyboardShiftState().Empty()) {
        Click();
        m.Result = 1;
        return;
      }
      break;
    }
    case CM_DIALOGCHAR:
      // With the caption "&OK", pressing o or O clicks the button.
      if (IsAccel(m.WParam, Caption()) && CanFocus()) {
        Click();
        m.Result = 1;
        return;
      }
      break;
    case CM_FOCUSCHANGED: {
      auto* focused = reinterpret_cast<TControl*>(m.LParam);
      // Example: with OK as Default and the focus on a Cancel button, Cancel becomes active and OK
      // does not; with the focus on an edit, OK becomes active again.
      if (focused != nullptr && focused->Is<TButton>()) {
        SetActive(focused == this);
      } else {
        SetActive(default_);
      }
      return;
    }
    default:
      break;
  }
  TWinControl::Dispatch(m);
}

}  // namespace fw

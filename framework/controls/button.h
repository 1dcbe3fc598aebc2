// TButton: a push button over the platform's BUTTON class. A click (mouse, Space, or Enter / Esc
// through the form's dialog keys) sets the form's ModalResult to the button's and fires OnClick.
//
// The Default button answers Enter while the focus is on a control that is not a button; the
// Cancel button answers Esc.
#pragma once

#include "framework/controls/win_control.h"

namespace fw {

class TButton : public TWinControl {
  Q88_CLASS(TButton, TWinControl)
 public:
  TButton();

  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult value) { modal_result_ = value; }
  // Whether Enter presses this button now (it is focused, or it is the default and no other
  // button has the focus).
  bool Active() const { return active_; }

  void Click() override;
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;

 private:
  void SetActive(bool active);

  bool default_ = false;
  bool cancel_ = false;
  bool active_ = false;
  TModalResult modal_result_ = mrNone;
};

}  // namespace fw

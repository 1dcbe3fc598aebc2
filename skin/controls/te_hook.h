// TTeHook: a component that sees another window control's window messages before and after the
// control's own window procedure, without the control knowing. Descendants handle messages in
// Dispatch (by number, like a control) and call MessageHandled to keep a message from the control.
//
// Every hook of one window goes through that window's TControlHook (te_control_hook.h); the hook
// with the most recent attachment sees each message first.
#pragma once

#include "framework/classes/component.h"
#include "framework/controls/notifications.h"
#include "platform/core/types.h"

namespace fw {
class TWinControl;
class TCustomForm;
}  // namespace fw

namespace te {

class TControlHook;

class TTeHook : public fw::TComponent {
  Q88_CLASS(TTeHook, fw::TComponent)
 public:
  TTeHook() = default;
  ~TTeHook() override;

  bool Active() const { return active_; }
  virtual void SetActive(bool active);

  // The control of the attached control hook, else the control set last.
  fw::TWinControl* GetWinControl() const;
  // Moves the hook to another control (null: none); an active hook stays active.
  void SetWinControl(fw::TWinControl* control);
  // The hooked control when it is a form.
  fw::TCustomForm* GetForm() const;
  // The hooked control's window, or null.
  plat::HWND GetHandle() const;
  // The process's hook window, or null while there is none.
  static plat::HWND GetHookHandle();
  TControlHook* ControlHook() const { return control_hook_; }

  // The passes a control hook runs. `handled` goes in and comes back; DoBeforeMessage hands the
  // message to Dispatch with the handled flag set from it.
  virtual void DoBeforeMessage(fw::TMessage& message, bool& handled);
  virtual void DoAfterMessage(fw::TMessage& message, bool& handled);
  // Runs just before the hooked window gets its previous window procedure back.
  virtual void DoBeforeDestruction() {}

  // Keeps the message being dispatched from the control's own window procedure.
  void MessageHandled() { handled_ = true; }

  void Notification(fw::TComponent* component, fw::TOperation operation) override;

 protected:
  // The hook's own handlers by message number; numbers it does not handle go to DefaultHandler.
  virtual void Dispatch(fw::TMessage& message) { DefaultHandler(message); }
  virtual void DefaultHandler(fw::TMessage&) {}

  void HookControl();
  void UnhookControl();
  void DoUnhookControl();

 private:
  friend class TControlHook;

  bool active_ = true;
  fw::TWinControl* control_ = nullptr;
  TControlHook* control_hook_ = nullptr;
  bool handled_ = false;
};

}  // namespace te

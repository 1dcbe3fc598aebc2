/*
 * A hook reaches its control through the process's THookList. HookControl finds or adds the
 * TControlHook for the control and attaches to it. DoUnhookControl detaches, and when that control
 * hook has no hooks left it posts kHookRelease to the hook window, which frees it later.
 * SetWinControl unhooks, moves the free-notification registration and hooks again if the hook was
 * active. Notification drops the control when it is freed. DoBeforeMessage runs a message through
 * Dispatch, with handled_ carrying the caller's flag in and out.
 */
#include "skin/controls/te_hook.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "framework/controls/form.h"
#include "framework/controls/win_control.h"
#include "platform/win/win.h"
#include "skin/controls/te_control_hook.h"
#include "skin/controls/te_hook_list.h"

namespace te {

const fw::TClassInfo& TTeHook::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeHook>("TTeHook", [](auto& p) {
    // The default matches the initial value of active_.
    p.Boolean("Active", &TTeHook::Active, &TTeHook::SetActive).Default(true);
  });
  return *info;
}

TTeHook::~TTeHook() {
  // Unhooks while control_ is still set; the next line then drops the control and its free
  // notification without hooking again, since active_ is false by then.
  SetActive(false);
  SetWinControl(nullptr);
}

void TTeHook::SetActive(bool active) {
  // Only a change acts, so an active hook is never attached twice.
  if (active == active_) return;
  if (active) {
    HookControl();
  } else {
    UnhookControl();
  }
}

void TTeHook::HookControl() {
  // Without a control, or while being destroyed, nothing is attached but the hook still counts as
  // active, so a later SetWinControl hooks it.
  if (control_ != nullptr && !ComponentState().Contains(fw::csDestroying)) {
    THookList& list = EnsureHookList();
    // One control hook per control: an existing one is reused, so several hooks of one window
    // share it.
    TControlHook* hook = list.Find(control_);
    if (hook == nullptr) hook = list.Add();
    hook->Attach(this);
  }
  active_ = true;
}

void TTeHook::UnhookControl() { DoUnhookControl(); }

void TTeHook::DoUnhookControl() {
  TControlHook* previous = control_hook_;
  // With no control hook only the active flag changes.
  if (previous != nullptr) previous->Detach(this);
  active_ = false;
  // A control hook that no hook uses any more is freed, but not from here: its window procedure
  // may be running now. The hook window frees it once the queue gets there.
  THookList* list = HookList();
  // The control hook must still be in the list and unused. The hook window checks both again on
  // arrival, because a hook may attach in between.
  if (previous != nullptr && list != nullptr && list->Contains(previous) && previous->HookCount() == 0) {
    plat::PostMessage(list->HookWindow(), kHookRelease, 0, reinterpret_cast<plat::LPARAM>(previous));
  }
}

fw::TWinControl* TTeHook::GetWinControl() const {
  // Falls back to the stored control while no control hook, or one without a control, is attached.
  if (control_hook_ != nullptr && control_hook_->Control() != nullptr) return control_hook_->Control();
  return control_;
}

void TTeHook::SetWinControl(fw::TWinControl* control) {
  if (control == control_) return;
  // Read before DoUnhookControl, which clears active_.
  const bool was_active = active_;
  DoUnhookControl();
  // The free notification moves with the control, so only the current control reports its removal.
  if (control_ != nullptr) control_->RemoveFreeNotification(this);
  control_ = control;
  if (control_ != nullptr) control_->FreeNotification(this);
  if (was_active) HookControl();
}

fw::TCustomForm* TTeHook::GetForm() const { return fw::As<fw::TCustomForm>(GetWinControl()); }

// Unlike GetWinControl, this looks only at the stored control.
plat::HWND TTeHook::GetHandle() const { return control_ != nullptr ? control_->WindowHandle() : nullptr; }

plat::HWND TTeHook::GetHookHandle() {
  THookList* list = HookList();
  return list != nullptr ? list->HookWindow() : nullptr;
}

void TTeHook::DoBeforeMessage(fw::TMessage& message, bool& handled) {
  // Seeded from the caller's flag, so MessageHandled only ever sets it; the scope guard writes it
  // back even if Dispatch throws.
  handled_ = handled;
  fw::ScopeExit give_back([&] { handled = handled_; });
  Dispatch(message);
}

void TTeHook::DoAfterMessage(fw::TMessage&, bool&) {}

void TTeHook::Notification(fw::TComponent* component, fw::TOperation operation) {
  fw::TComponent::Notification(component, operation);
  // Only removal of the hooked control matters; the hook keeps its active state and hooks again
  // when a control is set later.
  if (operation == fw::opRemove && component != nullptr && component == control_) SetWinControl(nullptr);
}

}  // namespace te

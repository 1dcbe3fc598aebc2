/*
 * Puts a shared window procedure in front of a control's window and runs the attached hooks around
 * the previous procedure. Attach binds this object to the hook's control and Install swaps the
 * procedure, recording the old one and tagging the window with a property that points back here.
 * WindowProc finds the object through that property, and HandleMessage runs the before pass, the
 * previous procedure and the after pass. Hook code may destroy this object, so every step after it
 * checks a weak lifetime pointer first. RemoveWindowProc undoes the swap, and WM_DESTROY posts a
 * reinstall request to the hook list's window.
 */
#include "skin/controls/te_control_hook.h"

#include <algorithm>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "framework/controls/win_control.h"
#include "platform/win/win.h"
#include "skin/controls/te_hook.h"
#include "skin/controls/te_hook_list.h"

namespace te {

namespace {

// Names the control hook on the window whose procedure it replaced, for the shared procedure.
constexpr const char* kControlHookProp = "Q88.ControlHook";

const plat::LONG_PTR kOwnProc = reinterpret_cast<plat::LONG_PTR>(&TControlHook::WindowProc);

}  // namespace

TControlHook::~TControlHook() {
  // Set first so Install, RunPass and the WM_DESTROY handling do nothing while the hooks are taken
  // off; each Detach shrinks hooks_, so the loop ends.
  destroying_ = true;
  while (!hooks_.empty()) Detach(hooks_.back());
  RemoveWindowProc();
  control_ = nullptr;
  control_alive_.reset();
}

bool TControlHook::ControlUsable() const {
  return control_ != nullptr && !control_alive_.expired() &&
         !control_->ComponentState().Contains(fw::csDestroying);
}

void TControlHook::BindControl(fw::TWinControl* control) {
  // Rebinding to the same living control keeps the installed procedure; any other control first
  // takes the procedure off the old window.
  if (control == control_ && !control_alive_.expired()) return;
  RemoveWindowProc();
  control_ = control;
  // The weak pointer lets later code tell that the control has been destroyed without touching it.
  control_alive_ = control != nullptr ? control->Lifetime() : std::weak_ptr<const void>();
}

void TControlHook::Attach(TTeHook* hook) {
  // A hook attached twice is not appended again, but Install still runs, so attaching again hooks
  // a window that has been made anew.
  if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) {
    hooks_.push_back(hook);
    hook->control_hook_ = this;
    BindControl(hook->control_);
    // Only a newly appended hook becomes last_hook_, the one RemoveWindowProc notifies before
    // giving the procedure back.
    last_hook_ = hook;
  }
  Install();
}

void TControlHook::Detach(TTeHook* hook) {
  if (hook->control_hook_ == this) hook->control_hook_ = nullptr;
  hooks_.erase(std::remove(hooks_.begin(), hooks_.end(), hook), hooks_.end());
  // Cleared on any detach, so the before-destruction notice is skipped until another hook is
  // attached.
  last_hook_ = nullptr;
  if (hooks_.empty()) RemoveWindowProc();
}

void TControlHook::Install() {
  if (!ControlUsable() || destroying_) return;
  // A child control without a parent cannot have a window yet; it is hooked when attached again.
  if (!control_->HandleAllocated() && control_->Parent() == nullptr && !control_->Is<fw::TCustomForm>()) return;
  plat::HWND window = control_->Handle();
  if (window == nullptr) return;
  // Installing again here would record our own procedure as the previous one and make CallPrevious
  // call itself.
  if (plat::GetWindowLongPtr(window, plat::GWLP_WNDPROC) == kOwnProc &&
      plat::GetProp(window, kControlHookProp) == this) {
    return;
  }
  // Read before the swap, so CallPrevious can forward from the very first message.
  old_proc_ = reinterpret_cast<plat::WNDPROC>(plat::GetWindowLongPtr(window, plat::GWLP_WNDPROC));
  plat::SetProp(window, kControlHookProp, this);
  plat::SetWindowLongPtr(window, plat::GWLP_WNDPROC, kOwnProc);
  hooked_window_ = window;
}

void TControlHook::RemoveWindowProc() {
  plat::HWND window = hooked_window_;
  if (window != nullptr && plat::IsWindow(window)) {
    if (plat::GetProp(window, kControlHookProp) == this) plat::RemoveProp(window, kControlHookProp);
    // If another procedure has been chained in front of ours, putting old_proc_ back would cut it
    // out, so the chain is left as it is; the property is removed anyway, sending later messages
    // down WindowProc's no-owner path.
    const bool ours_on_top = plat::GetWindowLongPtr(window, plat::GWLP_WNDPROC) == kOwnProc;
    if (control_ != nullptr && !control_alive_.expired() && old_proc_ != nullptr && ours_on_top) {
      if (last_hook_ != nullptr) last_hook_->DoBeforeDestruction();
      plat::SetWindowLongPtr(window, plat::GWLP_WNDPROC, reinterpret_cast<plat::LONG_PTR>(old_proc_));
    }
  }
  // Cleared on every path, so a later Install reads the window's current procedure afresh.
  old_proc_ = nullptr;
  hooked_window_ = nullptr;
}

plat::LRESULT TControlHook::WindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  // One static procedure serves every hooked window, so the owner is found through the window's
  // property.
  auto* self = static_cast<TControlHook*>(plat::GetProp(hwnd, kControlHookProp));
  try {
    // A window left with our procedure after its control hook let go (someone else had chained
    // in front of us) still reaches its control.
    if (self == nullptr) return fw::ControlWindowProc(hwnd, msg, wparam, lparam);
    return self->HandleMessage(hwnd, msg, wparam, lparam);
  } catch (...) {
    fw::HandleControlException(nullptr);
    return 0;
  }
}

plat::LRESULT TControlHook::CallPrevious(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  if (old_proc_ != nullptr) return plat::CallWindowProc(old_proc_, hwnd, msg, wparam, lparam);
  return fw::ControlWindowProc(hwnd, msg, wparam, lparam);
}

bool TControlHook::RunPass(fw::TMessage& message, bool before) {
  if (hooks_.empty() || !ControlUsable() || destroying_) return false;
  const std::weak_ptr<const void> alive = Lifetime();
  // Walks a copy in reverse attach order, so hooks that detach during the pass cannot break the
  // iteration; the find below skips any already taken out.
  const std::vector<TTeHook*> order(hooks_.rbegin(), hooks_.rend());
  bool handled = false;
  for (TTeHook* hook : order) {
    // A hook may detach itself or another one while it handles the message.
    if (alive.expired()) return handled;
    if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) continue;
    try {
      if (before) {
        hook->DoBeforeMessage(message, handled);
      } else {
        hook->DoAfterMessage(message, handled);
      }
    } catch (...) {
      // handled keeps whatever the hook set before throwing, so the pass can still stop after a
      // failing hook.
      fw::HandleControlException(hook);
    }
    if (handled) break;
  }
  return handled;
}

plat::LRESULT TControlHook::HandleMessage(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  // With no living control the message passes straight on, without running any hook.
  if (control_ == nullptr || control_alive_.expired()) return CallPrevious(hwnd, msg, wparam, lparam);
  const std::weak_ptr<const void> alive = Lifetime();
  // Result starts at 0; hooks may change WParam and LParam, and the previous procedure receives
  // the changed values.
  fw::TMessage m{msg, wparam, lparam, 0};
  // WM_QUIT never goes through the before pass.
  const bool handled = msg != plat::WM_QUIT && RunPass(m, true);
  if (alive.expired()) return m.Result;
  if (!handled || msg == plat::WM_DESTROY) {
    try {
      m.Result = CallPrevious(hwnd, msg, m.WParam, m.LParam);
    } catch (...) {
      // The after pass still runs when the previous procedure throws, then the exception goes on
      // to WindowProc's handler.
      if (!alive.expired()) RunPass(m, false);
      throw;
    }
    if (alive.expired()) return m.Result;
    RunPass(m, false);
    if (alive.expired()) return m.Result;
  }
  if (msg == plat::WM_DESTROY) {
    RemoveWindowProc();
    THookList* list = HookList();
    // Not posted while this object is being destroyed or the control is going away, since no new
    // window would be there to hook.
    if (list != nullptr && !destroying_ && ControlUsable()) {
      plat::PostMessage(list->HookWindow(), kHookReinstall, 0, reinterpret_cast<plat::LPARAM>(this));
    }
  }
  return m.Result;
}

}  // namespace te

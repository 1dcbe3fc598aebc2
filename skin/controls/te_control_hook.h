// TControlHook: the one object per hooked window that puts a window procedure of its own in front
// of the window's procedure and runs the attached hooks' passes around it.
//
// For each message: the before pass asks the hooks from the last attached to the first and stops
// at the first that marks the message handled; an unhandled message (and WM_DESTROY always) goes
// on to the previous window procedure, followed by the after pass in the same order. An exception
// from a hook is reported to the application and the next hook still runs. When the window is
// destroyed the previous procedure is put back and a request to install again is posted to the
// hook window, which runs once the framework has made the control's new window.
#pragma once

#include <memory>
#include <vector>

#include "framework/classes/object.h"
#include "platform/core/types.h"
#include "platform/win/win_types.h"

namespace fw {
class TWinControl;
struct TMessage;
}  // namespace fw

namespace te {

class TTeHook;

class TControlHook : public fw::TObject {
 public:
  TControlHook() = default;
  ~TControlHook() override;

  fw::TWinControl* Control() const { return control_; }
  int HookCount() const { return static_cast<int>(hooks_.size()); }
  TTeHook* Hooks(int index) const { return hooks_.at(static_cast<std::size_t>(index)); }
  TTeHook* LastHook() const { return last_hook_; }
  bool IsDestroying() const { return destroying_; }
  // The bound control exists (it has not been destroyed since it was bound).
  bool ControlAlive() const { return control_ != nullptr && !control_alive_.expired(); }
  // The window whose procedure this object replaced, while it is installed.
  plat::HWND HookedWindow() const { return hooked_window_; }

  // Appends `hook` (once), binds this object to the hook's control and installs the procedure.
  void Attach(TTeHook* hook);
  // Takes `hook` out; the last one to leave takes the procedure away again.
  void Detach(TTeHook* hook);
  // Puts the own procedure in front of the control's window (making the window when needed).
  void Install();
  // Gives the window its previous procedure back, unless someone else has replaced ours since.
  void RemoveWindowProc();

  // The procedure installed on hooked windows.
  static plat::LRESULT WindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);

 private:
  void BindControl(fw::TWinControl* control);
  // The control is bound, still alive and not on its way out.
  bool ControlUsable() const;
  plat::LRESULT HandleMessage(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);
  // Runs one pass over the hooks, last attached first; answers whether a hook handled the message.
  bool RunPass(fw::TMessage& message, bool before);
  plat::LRESULT CallPrevious(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);

  TTeHook* last_hook_ = nullptr;
  fw::TWinControl* control_ = nullptr;
  std::weak_ptr<const void> control_alive_;
  plat::WNDPROC old_proc_ = nullptr;
  plat::HWND hooked_window_ = nullptr;
  std::vector<TTeHook*> hooks_;
  bool destroying_ = false;
};

}  // namespace te

// State that a window class's procedure keeps for each of its windows (an edit's text, a button's
// check state), owned by the window.
//
// The window frees it when it is destroyed, after WM_NCDESTROY, so it is never leaked even when a
// procedure that replaced the class's one keeps WM_NCDESTROY to itself; a procedure that wants it
// gone earlier detaches it. Lookups check the type, so a window of another class (or one whose
// procedure was replaced) answers null instead of a wrong object.
#pragma once

#include <memory>

#include "platform/win/win_types.h"

namespace plat::win {

class ControlState {
 public:
  virtual ~ControlState() = default;
};

// Gives the window its state, freeing any it had. False (and the state freed) for a stale handle.
bool AttachControlState(HWND hwnd, std::unique_ptr<ControlState> state);
// Hands the state back to the caller; null when the window has none.
std::unique_ptr<ControlState> DetachControlState(HWND hwnd);
ControlState* FindControlState(HWND hwnd);

template <class T>
T* ControlStateOf(HWND hwnd) {
  return dynamic_cast<T*>(FindControlState(hwnd));
}

}  // namespace plat::win

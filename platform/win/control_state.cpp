#include "platform/win/control_state.h"

#include <utility>

#include "platform/win/window_system.h"

namespace plat::win {

bool AttachControlState(HWND hwnd, std::unique_ptr<ControlState> state) {
  Window* w = Sys().Lookup(hwnd);
  if (!w) return false;
  // The old state is freed after the new one is in place, in case its destructor looks.
  std::unique_ptr<ControlState> old = std::exchange(w->control_state, std::move(state));
  return true;
}

std::unique_ptr<ControlState> DetachControlState(HWND hwnd) {
  Window* w = Sys().Find(hwnd);
  return w ? std::move(w->control_state) : nullptr;
}

ControlState* FindControlState(HWND hwnd) {
  Window* w = Sys().Find(hwnd);
  return w ? w->control_state.get() : nullptr;
}

}  // namespace plat::win

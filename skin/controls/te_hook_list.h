// THookList: every TControlHook of the process, and the hidden hook window that runs the requests
// posted while a hooked window goes away: install a control hook again on the re-created window
// (kHookReinstall), or free a control hook that no hook uses any more (kHookRelease). A request
// for a control hook that has left the list meanwhile is ignored.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/types.h"

namespace fw {
class TWinControl;
}

namespace te {

class TControlHook;

// LParam of both: the control hook.
inline constexpr plat::UINT kHookReinstall = 0xB0DE;
inline constexpr plat::UINT kHookRelease = 0xB0DF;

class THookList {
 public:
  THookList();
  ~THookList();
  THookList(const THookList&) = delete;
  THookList& operator=(const THookList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  TControlHook* Items(int index) const { return items_.at(static_cast<std::size_t>(index)).get(); }
  bool Contains(const TControlHook* hook) const;
  // The control hook bound to `control`, or null.
  TControlHook* Find(const fw::TWinControl* control) const;
  TControlHook* Add();
  // Frees the control hook (it leaves the list first).
  void Free(TControlHook* hook);
  // The hook window; made again if it has been destroyed behind the list's back (a program that
  // closes every top-level window of the thread), so requests always have somewhere to go.
  plat::HWND HookWindow();

 private:
  void MakeWindow();
  static plat::LRESULT HookWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);
  void HandleRequest(plat::UINT msg, plat::LPARAM lparam);

  std::vector<std::unique_ptr<TControlHook>> items_;
  plat::HWND window_ = nullptr;
};

// The process's list, or null before first use and after FreeHookList.
THookList* HookList();
// The list, made on first use.
THookList& EnsureHookList();
// Frees the list with every control hook in it (shut-down).
void FreeHookList();

}  // namespace te

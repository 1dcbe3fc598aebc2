// Test teardown: destroys every top-level window still open and drops the messages left behind,
// so that one test's windows and posted messages never reach the next.
#pragma once

#include <vector>

#include "platform/win/win.h"

namespace testing_support {

inline void DestroyEveryWindowAndDrainMessages() {
  std::vector<plat::HWND> tops;
  plat::EnumWindows(
      [](plat::HWND h, plat::LPARAM p) {
        reinterpret_cast<std::vector<plat::HWND>*>(p)->push_back(h);
        return TRUE;
      },
      reinterpret_cast<plat::LPARAM>(&tops));
  for (plat::HWND h : tops) plat::DestroyWindow(h);
  plat::MSG m;
  while (plat::PeekMessage(&m, nullptr, 0, 0, plat::PM_REMOVE)) {
  }
}

}  // namespace testing_support

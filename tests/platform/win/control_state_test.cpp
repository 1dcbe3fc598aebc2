// State a window class keeps per window is owned by the window: freed exactly once, whether the
// class's procedure sees WM_NCDESTROY or not, and never handed out as another class's state.
#include "platform/win/control_state.h"

#include <memory>

#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using ControlStateTest = WinTest;

struct CountedState : win::ControlState {
  explicit CountedState(int* freed) : freed(freed) {}
  ~CountedState() override { ++*freed; }
  int* freed;
};

struct OtherState : win::ControlState {};

LRESULT SwallowNcDestroy(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
  if (msg == WM_NCDESTROY) return 0;
  return RecordingProc(hwnd, msg, w, l);
}

TEST_F(ControlStateTest, WindowFreesItsStateOnceAndLookupsCheckTheType) {
  int freed_first = 0;
  int freed_second = 0;
  HWND w = CreateTop();
  ASSERT_TRUE(win::AttachControlState(w, std::make_unique<CountedState>(&freed_first)));
  EXPECT_NE(win::ControlStateOf<CountedState>(w), nullptr);
  EXPECT_EQ(win::ControlStateOf<OtherState>(w), nullptr);

  // Replacing frees the old state; detaching hands ownership back.
  ASSERT_TRUE(win::AttachControlState(w, std::make_unique<CountedState>(&freed_second)));
  EXPECT_EQ(freed_first, 1);
  std::unique_ptr<win::ControlState> back = win::DetachControlState(w);
  EXPECT_EQ(win::FindControlState(w), nullptr);
  ASSERT_TRUE(win::AttachControlState(w, std::move(back)));

  // A procedure that keeps WM_NCDESTROY to itself does not leak the state.
  SetWindowLongPtr(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SwallowNcDestroy));
  DestroyWindow(w);
  EXPECT_EQ(freed_second, 1);
  EXPECT_EQ(freed_first, 1);

  // A stale handle takes nothing: the state is freed at once.
  int freed_stale = 0;
  EXPECT_FALSE(win::AttachControlState(w, std::make_unique<CountedState>(&freed_stale)));
  EXPECT_EQ(freed_stale, 1);
}

}  // namespace
}  // namespace plat::test

// The window system follows the display back end when a new one is installed, even when the new one
// sits at the address of the one it replaces (as a freed and re-allocated object often does).
#include <memory>

#include "platform/display/display.h"
#include "tests/platform/win/message_recorder.h"

namespace plat::test {
namespace {

using BackendReplacement = WinTest;

TEST_F(BackendReplacement, NewBackEndAtTheSameAddressIsAttached) {
  HWND before = CreateTop();
  ASSERT_NE(before, nullptr);
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  DestroyWindow(before);

  // Put a new back end, with another screen, in the very storage of the old one.
  std::unique_ptr<display::DisplayBackend> taken = display::InstallBackend(nullptr);
  auto* storage = static_cast<display::HeadlessBackend*>(taken.release());
  std::destroy_at(storage);
  display::HeadlessBackend::Options options;
  options.virtual_time = true;
  options.screen = SIZE{800, 600};
  display::HeadlessBackend* fresh = std::construct_at(storage, options);
  display::InstallBackend(std::unique_ptr<display::DisplayBackend>(fresh));
  display_ = fresh;
  ASSERT_EQ(&display::Backend(), static_cast<display::DisplayBackend*>(storage));

  HWND after = CreateTop(WS_POPUP | WS_VISIBLE, RECT{10, 10, 110, 110});
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);

  // Input from the new back end reaches the window system.
  MessageLog::Get().Clear();
  fresh->InjectClick(POINT{50, 50});
  Pump();
  EXPECT_EQ(MessageLog::Get().Count(after, WM_LBUTTONDOWN), 1);
  EXPECT_EQ(MessageLog::Get().Count(after, WM_LBUTTONUP), 1);
}

}  // namespace
}  // namespace plat::test

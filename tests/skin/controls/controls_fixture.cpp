/*
 * Sets up and drives the skinned-control tests. SetUp installs a headless display with virtual
 * time, then creates the application and a shown form with bounds 10, 10, 300, 200. The helpers
 * push mouse input and clock ticks through that display and then handle the resulting messages.
 * TearDown frees in reverse order and ends by destroying any windows still left.
 */
#include "controls_fixture.h"

#include <vector>

#include "skin/controls/te_hook_list.h"
#include "tests/platform/win/window_sweep.h"

namespace ctltest {

void ControlsTest::SetUp() {
  plat::display::HeadlessBackend::Options options;
  options.virtual_time = true;
  auto backend = std::make_unique<plat::display::HeadlessBackend>(options);
  // Taken before the move, because `backend` is empty afterwards; every time advance and input
  // injection goes through this pointer.
  display_ = backend.get();
  plat::display::InstallBackend(std::move(backend));
  app_ = std::make_unique<fw::TApplication>();
  app_->Initialize();
  form_ = std::make_unique<fw::TForm>();
  form_->SetBounds(10, 10, 300, 200);
  form_->Show();
  Pump();
}

void ControlsTest::TearDown() {
  form_.reset();
  te::FreeHookList();
  app_.reset();
  testing_support::DestroyEveryWindowAndDrainMessages();
}

void ControlsTest::Pump() { app_->ProcessMessages(); }

void ControlsTest::Advance(plat::DWORD ms, plat::DWORD step) {
  // The time is rounded up to whole steps. With the default step of 10, Advance(25) runs at 0, 10
  // and 20, so 30 ms pass.
  for (plat::DWORD done = 0; done < ms; done += step) {
    display_->AdvanceTime(step);
    Pump();
  }
}

plat::POINT ControlsTest::ScreenPoint(fw::TControl* control, int x, int y) {
  const fw::TPoint p = control->ClientToScreen(fw::Point(x, y));
  return plat::POINT{p.x, p.y};
}

void ControlsTest::MouseMove(fw::TControl* control, int x, int y) {
  display_->InjectMouseMove(ScreenPoint(control, x, y));
  Pump();
}

void ControlsTest::MouseButton(fw::TControl* control, int x, int y, bool down) {
  const plat::POINT p = ScreenPoint(control, x, y);
  // The cursor is moved onto the point before the button changes, so the press or release is
  // reported at that position.
  display_->InjectMouseMove(p);
  display_->InjectMouseButton(p, plat::display::MouseButton::kLeft, down);
  Pump();
}

}  // namespace ctltest

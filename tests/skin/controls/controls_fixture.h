// Test fixture of the skinned controls: a fresh headless display with virtual time, an initialised
// application and a shown form to put controls on; input goes in through the display, so every
// test runs the real message paths.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win/win.h"

namespace ctltest {

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Pump();
  // Moves virtual time on in steps of `step` ms, handling messages after each.
  void Advance(plat::DWORD ms, plat::DWORD step = 10);
  plat::POINT ScreenPoint(fw::TControl* control, int x, int y);
  void MouseMove(fw::TControl* control, int x, int y);
  void MouseButton(fw::TControl* control, int x, int y, bool down);

  plat::display::HeadlessBackend* display_ = nullptr;
  std::unique_ptr<fw::TApplication> app_;
  std::unique_ptr<fw::TForm> form_;
};

}  // namespace ctltest

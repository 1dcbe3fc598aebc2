// Test fixture for the standard controls: a fresh headless display with virtual time, the standard
// classes registered, and a parent window class that records the notifications it receives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/headless/headless_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace plat::test {

struct Notification {
  HWND from;
  WORD id;
  WORD code;
};

class ControlsTest : public ::testing::Test {
 public:
  static std::vector<Notification>& Notifications();
  // When set, the parent answers WM_CTLCOLOR* with this brush and text colour.
  static HBRUSH& ColorBrush();
  static COLORREF& ColorText();

 protected:
  static constexpr const char* kParentClass = "Q88ControlsTestParent";

  void SetUp() override;
  void TearDown() override;

  HWND CreateParent(RECT r = {100, 100, 500, 450});
  HWND CreateControl(HWND parent, const char* cls, const char* text, DWORD style, RECT r, int id = 100, DWORD ex = 0);
  void Pump();
  // Lets virtual time pass, firing the timers that come due.
  void Advance(DWORD ms);

  // Input in screen coordinates, delivered through the message queue.
  void Click(POINT screen);
  void Press(POINT screen);
  void Release(POINT screen);
  void MoveTo(POINT screen);
  void Key(UINT vk, const std::string& text = {});
  void KeyDown(UINT vk, const std::string& text = {});
  void KeyUp(UINT vk);

  // A control's client point in screen coordinates.
  static POINT ScreenPoint(HWND hwnd, int x, int y);
  // The colour shown on screen at a point (0x00RRGGBB).
  std::uint32_t ScreenPixel(POINT screen);

  int CountNotifications(WORD code) const;

  display::HeadlessBackend* display_ = nullptr;
};

}  // namespace plat::test

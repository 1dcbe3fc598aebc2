// Fixture of the form-skinner tests: a fresh headless display with virtual time, an initialised
// application, and a form read from a window description with a skinner placed on it, so loading
// attaches the skinner exactly as in a program. Input goes in through the display.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win/win.h"
#include "skin/controls/te_form.h"
#include "skin/theme/te_theme.h"

namespace formtest {

// A theme whose window frame has a taller caption (30 pixels down to the client) than the
// platform's, with the two top corners cut off the window's shape.
class TallCaptionTheme : public te::TteTheme {
 public:
  static constexpr int kClientTop = 30;
  static constexpr int kBorder = 4;
  bool IsWindowDefined(te::TteWindowSubclass, const std::string&) override { return true; }
  plat::RECT WindowGetClientRect(te::TteWindowSubclass, const plat::RECT& rect, const std::string&) override;
  plat::HRGN WindowGetRegion(te::TteWindowSubclass, const plat::RECT& rect, const std::string&) override;
};

class FormSkinTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads a form with a skinner of `skinner_class` ("TTeForm" or "TTeDefaultForm") and the extra
  // skinner properties given (lines of the text form), shows it and handles the messages.
  void LoadForm(const std::string& skinner_class, const std::string& skinner_properties = {});
  void UseTallCaptionTheme();

  void Pump();
  void Advance(plat::DWORD ms);
  plat::HWND Hwnd() const { return form_->WindowHandle(); }
  // A point given in window coordinates (the frame's corner is (0, 0)), on the screen.
  plat::POINT Screen(int x, int y) const;
  plat::LRESULT HitTest(int x, int y);
  void Move(int x, int y);
  void Press(int x, int y);
  void Release(int x, int y);
  void DoubleClick(int x, int y);
  // Presses at (x0, y0), moves in steps to (x1, y1) and releases there.
  void Drag(int x0, int y0, int x1, int y1);

  plat::display::HeadlessBackend* display_ = nullptr;
  std::unique_ptr<fw::TApplication> app_;
  fw::TForm* form_ = nullptr;
  te::TTeDefaultForm* skin_ = nullptr;
};

// Runs `action` from inside the next modal loop (a menu): a timer on the application window fires
// once virtual time moves on.
void RunSoon(std::function<void()> action, plat::UINT delay_ms = 20);

}  // namespace formtest

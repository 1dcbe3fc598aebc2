// Test fixture for the controls: a fresh headless display with virtual time, an initialised
// application, a test form class with published handlers, and input injected through the display
// so that every test runs the real message paths.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/application.h"
#include "framework/controls/button.h"
#include "framework/controls/form.h"
#include "framework/controls/label.h"
#include "framework/controls/memo.h"
#include "framework/controls/progress_bar.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win/win.h"

namespace fwtest {

// A form with the handlers its window description names; each handler records its call and runs
// the test's hook, if any.
class TTestForm : public fw::TForm {
  Q88_CLASS(TTestForm, fw::TForm)
 public:
  void FormCreate(fw::TObject* sender);
  void FormClose(fw::TObject* sender, fw::TCloseAction& action);
  void Button1Click(fw::TObject* sender);
  void Button2Click(fw::TObject* sender);

  fw::TLabel* Label1() const { return Find<fw::TLabel>("Label1"); }
  fw::TProgressBar* ProgressBar1() const { return Find<fw::TProgressBar>("ProgressBar1"); }
  fw::TMemo* Memo1() const { return Find<fw::TMemo>("Memo1"); }
  fw::TButton* Button1() const { return Find<fw::TButton>("Button1"); }
  fw::TButton* Button2() const { return Find<fw::TButton>("Button2"); }

  std::vector<std::string> calls;
  fw::TCloseAction close_action = fw::caHide;
  bool override_close_action = false;
  std::function<void()> on_button1;
  std::function<void()> on_button2;

 private:
  template <class T>
  T* Find(const char* name) const {
    return fw::As<T>(FindComponent(name));
  }
};

// The window description of TTestForm in text form.
extern const char* const kTestFormText;

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A TTestForm owned by the application and read from kTestFormText (or `text`).
  TTestForm* LoadTestForm(const std::string& text = kTestFormText);

  void Pump();
  void Advance(plat::DWORD ms);
  void Click(fw::TControl* control, int x = -1, int y = -1, bool right = false);
  void Key(plat::UINT vk, const std::string& text = {});
  void KeyWithShift(plat::UINT vk);
  plat::POINT ScreenPoint(fw::TControl* control, int x, int y);
  std::uint32_t ScreenPixel(plat::POINT p);

  plat::display::HeadlessBackend* display_ = nullptr;
  std::unique_ptr<fw::TApplication> app_;
};

// Runs `action` from inside the next modal loop (a message box, a menu, a modal form): a timer on
// the application window fires once virtual time moves on.
void RunSoon(std::function<void()> action, plat::UINT delay_ms = 20);

}  // namespace fwtest

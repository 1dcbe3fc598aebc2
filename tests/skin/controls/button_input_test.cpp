// The push button driven through the real message paths: mouse tracking with the pointer leaving
// and coming back, Space, the form's Enter and Esc with the Default and Cancel rules, accelerators,
// and what a click does to the form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_control.h"

namespace {

using ctltest::ControlsTest;
using te::TTeButton;

// Each test starts with the button named "button" at (20, 20), 80 by 30, and a plain tab-stop
// control below it, so the focus has somewhere to go other than the button; second_ is created
// only by the tests that need two buttons.
class ButtonInputTest : public ControlsTest {
 protected:
  // Pump after creating the controls so their windows exist and have settled before any input is
  // injected.
  void SetUp() override {
    ControlsTest::SetUp();
    button_ = MakeButton(u"Go", 20, 20, "button");
    other_ = std::make_unique<te::TTeControl>();
    other_->SetParent(form_.get());
    other_->SetBounds(20, 120, 60, 30);
    other_->SetTabStop(true);
    Pump();
  }
  // The controls are released before the fixture's own teardown runs; resetting second_ is
  // harmless when a test never created it.
  void TearDown() override {
    second_.reset();
    other_.reset();
    button_.reset();
    ControlsTest::TearDown();
  }

  // Every button made here is 80 by 30, which is where the test coordinates come from (79, 29 is
  // the last pixel inside). Each click appends the button's name to clicks_, so tests can check
  // both how many clicks there were and their order. The name is captured by value, so the handler
  // does not depend on the parameter.
  std::unique_ptr<TTeButton> MakeButton(const std::u16string& caption, int left, int top, std::string name) {
    auto button = std::make_unique<TTeButton>();
    button->SetParent(form_.get());
    button->SetBounds(left, top, 80, 30);
    button->SetCaption(caption);
    button->OnClick = [this, name](fw::TObject*) { clicks_.push_back(name); };
    return button;
  }

  // Pumping after SetFocus lets the focus messages be handled before the test reads any state.
  void Focus(fw::TWinControl* control) {
    control->SetFocus();
    Pump();
  }
  // Keys go through the display's injection and the message loop rather than straight into the
  // control; text is the character the key produces, which the accelerator test relies on.
  void Key(plat::UINT vk, bool down, const std::string& text = {}) {
    display_->InjectKey(vk, down, text);
    Pump();
  }
  // A full keystroke: down and up, each followed by a pump.
  void Press(plat::UINT vk) {
    Key(vk, true);
    Key(vk, false);
  }

  std::unique_ptr<TTeButton> button_;
  std::unique_ptr<TTeButton> second_;
  std::unique_ptr<te::TTeControl> other_;
  std::vector<std::string> clicks_;
};

// Client coordinates run from 0 to 79 across and from 0 to 29 down, so y = 30 is the first row
// outside and 79, 29 is the last pixel inside.
TEST_F(ButtonInputTest, PressDragOffAndBackOnThenRelease) {
  MouseButton(button_.get(), 10, 10, true);
  EXPECT_EQ(button_->ButtonState(), te::kibsPressed);
  EXPECT_TRUE(button_->Tracking());
  EXPECT_TRUE(button_->FocusFlag());  // a press takes the focus

  MouseMove(button_.get(), 10, 30);  // the row just below the client area is outside
  EXPECT_EQ(button_->ButtonState(), te::kibsNormal);
  MouseMove(button_.get(), 79, 29);  // the last pixel inside
  EXPECT_EQ(button_->ButtonState(), te::kibsPressed);
  MouseButton(button_.get(), 79, 29, false);
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});
  EXPECT_EQ(button_->ButtonState(), te::kibsNormal);
  EXPECT_FALSE(button_->Tracking());

  // Off the button at the release: no click.
  MouseButton(button_.get(), 10, 10, true);
  // x = 120 is beyond the 80-pixel width, so the button shows as released while tracking goes on.
  MouseMove(button_.get(), 120, 10);
  EXPECT_EQ(button_->ButtonState(), te::kibsNormal);
  MouseButton(button_.get(), 120, 10, false);
  EXPECT_EQ(clicks_.size(), 1u);
  EXPECT_FALSE(button_->Tracking());
}

// Two quick press and release pairs at the same spot: each release gives an ordinary click, and
// the double-click handler is never called.
TEST_F(ButtonInputTest, DoubleClickGivesTwoClicks) {
  int double_clicks = 0;
  button_->OnDblClick = [&](fw::TObject*) { ++double_clicks; };
  for (int i = 0; i < 2; ++i) {
    MouseButton(button_.get(), 10, 10, true);
    MouseButton(button_.get(), 10, 10, false);
  }
  EXPECT_EQ(clicks_.size(), 2u);
  EXPECT_EQ(double_clicks, 0);
}

TEST_F(ButtonInputTest, SpacePressesAndItsReleaseClicks) {
  Focus(button_.get());
  Key(plat::VK_SPACE, true);
  EXPECT_EQ(button_->ButtonState(), te::kibsPressed);
  EXPECT_TRUE(clicks_.empty());
  Key(plat::VK_SPACE, false);
  EXPECT_EQ(button_->ButtonState(), te::kibsNormal);
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});

  // Space went down on another control; its release on the button still clicks.
  Focus(other_.get());
  // The press happens while other_ has the focus, so the button never sees the Space going down.
  Key(plat::VK_SPACE, true);
  Focus(button_.get());
  Key(plat::VK_SPACE, false);
  EXPECT_EQ(clicks_.size(), 2u);
}

// The Default button answers Enter only while the focus is on something that is not a button; a
// focused button, default or not, answers Enter itself, and ActiveDefault follows that.
TEST_F(ButtonInputTest, EnterClicksTheFocusedButtonOrTheDefaultOne) {
  second_ = MakeButton(u"Other", 120, 20, "second");
  button_->SetDefault(true);
  Pump();

  Focus(other_.get());  // not a button: the Default button answers Enter
  EXPECT_TRUE(button_->ActiveDefault());
  Press(plat::VK_RETURN);
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});

  Focus(second_.get());  // another button answers Enter itself
  // With another button focused, the Default button gives up its active default state.
  EXPECT_FALSE(button_->ActiveDefault());
  Press(plat::VK_RETURN);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"button", "second"}));

  Focus(button_.get());
  EXPECT_FALSE(button_->ActiveDefault());
  Press(plat::VK_RETURN);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"button", "second", "button"}));
}

// Enter with Shift, Ctrl or Alt held, and Esc with no Cancel button, are all passed on without a
// click. After SetCancel, Esc clicks the button even though the focus is elsewhere.
TEST_F(ButtonInputTest, ModifiedEnterAndEscWithoutCancelGoToTheFramework) {
  Focus(button_.get());
  for (plat::UINT modifier : {plat::VK_SHIFT, plat::VK_CONTROL, plat::VK_MENU}) {
    Key(modifier, true);
    Press(plat::VK_RETURN);
    Key(modifier, false);
  }
  Press(plat::VK_ESCAPE);
  EXPECT_TRUE(clicks_.empty());

  button_->SetCancel(true);
  Focus(other_.get());
  Press(plat::VK_ESCAPE);
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});
}

// The caption's "&" marks G as the accelerator; the injected character is lower case, and the key
// both clicks the button and moves the focus to it.
TEST_F(ButtonInputTest, AcceleratorFocusesAndClicks) {
  button_->SetCaption(u"&Go");
  Focus(other_.get());
  Key('G', true, "g");
  Key('G', false);
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});
  EXPECT_TRUE(button_->FocusFlag());
}

// Click copies the button's modal result onto the form, including mrNone, which overwrites an mrOk
// that is still pending.
TEST_F(ButtonInputTest, ClickHandsItsModalResultToTheForm) {
  button_->SetModalResult(fw::mrOk);
  button_->Click();
  EXPECT_EQ(form_->ModalResult(), fw::mrOk);
  // A modal result of 0 clears a pending one.
  button_->SetModalResult(fw::mrNone);
  button_->Click();
  EXPECT_EQ(form_->ModalResult(), fw::mrNone);
}

// The OnClose handler sets caNone, so the form stays open and records one close. A bkClose button
// closes its form instead of passing on its mrAbort, and OnClick still fires.
TEST_F(ButtonInputTest, CloseKindClosesItsFormWithoutAModalResult) {
  std::vector<std::string> closes;
  form_->OnClose = [&](fw::TObject*, fw::TCloseAction& action) {
    closes.push_back("close");
    action = fw::caNone;
  };
  button_->SetKind(te::bkClose);
  button_->SetModalResult(fw::mrAbort);
  MouseButton(button_.get(), 10, 10, true);
  MouseButton(button_.get(), 10, 10, false);
  EXPECT_EQ(closes, std::vector<std::string>{"close"});
  EXPECT_EQ(form_->ModalResult(), fw::mrNone);
  EXPECT_EQ(clicks_, std::vector<std::string>{"button"});
}

// Disabling the button while it is held drops the pressed state and the tracking, so the later
// release gives no click.
TEST_F(ButtonInputTest, DisablingAHeldButtonLetsItGo) {
  MouseButton(button_.get(), 10, 10, true);
  button_->SetEnabled(false);
  EXPECT_EQ(button_->ButtonState(), te::kibsNormal);
  EXPECT_FALSE(button_->Tracking());
  MouseButton(button_.get(), 10, 10, false);
  EXPECT_TRUE(clicks_.empty());
}

}  // namespace

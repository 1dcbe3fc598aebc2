// Mouse and keyboard through the real message paths: clicks, focus moves with Tab, dialog keys,
// capture, mouse enter and leave, and messages handled during a long operation.
#include <gtest/gtest.h>

#include "framework/classes/prop_list.h"
#include "platform/win/controls/controls.h"
#include "tests/framework/controls/form_fixture.h"

namespace fwtest {
namespace {

using namespace fw;

class InputTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form_ = LoadTestForm();
    form_->Show();
    Pump();
  }
  TTestForm* form_ = nullptr;
};

TEST_F(InputTest, ClickingAButtonRunsItsHandlerAndSetsTheModalResult) {
  form_->Button2()->SetModalResult(mrAbort);
  Click(form_->Button2());
  EXPECT_EQ(form_->calls.back(), "Button2Click");
  EXPECT_EQ(form_->ModalResult(), mrAbort);
  // A press that leaves the button before the release is no click.
  const plat::POINT in = ScreenPoint(form_->Button1(), 10, 10);
  const plat::POINT out = ScreenPoint(form_->Button1(), 10, -30);
  display_->InjectMouseMove(in);
  display_->InjectMouseButton(in, plat::display::MouseButton::kLeft, true);
  Pump();
  display_->InjectMouseMove(out);
  display_->InjectMouseButton(out, plat::display::MouseButton::kLeft, false);
  Pump();
  EXPECT_EQ(form_->calls.back(), "Button2Click");
}

TEST_F(InputTest, TabMovesTheFocusInTabOrderAndShiftTabBack) {
  // The progress bar has no tab stop: the first stop is the memo.
  EXPECT_TRUE(form_->Memo1()->Focused());
  EXPECT_EQ(form_->ActiveControl(), form_->Memo1());
  std::vector<std::string> trail;
  form_->Memo1()->OnExit = [&](TObject*) { trail.push_back("exit memo"); };
  form_->Button1()->OnEnter = [&](TObject*) { trail.push_back("enter start"); };
  Key(plat::VK_TAB);
  EXPECT_TRUE(form_->Button1()->Focused());
  EXPECT_EQ(trail, (std::vector<std::string>{"exit memo", "enter start"}));
  Key(plat::VK_TAB);
  EXPECT_TRUE(form_->Button2()->Focused());
  Key(plat::VK_TAB);  // wraps around
  EXPECT_TRUE(form_->Memo1()->Focused());
  KeyWithShift(plat::VK_TAB);
  EXPECT_TRUE(form_->Button2()->Focused());
  EXPECT_EQ(form_->ActiveControl(), form_->Button2());
  EXPECT_TRUE(form_->calls.back() == "FormCreate");  // no key clicked anything
}

TEST_F(InputTest, EnterAndEscapeReachTheDefaultAndCancelButtons) {
  // The memo does not want Enter: it goes to the default button.
  ASSERT_TRUE(form_->Memo1()->Focused());
  EXPECT_TRUE(form_->Button1()->Active());
  Key(plat::VK_RETURN);
  EXPECT_EQ(form_->calls.back(), "Button1Click");
  Key(plat::VK_ESCAPE);
  EXPECT_EQ(form_->calls.back(), "Button2Click");
  // With the exit button focused, Enter presses it rather than the default button.
  form_->Button2()->SetFocus();
  Pump();
  EXPECT_TRUE(form_->Button2()->Active());
  EXPECT_FALSE(form_->Button1()->Active());
  form_->calls.clear();
  Key(plat::VK_RETURN);
  EXPECT_EQ(form_->calls, std::vector<std::string>{"Button2Click"});
  // Space presses the focused button through the button class itself.
  form_->calls.clear();
  Key(plat::VK_SPACE, " ");
  EXPECT_EQ(form_->calls, std::vector<std::string>{"Button2Click"});
}

TEST_F(InputTest, AcceleratorCharactersPressButtonsUnlessTheFocusedControlWantsThem) {
  form_->Button2()->SetCaption("E&xit");
  // The memo takes characters itself.
  ASSERT_TRUE(form_->Memo1()->Focused());
  Key('X', "x");
  EXPECT_EQ(form_->calls.back(), "FormCreate");
  form_->Button1()->SetFocus();
  Pump();
  Key('X', "x");
  EXPECT_EQ(form_->calls.back(), "Button2Click");
  EXPECT_TRUE(IsAccel('a', "&&b&A"));
  EXPECT_FALSE(IsAccel('b', "&&b"));
}

TEST_F(InputTest, ProcessMessagesDuringALongOperationLetsAnotherButtonRun) {
  bool exit_seen = false;
  int rounds = 0;
  form_->on_button2 = [&] { exit_seen = true; };
  form_->on_button1 = [&] {
    // The long operation: it keeps the window alive by handling pending messages now and then.
    Click(form_->Button2());
    for (rounds = 0; rounds < 100 && !exit_seen; ++rounds) app_->ProcessMessages();
  };
  Click(form_->Button1());
  EXPECT_TRUE(exit_seen);
  EXPECT_EQ(form_->calls, (std::vector<std::string>{"FormCreate", "Button1Click", "Button2Click"}));
  // ProcessMessages returns at once when nothing is waiting.
  app_->ProcessMessages();
}

TEST_F(InputTest, WindowlessControlsGetClicksAndKeepTheCaptureWhileTheButtonIsDown) {
  TLabel* label = form_->Label1();
  int clicks = 0;
  std::vector<std::pair<int, int>> ups;
  label->OnClick = [&](TObject*) { ++clicks; };
  label->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { ups.emplace_back(x, y); };
  Click(label, 5, 5);
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0], std::make_pair(5, 5));
  // Pressed on the label, released over the memo: the label still gets the release (in its own
  // coordinates) but no click.
  const plat::POINT down = ScreenPoint(label, 5, 5);
  const plat::POINT up = ScreenPoint(label, 5, 40);
  display_->InjectMouseMove(down);
  display_->InjectMouseButton(down, plat::display::MouseButton::kLeft, true);
  Pump();
  EXPECT_TRUE(label->MouseCapture());
  display_->InjectMouseMove(up);
  display_->InjectMouseButton(up, plat::display::MouseButton::kLeft, false);
  Pump();
  EXPECT_EQ(clicks, 1);
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_EQ(ups[1], std::make_pair(5, 40));
  EXPECT_FALSE(label->MouseCapture());
}

// Records the enter and leave notifications a control receives.
class TTrackedLabel : public TLabel {
  Q88_CLASS(TTrackedLabel, TLabel)
 public:
  std::vector<plat::UINT> seen;
  void Dispatch(TMessage& m) override {
    if (m.Msg == CM_MOUSEENTER || m.Msg == CM_MOUSELEAVE) seen.push_back(m.Msg);
    TLabel::Dispatch(m);
  }
};
const TClassInfo& TTrackedLabel::StaticClass() {
  static const auto info = MakeClassInfo<TTrackedLabel>("TTrackedLabel");
  return *info;
}

TEST_F(InputTest, MouseEnterAndLeaveFollowThePointer) {
  auto* tracked = form_->CreateOwned<TTrackedLabel>();
  tracked->SetParent(form_);
  tracked->SetBounds(150, 4, 60, 16);
  Pump();
  display_->InjectMouseMove(ScreenPoint(tracked, 10, 8));
  Pump();
  display_->InjectMouseMove(ScreenPoint(tracked, 20, 8));
  Pump();
  display_->InjectMouseMove(ScreenPoint(form_->Memo1(), 10, 10));
  Pump();
  EXPECT_EQ(tracked->seen, (std::vector<plat::UINT>{CM_MOUSEENTER, CM_MOUSELEAVE}));
}

TEST_F(InputTest, AnExceptionInAHandlerGoesToTheApplication) {
  std::string reported;
  app_->OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
  form_->on_button1 = [] { throw Exception("Port is gone"); };
  Click(form_->Button1());
  EXPECT_EQ(reported, "Port is gone");
  // The window keeps working.
  Click(form_->Button2());
  EXPECT_EQ(form_->calls.back(), "Button2Click");
}

TEST_F(InputTest, ShowExceptionUsesAMessageBoxOwnedByTheActiveForm) {
  app_->SetTitle("Updater");
  plat::HWND box = nullptr;
  std::string text, owner_title, box_title;
  RunSoon([&] {
    box = plat::GetActiveWindow();
    box_title = plat::GetWindowTextString(box);
    text = plat::GetWindowTextString(plat::GetDlgItem(box, plat::kMessageBoxTextId));
    owner_title = plat::GetWindowTextString(plat::GetWindow(box, plat::GW_OWNER));
    display_->InjectKey(plat::VK_RETURN, true);
    display_->InjectKey(plat::VK_RETURN, false);
  });
  form_->on_button1 = [] { throw Exception("Port is gone"); };
  Click(form_->Button1());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box_title, "Updater");
  EXPECT_EQ(text, "Port is gone.");
  EXPECT_EQ(owner_title, "Test form");
  EXPECT_FALSE(plat::IsWindow(box));
}

}  // namespace
}  // namespace fwtest

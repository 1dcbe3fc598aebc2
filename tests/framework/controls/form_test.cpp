// Forms read from window descriptions, showing, closing and modal forms.
#include <gtest/gtest.h>

#include "framework/controls/control_errors.h"
#include "framework/controls/timer.h"
#include "framework/resources/resource_registry.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "framework/classes/prop_list.h"
#include "platform/win/controls/controls.h"
#include "tests/framework/controls/form_fixture.h"

namespace fwtest {
namespace {

using namespace fw;

// Loading must leave FormCreate as the only recorded call, five controls parented on the form, and
// every value the text sets.
TEST_F(FormTest, ReadsControlsPropertiesAndHandlersFromTheDescription) {
  TTestForm* form = LoadTestForm();
  EXPECT_EQ(form->Name(), "TestForm");
  EXPECT_EQ(form->Caption(), "Test form");
  EXPECT_EQ(form->calls, std::vector<std::string>{"FormCreate"});
  ASSERT_NE(form->Label1(), nullptr);
  ASSERT_NE(form->ProgressBar1(), nullptr);
  ASSERT_NE(form->Memo1(), nullptr);
  ASSERT_NE(form->Button1(), nullptr);
  ASSERT_NE(form->Button2(), nullptr);
  EXPECT_EQ(form->ControlCount(), 5);
  for (int i = 0; i < form->ControlCount(); ++i) EXPECT_EQ(form->Controls(i)->Parent(), form);

  EXPECT_EQ(form->Label1()->Caption(), "Status");
  EXPECT_FALSE(form->Label1()->AutoSize());
  EXPECT_EQ(form->Label1()->Width(), 100);
  EXPECT_EQ(form->ProgressBar1()->Max(), 50);
  EXPECT_TRUE(form->Memo1()->ReadOnly());
  EXPECT_EQ(form->Memo1()->Lines()->Count(), 2);
  EXPECT_EQ(form->Memo1()->Lines()->Get(1), "second");
  EXPECT_TRUE(form->Button1()->Default());
  EXPECT_TRUE(form->Button2()->Cancel());
  // Children take the form's font unless they say otherwise.
  EXPECT_EQ(form->Button1()->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(form->Button1()->Font()->Height(), -11);
  ASSERT_TRUE(form->Button1()->OnClick.Method().Assigned());
  EXPECT_EQ(form->Button1()->OnClick.Method().code->name, "Button1Click");

  // Tab order 4 and 5 on a list of four controls: the buttons keep their relative order last.
  const std::vector<TWinControl*> order = form->TabOrderList();
  // There are four entries because the list holds windowed controls and the label is not one of
  // them.
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], form->ProgressBar1());
  EXPECT_EQ(order[1], form->Memo1());
  EXPECT_EQ(order[2], form->Button1());
  EXPECT_EQ(order[3], form->Button2());

  // Handles exist only after showing and pumping; the description's Left 100 and Top 80 become the
  // window's origin.
  form->Show();
  Pump();
  EXPECT_EQ(form->ClientWidth(), 300);
  EXPECT_EQ(form->ClientHeight(), 200);
  plat::RECT r;
  plat::GetWindowRect(form->Handle(), &r);
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 80);
  EXPECT_EQ(plat::GetWindowTextString(form->Handle()), "Test form");
  EXPECT_EQ(plat::GetParent(form->Memo1()->Handle()), form->Handle());
  EXPECT_EQ(plat::GetWindowTextString(form->Button1()->Handle()), "Start");
  EXPECT_EQ(plat::GetWindow(form->Handle(), plat::GW_OWNER), app_->Handle());
}

TEST_F(FormTest, AWrittenFormReadsBackTheSame) {
  TTestForm* form = LoadTestForm();
  auto* timer = form->CreateOwned<TTimer>();
  timer->SetName("Timer1");
  timer->SetInterval(250);
  form->Memo1()->Lines()->Add("third");
  // The whole form, added timer included, is written to binary and turned back into text.
  const std::string text = ObjectBinaryToText(WriteComponentToBytes(*form));
  EXPECT_NE(text.find("object Timer1: TTimer"), std::string::npos) << text;
  EXPECT_NE(text.find("OnClick = Button1Click"), std::string::npos) << text;
  EXPECT_EQ(text.find("Caption = 'first"), std::string::npos) << "the memo's text is only in Lines";

  // The copy is a separate form object; writing it again must give identical text, which shows
  // that each child and property survives the round trip.
  TTestForm copy;
  ReadComponentFromBytes(copy, ObjectTextToBinary(text));
  EXPECT_EQ(ObjectBinaryToText(WriteComponentToBytes(copy)), text);
  ASSERT_NE(copy.Memo1(), nullptr);
  EXPECT_EQ(copy.Memo1()->Lines()->Count(), 3);
  EXPECT_EQ(copy.ProgressBar1()->Anchors(), (TAnchors{akLeft, akTop, akRight, akBottom}));
  EXPECT_EQ(copy.ClientWidth(), 300);
  EXPECT_EQ(copy.Button2()->Parent(), &copy);
  EXPECT_EQ(fw::As<TTimer>(copy.FindComponent("Timer1"))->Interval(), 250u);
}

TEST_F(FormTest, AnchoredControlsFollowTheClientArea) {
  TTestForm* form = LoadTestForm();
  form->Show();
  Pump();
  // The client area grows from 300x200 to 400x260. The bar (8, 180, 292, 192) keeps 8 px to the
  // right and bottom edges, so its right edge becomes 400-8 = 392 and its bottom 260-8 = 252.
  form->SetClientSize(400, 260);
  Pump();
  // Anchored on all four sides: keeps its distances to every edge, so it stretches.
  EXPECT_EQ(form->ProgressBar1()->BoundsRect(), Rect(8, 180, 392, 252));
  // Anchored left and top (the default): stays.
  EXPECT_EQ(form->Button2()->BoundsRect(), Rect(192, 136, 292, 166));
}

TEST_F(FormTest, CreateFormReadsTheResourceNamedAfterTheClass) {
  // The vector is static so the registered bytes stay alive after the test body returns; the
  // resource name is the class name in upper case.
  static const std::vector<std::uint8_t> bytes = ObjectTextToBinary(kTestFormText);
  RegisterResourceStream("TTESTFORM", bytes);
  TTestForm* ref = nullptr;
  // The first form created becomes the main form, owned by the application, and ref receives the
  // same pointer.
  TTestForm* form = app_->CreateForm<TTestForm>(&ref);
  EXPECT_EQ(ref, form);
  EXPECT_EQ(app_->MainForm(), form);
  EXPECT_EQ(form->Owner(), app_.get());
  EXPECT_EQ(form->calls, std::vector<std::string>{"FormCreate"});
  EXPECT_NE(form->Button2(), nullptr);
}

// This class has class info but no registered resource, so CreateForm finds no description for it.
class TFormWithoutResource : public TForm {
  Q88_CLASS(TFormWithoutResource, TForm)
};
const TClassInfo& TFormWithoutResource::StaticClass() {
  static const auto info = MakeClassInfo<TFormWithoutResource>("TFormWithoutResource");
  return *info;
}

TEST_F(FormTest, CreateFormWithoutResourceFailsAndLeavesNothingBehind) {
  EXPECT_THROW(
      {
        try {
          app_->CreateForm<TFormWithoutResource>();
        } catch (const EResNotFound& e) {
          EXPECT_STREQ(e.what(), "Resource TFORMWITHOUTRESOURCE not found");
          throw;
        }
      },
      EResNotFound);
  // A failed create leaves no component owned by the application and no main form.
  EXPECT_EQ(app_->ComponentCount(), 0);
  EXPECT_EQ(app_->MainForm(), nullptr);
  // A plain TForm needs no description.
  TForm* plain = app_->CreateForm<TForm>();
  EXPECT_EQ(plain->ControlCount(), 0);
}

TEST_F(FormTest, CloseActions) {
  // The main form is another one, so that these closes do not end the application.
  TForm* main = app_->CreateForm<TForm>();
  main->Show();
  struct Case {
    TCloseAction action;
    bool visible_after;
    bool freed;
    bool minimized;
  };
  // Each row gives the action the handler returns and whether the form is then visible, freed or
  // minimized; caMinimize leaves the form visible but iconic.
  const Case cases[] = {
      {caNone, true, false, false},
      {caHide, false, false, false},
      {caFree, false, true, false},
      {caMinimize, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    TTestForm* form = LoadTestForm();
    form->override_close_action = true;
    form->close_action = c.action;
    form->Show();
    Pump();
    // The weak pointer is the only way to tell whether the form was freed, because the form
    // pointer dangles afterwards.
    std::weak_ptr<const void> alive = form->Lifetime();
    plat::HWND h = form->Handle();
    // The message is posted rather than sent, so the close goes through the queue when Pump
    // delivers it.
    plat::PostMessage(h, plat::WM_CLOSE, 0, 0);
    Pump();
    ASSERT_EQ(alive.expired(), c.freed);
    EXPECT_FALSE(app_->Terminated());
    if (c.freed) {
      EXPECT_FALSE(plat::IsWindow(h));
      continue;
    }
    EXPECT_EQ(form->calls.back(), "FormClose");
    EXPECT_EQ(form->Visible(), c.visible_after);
    EXPECT_EQ(plat::IsIconic(h) != FALSE, c.minimized);
    EXPECT_EQ(form->WindowState() == wsMinimized, c.minimized);
    // The form is freed by hand so that forms from earlier cases do not pile up.
    form->Free();
  }
}

TEST_F(FormTest, CloseQueryCanRefuseAndClosingTheMainFormEndsTheApplication) {
  static const std::vector<std::uint8_t> bytes = ObjectTextToBinary(kTestFormText);
  RegisterResourceStream("TTESTFORM", bytes);
  TTestForm* form = app_->CreateForm<TTestForm>();
  bool allow = false;
  // The first close is refused, so the form stays shown and OnClose never runs.
  form->OnCloseQuery = [&](TObject*, bool& can_close) { can_close = allow; };
  form->Show();
  form->Close();
  Pump();
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->calls.back(), "FormCreate");  // OnClose never ran
  allow = true;
  form->Close();
  Pump();
  EXPECT_EQ(form->calls.back(), "FormClose");
  // Once the close is allowed, closing the main form terminates the application.
  EXPECT_TRUE(app_->Terminated());
}

TEST_F(FormTest, RunEndsWhenTheMainFormCloses) {
  static const std::vector<std::uint8_t> bytes = ObjectTextToBinary(kTestFormText);
  RegisterResourceStream("TTESTFORM", bytes);
  TTestForm* form = app_->CreateForm<TTestForm>();
  // The click runs from a timer inside Run's loop, and its handler closes the main form, which
  // ends Run; on_button2 is set before Run, so it is in place when the click lands.
  RunSoon([this, form] { Click(form->Button2()); });
  form->on_button2 = [form] { form->Close(); };
  app_->Run();
  EXPECT_TRUE(app_->Terminated());
  EXPECT_EQ(form->calls, (std::vector<std::string>{"FormCreate", "Button2Click", "FormClose"}));
}

TEST_F(FormTest, ShowModalRunsUntilAButtonSetsTheResult) {
  TForm* main = app_->CreateForm<TForm>();
  main->Show();
  Pump();
  TTestForm* dialog = LoadTestForm();
  dialog->Button1()->SetModalResult(mrOk);
  bool main_was_disabled = false;
  // This runs inside ShowModal's loop: it records whether the main form was disabled meanwhile,
  // then clicks the button whose modal result is mrOk.
  RunSoon([&] {
    main_was_disabled = !plat::IsWindowEnabled(main->Handle());
    Click(dialog->Button1());
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_TRUE(main_was_disabled);
  // Once ShowModal returns, the main form is enabled again, the dialog is hidden and its OnClose
  // has run.
  EXPECT_TRUE(plat::IsWindowEnabled(main->Handle()));
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(dialog->calls.back(), "FormClose");
  // ShowModal on a form that is already visible throws EInvalidOperation.
  EXPECT_THROW(
      {
        dialog->Show();
        dialog->ShowModal();
      },
      EInvalidOperation);
}

TEST_F(FormTest, MinimizeAndRestoreTellTheApplication) {
  TForm* main = app_->CreateForm<TForm>();
  main->Show();
  Pump();
  int minimized = 0, restored = 0;
  app_->OnMinimize = [&](TObject*) { ++minimized; };
  app_->OnRestore = [&](TObject*) { ++restored; };
  // Minimizing the main form minimizes the application; Restore undoes it, and each event fires
  // exactly once.
  plat::SendMessage(main->Handle(), plat::WM_SYSCOMMAND, plat::SC_MINIMIZE, 0);
  Pump();
  EXPECT_TRUE(app_->Minimized());
  EXPECT_TRUE(plat::IsIconic(main->Handle()));
  app_->Restore();
  Pump();
  EXPECT_FALSE(plat::IsIconic(main->Handle()));
  EXPECT_EQ(minimized, 1);
  EXPECT_EQ(restored, 1);
}

}  // namespace
}  // namespace fwtest

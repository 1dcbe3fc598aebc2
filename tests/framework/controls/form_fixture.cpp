/*
 * Backs the control tests with two parts: a test form whose published handlers record each call,
 * and a fixture that installs a headless display with virtual time, creates the application and
 * loads forms from their text description. The fixture's helpers inject mouse and key input
 * through the display and pump the application's messages after each step, so effects are visible
 * when a helper returns. RunSoon keeps actions in a process-wide list and fires each one from a
 * one-shot timer on the application window, so it runs inside whatever message loop is active at
 * that time.
 */
#include "tests/framework/controls/form_fixture.h"

#include "framework/classes/prop_list.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "platform/display/display.h"
#include "tests/platform/win/window_sweep.h"

namespace fwtest {

// Every handler name used here is one that StaticClass publishes, and the tests read these
// positions, sizes, anchors and tab orders back as expected values.
const char* const kTestFormText = R"(object TestForm: TTestForm
  Left = 100
  Top = 80
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  Caption = 'Test form'
  ClientHeight = 200
  ClientWidth = 300
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  OnClose = FormClose
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 100
    Height = 13
    AutoSize = False
    Caption = 'Status'
  end
  object ProgressBar1: TProgressBar
    Left = 8
    Top = 180
    Width = 284
    Height = 12
    Anchors = [akLeft, akTop, akRight, akBottom]
    Max = 50
    TabOrder = 0
  end
  object Memo1: TMemo
    Left = 8
    Top = 24
    Width = 284
    Height = 100
    Lines.Strings = (
      'first'
      'second')
    ReadOnly = True
    ScrollBars = ssVertical
    TabOrder = 1
    WantReturns = False
  end
  object Button1: TButton
    Left = 8
    Top = 136
    Width = 100
    Height = 30
    Caption = 'Start'
    Default = True
    TabOrder = 4
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 192
    Top = 136
    Width = 100
    Height = 30
    Cancel = True
    Caption = 'Exit'
    TabOrder = 5
    OnClick = Button2Click
  end
end
)";

// The class info is built once, on first use; publishing the four methods by name is what lets the
// reader bind the description's OnCreate, OnClose and OnClick entries to these members.
const fw::TClassInfo& TTestForm::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTestForm>("TTestForm", [](auto& p) {
    p.Method("FormCreate", &TTestForm::FormCreate);
    p.Method("FormClose", &TTestForm::FormClose);
    p.Method("Button1Click", &TTestForm::Button1Click);
    p.Method("Button2Click", &TTestForm::Button2Click);
  });
  return *info;
}

void TTestForm::FormCreate(fw::TObject*) { calls.push_back("FormCreate"); }

void TTestForm::FormClose(fw::TObject*, fw::TCloseAction& action) {
  calls.push_back("FormClose");
  // Without the override, the action the caller passed in stays unchanged.
  if (override_close_action) action = close_action;
}

void TTestForm::Button1Click(fw::TObject*) {
  calls.push_back("Button1Click");
  if (on_button1) on_button1();
}

void TTestForm::Button2Click(fw::TObject*) {
  calls.push_back("Button2Click");
  if (on_button2) on_button2();
}

void FormTest::SetUp() {
  plat::display::HeadlessBackend::Options options;
  options.virtual_time = true;
  auto backend = std::make_unique<plat::display::HeadlessBackend>(options);
  // The raw pointer is taken before ownership moves into InstallBackend, so display_ only borrows
  // the installed backend.
  display_ = backend.get();
  plat::display::InstallBackend(std::move(backend));
  app_ = std::make_unique<fw::TApplication>();
  app_->Initialize();
  ASSERT_EQ(fw::Application(), app_.get());
}

void FormTest::TearDown() {
  // The application goes first; any windows still alive after that are destroyed and their
  // messages drained, so the next test starts with none.
  app_.reset();
  testing_support::DestroyEveryWindowAndDrainMessages();
}

TTestForm* FormTest::LoadTestForm(const std::string& text) {
  const std::vector<std::uint8_t> bytes = fw::ObjectTextToBinary(text);
  auto* form = app_->CreateOwned<TTestForm>();
  fw::ReadComponentFromBytes(*form, bytes);
  // OnCreate is fired by hand only after reading, because the reader is what binds it to
  // FormCreate.
  form->OnCreate(form);
  return form;
}

void FormTest::Pump() { app_->ProcessMessages(); }

void FormTest::Advance(plat::DWORD ms) {
  // Time moves in 10 ms steps with a pump after each, so due timers fire in order; a count that is
  // not a multiple of 10 rounds up: 25 runs steps at 0, 10 and 20, which advances 30 ms.
  for (plat::DWORD done = 0; done < ms; done += 10) {
    display_->AdvanceTime(10);
    Pump();
  }
}

plat::POINT FormTest::ScreenPoint(fw::TControl* control, int x, int y) {
  const fw::TPoint p = control->ClientToScreen(fw::Point(x, y));
  return plat::POINT{p.x, p.y};
}

void FormTest::Click(fw::TControl* control, int x, int y, bool right) {
  // A negative coordinate means the middle, so a 100-wide button is clicked at x 50.
  if (x < 0) x = control->Width() / 2;
  if (y < 0) y = control->Height() / 2;
  const plat::POINT p = ScreenPoint(control, x, y);
  const auto button = right ? plat::display::MouseButton::kRight : plat::display::MouseButton::kLeft;
  // Pumping between press and release lets the press be handled, and capture taken, before the
  // release arrives.
  display_->InjectMouseMove(p);
  display_->InjectMouseButton(p, button, true);
  Pump();
  display_->InjectMouseButton(p, button, false);
  Pump();
}

void FormTest::Key(plat::UINT vk, const std::string& text) {
  display_->InjectKey(vk, true, text);
  Pump();
  display_->InjectKey(vk, false);
  Pump();
}

void FormTest::KeyWithShift(plat::UINT vk) {
  display_->InjectKey(plat::VK_SHIFT, true);
  Key(vk);
  display_->InjectKey(plat::VK_SHIFT, false);
  Pump();
}

std::uint32_t FormTest::ScreenPixel(plat::POINT p) {
  // Drawing is flushed first so the composed screen holds the latest paint; the point must lie on
  // the screen, and pixels are row-major: (3, 2) on a 640-wide screen reads element 1283. The mask
  // keeps only the low 24 bits.
  plat::FlushWindowDrawing();
  const std::vector<std::uint32_t> pixels = display_->ComposeScreen();
  const plat::SIZE size = display_->ScreenSize();
  return pixels[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(size.cx) + static_cast<std::size_t>(p.x)] &
         0xFFFFFF;
}

namespace {
// This list is shared by every RunSoon call; slots are emptied, never removed, so each index stays
// valid.
std::vector<std::function<void()>>& PendingActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}
}  // namespace

void RunSoon(std::function<void()> action, plat::UINT delay_ms) {
  PendingActions().push_back(std::move(action));
  // The timer id is the list size plus 1000, and the callback subtracts 1001: the first action
  // lands in slot 0, the size becomes 1, the id is 1001, and the index is 0.
  const auto id = static_cast<plat::UINT_PTR>(PendingActions().size() + 1000);
  plat::SetTimer(fw::Application()->Handle(), id, delay_ms, [](plat::HWND hwnd, plat::UINT, plat::UINT_PTR timer, plat::DWORD) {
    plat::KillTimer(hwnd, timer);
    auto& actions = PendingActions();
    const std::size_t index = static_cast<std::size_t>(timer - 1001);
    if (index < actions.size() && actions[index]) {
      // The action is moved out and its slot emptied before it runs, so each action runs at most
      // once, even if the list grows during the call.
      auto run = std::move(actions[index]);
      actions[index] = nullptr;
      run();
    }
  });
}

}  // namespace fwtest

// Hooks on a control's window: the order of the passes, the handled rule, errors in a hook, and a
// hook that outlives the re-creation and the release of the hooked window. Every message is sent
// through the real window, and each test compares the calls it saw as a table.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "framework/controls/custom_control.h"
#include "skin/controls/te_control_hook.h"
#include "skin/controls/te_hook.h"
#include "skin/controls/te_hook_list.h"

namespace {

using ctltest::ControlsTest;
using Log = std::vector<std::string>;

constexpr plat::UINT kPing = plat::WM_USER + 1;
constexpr plat::UINT kOther = plat::WM_USER + 2;

std::string MessageName(plat::UINT msg) {
  if (msg == kPing) return "ping";
  if (msg == kOther) return "other";
  if (msg == plat::WM_DESTROY) return "destroy";
  return "?";
}

bool Interesting(plat::UINT msg) { return msg == kPing || msg == kOther || msg == plat::WM_DESTROY; }

// A control that writes the test messages reaching its own window procedure into the log.
class TLoggingControl : public fw::TCustomControl {
 public:
  explicit TLoggingControl(Log& log) : log_(log) {}
  void WndProc(fw::TMessage& m) override {
    if (Interesting(m.Msg)) log_.push_back("control " + MessageName(m.Msg));
    fw::TCustomControl::WndProc(m);
    if (m.Msg == kPing) m.Result = 1;
  }

 private:
  Log& log_;
};

class TLoggingHook : public te::TTeHook {
 public:
  TLoggingHook(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

  std::set<plat::UINT> handles;  // marked handled in the before pass
  std::set<plat::UINT> throws;   // raises in the before pass

  void DoAfterMessage(fw::TMessage& m, bool& handled) override {
    if (Interesting(m.Msg)) log_.push_back(name_ + " after " + MessageName(m.Msg));
    te::TTeHook::DoAfterMessage(m, handled);
  }
  void DoBeforeDestruction() override { log_.push_back(name_ + " before destruction"); }

 protected:
  void Dispatch(fw::TMessage& m) override {
    if (!Interesting(m.Msg)) return;
    log_.push_back(name_ + " before " + MessageName(m.Msg));
    if (throws.count(m.Msg) != 0) throw std::runtime_error(name_ + " failed");
    if (handles.count(m.Msg) != 0) {
      m.Result = 42;
      MessageHandled();
    }
  }

 private:
  Log& log_;
  std::string name_;
};

class HookTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    control_ = std::make_unique<TLoggingControl>(log_);
    control_->SetParent(form_.get());
    control_->SetBounds(10, 10, 80, 40);
    control_->HandleNeeded();
    app_->OnException = [this](fw::TObject*, const std::exception& e) { errors_.push_back(e.what()); };
  }
  void TearDown() override {
    second_.reset();
    first_.reset();
    control_.reset();
    ControlsTest::TearDown();
  }

  // Hooks "first" and then "second" onto the control.
  void AttachBoth() {
    first_ = std::make_unique<TLoggingHook>(log_, "first");
    second_ = std::make_unique<TLoggingHook>(log_, "second");
    first_->SetWinControl(control_.get());
    second_->SetWinControl(control_.get());
  }

  plat::LRESULT Send(plat::UINT msg) {
    log_.clear();
    return plat::SendMessage(control_->WindowHandle(), msg, 0, 0);
  }

  Log log_;
  std::vector<std::string> errors_;
  std::unique_ptr<TLoggingControl> control_;
  std::unique_ptr<TLoggingHook> first_;
  std::unique_ptr<TLoggingHook> second_;
};

TEST_F(HookTest, PassesRunLastAttachedFirstAroundTheControl) {
  AttachBoth();
  ASSERT_NE(te::HookList(), nullptr);
  EXPECT_EQ(te::HookList()->Count(), 1);  // one control hook serves both
  EXPECT_EQ(first_->ControlHook(), second_->ControlHook());
  EXPECT_EQ(Send(kPing), 1);
  EXPECT_EQ(log_, (Log{"second before ping", "first before ping", "control ping", "second after ping",
                       "first after ping"}));
}

TEST_F(HookTest, HandledMessageStopsThePassAndNeverReachesTheControl) {
  struct Case {
    const char* handler;
    Log expected;
  };
  const Case cases[] = {
      {"second", {"second before ping"}},
      {"first", {"second before ping", "first before ping"}},
  };
  AttachBoth();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    first_->handles.clear();
    second_->handles.clear();
    (std::string(c.handler) == "first" ? first_ : second_)->handles.insert(kPing);
    EXPECT_EQ(Send(kPing), 42);
    EXPECT_EQ(log_, c.expected);
  }
  // A message nobody handles still goes the whole way.
  Send(kOther);
  EXPECT_EQ(log_, (Log{"second before other", "first before other", "control other", "second after other",
                       "first after other"}));
}

TEST_F(HookTest, AHookThatRaisesIsReportedAndTheOthersStillRun) {
  AttachBoth();
  second_->throws.insert(kPing);
  EXPECT_EQ(Send(kPing), 1);
  EXPECT_EQ(log_, (Log{"second before ping", "first before ping", "control ping", "second after ping",
                       "first after ping"}));
  EXPECT_EQ(errors_, (std::vector<std::string>{"second failed"}));
}

TEST_F(HookTest, DestroyReachesTheControlEvenWhenHandled) {
  AttachBoth();
  second_->handles.insert(plat::WM_DESTROY);
  log_.clear();
  control_->RecreateWnd();
  // The control sees the destroy; the after pass runs for it too; the old procedure goes back.
  const Log expected{"second before destroy", "control destroy", "second after destroy", "first after destroy",
                     "second before destruction"};
  EXPECT_EQ(log_, expected);
}

TEST_F(HookTest, HookKeepsWorkingAfterTheWindowIsRecreated) {
  AttachBoth();
  const plat::HWND old_window = control_->WindowHandle();
  control_->RecreateWnd();
  ASSERT_NE(control_->WindowHandle(), old_window);
  // Until the hook window has handled the request, the new window is not hooked.
  EXPECT_EQ(Send(kPing), 1);
  EXPECT_EQ(log_, (Log{"control ping"}));
  Pump();
  Send(kPing);
  EXPECT_EQ(log_, (Log{"second before ping", "first before ping", "control ping", "second after ping",
                       "first after ping"}));
}

TEST_F(HookTest, ALostHookWindowIsMadeAgain) {
  AttachBoth();
  const plat::HWND hook_window = te::TTeHook::GetHookHandle();
  plat::DestroyWindow(hook_window);  // as a program closing every window of the thread would
  control_->RecreateWnd();
  EXPECT_NE(te::TTeHook::GetHookHandle(), hook_window);
  Pump();
  Send(kPing);
  EXPECT_EQ(log_, (Log{"second before ping", "first before ping", "control ping", "second after ping",
                       "first after ping"}));
}

TEST_F(HookTest, LastHookLeavingRestoresTheProcedureAndReleasesTheControlHook) {
  const auto framework_proc = plat::GetWindowLongPtr(control_->WindowHandle(), plat::GWLP_WNDPROC);
  AttachBoth();
  const plat::HWND window = control_->WindowHandle();
  EXPECT_NE(plat::GetWindowLongPtr(window, plat::GWLP_WNDPROC), framework_proc);
  first_->SetWinControl(nullptr);
  EXPECT_TRUE(first_->Active());  // stays active, waiting for a control
  Send(kPing);
  EXPECT_EQ(log_, (Log{"second before ping", "control ping", "second after ping"}));

  second_->SetActive(false);
  EXPECT_EQ(plat::GetWindowLongPtr(window, plat::GWLP_WNDPROC), framework_proc);
  second_->SetWinControl(nullptr);
  EXPECT_EQ(te::HookList()->Count(), 1);
  Pump();  // the release request
  EXPECT_EQ(te::HookList()->Count(), 0);
  Send(kPing);
  EXPECT_EQ(log_, (Log{"control ping"}));

  // Switching back on attaches again.
  second_->SetWinControl(control_.get());
  second_->SetActive(true);
  Send(kPing);
  EXPECT_EQ(log_, (Log{"second before ping", "control ping", "second after ping"}));
}

TEST_F(HookTest, RequestsForAFreedControlHookAreIgnored) {
  AttachBoth();
  te::TControlHook* stale = first_->ControlHook();
  first_->SetWinControl(nullptr);
  second_->SetWinControl(nullptr);
  Pump();
  ASSERT_EQ(te::HookList()->Count(), 0);
  const plat::HWND hook_window = te::TTeHook::GetHookHandle();
  plat::PostMessage(hook_window, te::kHookReinstall, 0, reinterpret_cast<plat::LPARAM>(stale));
  plat::PostMessage(hook_window, te::kHookRelease, 0, reinterpret_cast<plat::LPARAM>(stale));
  Pump();
  EXPECT_EQ(Send(kPing), 1);
  EXPECT_EQ(log_, (Log{"control ping"}));
}

plat::LRESULT ForeignProc(plat::HWND, plat::UINT, plat::WPARAM, plat::LPARAM);
plat::WNDPROC g_foreign_next = nullptr;
plat::LRESULT ForeignProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  return plat::CallWindowProc(g_foreign_next, hwnd, msg, wparam, lparam);
}

TEST_F(HookTest, AProcedureInstalledOverTheHookIsNotOverwritten) {
  AttachBoth();
  const plat::HWND window = control_->WindowHandle();
  g_foreign_next = reinterpret_cast<plat::WNDPROC>(
      plat::SetWindowLongPtr(window, plat::GWLP_WNDPROC, reinterpret_cast<plat::LONG_PTR>(&ForeignProc)));
  first_->SetActive(false);
  second_->SetActive(false);
  EXPECT_EQ(plat::GetWindowLongPtr(window, plat::GWLP_WNDPROC), reinterpret_cast<plat::LONG_PTR>(&ForeignProc));
  // The chain through the stranded hook procedure still reaches the control.
  EXPECT_EQ(Send(kPing), 1);
  EXPECT_EQ(log_, (Log{"control ping"}));
}

TEST_F(HookTest, DestroyingTheControlLeavesNoDanglingHook) {
  AttachBoth();
  control_.reset();
  Pump();
  EXPECT_EQ(first_->GetWinControl(), nullptr);
  EXPECT_EQ(first_->ControlHook(), nullptr);
  EXPECT_EQ(te::HookList()->Count(), 0);
}

}  // namespace

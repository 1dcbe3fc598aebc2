// The window-state machine: every action from every state, the restore paths back to the state
// the form left, and the bounds it comes back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/controls/te_window_states.h"

namespace {

using namespace te;

// The bounds each PretendForm starts with, {left 100, top 100, right 400, bottom 300}; every path
// that ends in the normal state must land on exactly these bounds.
constexpr RECT kNormal{100, 100, 400, 300};
constexpr RECT kMaximized{0, 0, 1024, 768};
// The height a rolled-up window keeps: RollupRect holds left, top and right and sets bottom to top
// + 26, so kNormal rolls up to {100,100,400,126} and kMaximized to {0,0,1024,26}.
constexpr int kCaptionStrip = 26;

// Carries out the effects on a pretend window and writes down the ones that leave no trace in the
// bounds.
class PretendForm : public TTeWindowStateHost {
 public:
  // MoveTo is the only member that changes this, so effects that only log (iconify, hide and the
  // like) leave the bounds where the last move put them.
  RECT bounds = kNormal;
  bool minimize_application = true;
  bool has_owner = false;
  // Starts as a value that matches no real action, so MayRun allows everything; a test sets it to
  // one action to have MayRun refuse only that one.
  TTeWindowAction refused = static_cast<TTeWindowAction>(-1);
  // Each logged effect is a word followed by a space, so an expected log such as "iconify
  // unminimize " gives the calls in the order they happened.
  std::string log;

  bool MayRun(TTeWindowAction action) override { return action != refused; }
  RECT Bounds() override { return bounds; }
  RECT MaximizedRect() override { return kMaximized; }
  RECT MinimizedRect() override { return RECT{0, 742, 160, 768}; }
  // Worked out from the current bounds, so rolling up a maximised form gives a strip at the top of
  // the maximised rectangle rather than of kNormal.
  RECT RollupRect() override {
    return RECT{bounds.left, bounds.top, bounds.right, bounds.top + kCaptionStrip};
  }
  void MoveTo(const RECT& r) override { bounds = r; }
  bool AppWideMinimize() override { return minimize_application; }
  bool HasOwnerWindow() override { return has_owner; }
  bool HasShadow() override { return false; }
  // These five effects only append to log and never touch bounds; for example, Minimize from
  // normal leaves bounds at kNormal and the log at "iconify ".
  void PostMinimizeCommand() override { log += "iconify "; }
  void MinimizeWholeApplication() override { log += "app-minimize "; }
  void UnminimizeWindow() override { log += "unminimize "; }
  void HideToTray() override { log += "hide "; }
  void ShowFromTray() override { log += "show "; }
  void Repaint() override {}
};

using A = TTeWindowAction;

// One row of the table: the actions run in order on a fresh form, then the expected state,
// previous state, final bounds and effect log.
struct Path {
  std::vector<A> actions;
  TTeWindowState state;
  TTeWindowState previous;
  RECT bounds;
  std::string log;
};

// Gives "?" for any value outside the five actions, such as the -1 that PretendForm uses to refuse
// nothing.
const char* Name(A a) {
  switch (a) {
    case A::kMaximize: return "Maximize";
    case A::kMinimize: return "Minimize";
    case A::kRollup: return "Rollup";
    case A::kMinToTray: return "MinToTray";
    case A::kRestore: return "Restore";
  }
  return "?";
}

// Joins the action names into the message printed with each failed expectation, so the failing row
// can be found.
std::string Describe(const std::vector<A>& actions) {
  std::string s;
  for (A a : actions) s += std::string(Name(a)) + " ";
  return s;
}

TEST(FormWindowStates, EveryActionFromEveryState) {
  // RollupRect applied to kNormal: {100,100,400,100+26}.
  const RECT rolled{100, 100, 400, 100 + kCaptionStrip};
  const RECT rolled_maximized{0, 0, 1024, kCaptionStrip};
  const Path paths[] = {
      // from normal
      {{A::kMaximize}, kwsMaximized, kwsNormal, kMaximized, ""},
      {{A::kMinimize}, kwsMinimized, kwsNormal, kNormal, "iconify "},
      {{A::kRollup}, kwsRollup, kwsNormal, rolled, ""},
      {{A::kMinToTray}, kwsTray, kwsNormal, kNormal, "hide "},
      {{A::kRestore}, kwsNormal, kwsNormal, kNormal, ""},
      // from maximised
      {{A::kMaximize, A::kMaximize}, kwsNormal, kwsMaximized, kNormal, ""},
      {{A::kMaximize, A::kMinimize}, kwsMinimized, kwsMaximized, kMaximized, "iconify "},
      {{A::kMaximize, A::kRollup}, kwsRollup, kwsMaximized, rolled_maximized, ""},
      {{A::kMaximize, A::kMinToTray}, kwsTray, kwsMaximized, kMaximized, "hide "},
      {{A::kMaximize, A::kRestore}, kwsNormal, kwsMaximized, kNormal, ""},
      // from minimised
      {{A::kMinimize, A::kMaximize}, kwsMaximized, kwsMinimized, kMaximized, "iconify "},
      {{A::kMinimize, A::kMinimize}, kwsNormal, kwsNormal, kNormal, "iconify unminimize "},
      {{A::kMinimize, A::kRollup}, kwsRollup, kwsMinimized, rolled, "iconify "},
      {{A::kMinimize, A::kMinToTray}, kwsTray, kwsMinimized, kNormal, "iconify hide "},
      {{A::kMinimize, A::kRestore}, kwsNormal, kwsNormal, kNormal, "iconify unminimize "},
      // from rolled up
      {{A::kRollup, A::kMaximize}, kwsMaximized, kwsRollup, kMaximized, ""},
      {{A::kRollup, A::kMinimize}, kwsMinimized, kwsRollup, rolled, "iconify "},
      {{A::kRollup, A::kRollup}, kwsNormal, kwsNormal, kNormal, ""},
      {{A::kRollup, A::kMinToTray}, kwsTray, kwsRollup, rolled, "hide "},
      {{A::kRollup, A::kRestore}, kwsNormal, kwsNormal, kNormal, ""},
      // from the tray
      {{A::kMinToTray, A::kMaximize}, kwsMaximized, kwsTray, kMaximized, "hide "},
      {{A::kMinToTray, A::kMinimize}, kwsMinimized, kwsTray, kNormal, "hide iconify "},
      {{A::kMinToTray, A::kRollup}, kwsRollup, kwsTray, rolled, "hide "},
      {{A::kMinToTray, A::kMinToTray}, kwsNormal, kwsNormal, kNormal, "hide show "},
      {{A::kMinToTray, A::kRestore}, kwsNormal, kwsNormal, kNormal, "hide show "},
      // restore paths back to the state that was left
      {{A::kMaximize, A::kMinToTray, A::kRestore}, kwsMaximized, kwsNormal, kMaximized, "hide show "},
      {{A::kMaximize, A::kMinToTray, A::kRestore, A::kRestore}, kwsNormal, kwsMaximized, kNormal, "hide show "},
      {{A::kRollup, A::kMinToTray, A::kRestore}, kwsRollup, kwsNormal, rolled, "hide show "},
      {{A::kRollup, A::kMinToTray, A::kRestore, A::kRestore}, kwsNormal, kwsNormal, kNormal, "hide show "},
      {{A::kMaximize, A::kMinimize, A::kRestore}, kwsMaximized, kwsNormal, kMaximized, "iconify unminimize "},
      {{A::kMaximize, A::kMinimize, A::kRestore, A::kRestore}, kwsNormal, kwsMaximized, kNormal,
       "iconify unminimize "},
      {{A::kRollup, A::kMinimize, A::kRestore}, kwsRollup, kwsNormal, rolled, "iconify unminimize "},
      // A window rolled up from maximised goes back to maximised, then to its normal bounds.
      {{A::kMaximize, A::kRollup, A::kRestore}, kwsMaximized, kwsNormal, kMaximized, ""},
      {{A::kMaximize, A::kRollup, A::kRestore, A::kRestore}, kwsNormal, kwsMaximized, kNormal, ""},
      // Maximised straight from minimised: with the whole application minimising, the restore
      // is left to the application's own restore.
      {{A::kMinimize, A::kMaximize, A::kRestore}, kwsMaximized, kwsMinimized, kMaximized, "iconify "},
  };
  // Each row gets its own PretendForm and default TTeWindowStateData so that no state carries over
  // between rows; none of them sets start_state, so it must still be kwsNormal at the end.
  for (const Path& p : paths) {
    PretendForm form;
    TTeWindowStateData data;
    for (A a : p.actions) RunWindowAction(a, data, form);
    const std::string what = Describe(p.actions);
    EXPECT_EQ(data.state, p.state) << what;
    EXPECT_EQ(data.previous, p.previous) << what;
    EXPECT_EQ(form.bounds, p.bounds) << what;
    EXPECT_EQ(form.log, p.log) << what;
    EXPECT_EQ(data.start_state, kwsNormal) << what;
  }
}

// Each path passes through several states and ends normal after enough restores; whatever the
// order, bounds must come back to kNormal.
TEST(FormWindowStates, RestoreBoundsSurviveEveryRoundTrip) {
  // Whatever the path, coming back to normal lands on the bounds the form had.
  const std::vector<std::vector<A>> paths = {
      {A::kMaximize, A::kMinToTray, A::kRestore, A::kRestore},
      {A::kRollup, A::kMaximize, A::kRestore, A::kRestore},
      {A::kMinToTray, A::kMaximize, A::kRestore},
      {A::kMaximize, A::kRollup, A::kMinToTray, A::kRestore, A::kRestore, A::kRestore},
  };
  for (const auto& path : paths) {
    PretendForm form;
    TTeWindowStateData data;
    for (A a : path) RunWindowAction(a, data, form);
    EXPECT_EQ(data.state, kwsNormal) << Describe(path);
    EXPECT_EQ(form.bounds, kNormal) << Describe(path);
  }
}

// With an owner window and app-wide minimising on, Minimize only calls MinimizeWholeApplication;
// with app-wide minimising off, nothing is logged and the form moves to MinimizedRect.
TEST(FormWindowStates, MinimizingAnOwnedForm) {
  PretendForm form;
  form.has_owner = true;
  TTeWindowStateData data;
  RunWindowAction(A::kMinimize, data, form);
  EXPECT_EQ(form.log, "app-minimize ");
  form.minimize_application = false;
  // Resets state and previous so that the second Minimize starts from normal again rather than
  // toggling back.
  data = {};
  form.log.clear();
  RunWindowAction(A::kMinimize, data, form);
  EXPECT_EQ(form.log, "");
  EXPECT_EQ(form.bounds, (RECT{0, 742, 160, 768}));
}

TEST(FormWindowStates, ARefusedActionChangesNothing) {
  PretendForm form;
  TTeWindowStateData data;
  form.refused = A::kMaximize;
  RunWindowAction(A::kMaximize, data, form);
  EXPECT_EQ(data.state, kwsNormal);
  EXPECT_EQ(form.bounds, kNormal);
  // A refused action in the tray leaves the form there.
  form.refused = static_cast<A>(-1);
  RunWindowAction(A::kMinToTray, data, form);
  form.refused = A::kMinToTray;
  // Unrefused, a second MinToTray from the tray would show the form and go to normal (see the
  // table's "hide show " row); refused, the state must stay kwsTray.
  RunWindowAction(A::kMinToTray, data, form);
  EXPECT_EQ(data.state, kwsTray);
}

TEST(FormWindowStates, AStartStateKeepsTheLoadedBounds) {
  // The loading step remembered the description's bounds and moved the window off screen.
  PretendForm form;
  // Top 768 is the bottom of kMaximized, so the window starts just below the maximised area.
  form.bounds = RECT{100, 768, 400, 968};
  TTeWindowStateData data;
  // Set here as the loading step would leave it: a pending start state and the description's
  // bounds to restore to.
  data.start_state = kwsMaximized;
  data.restore_bounds = kNormal;
  // Carrying out the pending start state clears start_state and keeps restore_bounds, so the later
  // Restore moves to kNormal and not to the bounds below the screen.
  RunWindowAction(A::kMaximize, data, form);
  EXPECT_EQ(data.start_state, kwsNormal);
  EXPECT_EQ(data.restore_bounds, kNormal);
  RunWindowAction(A::kRestore, data, form);
  EXPECT_EQ(form.bounds, kNormal);
}

}  // namespace

/*
 * Runs the five window actions as a small state machine over TTeWindowStateData. It asks the host
 * for rectangles and options and lets the host carry out every move, hide or minimise. Each action
 * first calls ActionStarting and MayRun, and repeating an action from its own state turns into
 * Restore. Restore may call Maximize or Rollup again to return to a saved earlier state. Those
 * nested calls ask MayRun once more, so a refusal there stops the chain partway.
 */
#include "skin/controls/te_window_states.h"

namespace te {

namespace {

class Machine {
 public:
  Machine(TTeWindowStateData& d, TTeWindowStateHost& h) : d_(d), h_(h) {}

  void Run(TTeWindowAction action) {
    switch (action) {
      case TTeWindowAction::kMaximize: Maximize(); break;
      case TTeWindowAction::kMinimize: Minimize(); break;
      case TTeWindowAction::kRollup: Rollup(); break;
      case TTeWindowAction::kMinToTray: MinToTray(); break;
      case TTeWindowAction::kRestore: Restore(); break;
    }
    // Cleared after every action, even one that MayRun refused, so a pending start state only
    // influences the first action.
    d_.start_state = kwsNormal;
  }

 private:
  // The bounds to come back to are taken when leaving a state other than rolled-up (whose
  // bounds are not the form's own) and other than `except`, unless a start state is pending
  // (the form is still at its loaded bounds, remembered by the loading step).
  void SaveRestoreBounds(TTeWindowState except) {
    if (d_.start_state == kwsNormal && d_.state != kwsRollup && d_.state != except) d_.restore_bounds = h_.Bounds();
  }

  void Maximize() {
    h_.ActionStarting();
    if (!h_.MayRun(TTeWindowAction::kMaximize)) return;
    if (d_.state == kwsMaximized) return Restore();
    SaveRestoreBounds(kwsMinimized);
    d_.previous = d_.state;
    d_.state = kwsMaximized;
    h_.MoveTo(h_.MaximizedRect());
    h_.Repaint();
  }

  void Minimize() {
    h_.ActionStarting();
    if (!h_.MayRun(TTeWindowAction::kMinimize)) return;
    if (d_.state == kwsMinimized) return Restore();
    SaveRestoreBounds(kwsMaximized);
    d_.previous = d_.state;
    d_.state = kwsMinimized;
    // A form without an owner window is minimised by the platform. An owned one either minimises
    // the whole application or is moved to the host's minimised rectangle.
    if (!h_.HasOwnerWindow()) {
      h_.PostMinimizeCommand();
    } else if (h_.AppWideMinimize()) {
      h_.MinimizeWholeApplication();
    } else {
      h_.MoveTo(h_.MinimizedRect());
    }
  }

  void Rollup() {
    h_.ActionStarting();
    if (!h_.MayRun(TTeWindowAction::kRollup)) return;
    if (d_.state == kwsRollup) return Restore();
    // Unlike SaveRestoreBounds, this ignores a pending start state; it keeps the bounds saved
    // before a minimise or maximise.
    if (d_.state != kwsMinimized && d_.state != kwsMaximized) d_.restore_bounds = h_.Bounds();
    d_.previous = d_.state;
    d_.state = kwsRollup;
    h_.MoveTo(h_.RollupRect());
  }

  void MinToTray() {
    h_.ActionStarting();
    if (!h_.MayRun(TTeWindowAction::kMinToTray)) return;
    if (d_.state == kwsTray) return Restore();
    if (d_.state != kwsMaximized && d_.state != kwsMinimized) SaveRestoreBounds(kwsRollup);
    d_.previous = d_.state;
    d_.state = kwsTray;
    h_.HideToTray();
  }

  // A form that never left the normal state has no bounds to go back to: it stays where it is
  // rather than collapsing to an empty rectangle.
  void BackToNormal() {
    d_.state = kwsNormal;
    if (IsRectEmpty(d_.restore_bounds)) d_.restore_bounds = h_.Bounds();
    h_.MoveTo(d_.restore_bounds);
  }

  void Restore() {
    h_.ActionStarting();
    switch (d_.state) {
      case kwsMaximized:
        if (d_.previous == kwsMinimized) {
          if (h_.AppWideMinimize()) return;
          BackToNormal();
          Maximize();
        } else if (d_.previous == kwsRollup) {
          BackToNormal();
          Rollup();
        } else {
          d_.previous = kwsMaximized;
          BackToNormal();
          if (h_.HasShadow()) h_.Repaint();
        }
        return;
      case kwsMinimized:
        h_.UnminimizeWindow();
        if (d_.previous == kwsMaximized) {
          Maximize();
          d_.previous = kwsNormal;
        } else if (d_.previous == kwsRollup) {
          Rollup();
          d_.previous = kwsNormal;
        } else {
          BackToNormal();
        }
        return;
      case kwsNormal: BackToNormal(); return;
      case kwsRollup:
        // An equal width is taken to mean the form was rolled up from its maximised frame, so it
        // is maximised again.
        if (RectWidth(h_.MaximizedRect()) == RectWidth(h_.Bounds()) || d_.previous == kwsMaximized) {
          Maximize();
          d_.previous = kwsNormal;
        } else {
          // Keeps the saved size but moves it to where the rolled-up form now sits: saved
          // 100,100,500,400 with the form now at 200,50 becomes 200,50,600,350.
          d_.restore_bounds = OffsetRectBy(d_.restore_bounds, h_.Bounds().left - d_.restore_bounds.left,
                                           h_.Bounds().top - d_.restore_bounds.top);
          BackToNormal();
        }
        return;
      case kwsTray: {
        h_.ShowFromTray();
        // Maximize and Rollup from the tray state can overwrite restore_bounds with the current
        // bounds, so the pre-tray value is put back after them.
        const RECT kept = d_.restore_bounds;
        if (d_.previous == kwsMaximized) {
          Maximize();
          d_.restore_bounds = kept;
          d_.previous = kwsNormal;
        } else if (d_.previous == kwsRollup) {
          Rollup();
          d_.restore_bounds = kept;
          d_.previous = kwsNormal;
        } else {
          BackToNormal();
        }
        return;
      }
    }
  }

  TTeWindowStateData& d_;
  TTeWindowStateHost& h_;
};

}  // namespace

void RunWindowAction(TTeWindowAction action, TTeWindowStateData& data, TTeWindowStateHost& host) {
  Machine(data, host).Run(action);
}

}  // namespace te

// The five skinned window states and the actions between them. The rules live here, apart from
// any window: the form skinner supplies a host that answers questions (bounds, the rectangles of
// each state, its options) and carries out the effects (moving, hiding to the tray, minimising
// the application), so every action from every state can be checked from a table.
#pragma once

#include "skin/controls/te_form_types.h"
#include "skin/graphics/te_rect.h"

namespace te {

enum class TTeWindowAction { kMaximize, kMinimize, kRollup, kMinToTray, kRestore };

struct TTeWindowStateData {
  TTeWindowState state = kwsNormal;
  TTeWindowState previous = kwsNormal;  // the state before the last action
  // A state read from the window description and not yet applied; kwsNormal once applied.
  TTeWindowState start_state = kwsNormal;
  RECT restore_bounds{};  // the bounds before the form left the normal state
};

class TTeWindowStateHost {
 public:
  virtual ~TTeWindowStateHost() = default;

  // Called first by every action (the form forgets which caption button was hot).
  virtual void ActionStarting() {}
  // Whether the action may run at all: the form's guards and its cancellable event.
  virtual bool MayRun(TTeWindowAction action) = 0;

  // The form's bounds in its parent's coordinates, and the rectangles of the other states.
  virtual RECT Bounds() = 0;
  virtual RECT MaximizedRect() = 0;
  virtual RECT MinimizedRect() = 0;
  virtual RECT RollupRect() = 0;
  virtual void MoveTo(const RECT& bounds) = 0;

  // Minimising minimises the whole application.
  virtual bool AppWideMinimize() = 0;
  virtual bool HasOwnerWindow() = 0;
  virtual bool HasShadow() = 0;
  // A window of its own asks the platform to minimise it.
  virtual void PostMinimizeCommand() = 0;
  virtual void MinimizeWholeApplication() = 0;
  // Brings a platform-minimised window back; nothing when it is not minimised.
  virtual void UnminimizeWindow() = 0;
  // Hides the form (or the application) and shows the tray icon; the reverse.
  virtual void HideToTray() = 0;
  virtual void ShowFromTray() = 0;
  virtual void Repaint() = 0;
};

// Runs the action. Each action ends with no start state pending.
void RunWindowAction(TTeWindowAction action, TTeWindowStateData& data, TTeWindowStateHost& host);

}  // namespace te

// Moving and sizing a skinned form by dragging its frame, and snapping ("gravitation") to the
// edges of the work area and of other skinned forms, as pure functions of the rectangles.
#pragma once

#include <vector>

#include "skin/controls/te_form_types.h"
#include "skin/graphics/te_rect.h"
#include "skin/theme/te_theme_kind_window.h"

namespace te {

struct TTeDragStep {
  TteWindowHitTest part = kwhtClient;  // what the press hit
  RECT bounds{};                       // the form's bounds now, in its parent's coordinates
  POINT press{};                       // where the press was, window coordinates
  POINT last{};                        // the previous mouse point, window coordinates
  POINT mouse{};                       // the mouse now, window coordinates
  bool border_mode = false;            // only an outline follows the mouse
  int min_width = 140;
  int min_height = 0;
  bool moveable = true;
  bool sizeable = true;
  TTeWindowState state = kwsNormal;
};

// The bounds the drag asks for, before snapping; the bounds unchanged when the part does not
// move or size the form in this state. `moved` tells whether the caption moved it (only a move
// snaps).
RECT DraggedBounds(const TTeDragStep& step, bool* moved);

struct TTeSnapping {
  bool enabled = true;
  int size = 20;  // an edge snaps when it is strictly closer than this
  bool to_desktop = true;
  bool to_forms = false;
  bool owned_form = false;
  int shadow = 0;  // the shadow's size when one is shown: edges are those of the frame without it
};

// Whether two rectangles share an edge line: one's left on the other's right, or top on bottom.
bool RectsTouch(const RECT& m, const RECT& o);

// The snapped rectangle for a proposed one. `area` is the parent's client area or the work area;
// `others` the bounds of the other visible skinned forms; `own` the rectangle that decides which of
// them are near (the outline of a border-mode drag, else the form's bounds).
RECT ApplyGravitation(const RECT& proposed, const TTeSnapping& snap, const RECT& area, const std::vector<RECT>& others,
                      const RECT& own);

}  // namespace te

// Moving and sizing by dragging, and snapping to the work area and to other forms.
#include <gtest/gtest.h>

#include "skin/controls/te_form_dragging.h"

namespace {

using namespace te;

const RECT kWorkArea{0, 0, 1024, 740};

TEST(FormDragging, SnapsOnlyStrictlyBelowTheSize) {
  const TTeSnapping snap;  // enabled, 20 pixels, to the desktop
  struct Case {
    int left;
    int expected_left;
  };
  // A 300-wide window dragged towards the left edge, and one towards the right edge.
  const Case cases[] = {{19, 0}, {20, 20}, {-19, 0}, {-20, -20}, {1, 0}, {724 - 19, 724}, {724 - 20, 704}};
  for (const Case& c : cases) {
    const RECT proposed{c.left, 300, c.left + 300, 500};
    EXPECT_EQ(ApplyGravitation(proposed, snap, kWorkArea, {}, proposed).left, c.expected_left) << c.left;
  }
  // Top and bottom, with left and right in the same step.
  const RECT corner{10, 735 - 200, 310, 735};
  EXPECT_EQ(ApplyGravitation(corner, snap, kWorkArea, {}, corner), (RECT{0, 540, 300, 740}));
  TTeSnapping off = snap;
  off.enabled = false;
  EXPECT_EQ(ApplyGravitation(corner, off, kWorkArea, {}, corner), corner);
}

TEST(FormDragging, TheShadowDoesNotCountAsFrame) {
  TTeSnapping snap;
  snap.shadow = 4;
  // The frame's right edge is 10 pixels from the area's edge; the window (with shadow) only 6.
  const RECT proposed{714 - 4, 300, 1024 - 10 + 4, 500};
  const RECT snapped = ApplyGravitation(proposed, snap, kWorkArea, {}, proposed);
  EXPECT_EQ(snapped.right - snap.shadow, 1024);
}

TEST(FormDragging, SnapsToOtherForms) {
  TTeSnapping snap;
  snap.to_desktop = false;
  snap.to_forms = true;
  const RECT other{500, 200, 700, 400};
  // Dragged to 15 pixels right of the other form, tops 5 apart: it docks and aligns its top.
  const RECT proposed{715, 205, 915, 405};
  EXPECT_EQ(ApplyGravitation(proposed, snap, kWorkArea, {other}, proposed), (RECT{700, 200, 900, 400}));
  // Far away: nothing.
  const RECT far{800, 205, 1000, 405};
  EXPECT_EQ(ApplyGravitation(far, snap, kWorkArea, {other}, far), far);
  // Below it, lefts 3 apart.
  const RECT below{503, 410, 703, 610};
  EXPECT_EQ(ApplyGravitation(below, snap, kWorkArea, {other}, below), (RECT{500, 400, 700, 600}));
  // An owned form that already touches the other one is not pulled back to it.
  snap.owned_form = true;
  const RECT touching{700, 200, 900, 400};
  const RECT pulled{712, 205, 912, 405};
  EXPECT_EQ(ApplyGravitation(pulled, snap, kWorkArea, {other}, touching), pulled);
  EXPECT_TRUE(RectsTouch(touching, other));
  EXPECT_FALSE(RectsTouch(far, other));
}

TTeDragStep Step(TteWindowHitTest part, POINT mouse) {
  TTeDragStep s;
  s.part = part;
  s.bounds = RECT{100, 100, 400, 300};
  s.press = POINT{10, 10};
  s.last = POINT{10, 10};
  s.mouse = mouse;
  s.min_height = 26;
  return s;
}

TEST(FormDragging, CaptionMovesAndBordersSize) {
  bool moved = false;
  EXPECT_EQ(DraggedBounds(Step(kwhtCaption, {30, 5}), &moved), (RECT{120, 95, 420, 295}));
  EXPECT_TRUE(moved);
  struct Case {
    TteWindowHitTest part;
    POINT mouse;
    RECT expected;
  };
  const Case cases[] = {
      {kwhtRight, {40, 10}, {100, 100, 430, 300}},
      {kwhtBottom, {10, 50}, {100, 100, 400, 340}},
      {kwhtLeft, {-20, 10}, {70, 100, 400, 300}},
      {kwhtTop, {10, -10}, {100, 80, 400, 300}},
      {kwhtBottomRight, {30, 30}, {100, 100, 420, 320}},
      {kwhtTopLeft, {0, 0}, {90, 90, 400, 300}},
      // The left edge stops at the minimum width from the right edge (140), the top edge at
      // the minimum height.
      {kwhtLeft, {500, 10}, {260, 100, 400, 300}},
      {kwhtTop, {10, 500}, {100, 274, 400, 300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DraggedBounds(Step(c.part, c.mouse), &moved), c.expected) << c.part;
    EXPECT_FALSE(moved);
  }
  // In full drag the right edge follows from the last point (the window has grown already); an
  // outline is measured from the press.
  TTeDragStep full = Step(kwhtRight, {50, 10});
  full.last = POINT{40, 10};
  EXPECT_EQ(DraggedBounds(full, nullptr).right, 410);
  full.border_mode = true;
  EXPECT_EQ(DraggedBounds(full, nullptr).right, 440);
}

TEST(FormDragging, StatesAndSwitchesThatKeepTheFormStill) {
  TTeDragStep s = Step(kwhtCaption, {50, 50});
  s.state = kwsMaximized;
  EXPECT_EQ(DraggedBounds(s, nullptr), s.bounds);
  s = Step(kwhtCaption, {50, 50});
  s.moveable = false;
  EXPECT_EQ(DraggedBounds(s, nullptr), s.bounds);
  for (TTeWindowState state : {kwsMaximized, kwsMinimized, kwsRollup}) {
    s = Step(kwhtBottomRight, {50, 50});
    s.state = state;
    EXPECT_EQ(DraggedBounds(s, nullptr), s.bounds) << state;
  }
  s = Step(kwhtBottomRight, {50, 50});
  s.sizeable = false;
  EXPECT_EQ(DraggedBounds(s, nullptr), s.bounds);
}

}  // namespace

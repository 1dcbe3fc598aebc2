// The mouse in the skinned frame through injected input: caption buttons pressed, dragged off and
// released, double clicks on the caption in each state, moving and sizing by dragging, snapping.
#include <gtest/gtest.h>

#include "tests/skin/controls/form_skin_fixture.h"

namespace formtest {
namespace {

using namespace te;

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

TEST_F(FormSkinTest, PressDragOffAndReleaseElsewhereRunsNoAction) {
  LoadForm("TTeDefaultForm");
  int closes = 0;
  skin_->OnClose = [&](fw::TObject*, bool& allow) {
    ++closes;
    allow = false;
  };
  const POINT close = Centre(skin_->GetCaptionButtonRect(kbiClose));
  const POINT caption{60, close.y};
  Press(close.x, close.y);
  EXPECT_EQ(skin_->ButtonDrawState(kwhtCloseButton), kwbdsPressed);
  Move(caption.x, caption.y);
  EXPECT_EQ(skin_->ButtonDrawState(kwhtCloseButton), kwbdsNormal);
  Move(close.x, close.y);
  EXPECT_EQ(skin_->ButtonDrawState(kwhtCloseButton), kwbdsPressed);
  // Off the window altogether, and let go there.
  Move(close.x, -30);
  EXPECT_EQ(skin_->ButtonDrawState(kwhtCloseButton), kwbdsNormal);
  Release(close.x, -30);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(skin_->PressedHitCode(), kwhtClient);
  EXPECT_EQ(plat::GetCapture(), nullptr);
  // Released on the same button, the action runs (later than a double click would be).
  Advance(1000);
  Press(close.x, close.y);
  Release(close.x, close.y);
  EXPECT_EQ(closes, 1);
}

TEST_F(FormSkinTest, ButtonsAreHotUnderTheMouseAndTheTimerNoticesItLeaving) {
  LoadForm("TTeDefaultForm");
  const POINT max = Centre(skin_->GetCaptionButtonRect(kbiMaximize));
  Move(max.x, max.y);
  EXPECT_EQ(skin_->HoverHitCode(), kwhtMaxButton);
  EXPECT_EQ(skin_->ButtonDrawState(kwhtMaxButton), kwbdsHot);
  // Leaving the window sends no frame message; the 400 ms timer finds the mouse gone.
  display_->InjectMouseMove(plat::POINT{5, 5});
  Pump();
  Advance(450);
  EXPECT_NE(skin_->HoverHitCode(), kwhtMaxButton);
  EXPECT_EQ(skin_->ButtonDrawState(kwhtMaxButton), kwbdsNormal);
}

TEST_F(FormSkinTest, DoubleClicksOnTheCaptionInEachState) {
  LoadForm("TTeDefaultForm");
  const RECT normal = form_->BoundsRect();
  DoubleClick(60, 10);
  EXPECT_EQ(skin_->WindowState(), kwsMaximized);
  EXPECT_EQ(form_->BoundsRect(), skin_->GetMaximizedRect());
  DoubleClick(60, 10);
  EXPECT_EQ(skin_->WindowState(), kwsNormal);
  EXPECT_EQ(form_->BoundsRect(), normal);
  // A minimised window is not on screen to click; the message takes the same path.
  skin_->Minimize();
  Pump();
  ASSERT_EQ(skin_->WindowState(), kwsMinimized);
  const plat::POINT p = Screen(60, 10);
  plat::SendMessage(Hwnd(), plat::WM_NCLBUTTONDBLCLK, plat::HTCAPTION, plat::MAKELPARAM(p.x, p.y));
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsNormal);
  EXPECT_FALSE(plat::IsIconic(Hwnd()));
  EXPECT_EQ(form_->BoundsRect(), normal);
  // Without the maximise icon a double click does nothing.
  skin_->SetBorderIcons(TTeBorderIcons{kbiClose});
  DoubleClick(60, 10);
  EXPECT_EQ(skin_->WindowState(), kwsNormal);
}

TEST_F(FormSkinTest, DraggingTheCaptionMovesAndTheCornerSizes) {
  LoadForm("TTeDefaultForm");
  const RECT start = form_->BoundsRect();
  Drag(60, 10, 160, 70);
  EXPECT_EQ(form_->Left(), start.left + 100);
  EXPECT_EQ(form_->Top(), start.top + 60);
  EXPECT_EQ(form_->Width(), RectWidth(start));
  const int w = form_->Width();
  const int h = form_->Height();
  Drag(w - 2, h - 2, w + 38, h + 28);
  EXPECT_EQ(form_->Width(), w + 40);
  EXPECT_EQ(form_->Height(), h + 30);
  EXPECT_EQ(form_->ClientWidth(), 340);
  // The left edge stops where the form is 140 wide.
  const RECT before = form_->BoundsRect();
  Drag(1, h / 2, 400, h / 2);
  EXPECT_EQ(form_->Width(), 140);
  EXPECT_EQ(form_->BoundsRect().right, before.right);
}

TEST_F(FormSkinTest, ABorderModeDragMovesTheFormOnRelease) {
  LoadForm("TTeDefaultForm", "    Dragging.DragMode = kfdmBorder\n");
  const RECT start = form_->BoundsRect();
  const plat::POINT from = Screen(60, 10);
  display_->InjectMouseMove(from);
  display_->InjectMouseButton(from, plat::display::MouseButton::kLeft, true);
  Pump();
  display_->InjectMouseMove(plat::POINT{from.x + 50, from.y + 40});
  Pump();
  EXPECT_EQ(form_->BoundsRect(), start);  // only an outline follows
  display_->InjectMouseButton(plat::POINT{from.x + 50, from.y + 40}, plat::display::MouseButton::kLeft, false);
  Pump();
  EXPECT_EQ(form_->Left(), start.left + 50);
  EXPECT_EQ(form_->Top(), start.top + 40);
  EXPECT_TRUE(skin_->DrawingEnabled());
}

TEST_F(FormSkinTest, DraggingSnapsToTheWorkAreaStrictlyBelowTheSize) {
  LoadForm("TTeDefaultForm");
  RECT work{};
  plat::SystemParametersInfo(plat::SPI_GETWORKAREA, 0, &work, 0);
  // Dragged to 19 pixels from the left edge: snaps. To 20: stays.
  Drag(60, 10, 60 - (form_->Left() - work.left) + 19, 10);
  EXPECT_EQ(form_->Left(), work.left);
  Drag(60, 10, 60 + 20, 10);
  EXPECT_EQ(form_->Left(), work.left + 20);
  skin_->Gravitation()->SetEnabled(false);
  Drag(60, 10, 60 - 19, 10);
  EXPECT_EQ(form_->Left(), work.left + 1);
}

TEST_F(FormSkinTest, NoMovingOrSizingWhereTheOptionsSayNo) {
  LoadForm("TTeDefaultForm", "    Dragging.Moveable = False\n    Dragging.Sizeable = False\n");
  const RECT start = form_->BoundsRect();
  Drag(60, 10, 160, 70);
  const int w = form_->Width();
  const int h = form_->Height();
  Drag(w - 2, h - 2, w + 38, h + 28);
  EXPECT_EQ(form_->BoundsRect(), start);
}

}  // namespace
}  // namespace formtest

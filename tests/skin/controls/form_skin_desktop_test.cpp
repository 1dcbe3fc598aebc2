// The form skinner with the desktop's services: the tray icon and its clicks, the outline of a
// border-mode drag, translucency under a compositor, and the monitor's work area.
#include <gtest/gtest.h>

#include "tests/skin/controls/form_skin_fixture.h"

namespace formtest {
namespace {

using namespace te;

// Two tray clicks with no time advanced between them act as the double click that restores the
// form. The restore gives back the maximised state the form had before it went to the tray, and
// removes the icon. The icon's tip is the form's caption from LoadForm.
TEST_F(FormSkinTest, TheTrayIconTakesTheFormAndItsDoubleClickBringsItBack) {
  // Extra skinner properties are lines of the object text, indented four spaces to sit inside the
  // nested skinner object, each ending in a newline.
  LoadForm("TTeDefaultForm", "    MinimizeApplication = False\n");
  skin_->Maximize();
  Pump();
  skin_->MinToTray();
  Pump();
  ASSERT_EQ(display_->TrayIcons().size(), 1u);
  const auto icon = display_->TrayIcons().begin()->first;
  EXPECT_EQ(display_->TrayIcons().begin()->second.tip, "Skinned");
  EXPECT_TRUE(skin_->TrayIconShown());
  EXPECT_FALSE(plat::IsWindowVisible(Hwnd()));
  display_->InjectTrayClick(icon);
  display_->InjectTrayClick(icon);
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsMaximized);
  EXPECT_TRUE(plat::IsWindowVisible(Hwnd()));
  EXPECT_TRUE(display_->TrayIcons().empty());
}

TEST_F(FormSkinTest, ATrayThatGoesAwayGivesTheFormBack) {
  LoadForm("TTeDefaultForm", "    MinimizeApplication = False\n");
  skin_->Maximize();
  Pump();
  skin_->MinToTray();
  Pump();
  ASSERT_FALSE(plat::IsWindowVisible(Hwnd()));
  // Stopping the tray manager while the form sits in the tray must bring it back, still maximised,
  // with no icon left.
  display_->SetTrayManagerRunning(false);
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsMaximized);
  EXPECT_TRUE(plat::IsWindowVisible(Hwnd()));
  EXPECT_FALSE(skin_->TrayIconShown());
}

TEST_F(FormSkinTest, WithoutATrayTheFormWaitsMinimised) {
  // The tray manager is stopped before loading, so MinToTray has no tray to use. The state still
  // reads kwsTray while the window is only iconic, and Restore goes back to normal.
  display_->SetTrayManagerRunning(false);
  LoadForm("TTeDefaultForm", "    MinimizeApplication = False\n");
  skin_->MinToTray();
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsTray);
  EXPECT_FALSE(skin_->TrayIconShown());
  EXPECT_TRUE(plat::IsIconic(Hwnd()));
  skin_->Restore();
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsNormal);
  EXPECT_FALSE(plat::IsIconic(Hwnd()));
}

// In border mode the mouse moves the form by (50, 40), so the outline is the start rectangle moved
// by that much, drawn 2 pixels thick. Releasing the button clears the outline and moves the form
// there.
TEST_F(FormSkinTest, ABorderModeDragShowsItsOutline) {
  LoadForm("TTeDefaultForm", "    Dragging.DragMode = kfdmBorder\n");
  const RECT start = form_->BoundsRect();
  const plat::POINT from = Screen(60, 10);
  display_->InjectMouseMove(from);
  display_->InjectMouseButton(from, plat::display::MouseButton::kLeft, true);
  Pump();
  display_->InjectMouseMove(plat::POINT{from.x + 50, from.y + 40});
  Pump();
  EXPECT_EQ(display_->DragOutline(), OffsetRectBy(start, 50, 40));
  EXPECT_EQ(display_->DragOutlineThickness(), 2);
  display_->InjectMouseButton(plat::POINT{from.x + 50, from.y + 40}, plat::display::MouseButton::kLeft, false);
  Pump();
  EXPECT_TRUE(IsRectEmpty(display_->DragOutline()));
  EXPECT_EQ(form_->BoundsRect(), OffsetRectBy(start, 50, 40));
}

// Blending changes reach the layered attributes without a Pump. A value of 300 is held at 255, and
// turning blending off drops the layered style.
TEST_F(FormSkinTest, BlendingMakesTheWindowTranslucentUnderACompositor) {
  display_->SetCompositorRunning(true);
  LoadForm("TTeDefaultForm", "    Blending.Enabled = True\n    Blending.Value = 180\n");
  plat::BYTE alpha = 0;
  plat::DWORD flags = 0;
  ASSERT_TRUE(plat::GetLayeredWindowAttributes(Hwnd(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 180);
  EXPECT_NE(flags & plat::LWA_ALPHA, 0u);
  skin_->Blending()->SetValue(300);  // clamped
  ASSERT_TRUE(plat::GetLayeredWindowAttributes(Hwnd(), nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);
  skin_->Blending()->SetEnabled(false);
  EXPECT_EQ(plat::GetWindowLong(Hwnd(), plat::GWL_EXSTYLE) & static_cast<plat::LONG>(plat::WS_EX_LAYERED), 0);
}

TEST_F(FormSkinTest, MaximisingFillsTheWorkAreaLeftByAPanel) {
  LoadForm("TTeDefaultForm");
  plat::MONITORINFO info;
  ASSERT_TRUE(plat::GetMonitorInfo(plat::MonitorFromWindow(Hwnd(), plat::MONITOR_DEFAULTTONEAREST), &info));
  // Both checks measure from the monitor the window lies on, nearest if it lies on none.
  ASSERT_LT(info.rcWork.bottom, info.rcMonitor.bottom);  // the headless desktop keeps a panel
  skin_->Maximize();
  Pump();
  const RECT bounds = skin_->GetClientBounds();
  // The side frames lie off screen; the bottom frame ends just past where the panel begins.
  EXPECT_EQ(form_->Left(), info.rcWork.left - bounds.left);
  // bounds.left is the width of the side frame, and the bottom frame extends that far past the
  // work area. For example, with a 4-pixel frame and a work area ending at 740, the bottom is 744.
  EXPECT_EQ(form_->BoundsRect().bottom, info.rcWork.bottom + bounds.left);
  // A topmost form takes the whole monitor.
  skin_->Restore();
  skin_->SetStayOnTop(true);
  skin_->Maximize();
  Pump();
  EXPECT_EQ(form_->BoundsRect().bottom, info.rcMonitor.bottom + bounds.left);
}

}  // namespace
}  // namespace formtest

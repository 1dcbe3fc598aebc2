// The window states on the real window: minimise iconifies and restore brings it back, the
// built-in system menu, the tray with its callback message and query, a stored start state.
#include <gtest/gtest.h>

#include "tests/skin/controls/form_skin_fixture.h"

namespace formtest {
namespace {

using namespace te;

TEST_F(FormSkinTest, MinimiseIconifiesAndRestoreBringsItBack) {
  LoadForm("TTeDefaultForm");
  const RECT normal = form_->BoundsRect();
  skin_->Minimize();
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsMinimized);
  EXPECT_TRUE(plat::IsIconic(Hwnd()));
  skin_->Restore();
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsNormal);
  EXPECT_FALSE(plat::IsIconic(Hwnd()));
  EXPECT_TRUE(plat::IsWindowVisible(Hwnd()));
  EXPECT_EQ(form_->BoundsRect(), normal);
  // The platform's own minimise command takes the skinned state along.
  plat::SendMessage(Hwnd(), plat::WM_SYSCOMMAND, plat::SC_MINIMIZE, 0);
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsMinimized);
  EXPECT_TRUE(plat::IsIconic(Hwnd()));
  plat::SendMessage(Hwnd(), plat::WM_SYSCOMMAND, plat::SC_RESTORE, 0);
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsNormal);
  EXPECT_FALSE(plat::IsIconic(Hwnd()));
}

TEST_F(FormSkinTest, MaximiseRollupAndBackOnTheRealWindow) {
  LoadForm("TTeDefaultForm");
  const RECT normal = form_->BoundsRect();
  skin_->Rollup();
  Pump();
  EXPECT_EQ(form_->Height(), skin_->FrameHeight());
  EXPECT_EQ(skin_->FrameHeight(), normal.bottom - normal.top - 200);
  skin_->Rollup();
  Pump();
  EXPECT_EQ(form_->BoundsRect(), normal);
  skin_->SetWindowState(kwsMaximized);
  Pump();
  EXPECT_EQ(form_->BoundsRect(), skin_->GetMaximizedRect());
  skin_->SetWindowState(kwsNormal);
  Pump();
  EXPECT_EQ(form_->BoundsRect(), normal);
}

TEST_F(FormSkinTest, ChoosingMinimizeInTheSystemMenu) {
  LoadForm("TTeDefaultForm");
  // A right click on the caption opens the menu; its mnemonic chooses the item.
  RunSoon([this] {
    display_->InjectKey('N', true, "n");
    display_->InjectKey('N', false);
  });
  const plat::POINT p = Screen(60, 10);
  display_->InjectMouseMove(p);
  display_->InjectMouseButton(p, plat::display::MouseButton::kRight, true);
  display_->InjectMouseButton(p, plat::display::MouseButton::kRight, false);
  for (int i = 0; i < 10 && skin_->WindowState() == kwsNormal; ++i) Advance(20);
  EXPECT_EQ(skin_->WindowState(), kwsMinimized);
}

TEST_F(FormSkinTest, FromTheTrayBackToMaximised) {
  LoadForm("TTeDefaultForm", "    MinimizeApplication = False\n");
  skin_->Maximize();
  Pump();
  skin_->MinToTray();
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsTray);
  // The tray icon's double click arrives at the tray window as the callback message.
  plat::HWND tray = skin_->TrayWindow();
  ASSERT_NE(tray, nullptr);
  plat::SendMessage(tray, kTrayCallbackMessage, 0, plat::WM_LBUTTONDBLCLK);
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsMaximized);
  EXPECT_TRUE(plat::IsWindowVisible(Hwnd()));
  EXPECT_FALSE(plat::IsIconic(Hwnd()));
  EXPECT_EQ(form_->BoundsRect(), skin_->GetMaximizedRect());
  EXPECT_FALSE(skin_->TrayIconShown());
}

TEST_F(FormSkinTest, TheFormCanRefuseTheTray) {
  LoadForm("TTeDefaultForm");
  int queries = 0;
  form_->WindowProc = [this, &queries, previous = form_->WindowProc](fw::TMessage& m) {
    if (m.Msg == kMinToTrayQueryMessage) {
      ++queries;
      EXPECT_EQ(m.WParam, reinterpret_cast<plat::WPARAM>(Hwnd()));
      m.Result = 1;
      return;
    }
    previous(m);
  };
  skin_->MinToTray();
  Pump();
  EXPECT_EQ(queries, 1);
  EXPECT_EQ(skin_->WindowState(), kwsNormal);
}

TEST_F(FormSkinTest, AStoredStateIsAppliedAfterLoading) {
  LoadForm("TTeDefaultForm", "    WindowState = kwsMaximized\n");
  Pump();
  EXPECT_EQ(skin_->WindowState(), kwsMaximized);
  EXPECT_EQ(form_->BoundsRect(), skin_->GetMaximizedRect());
  skin_->Restore();
  Pump();
  EXPECT_EQ(form_->Left(), 100);
  EXPECT_EQ(form_->Top(), 80);
}

}  // namespace
}  // namespace formtest

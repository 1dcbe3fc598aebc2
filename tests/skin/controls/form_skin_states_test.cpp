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

TEST_F(FormSkinTest, ChoosingCloseWithItsShortCutShownInTheSystemMenu) {
  LoadForm("TTeDefaultForm");
  int closes = 0;
  skin_->OnClose = [&](fw::TObject*, bool& allow) {
    ++closes;
    allow = false;
  };
  RunSoon([this] {
    display_->InjectKey('C', true, "c");
    display_->InjectKey('C', false);
  });
  // Alt+Space asks for the system menu as the keyboard-menu command.
  plat::PostMessage(Hwnd(), plat::WM_SYSCOMMAND, plat::SC_KEYMENU, ' ');
  for (int i = 0; i < 10 && closes == 0; ++i) Advance(20);
  EXPECT_EQ(closes, 1);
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

TEST_F(FormSkinTest, MoveWindowKeepsToTheSizeLimitsAndStayOnTopAppliesAtOnce) {
  LoadForm("TTeDefaultForm");
  skin_->MoveWindow(RECT{10, 20, 60, 40});
  EXPECT_EQ(form_->Left(), 10);
  EXPECT_EQ(form_->Width(), 140);                       // the minimum tracking width
  EXPECT_EQ(form_->Height(), skin_->GetMinTrackSize().cy);  // the frame without its client
  form_->Constraints()->SetMaxWidth(400);
  form_->Constraints()->SetMaxHeight(300);
  skin_->MoveWindow(RECT{0, 0, 900, 900});
  EXPECT_EQ(form_->Width(), 400);
  EXPECT_EQ(form_->Height(), 300);
  skin_->MoveWindow(5, 7);
  EXPECT_EQ(form_->Left(), 5);
  EXPECT_EQ(form_->Top(), 7);

  EXPECT_EQ(plat::GetWindowLong(Hwnd(), plat::GWL_EXSTYLE) & plat::WS_EX_TOPMOST, 0);
  skin_->SetStayOnTop(true);
  EXPECT_NE(plat::GetWindowLong(Hwnd(), plat::GWL_EXSTYLE) & plat::WS_EX_TOPMOST, 0);
  skin_->SetStayOnTop(false);
  EXPECT_EQ(plat::GetWindowLong(Hwnd(), plat::GWL_EXSTYLE) & plat::WS_EX_TOPMOST, 0);
}

TEST_F(FormSkinTest, DraggingSnapsToAnotherSkinnedForm) {
  LoadForm("TTeDefaultForm", "    Gravitation.SnapToForms = True\n    Gravitation.SnapToDesktop = False\n");
  fw::TForm* first = form_;
  TTeDefaultForm* first_skin = skin_;
  // A second skinned form to the right, 300 pixels away.
  LoadForm("TTeDefaultForm", "", "OtherForm");
  form_->SetBounds(first->Left() + first->Width() + 300, first->Top() + 5, form_->Width(), form_->Height());
  Pump();
  const RECT other = form_->BoundsRect();
  form_ = first;
  skin_ = first_skin;
  // Dragged (in small steps, as a hand does) to 15 pixels left of it, tops 5 apart: docks on its
  // left edge, tops aligned. Only a form already near another one is drawn to it.
  Drag(60, 10, 60 + 285, 10, 95);
  EXPECT_EQ(first->BoundsRect().right, other.left);
  EXPECT_EQ(first->Top(), other.top);
}

}  // namespace
}  // namespace formtest

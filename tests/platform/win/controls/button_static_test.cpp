// Push buttons clicked by mouse and keyboard, their state messages, and the static text control.
#include "tests/platform/win/controls/controls_fixture.h"

namespace plat::test {
namespace {

using Button = ControlsTest;

TEST_F(Button, MouseClicksCountOnlyWhenReleasedInside) {
  HWND parent = CreateParent();
  HWND b = CreateControl(parent, "BUTTON", "OK", BS_PUSHBUTTON, {10, 10, 110, 40}, 5);
  // Client point (20,10) lies inside the 100-pixel-wide button; the press pushes it and gives it
  // focus, but BN_CLICKED waits for the release.
  Press(ScreenPoint(b, 20, 10));
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(CountNotifications(BN_CLICKED), 0);  // not yet: on release
  // Dragged out, the button pops up; back in, it goes down again.
  MoveTo(ScreenPoint(b, 200, 10));
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  MoveTo(ScreenPoint(b, 30, 10));
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  Release(ScreenPoint(b, 30, 10));
  ASSERT_EQ(CountNotifications(BN_CLICKED), 1);
  // The id is the one passed to CreateControl, and the sender is the control handle the parent
  // took from the WM_COMMAND lParam.
  EXPECT_EQ(Notifications()[0].id, 5);
  EXPECT_EQ(Notifications()[0].from, b);

  // Released outside: no click.
  Press(ScreenPoint(b, 20, 10));
  MoveTo(ScreenPoint(b, 200, 10));
  Release(ScreenPoint(b, 200, 10));
  EXPECT_EQ(CountNotifications(BN_CLICKED), 1);
  // No capture outlives the release.
  EXPECT_EQ(GetCapture(), nullptr);

  // Disabled buttons take no clicks.
  EnableWindow(b, FALSE);
  Click(ScreenPoint(b, 20, 10));
  // BM_CLICK is refused too while disabled, so the count stays at one.
  SendMessage(b, BM_CLICK, 0, 0);
  EXPECT_EQ(CountNotifications(BN_CLICKED), 1);
}

TEST_F(Button, SpaceEnterAndMessagesClick) {
  HWND parent = CreateParent();
  HWND b = CreateControl(parent, "BUTTON", "Go", BS_DEFPUSHBUTTON, {10, 10, 110, 40});
  SetFocus(b);
  KeyDown(VK_SPACE, " ");
  // The focused default button reports both the pushed and focus bits while Space is held.
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
  EXPECT_EQ(CountNotifications(BN_CLICKED), 0);
  KeyUp(VK_SPACE);
  EXPECT_EQ(CountNotifications(BN_CLICKED), 1);
  // Key sends both down and up; Enter adds one click per press.
  Key(VK_RETURN, "\r");
  EXPECT_EQ(CountNotifications(BN_CLICKED), 2);
  SendMessage(b, BM_CLICK, 0, 0);
  EXPECT_EQ(CountNotifications(BN_CLICKED), 3);

  SendMessage(b, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  SendMessage(b, BM_SETSTATE, FALSE, 0);
  // The default style makes WM_GETDLGCODE report DLGC_DEFPUSHBUTTON.
  EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  // BM_SETSTYLE replaces only the BS_TYPEMASK bits; WS_CHILD, added by CreateControl, is kept.
  SendMessage(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & static_cast<LONG>(BS_TYPEMASK), static_cast<LONG>(BS_PUSHBUTTON));
  EXPECT_TRUE(GetWindowLong(b, GWL_STYLE) & static_cast<LONG>(WS_CHILD));  // the high word stays
}

TEST_F(Button, DisabledTextIsGreyAndStaticsUseTheParentColours) {
  HWND parent = CreateParent();
  HWND b = CreateControl(parent, "BUTTON", "MMMMMMMM", BS_PUSHBUTTON | WS_DISABLED, {10, 10, 150, 40});
  Pump();
  // Somewhere on the text there is grey and no black.
  bool grey = false, black = false;
  const std::vector<std::uint32_t> screen = display_->ComposeScreen();
  // Scans client x 20 to 129 and y 8 to 23, a band across the text. Each pixel's RGB is read from
  // the composed frame by its row-major index.
  for (int x = 20; x < 130; ++x) {
    for (int y = 8; y < 24; ++y) {
      const POINT at = ScreenPoint(b, x, y);
      const std::uint32_t p = screen[static_cast<std::size_t>(at.y * display_->ScreenSize().cx + at.x)] & 0xFFFFFF;
      grey |= p == 0x808080;
      black |= p == 0x000000;
    }
  }
  EXPECT_TRUE(grey);
  EXPECT_FALSE(black);

  // With a brush set, the parent answers WM_CTLCOLORSTATIC with it, so the static's background
  // takes that colour; TearDown deletes it.
  ColorBrush() = CreateSolidBrush(RGB(0x20, 0xA0, 0x20));
  HWND s = CreateControl(parent, "STATIC", "&Label", SS_RIGHT | SS_NOPREFIX, {10, 60, 200, 80});
  Pump();
  // RGB(0x20,0xA0,0x20) reads back as 0x20A020 because ScreenPixel returns 0x00RRGGBB.
  EXPECT_EQ(ScreenPixel(ScreenPoint(s, 2, 2)), 0x20A020u);
  // The stored text keeps its ampersand whatever SS_NOPREFIX does to drawing.
  EXPECT_EQ(GetWindowTextString(s), "&Label");
}

}  // namespace
}  // namespace plat::test

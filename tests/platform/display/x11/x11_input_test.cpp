// Input injected through XTest reaches the sink: pointer buttons and wheel, keys with their
// virtual keys and text, the capture grab, crossing, focus and the window manager's close request.
#include "x11_fixture.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace q88::test {
namespace {

// X11InputTest shows a 200 x 150 grey window covering screen 200..400 by 100..250, parks the
// pointer at 10,10 outside it, dispatches what that causes and clears the sink, so each test
// starts with no records. Key injects one XTest key event and syncs; FocusWindow has the back end
// take focus, waits for the focus record and clears again. The tests inject input from the test
// connection, pump the back end with PumpUntil and read what RecordingSink collected: button and
// wheel records, crossings and motion, warp, the effect of GrabPointer, virtual keys with their
// text, auto-repeat, and close and focus loss.
class X11InputTest : public X11Test {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    window_ = ShowWindow({200, 100, 400, 250}, surface_);
    XTestFakeMotionEvent(client_, 0, 10, 10, CurrentTime);  // start outside the window
    XSync(client_, False);
    backend_->DispatchPendingEvents();
    sink_.records.clear();
  }

  void Key(KeySym symbol, bool down) {
    XTestFakeKeyEvent(client_, XKeysymToKeycode(client_, symbol), down ? True : False, CurrentTime);
    XSync(client_, False);
  }

  void FocusWindow() {
    backend_->FocusNativeWindow(window_);
    ASSERT_TRUE(PumpUntil([&] { return !sink_.OfKind(InputRecord::kFocus).empty(); }));
    sink_.records.clear();
  }

  TestSurface surface_{200, 150, 0xFF808080};
  NativeWindow window_ = 0;
};

TEST_F(X11InputTest, ButtonsAndWheelArriveWithScreenPositions) {
  struct Case {
    unsigned x_button;
    InputRecord::Kind kind;
    MouseButton button;
    int delta;
  };
  // X buttons 4 and 5 are wheel notches of +120 and −120; the button field is unused for them.
  const Case cases[] = {
      {Button1, InputRecord::kButton, MouseButton::kLeft, 0},
      {Button3, InputRecord::kButton, MouseButton::kRight, 0},
      {Button2, InputRecord::kButton, MouseButton::kMiddle, 0},
      {Button4, InputRecord::kWheel, MouseButton::kLeft, 120},
      {Button5, InputRecord::kWheel, MouseButton::kLeft, -120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x_button);
    sink_.records.clear();
    // 250,130 lies inside the window, and points are reported in screen coordinates.
    ClickAt(250, 130, c.x_button);
    // A button gives a press and a release record, a wheel notch only one.
    ASSERT_TRUE(PumpUntil([&] { return sink_.OfKind(c.kind).size() >= (c.kind == InputRecord::kButton ? 2u : 1u); }));
    auto records = sink_.OfKind(c.kind);
    EXPECT_EQ(records[0].window, window_);
    EXPECT_EQ(records[0].point, (plat::POINT{250, 130}));
    if (c.kind == InputRecord::kButton) {
      ASSERT_EQ(records.size(), 2u);
      EXPECT_EQ(records[0].button, c.button);
      EXPECT_TRUE(records[0].down);
      EXPECT_FALSE(records[1].down);
    } else {
      ASSERT_EQ(records.size(), 1u);  // the release of a wheel button is no second notch
      EXPECT_EQ(records[0].delta, c.delta);
    }
  }
}

TEST_F(X11InputTest, PointerCrossingAndMotion) {
  // 300,200 is inside the window, so the move from 10,10 gives one entering crossing.
  XTestFakeMotionEvent(client_, 0, 300, 200, CurrentTime);
  XSync(client_, False);
  ASSERT_TRUE(PumpUntil([&] { return !sink_.OfKind(InputRecord::kMotion).empty(); }));
  auto crossings = sink_.OfKind(InputRecord::kCrossing);
  ASSERT_EQ(crossings.size(), 1u);
  EXPECT_TRUE(crossings[0].down);
  EXPECT_EQ(sink_.OfKind(InputRecord::kMotion).back().point, (plat::POINT{300, 200}));

  // 700,600 is outside again, giving a second crossing with down false.
  XTestFakeMotionEvent(client_, 0, 700, 600, CurrentTime);
  XSync(client_, False);
  ASSERT_TRUE(PumpUntil([&] { return sink_.OfKind(InputRecord::kCrossing).size() == 2; }));
  EXPECT_FALSE(sink_.OfKind(InputRecord::kCrossing)[1].down);
}

TEST_F(X11InputTest, WarpMovesThePointer) {
  backend_->WarpPointer({333, 222});
  // The new position is read back at once, without pumping events.
  EXPECT_EQ(backend_->GetPointerPosition(), (plat::POINT{333, 222}));
  ASSERT_TRUE(PumpUntil([&] { return !sink_.OfKind(InputRecord::kMotion).empty(); }));
  EXPECT_EQ(sink_.OfKind(InputRecord::kMotion).back().point, (plat::POINT{333, 222}));
}

TEST_F(X11InputTest, GrabKeepsMotionComingFromOutsideTheWindowUntilReleased) {
  backend_->GrabPointer(window_);
  // The grab has to be on the server before the injected motion, or the motion would go elsewhere.
  SyncClients();
  // 900,700 is outside the window, yet the grab sends the motion to window_ with screen
  // coordinates.
  XTestFakeMotionEvent(client_, 0, 900, 700, CurrentTime);
  XSync(client_, False);
  ASSERT_TRUE(PumpUntil([&] { return !sink_.OfKind(InputRecord::kMotion).empty(); }));
  EXPECT_EQ(sink_.OfKind(InputRecord::kMotion).back().window, window_);
  EXPECT_EQ(sink_.OfKind(InputRecord::kMotion).back().point, (plat::POINT{900, 700}));

  backend_->GrabPointer(0);
  SyncClients();  // the release must reach the server before the injection
  backend_->DispatchPendingEvents();
  sink_.records.clear();
  XTestFakeMotionEvent(client_, 0, 950, 720, CurrentTime);
  ClickAt(950, 720, Button1);
  // After the release, neither the motion nor the click outside the window may reach the sink
  // within 100 ms.
  backend_->WaitForEvents(100);
  EXPECT_TRUE(sink_.OfKind(InputRecord::kMotion).empty());
  EXPECT_TRUE(sink_.OfKind(InputRecord::kButton).empty());
}

TEST_F(X11InputTest, KeysArriveAsVirtualKeysWithTheirText) {
  FocusWindow();
  struct Case {
    KeySym symbol;
    bool shift;
    plat::UINT virtual_key;
    std::string text;
  };
  // The virtual keys are Win32 codes (0x0D Return, 0x25 Left, 0x74 F5, 0x2E Delete, 0x08
  // Backspace, 0xBC comma); keys without text give an empty string.
  const Case cases[] = {
      {XK_a, false, 'A', "a"},     {XK_a, true, 'A', "A"},       {XK_2, true, '2', "@"},
      {XK_Return, false, 0x0D, "\r"}, {XK_Left, false, 0x25, ""}, {XK_F5, false, 0x74, ""},
      {XK_Delete, false, 0x2E, ""}, {XK_BackSpace, false, 0x08, "\b"}, {XK_comma, false, 0xBC, ","},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " vk " + std::to_string(c.virtual_key));
    sink_.records.clear();
    if (c.shift) Key(XK_Shift_L, true);
    Key(c.symbol, true);
    Key(c.symbol, false);
    if (c.shift) Key(XK_Shift_L, false);
    // With shift held there are four key records: shift down, press, release, shift up; so press
    // is index 1 and release index 2.
    ASSERT_TRUE(PumpUntil([&] { return sink_.OfKind(InputRecord::kKey).size() == (c.shift ? 4u : 2u); }));
    auto keys = sink_.OfKind(InputRecord::kKey);
    const InputRecord& press = keys[c.shift ? 1 : 0];
    const InputRecord& release = keys[c.shift ? 2 : 1];
    if (c.shift) {
      // 0x10 is the Win32 virtual key for shift.
      EXPECT_EQ(keys[0].virtual_key, 0x10u);
    }
    EXPECT_EQ(press.window, window_);
    EXPECT_EQ(press.virtual_key, c.virtual_key);
    EXPECT_TRUE(press.down);
    EXPECT_FALSE(press.repeat);
    EXPECT_EQ(press.text, c.text);
    EXPECT_EQ(release.virtual_key, c.virtual_key);
    EXPECT_FALSE(release.down);
    // A release never carries text.
    EXPECT_EQ(release.text, "");
  }
}

TEST_F(X11InputTest, HeldKeyRepeatsAreMarked) {
  FocusWindow();
  // The server's own auto-repeat, made quick: 100 ms delay, then every 20 ms.
  XkbSetAutoRepeatRate(client_, XkbUseCoreKbd, 100, 20);
  Key(XK_b, true);
  // The result is not checked here; the size assertion below catches too few records.
  PumpUntil([&] { return sink_.OfKind(InputRecord::kKey).size() >= 4; });
  Key(XK_b, false);
  ASSERT_TRUE(PumpUntil([&] { return !sink_.OfKind(InputRecord::kKey).back().down; }));
  auto keys = sink_.OfKind(InputRecord::kKey);
  ASSERT_GE(keys.size(), 4u);
  EXPECT_FALSE(keys.front().repeat);
  // The first record is the real press and the last the release; everything between must be a
  // repeat press with text.
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    // Repeats are presses only, never release/press pairs.
    EXPECT_TRUE(keys[i].down);
    EXPECT_TRUE(keys[i].repeat);
    EXPECT_EQ(keys[i].text, "b");
  }
  EXPECT_FALSE(keys.back().down);
}

TEST_F(X11InputTest, CloseRequestAndFocusLoss) {
  FocusWindow();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window_);
  event.xclient.message_type = XInternAtom(client_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(client_, "WM_DELETE_WINDOW", False));
  XSendEvent(client_, static_cast<Window>(window_), False, NoEventMask, &event);
  // Moving the focus to PointerRoot takes it from the window, which has to show up as a focus-loss
  // record.
  XSetInputFocus(client_, PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(client_, False);
  // The close and focus records may come in either order, so the wait is for both.
  ASSERT_TRUE(PumpUntil([&] {
    return !sink_.OfKind(InputRecord::kClose).empty() && !sink_.OfKind(InputRecord::kFocus).empty();
  }));
  EXPECT_EQ(sink_.OfKind(InputRecord::kClose)[0].window, window_);
  EXPECT_FALSE(sink_.OfKind(InputRecord::kFocus)[0].down);
}

}  // namespace
}  // namespace q88::test

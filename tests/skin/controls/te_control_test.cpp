// The skinned control base on a form: its border geometry and colours, the painting targets, the
// erase request that paints it into another context, the built-in bars and what they report, size
// tracking, and the hover and focus flags from the framework's notifications.
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>
#include <vector>

#include "controls_fixture.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_control.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/controls/te_shared_buffer.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_utils_system.h"

namespace {

using ctltest::ControlsTest;
using namespace te;

// 0x00RRGGBB of a framework colour, as pixels read back.
std::uint32_t Rgb(fw::TColor color) {
  // ColorToRGB resolves system colours; the red byte is low in the framework value, so the bytes
  // are swapped: 0x0000FF becomes 0xFF0000.
  const fw::TColor c = fw::ColorToRGB(color);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Test control: it exposes the protected bevel accessors, logs scroll messages, can make painting
// throw, and counts BorderChanged calls.
class TTestControl : public TTeControl {
 public:
  using TTeControl::SetBevelInner;
  using TTeControl::SetBevelKind;
  using TTeControl::SetBevelOuter;
  using TTeControl::SetBevelWidth;
  using TTeControl::SetBorderWidth;
  using TTeControl::SetScrollBars;
  using TTeControl::BevelInner;
  using TTeControl::BevelKind;
  using TTeControl::BevelOuter;

  // Each scroll message in arrival order, as (message, code, position).
  std::vector<std::tuple<plat::UINT, plat::WPARAM, plat::LPARAM>> scrolls;
  bool fail_paint = false;
  bool follow_scrolls = false;
  int border_changes = 0;

  // Logs the message before the base handles it; with follow_scrolls on, the position in LParam is
  // written back to bar 1 for vertical or bar 0 for horizontal.
  void Dispatch(fw::TMessage& m) override {
    if (m.Msg == plat::WM_HSCROLL || m.Msg == plat::WM_VSCROLL) {
      scrolls.emplace_back(m.Msg, m.WParam, m.LParam);
      // A scrolling control moves its bar to where it actually went.
      if (follow_scrolls) SetScrollPos(m.Msg == plat::WM_VSCROLL ? 1 : 0, static_cast<int>(m.LParam), false);
    }
    TTeControl::Dispatch(m);
  }

 protected:
  // Throws before the base paints anything, to test cleanup after a failing paint.
  void PaintBuffer() override {
    if (fail_paint) throw std::runtime_error("theme failed");
    TTeControl::PaintBuffer();
  }
  void BorderChanged() override { ++border_changes; }
};

// Fixture: a 60×40 control at 10,10 on the form; exceptions reported by the application are
// collected in errors_.
class ControlTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    control_ = std::make_unique<TTestControl>();
    control_->SetParent(form_.get());
    control_->SetBounds(10, 10, 60, 40);
    control_->SetColor(fw::clWindow);
    // Collects exceptions the window procedure reports instead of letting them escape, so a test
    // can check the message.
    app_->OnException = [this](fw::TObject*, const std::exception& e) { errors_.push_back(e.what()); };
    Pump();
  }
  void TearDown() override {
    control_.reset();
    ControlsTest::TearDown();
  }

  // The control painted through the erase request into a fresh bitmap.
  std::unique_ptr<TteBitmap> PaintedByErase(plat::LPARAM lparam = 1) {
    auto bitmap = std::make_unique<TteBitmap>();
    bitmap->SetSize(control_->Width(), control_->Height());
    bitmap->Clear(0xFF123456);
    EXPECT_EQ(control_->Perform(plat::WM_ERASEBKGND, reinterpret_cast<plat::WPARAM>(bitmap->DC()), lparam), 1);
    return bitmap;
  }

  // Flushes pending drawing, composes the whole screen, and indexes row y times screen width plus
  // x, keeping the low 24 bits.
  std::uint32_t ScreenPixel(int x, int y) {
    plat::FlushWindowDrawing();
    const plat::POINT p = ScreenPoint(control_.get(), x, y);
    const std::vector<std::uint32_t> screen = display_->ComposeScreen();
    return screen[static_cast<std::size_t>(p.y * display_->ScreenSize().cx + p.x)] & 0xFFFFFF;
  }

  std::unique_ptr<TTestControl> control_;
  std::vector<std::string> errors_;
};

// Field one is the ring width and the last is the bevel width. Two bevels of width 2 inset the
// rect by 4; one inset it by 2; no bevels inset nothing, even with width 3; a ring of 3 plus two
// bevels of 1 gives 5; bevels on the left and top only give 1 + 2 = 3 there, but just 1 on the
// right and bottom.
TEST(ControlBorder, RectangleInsideRingsAndBevels) {
  struct Case {
    TTeBorder border;
    plat::RECT expected;
  };
  const TTeBevelSides left_top{kbsLeft, kbsTop};
  const Case cases[] = {
      {{0, kbvLowered, kbvLowered, kAllBevelSides, 0}, {0, 0, 60, 40}},
      {{0, kbvLowered, kbvLowered, kAllBevelSides, 2}, {4, 4, 56, 36}},
      {{0, kbvNone, kbvRaised, kAllBevelSides, 2}, {2, 2, 58, 38}},
      {{0, kbvNone, kbvNone, kAllBevelSides, 3}, {0, 0, 60, 40}},
      {{3, kbvLowered, kbvLowered, kAllBevelSides, 1}, {5, 5, 55, 35}},
      {{1, kbvLowered, kbvLowered, left_top, 1}, {3, 3, 59, 39}},
  };
  for (const Case& c : cases) {
    const plat::RECT r = BorderRect(60, 40, c.border);
    EXPECT_EQ(std::tie(r.left, r.top, r.right, r.bottom),
              std::tie(c.expected.left, c.expected.top, c.expected.right, c.expected.bottom));
  }
}

// A kind sets both cuts; any explicit cut, even one equal to the current value, resets the kind to
// none, and setting an unchanged width does not call BorderChanged.
TEST_F(ControlTest, BevelKindSetsBothCutsAndSettingACutResetsTheKind) {
  control_->SetBevelKind(kbkSoft);
  EXPECT_EQ(control_->BevelInner(), kbvLowered);
  EXPECT_EQ(control_->BevelOuter(), kbvLowered);
  control_->SetBevelOuter(kbvLowered);  // the same cut still leaves the kind
  EXPECT_EQ(control_->BevelKind(), kbkNone);
  control_->SetBevelKind(kbkFlat);
  EXPECT_EQ(control_->BevelInner(), kbvFlatBorder);
  control_->SetBevelInner(kbvRaised);
  EXPECT_EQ(control_->BevelKind(), kbkNone);
  EXPECT_EQ(control_->BevelOuter(), kbvFlatBorder);
  const int changes = control_->border_changes;
  control_->SetBevelWidth(0);  // unchanged
  EXPECT_EQ(control_->border_changes, changes);
}

// With bevel and ring width 1, column 0 is the outer bevel, column 1 the inner bevel, column 2 the
// ring, and the content starts after that.
TEST_F(ControlTest, DefaultBorderPaintsBevelsFromOutsideInThenRings) {
  control_->SetBevelOuter(kbvLowered);
  control_->SetBevelInner(kbvRaised);
  control_->SetBevelWidth(1);
  control_->SetBorderWidth(1);
  control_->SetColor(fw::clYellow);
  const auto bitmap = PaintedByErase();
  struct Case {
    int x, y;
    fw::TColor color;
  };
  const Case cases[] = {
      {0, 20, 0x80000010},   // outer lowered: left in button shadow
      {20, 0, 0x80000010},   // top
      {59, 20, 0x80000014},  // right in button highlight
      {20, 39, 0x80000014},  // bottom
      {1, 20, 0x80000010},   // inner raised: left in button shadow
      {58, 20, 0x80000010},  // right as well
      {2, 20, fw::clYellow},  // the ring
      {30, 20, fw::clYellow},  // the content
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bitmap->GetPixel(c.x, c.y) & 0xFFFFFF, Rgb(c.color)) << c.x << "," << c.y;
  }
}

// With flag 0 the erase paints nothing, yet still answers 1.
TEST_F(ControlTest, EraseWithoutTheRequestFlagPaintsNothing) {
  const auto bitmap = PaintedByErase(0);
  EXPECT_EQ(bitmap->GetPixel(30, 20) & 0xFFFFFF, 0x123456u);
}

// Rounds: no buffer, shared buffer, double buffer, and double buffer with a 16-bit format during
// the repaint only; the format is restored straight after, and each 60×40 picture must match the
// first.
TEST_F(ControlTest, EveryTargetGivesTheSamePicture) {
  control_->SetBevelOuter(kbvRaised);
  control_->SetBevelWidth(2);
  control_->SetColor(fw::clRed);
  std::vector<std::vector<std::uint32_t>> pictures;
  const fw::TPixelFormat screen_format = CPixelFormat;
  // The last round stands for a 16-bit screen, where the private buffer is a framework bitmap.
  for (int round = 0; round < 4; ++round) {
    control_->SetPerformance(round == 0 ? zupNoBuffer : round == 1 ? zupSharedBuffer : zupDoubleBuffer);
    CPixelFormat = round == 3 ? fw::pf16bit : screen_format;
    control_->Repaint();
    CPixelFormat = screen_format;
    plat::FlushWindowDrawing();
    const std::vector<std::uint32_t> screen = display_->ComposeScreen();
    std::vector<std::uint32_t> picture;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 60; ++x) {
        const plat::POINT p = ScreenPoint(control_.get(), x, y);
        picture.push_back(screen[static_cast<std::size_t>(p.y * display_->ScreenSize().cx + p.x)] & 0xFFFFFF);
      }
    }
    pictures.push_back(picture);
  }
  EXPECT_EQ(pictures[0], pictures[1]);
  EXPECT_EQ(pictures[0], pictures[2]);
  EXPECT_EQ(pictures[0], pictures[3]);
  EXPECT_EQ(ScreenPixel(30, 20), Rgb(fw::clRed));
}

// The shared buffer is process-wide, so its size is saved and restored. At 40×20 it covers only
// part of the 60×40 control: pixel (39,19) gets the new red, while (50,30) keeps the blue from the
// unbuffered paint.
TEST_F(ControlTest, ASharedBufferSmallerThanTheControlIsNeverGrown) {
  const int saved_width = SharedBufferWidth(), saved_height = SharedBufferHeight();
  FreeSharedBuffer();
  SetSharedBufferSize(40, 20);
  control_->SetColor(fw::clBlue);
  control_->Repaint();  // the plain look first
  control_->SetColor(fw::clRed);
  control_->SetPerformance(zupSharedBuffer);
  control_->Repaint();
  EXPECT_EQ(SharedBuffer().Width(), 40);
  EXPECT_EQ(SharedBuffer().Height(), 20);
  EXPECT_EQ(ScreenPixel(39, 19), Rgb(fw::clRed));
  EXPECT_EQ(ScreenPixel(50, 30), Rgb(fw::clBlue));  // outside the buffer: left as it was
  FreeSharedBuffer();
  SetSharedBufferSize(saved_width, saved_height);
}

// The pixel is read with no pump in between, so the paint must have happened inside the call.
TEST_F(ControlTest, InvalidateNowPaintsBeforeReturning) {
  control_->SetColor(fw::clGreen);
  control_->InvalidateNow();
  EXPECT_EQ(ScreenPixel(30, 20), Rgb(fw::clGreen));
}

// In each mode the exception leaves Perform, the canvas ends unlocked with no handle kept, a
// repaint through the window procedure reports the error once, and the next normal paint reaches
// the screen.
TEST_F(ControlTest, AFailingPaintLeavesTheCanvasUsable) {
  TteBitmap other;
  other.SetSize(60, 40);
  for (TTePerformance performance : {zupNoBuffer, zupSharedBuffer, zupDoubleBuffer}) {
    control_->SetPerformance(performance);
    control_->fail_paint = true;
    EXPECT_THROW(control_->Perform(plat::WM_ERASEBKGND, reinterpret_cast<plat::WPARAM>(other.DC()), 1),
                 std::runtime_error);
    EXPECT_EQ(control_->Canvas()->LockCount(), 0);
    EXPECT_FALSE(control_->Canvas()->HandleAllocated());
    errors_.clear();
    control_->Repaint();  // reported by the window procedure, nothing left behind
    EXPECT_EQ(errors_, std::vector<std::string>{"theme failed"});
    control_->fail_paint = false;
    control_->SetColor(fw::clLime);
    control_->Repaint();
    EXPECT_EQ(ScreenPixel(30, 20), Rgb(fw::clLime)) << performance;
    control_->SetColor(fw::clWindow);
  }
}

// The bar thickness is SM_CYVTHUMB. Ring 2 on 60×40 leaves 2,2,58,38, and each bar takes t from
// the right or bottom; the horizontal bar ends where the client rect ends, so with both bars it
// stops at the vertical one.
TEST_F(ControlTest, BuiltInBarsArePlacedInTheBorderRectangle) {
  const int t = plat::GetSystemMetrics(plat::SM_CYVTHUMB);
  control_->SetBorderWidth(2);
  struct Case {
    fw::TScrollStyle style;
    bool horz, vert;
    plat::RECT client;
  };
  const Case cases[] = {
      {fw::ssNone, false, false, {2, 2, 58, 38}},
      {fw::ssHorizontal, true, false, {2, 2, 58, 38 - t}},
      {fw::ssVertical, false, true, {2, 2, 58 - t, 38}},
      {fw::ssBoth, true, true, {2, 2, 58 - t, 38 - t}},
  };
  for (const Case& c : cases) {
    control_->SetScrollBars(c.style);
    EXPECT_EQ(control_->HorzScrollBar() != nullptr, c.horz);
    EXPECT_EQ(control_->VertScrollBar() != nullptr, c.vert);
    const plat::RECT client = control_->ClientRect();
    EXPECT_EQ(std::tie(client.left, client.top, client.right, client.bottom),
              std::tie(c.client.left, c.client.top, c.client.right, c.client.bottom))
        << c.style;
    if (TTeScrollBar* h = control_->HorzScrollBar()) {
      EXPECT_EQ(h->BoundsRect().left, 2);
      EXPECT_EQ(h->BoundsRect().top, 38 - t);
      EXPECT_EQ(h->BoundsRect().right, c.client.right);
      EXPECT_EQ(h->Orientation(), zuoHorizontal);
    }
    if (TTeScrollBar* v = control_->VertScrollBar()) {
      EXPECT_EQ(v->BoundsRect().left, 58 - t);
      EXPECT_EQ(v->BoundsRect().bottom, c.client.bottom);
      EXPECT_EQ(v->Orientation(), zuoVertical);
    }
  }
  // The bars follow a size change that reaches the window first.
  plat::SetWindowPos(control_->WindowHandle(), nullptr, 0, 0, 100, 80, plat::SWP_NOMOVE | plat::SWP_NOZORDER);
  EXPECT_EQ(control_->CurrentWidth(), 100);
  EXPECT_EQ(control_->VertScrollBar()->BoundsRect().left, 98 - t);
  EXPECT_EQ(control_->HorzScrollBar()->BoundsRect().top, 78 - t);
}

// With both bars and no border, the corner square between them at (59,39) is painted in the
// control's colour.
TEST_F(ControlTest, BothBarsWithoutABorderStillPaintTheCorner) {
  control_->SetScrollBars(fw::ssBoth);
  control_->SetColor(fw::clFuchsia);
  control_->Repaint();
  EXPECT_EQ(ScreenPixel(59, 39), Rgb(fw::clFuchsia));
}

// Range 0..50, page 0, position 10 on bar 1; setting it sends no message, and bar 0 does not
// exist, so reading it fails.
TEST_F(ControlTest, BuiltInBarReportsItsRequestsAsScrollMessages) {
  control_->SetScrollBars(fw::ssVertical);
  control_->SetBounds(10, 10, 60, 100);
  TTeScrollBar* bar = control_->VertScrollBar();
  ASSERT_NE(bar, nullptr);
  control_->SetScrollInfo(1, TTeScrollRange{0, 50, 0, 10}, false);
  EXPECT_TRUE(control_->scrolls.empty());  // the control's own changes are not reported back
  TTeScrollRange info;
  ASSERT_TRUE(control_->GetScrollInfo(1, info));
  EXPECT_EQ(std::tie(info.Min, info.Max, info.PageSize, info.Position), std::make_tuple(0, 50, 0, 10));
  EXPECT_FALSE(control_->GetScrollInfo(0, info));

  const int x = bar->Left() + bar->Width() / 2;
  // Two pixels above the bar's bottom, inside the down arrow.
  const int y = bar->Top() + bar->Height() - 2;  // the down arrow
  using S = std::tuple<plat::UINT, plat::WPARAM, plat::LPARAM>;
  // A control that does not scroll keeps its bar where it was.
  MouseButton(control_.get(), x, y, true);
  MouseButton(control_.get(), x, y, false);
  // The step asks for 11, but the end message carries the bar's unchanged 10, because nothing
  // moved it.
  EXPECT_EQ(control_->scrolls, (std::vector<S>{{plat::WM_VSCROLL, zucLineDown, 11}, {plat::WM_VSCROLL, zucEndScroll, 10}}));
  EXPECT_EQ(control_->GetScrollPos(1), 10);

  control_->scrolls.clear();
  control_->follow_scrolls = true;
  MouseButton(control_.get(), x, y, true);
  MouseButton(control_.get(), x, y, false);
  // Now the control writes 11 back when handling the step, so the end message and the bar both
  // report 11.
  EXPECT_EQ(control_->scrolls, (std::vector<S>{{plat::WM_VSCROLL, zucLineDown, 11}, {plat::WM_VSCROLL, zucEndScroll, 11}}));
  EXPECT_EQ(control_->GetScrollPos(1), 11);
}

// One enter and one leave for a move onto the control and then off it; the focus flag moves with
// the focus and is dropped when the control is hidden.
TEST_F(ControlTest, HoverAndFocusFollowTheNotifications) {
  int enters = 0, leaves = 0;
  control_->OnMouseEnter = [&](fw::TObject*) { ++enters; };
  control_->OnMouseLeave = [&](fw::TObject*) { ++leaves; };
  MouseMove(control_.get(), 5, 5);
  EXPECT_TRUE(control_->Hot());
  MouseMove(form_.get(), 250, 150);
  EXPECT_FALSE(control_->Hot());
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(leaves, 1);

  auto other = std::make_unique<TTestControl>();
  other->SetParent(form_.get());
  other->SetBounds(100, 10, 30, 30);
  control_->SetFocus();
  Pump();
  EXPECT_TRUE(control_->FocusFlag());
  other->SetFocus();
  Pump();
  EXPECT_FALSE(control_->FocusFlag());
  EXPECT_TRUE(other->FocusFlag());
  other->SetVisible(false);
  EXPECT_FALSE(other->FocusFlag());
}

}  // namespace

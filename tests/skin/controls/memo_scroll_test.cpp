// The memo's drawn scroll bars over the platform's own: the bars follow the native bar's place and
// state (also while lines are appended and the memo scrolls itself), a click or drag on the drawn
// bar scrolls the memo through the scroll messages it sends, and the bars follow the memo's
// visibility, z-order and end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controls_fixture.h"
#include "platform/win/controls/controls.h"
#include "platform/win/controls/scroll_bar.h"
#include "skin/controls/te_inplace_scroll_bar.h"
#include "skin/controls/te_memo.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/controls/te_sub_scroll_bar.h"
#include "skin/graphics/te_utils_system.h"

namespace {

using ctltest::ControlsTest;
using Scrolls = std::vector<std::pair<int, int>>;  // (code, position word) of each WM_VSCROLL

// One line of the updater's messages: Traditional Chinese with a little ASCII.
std::string Line(int i) { return "\xE7\xAC\xAC " + std::to_string(i) + " \xE8\xA1\x8C\xE8\xA8\x8A\xE6\x81\xAF"; }

// Fixture: a read-only memo with a vertical bar on the form, a log of every WM_VSCROLL the memo
// receives, and helpers that read the memo's native scroll state or work the drawn bar with the
// mouse.
class MemoScrollTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    form_->SetBounds(10, 10, 420, 360);
    memo_ = std::make_unique<te::TTeMemo>();
    memo_->SetBounds(1, 17, 353, 273);
    memo_->SetReadOnly(true);
    memo_->SetScrollBars(fw::ssVertical);
    memo_->SetParent(form_.get());
    // Every WM_VSCROLL reaching the memo, whoever sent it.
    auto previous = memo_->WindowProc;
    // The wrapper holds its own copy of the previous procedure and always passes the message on,
    // so logging does not change how the memo handles it; the low word is the scroll code and the
    // high word is the position word.
    memo_->WindowProc = [this, previous](fw::TMessage& m) {
      if (m.Msg == plat::WM_VSCROLL) {
        scrolls_.emplace_back(plat::LOWORD(static_cast<plat::DWORD>(m.WParam)),
                              plat::HIWORD(static_cast<plat::DWORD>(m.WParam)));
      }
      previous(m);
    };
    // Lets the memo's window and the first placement of its drawn bars finish before a test reads
    // them.
    Pump();
  }
  // The memo is destroyed before the base fixture's teardown, because destroying it also takes its
  // bars off the form, as the last test checks.
  void TearDown() override {
    memo_.reset();
    ControlsTest::TearDown();
  }

  // Inplace is the control that sits on the form; Bar is the drawn bar inside it, laid out from
  // that control's own origin.
  te::TTeInplaceScrollBar* Inplace() const { return memo_->SubScrollBar()->VertScrollBar(); }
  te::TTeScrollBar* Bar() const { return Inplace()->ScrollBar(); }
  plat::HWND MemoWindow() const { return memo_->WindowHandle(); }
  // Asks the edit window itself, so the result shows where the memo really scrolled, whatever the
  // drawn bar shows.
  int FirstLine() const {
    return static_cast<int>(plat::SendMessage(MemoWindow(), plat::EM_GETFIRSTVISIBLELINE, 0, 0));
  }
  // The platform's own vertical bar of the memo window, which ExpectMirrored compares the drawn
  // bar against.
  plat::SCROLLINFO Native() const {
    plat::SCROLLINFO si;
    si.fMask = plat::SIF_ALL;
    plat::GetScrollInfo(MemoWindow(), plat::SB_VERT, &si);
    return si;
  }
  void AppendLines(int from, int count) {
    for (int i = from; i < from + count; ++i) {
      memo_->SetText(memo_->Text() + Line(i) + "\r\n");
      Pump();
    }
  }
  // The drawn bar mirrors the native one.
  void ExpectMirrored() {
    const plat::SCROLLINFO si = Native();
    EXPECT_EQ(Bar()->Min(), si.nMin);
    EXPECT_EQ(Bar()->Max(), si.nMax);
    // The drawn page is capped at the size of the range: with nMin 0, nMax 2 and nPage 10, the
    // expected page is min(10, 3) = 3.
    EXPECT_EQ(Bar()->PageSize(), std::min<int>(static_cast<int>(si.nPage), si.nMax - si.nMin + 1));
    EXPECT_EQ(Bar()->Position(), si.nPos);
  }
  // Half the bar's width, so a click lands in the middle of the arrow or track column.
  int BarMiddle() const { return Bar()->Width() / 2; }
  // Press and release come with no time advanced between them, so the held-arrow repeat never
  // fires.
  void ClickBar(int y) {
    MouseButton(Bar(), BarMiddle(), y, true);
    MouseButton(Bar(), BarMiddle(), y, false);
  }

  std::unique_ptr<te::TTeMemo> memo_;
  Scrolls scrolls_;
};

TEST_F(MemoScrollTest, BarLiesOverTheNativeBarAndTheHorizontalOneStaysHidden) {
  AppendLines(0, 3);
  plat::SCROLLBARINFO info;
  ASSERT_TRUE(plat::GetScrollBarInfo(MemoWindow(), plat::OBJID_VSCROLL, &info));
  plat::RECT native = info.rcScrollBar;
  // Two points convert both corners of the RECT from screen to form-client coordinates, the same
  // frame as the Inplace bounds.
  plat::MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<plat::LPPOINT>(&native), 2);
  EXPECT_TRUE(Inplace()->Visible());
  EXPECT_EQ(Inplace()->Parent(), form_.get());
  EXPECT_EQ(Inplace()->BoundsRect(), fw::TRect(native));
  // The drawn bar fills its holder from 0,0, so only the native bar's width and height carry over.
  EXPECT_EQ(Bar()->BoundsRect(), fw::Rect(0, 0, native.right - native.left, native.bottom - native.top));
  EXPECT_EQ(Bar()->Orientation(), te::zuoVertical);
  EXPECT_FALSE(memo_->SubScrollBar()->HorzScrollBar()->Visible());
  // Only the bar's own update places it.
  Inplace()->SetBounds(0, 0, 5, 5);
  // The old bounds are back at once, with no pump in between.
  EXPECT_EQ(Inplace()->BoundsRect(), fw::TRect(native));
}

TEST_F(MemoScrollTest, AppendedLinesKeepTheThumbMirroredAndAtTheEnd) {
  AppendLines(0, 3);
  ExpectMirrored();
  // Everything fits: the page covers the range and there is no thumb to draw.
  EXPECT_EQ(Bar()->GetSliderSize(), 0);
  EXPECT_FALSE(Bar()->IsSliderVizible());
  // Continues the numbering from 3 to 21 and checks the mirror after every single line; the trace
  // names the line if a check fails.
  for (int i = 3; i < 22; ++i) {
    AppendLines(i, 1);
    SCOPED_TRACE(i);
    ExpectMirrored();
  }
  ASSERT_GT(Native().nPos, 0);  // the view followed the new lines
  const plat::RECT thumb = Bar()->GetSliderRect();
  EXPECT_TRUE(Bar()->IsSliderVizible());
  // When the view is at the last page, the thumb ends exactly at the bottom of the track
  // background.
  EXPECT_EQ(thumb.bottom, Bar()->GetBackgroundRect().bottom);
}

// The memo is scrolled by messages sent straight to its window, never through the drawn bar, and
// the bar has to catch up after each pump.
TEST_F(MemoScrollTest, ThumbFollowsTheMemosOwnScrolling) {
  AppendLines(0, 40);
  plat::SendMessage(MemoWindow(), plat::WM_VSCROLL, plat::SB_TOP, 0);
  Pump();
  EXPECT_EQ(Bar()->Position(), 0);
  plat::SendMessage(MemoWindow(), plat::EM_LINESCROLL, 0, 7);
  Pump();
  EXPECT_EQ(FirstLine(), 7);
  EXPECT_EQ(Bar()->Position(), 7);
  // The thumb's top edge sits at the pixel the bar computes for position 7.
  EXPECT_EQ(Bar()->GetSliderRect().top, Bar()->PositionCoordinate(7));
}

// Height - 3 and 3 fall inside the lower and upper arrow buttons.
TEST_F(MemoScrollTest, ArrowClickScrollsTheMemoByOneLine) {
  AppendLines(0, 40);
  plat::SendMessage(MemoWindow(), plat::WM_VSCROLL, plat::SB_TOP, 0);
  Pump();
  scrolls_.clear();
  const int down_arrow = Bar()->Height() - 3;
  MouseButton(Bar(), BarMiddle(), down_arrow, true);
  // The memo has already moved on the press, before the release: the first line step is sent right
  // away.
  EXPECT_EQ(FirstLine(), 1);
  MouseButton(Bar(), BarMiddle(), down_arrow, false);
  EXPECT_EQ(FirstLine(), 1);
  EXPECT_EQ(Bar()->Position(), 1);
  // A line step sends only its code; the end of scrolling carries the bar's position.
  EXPECT_EQ(scrolls_, (Scrolls{{plat::SB_LINEDOWN, 0}, {plat::SB_ENDSCROLL, 1}}));

  scrolls_.clear();
  ClickBar(3);  // the up arrow
  EXPECT_EQ(FirstLine(), 0);
  EXPECT_EQ(scrolls_, (Scrolls{{plat::SB_LINEUP, 0}, {plat::SB_ENDSCROLL, 0}}));
}

// Advance moves the fixture's clock forward. Within delay + 3·rate + 5 ms, steps come at 0, delay,
// delay + rate, delay + 2·rate and delay + 3·rate, so up to five lines; the check asks for at
// least four.
TEST_F(MemoScrollTest, HeldArrowKeepsScrollingTheMemoUntilReleased) {
  AppendLines(0, 60);
  plat::SendMessage(MemoWindow(), plat::WM_VSCROLL, plat::SB_TOP, 0);
  Pump();
  scrolls_.clear();
  const int down_arrow = Bar()->Height() - 3;
  const int delay = te::GetKeyBoardDelayInterval();
  const int rate = te::GetKeyBoardSpeedInterval();
  MouseButton(Bar(), BarMiddle(), down_arrow, true);
  // The first step at once, the second after the delay, then one per repeat interval.
  Advance(static_cast<plat::DWORD>(delay + 3 * rate + 5));
  const int lines = FirstLine();
  EXPECT_GE(lines, 4);
  MouseButton(Bar(), BarMiddle(), down_arrow, false);
  // Three more repeat intervals after the release must add no lines, because repeating stops with
  // the button.
  Advance(static_cast<plat::DWORD>(3 * rate));
  EXPECT_EQ(FirstLine(), lines);
  EXPECT_EQ(Bar()->Position(), lines);
  // One SB_LINEDOWN for each line moved plus a single SB_ENDSCROLL; five lines give six messages.
  ASSERT_EQ(static_cast<int>(scrolls_.size()), lines + 1);
  for (int i = 0; i < lines; ++i) EXPECT_EQ(scrolls_[static_cast<std::size_t>(i)].first, plat::SB_LINEDOWN);
  EXPECT_EQ(scrolls_.back().first, plat::SB_ENDSCROLL);
}

// The click lands 2 px above the bottom of the track below the thumb; the page is read before the
// click, because the page-down message carries 0 + page as its position word.
TEST_F(MemoScrollTest, TrackClickSendsPageDownWithTheTargetPosition) {
  AppendLines(0, 60);
  plat::SendMessage(MemoWindow(), plat::WM_VSCROLL, plat::SB_TOP, 0);
  Pump();
  scrolls_.clear();
  const int page = Bar()->PageSize();
  ClickBar(Bar()->GetRightBottomTrackRect().bottom - 2);
  ASSERT_FALSE(scrolls_.empty());
  EXPECT_EQ(scrolls_.front(), std::make_pair(int{plat::SB_PAGEDOWN}, page));
  EXPECT_GT(FirstLine(), 0);
  EXPECT_EQ(scrolls_.back().first, plat::SB_ENDSCROLL);
  // After the memo's repaint the drawn bar shows where the memo really went.
  Pump();
  EXPECT_EQ(Bar()->Position(), FirstLine());
}

// The thumb is grabbed 2 px below its top and dragged 1000 px past each end; the memo must stop at
// the last first line and at 0.
TEST_F(MemoScrollTest, DraggingTheThumbScrollsTheMemoWithinItsRange) {
  AppendLines(0, 60);
  plat::SendMessage(MemoWindow(), plat::WM_VSCROLL, plat::SB_TOP, 0);
  Pump();
  scrolls_.clear();
  const plat::RECT thumb = Bar()->GetSliderRect();
  const int grab = thumb.top + 2;
  MouseButton(Bar(), BarMiddle(), grab, true);
  MouseMove(Bar(), BarMiddle(), grab + 1000);  // far past the end
  // The last first line is nMax − nPage + 1; with nMax 59 and nPage 14 it is 46.
  const int last_first = Native().nMax - static_cast<int>(Native().nPage) + 1;
  EXPECT_EQ(FirstLine(), last_first);
  EXPECT_EQ(Bar()->Position(), last_first);
  MouseMove(Bar(), BarMiddle(), grab - 1000);
  EXPECT_EQ(FirstLine(), 0);
  MouseButton(Bar(), BarMiddle(), grab - 1000, false);
  ASSERT_GE(scrolls_.size(), 4u);
  // The first track message carries the start position 0, the next one the clamped end;
  // SB_THUMBPOSITION and then SB_ENDSCROLL close the drag, and no position word goes past the
  // clamp.
  EXPECT_EQ(scrolls_[0], std::make_pair(int{plat::SB_THUMBTRACK}, 0));
  EXPECT_EQ(scrolls_[1], std::make_pair(int{plat::SB_THUMBTRACK}, last_first));
  EXPECT_EQ(scrolls_[scrolls_.size() - 2].first, plat::SB_THUMBPOSITION);
  EXPECT_EQ(scrolls_.back().first, plat::SB_ENDSCROLL);
  for (const auto& [code, pos] : scrolls_) EXPECT_LE(pos, last_first);
}

// The native range is set straight on the memo window with no redraw, and the bar's update is
// called by hand instead of pumping; all four values are taken, although the new minimum 200 is
// above the maximum that three lines gave.
TEST_F(MemoScrollTest, ARangeAboveTheOldMaximumIsTakenWhole) {
  AppendLines(0, 3);
  plat::SCROLLINFO si;
  si.fMask = plat::SIF_RANGE | plat::SIF_PAGE | plat::SIF_POS;
  si.nMin = 200;
  si.nMax = 300;
  si.nPage = 10;
  si.nPos = 250;
  plat::SetScrollInfo(MemoWindow(), plat::SB_VERT, &si, FALSE);
  Inplace()->ScrollBarUpdate();
  EXPECT_EQ(Bar()->Min(), 200);
  EXPECT_EQ(Bar()->Max(), 300);
  EXPECT_EQ(Bar()->PageSize(), 10);
  EXPECT_EQ(Bar()->Position(), 250);
}

TEST_F(MemoScrollTest, BarsFollowTheMemosVisibilityAndZOrder) {
  AppendLines(0, 30);
  memo_->Hide();
  Pump();
  EXPECT_FALSE(Inplace()->Visible());
  // The wrapper's framework flag and its platform window are both checked, so the hide really
  // reaches the screen.
  EXPECT_FALSE(plat::IsWindowVisible(Inplace()->WindowHandle()));
  memo_->Show();
  Pump();
  EXPECT_TRUE(Inplace()->Visible());
  EXPECT_TRUE(plat::IsWindowVisible(Inplace()->WindowHandle()));

  // The memo is raised to the top of the z-order, and the point at the bar's centre must still hit
  // the wrapper's window, so the bar stays above the memo.
  plat::SetWindowPos(MemoWindow(), plat::HWND_TOP, 0, 0, 0, 0, plat::SWP_NOMOVE | plat::SWP_NOSIZE);
  Pump();
  const plat::POINT centre = ScreenPoint(Bar(), BarMiddle(), Bar()->Height() / 2);
  EXPECT_EQ(plat::WindowFromPoint(centre), Inplace()->WindowHandle());
}

TEST_F(MemoScrollTest, MovedAndResizedMemoTakesItsBarsAlong) {
  AppendLines(0, 30);
  const fw::TRect before = Inplace()->BoundsRect();
  memo_->SetBounds(memo_->Left() + 30, memo_->Top() + 5, memo_->Width(), memo_->Height());
  Pump();
  // Moving by (30, 5) shifts the wrapper by the same amount.
  EXPECT_EQ(Inplace()->BoundsRect(), fw::Rect(before.left + 30, before.top + 5, before.right + 30, before.bottom + 5));
  memo_->SetBounds(memo_->Left(), memo_->Top(), memo_->Width() - 40, memo_->Height() - 60);
  Pump();
  // The width shrinks by 40, so the native bar's edges move from +30 to −10; the height shrinks by
  // 60, so the bottom goes from +5 to −55.
  EXPECT_EQ(Inplace()->BoundsRect(), fw::Rect(before.left - 10, before.top + 5, before.right - 10, before.bottom - 55));
  ExpectMirrored();
}

// Thirty lines overflow the memo, yet neither bar shows when the scroll style is none.
TEST_F(MemoScrollTest, AMemoWithoutScrollBarsHidesBoth) {
  memo_->SetScrollBars(fw::ssNone);
  AppendLines(0, 30);
  EXPECT_FALSE(Inplace()->Visible());
  EXPECT_FALSE(memo_->SubScrollBar()->HorzScrollBar()->Visible());
}

TEST_F(MemoScrollTest, AWindowMadeAgainIsFollowed) {
  AppendLines(0, 30);
  // Both bars need a memo that does not wrap; each change makes the memo's window again.
  memo_->SetScrollBars(fw::ssBoth);
  memo_->SetWordWrap(false);
  AppendLines(30, 5);
  // The vertical bar still mirrors the memo after the memo's window was made again.
  ExpectMirrored();
  te::TTeInplaceScrollBar* horz = memo_->SubScrollBar()->HorzScrollBar();
  EXPECT_TRUE(Inplace()->Visible());
  ASSERT_TRUE(horz->Visible());
  EXPECT_EQ(horz->ScrollBar()->Orientation(), te::zuoHorizontal);
  plat::SCROLLBARINFO info;
  ASSERT_TRUE(plat::GetScrollBarInfo(MemoWindow(), plat::OBJID_HSCROLL, &info));
  plat::RECT native = info.rcScrollBar;
  plat::MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<plat::LPPOINT>(&native), 2);
  // The horizontal bar lies on the native horizontal bar, mapped the same way as the vertical one.
  EXPECT_EQ(horz->BoundsRect(), fw::TRect(native));
}

TEST_F(MemoScrollTest, DestroyingTheMemoTakesTheBarsOffTheForm) {
  const int with_memo = form_->ControlCount();
  memo_.reset();
  // Three controls fewer: the memo and the two in-place bars it had put on the form.
  EXPECT_EQ(form_->ControlCount(), with_memo - 3);
  Pump();  // nothing left that refers to the memo
}

}  // namespace

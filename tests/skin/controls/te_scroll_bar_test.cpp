// The drawn scroll bar on a form, driven by injected mouse input: the requests it reports while
// dragging, repeating and paging, its timing on virtual time, its setters, and its theme drawing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controls_fixture.h"
#include "framework/controls/timer.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/graphics/te_utils_system.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"

namespace {

using ctltest::ControlsTest;
using Requests = std::vector<std::pair<te::TTeScrollCode, std::int32_t>>;

// Each test starts with a vertical bar on the form, laid out by SetUp. OnScroll appends every
// request to requests_ as a (code, position) pair in the order the bar reports them.
class ScrollBarTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // This one metric serves as the bar's width and as the length of each button, so the bar's
    // height below leaves exactly 100 pixels of track.
    thumb_metric_ = plat::GetSystemMetrics(plat::SM_CYVTHUMB);
    bar_ = std::make_unique<te::TTeScrollBar>();
    bar_->SetParent(form_.get());
    bar_->SetOrientation(te::zuoVertical);
    // A track of exactly 100 pixels between the two buttons.
    bar_->SetBounds(20, 10, thumb_metric_, 100 + 2 * thumb_metric_);
    // The handler only records the request and leaves pos as it is, so the bar goes on with the
    // position it proposed.
    bar_->OnScroll = [this](fw::TObject*, te::TTeScrollCode code, std::int32_t& pos) {
      requests_.emplace_back(code, pos);
    };
    // Lets any pending messages run before a test sends input.
    Pump();
  }
  void TearDown() override {
    bar_.reset();
    // Drops any theme a test installed, so the next test starts with none.
    te::ReleaseTheme();
    ControlsTest::TearDown();
  }

  int TrackStart() const { return bar_->GetBackgroundRect().top; }
  // All pointer input lands at the bar's horizontal middle, so only y matters; y is in the bar's
  // own coordinates.
  void Press(int y) { MouseButton(bar_.get(), thumb_metric_ / 2, y, true); }
  void Release(int y) { MouseButton(bar_.get(), thumb_metric_ / 2, y, false); }
  void MoveTo(int y) { MouseMove(bar_.get(), thumb_metric_ / 2, y); }

  int thumb_metric_ = 16;
  std::unique_ptr<te::TTeScrollBar> bar_;
  Requests requests_;
};

// With Max 99 and page 10, the thumb is 10 pixels and has 90 pixels of free travel, so one pixel
// is one position. The grab point stays 5 pixels below the thumb's top, so pointer g+50 gives
// position 45. Any point past the end is limited to 90, which is Max 99 minus page 10 plus 1.
TEST_F(ScrollBarTest, DraggingTheThumbStaysWithinTheEnds) {
  bar_->SetMax(99);
  bar_->SetPageSize(10);
  const int g = TrackStart();
  Press(g + 5);  // inside the thumb at position 0, 5 pixels below its top
  EXPECT_EQ(bar_->DragOffset(), 5);
  MoveTo(g + 5 + 45);
  EXPECT_EQ(bar_->Position(), 45);
  MoveTo(g + 400);  // far past the end
  EXPECT_EQ(bar_->Position(), 90);
  MoveTo(g - 300);
  EXPECT_EQ(bar_->Position(), 0);
  Release(g + 5 + 30);  // moves there first
  // After the release, DragOffset reads -1, which means no drag is in progress.
  EXPECT_EQ(bar_->DragOffset(), -1);
  const Requests expected{{te::zucTrack, 0},    {te::zucTrack, 45},   {te::zucTrack, 90}, {te::zucTrack, 0},
                          {te::zucTrack, 30},   {te::zucPosition, 30}, {te::zucEndScroll, 30}};
  EXPECT_EQ(requests_, expected);
}

// The down button's middle lies half a metric above the bar's bottom edge.
TEST_F(ScrollBarTest, HeldArrowRepeatsAfterTheDelayAtTheRateAndPausesOffTheButton) {
  bar_->SetPosition(50);
  const int delay = te::GetKeyBoardDelayInterval();
  const int rate = te::GetKeyBoardSpeedInterval();
  const int down_button = bar_->Height() - thumb_metric_ / 2;
  Press(down_button);
  EXPECT_EQ(bar_->Position(), 51);  // one step at once
  Advance(static_cast<plat::DWORD>(delay - 1), 1);
  EXPECT_EQ(bar_->Position(), 51);
  Advance(1, 1);
  EXPECT_EQ(bar_->Position(), 52);  // the second after the keyboard delay
  // Three repeat intervals add three steps: 52 becomes 55.
  Advance(static_cast<plat::DWORD>(3 * rate), 1);
  EXPECT_EQ(bar_->Position(), 55);  // then one per repeat interval

  MoveTo(TrackStart() + 90);  // off the button, still held
  Advance(static_cast<plat::DWORD>(5 * rate), 1);
  EXPECT_EQ(bar_->Position(), 55);
  MoveTo(down_button);
  Advance(static_cast<plat::DWORD>(2 * rate), 1);
  EXPECT_EQ(bar_->Position(), 57);

  Release(down_button);
  ASSERT_NE(bar_->RepeatTimer(), nullptr);
  EXPECT_FALSE(bar_->RepeatTimer()->Enabled());
  Advance(static_cast<plat::DWORD>(5 * rate), 1);
  EXPECT_EQ(bar_->Position(), 57);
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back(), std::make_pair(te::zucEndScroll, 57));
  // Every request before the final EndScroll is a LineDown step.
  for (std::size_t i = 0; i + 1 < requests_.size(); ++i) EXPECT_EQ(requests_[i].first, te::zucLineDown);
}

// Each page moves the position by 10, and paging repeats while the pointer is below the thumb. At
// position 70 the thumb spans 70..80 and covers the pointer at 75, so paging stops there.
// Advance(2000) gives enough time for every repeat.
TEST_F(ScrollBarTest, TrackPressPagesUntilTheThumbCoversThePointer) {
  bar_->SetMax(99);
  bar_->SetPageSize(10);
  const int y = TrackStart() + 75;
  Press(y);
  Advance(2000);
  EXPECT_EQ(bar_->Position(), 70);  // the thumb now spans 70..80 and covers the pointer
  const plat::RECT thumb = bar_->GetSliderRect();
  EXPECT_LE(thumb.top, y);
  EXPECT_GT(thumb.bottom, y);
  Release(y);
  const Requests expected{{te::zucPageDown, 10}, {te::zucPageDown, 20}, {te::zucPageDown, 30},
                          {te::zucPageDown, 40}, {te::zucPageDown, 50}, {te::zucPageDown, 60},
                          {te::zucPageDown, 70}, {te::zucEndScroll, 70}};
  EXPECT_EQ(requests_, expected);
}

// Key 34 steps one page down. With no page size set, the step is LargeChange instead: 0 + 7 = 7.
TEST_F(ScrollBarTest, PageStepWithoutAPageUsesLargeChange) {
  bar_->SetLargeChange(7);
  plat::WORD key = 34;
  bar_->ImitateKeyDown(key);
  EXPECT_EQ(bar_->Position(), 7);
  key = 65;  // not a navigation key
  bar_->ImitateKeyDown(key);
  EXPECT_EQ(bar_->Position(), 7);
}

// Max 20 pulls the position from 80 down to 20 and limits the page to the range size, 20 - 0 + 1 =
// 21. When Min is raised to 20 as well, the range holds one value, so the page is 1.
TEST_F(ScrollBarTest, SettersKeepTheRangeConsistent) {
  int changes = 0;
  bar_->OnChange = [&](fw::TObject*) { ++changes; };
  bar_->SetPosition(80);
  bar_->SetPageSize(30);
  bar_->SetMax(20);  // the position follows, the page shrinks to the range
  EXPECT_EQ(bar_->Max(), 20);
  EXPECT_EQ(bar_->Position(), 20);
  EXPECT_EQ(bar_->PageSize(), 21);
  bar_->SetMin(50);  // above Max: lowered to it
  EXPECT_EQ(bar_->Min(), 20);
  EXPECT_EQ(bar_->PageSize(), 1);
  bar_->SetPageSize(-4);  // ignored
  EXPECT_EQ(bar_->PageSize(), 1);
  bar_->SetPosition(-100);  // limited to Min
  EXPECT_EQ(bar_->Position(), 20);
  // SetPosition(-100) is limited to 20, where the position already was.
  EXPECT_EQ(changes, 2);
  // LargeChange is raised to at least 1, and SmallChange is capped at 32767.
  bar_->SetLargeChange(0);
  EXPECT_EQ(bar_->LargeChange(), 1);
  bar_->SetSmallChange(100000);
  EXPECT_EQ(bar_->SmallChange(), 32767);
}

// A theme that defines the Scroll element and records what it is asked to draw.
class TRecordingScrollTheme : public te::TteTheme {
 public:
  // Reporting every subclass as defined makes the bar take the themed drawing path instead of the
  // classic one.
  bool IsScrollDefined(te::TteScrollSubclass, const std::string&) override { return true; }
  void ScrollDrawButton(te::TteScrollSubclass, fw::TCanvas&, const te::TteScrollButtonInfo& info,
                        const std::string&) override {
    buttons.emplace_back(info.ButtonClass, info.DrawState);
  }
  void ScrollDrawArea(te::TteScrollSubclass, fw::TCanvas&, const te::TteScrollAreaInfo&,
                      const std::string&) override {
    ++areas;
  }
  // The state a part was last drawn in.
  te::TteScrollButtonDrawState LastState(te::TteScrollButtonClass part) const {
    // Searches from the newest entry, so the result is the part's current state.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
      if (it->first == part) return it->second;
    }
    // If the part was never drawn, this cast value is returned; no expectation here uses it.
    return static_cast<te::TteScrollButtonDrawState>(-1);
  }
  // The thumb of a vertical bar is drawn as the vertical slider part.
  te::TteScrollButtonDrawState ThumbState() const { return LastState(te::zubcVertSlider); }

  std::vector<std::pair<te::TteScrollButtonClass, te::TteScrollButtonDrawState>> buttons;
  int areas = 0;
};

TEST_F(ScrollBarTest, ThemeDrawsEveryPartWithTheHotAndPressedStates) {
  auto owned = std::make_unique<TRecordingScrollTheme>();
  TRecordingScrollTheme* theme = owned.get();
  // The manager takes ownership of the theme. The raw pointer is kept only to inspect what was
  // drawn, and TearDown releases the theme.
  te::ChangeTheme(std::move(owned));
  ASSERT_EQ(te::CurrentTheme(), theme);
  bar_->Repaint();
  using B = std::pair<te::TteScrollButtonClass, te::TteScrollButtonDrawState>;
  EXPECT_EQ(theme->buttons, (std::vector<B>{{te::zubcUp, te::zubdsNormal},
                                            {te::zubcDown, te::zubdsNormal},
                                            {te::zubcVertSlider, te::zubdsNormal}}));
  EXPECT_EQ(theme->areas, 1);

  const int thumb_y = TrackStart() + 3;
  MoveTo(thumb_y);
  EXPECT_EQ(theme->ThumbState(), te::zubdsHot);
  Press(thumb_y);
  EXPECT_EQ(theme->ThumbState(), te::zubdsPressed);
  Release(thumb_y);
  // Moving the pointer onto the form, outside the bar, takes the thumb out of the hot state.
  MouseMove(form_.get(), 200, 150);  // the pointer leaves the bar
  EXPECT_EQ(theme->ThumbState(), te::zubdsNormal);

  const int down_button = bar_->Height() - 2;
  MoveTo(down_button);
  EXPECT_EQ(theme->LastState(te::zubcDown), te::zubdsHot);
  Press(down_button);
  EXPECT_EQ(theme->LastState(te::zubcDown), te::zubdsPressed);
  Release(down_button);
  EXPECT_EQ(theme->LastState(te::zubcDown), te::zubdsHot);

  theme->buttons.clear();
  bar_->SetEnabled(false);
  // A disabled bar draws both buttons as disabled and draws no thumb.
  EXPECT_EQ(theme->buttons, (std::vector<B>{{te::zubcUp, te::zubdsDisabled}, {te::zubcDown, te::zubdsDisabled}}));
}

TEST_F(ScrollBarTest, WithoutAThemeTheClassicLookIsDrawn) {
  te::ReleaseTheme();
  bar_->SetPosition(0);
  bar_->Repaint();
  // Flushes pending drawing so the composed screen contains the repaint.
  plat::FlushWindowDrawing();
  // The thumb's face is the button face; the track a halftone of scroll-bar colour and highlight.
  const plat::POINT face = ScreenPoint(bar_.get(), thumb_metric_ / 2, TrackStart() + 5);
  const std::vector<std::uint32_t> screen = display_->ComposeScreen();
  const plat::SIZE size = display_->ScreenSize();
  // Pixels are stored row by row, so the index is y times the screen width plus x. The mask drops
  // the top byte.
  const auto pixel = [&](plat::POINT p) { return screen[static_cast<std::size_t>(p.y * size.cx + p.x)] & 0xFFFFFF; };
  const fw::TColor face_rgb = fw::ColorToRGB(fw::clBtnFace);
  // Swaps the lowest and third bytes of the colour, so its byte order matches the composed
  // screen's.
  const std::uint32_t expected = ((face_rgb & 0xFF) << 16) | (face_rgb & 0xFF00) | ((face_rgb >> 16) & 0xFF);
  EXPECT_EQ(pixel(face), expected);
}

}  // namespace

// What the skinned memo shows on the screen: the theme's frame and background with the text over
// it, the state looks (hot only at the next paint), the drawn scroll bar over the native one, the
// classic look without a theme, and the frame of a memo without a border. Each check reads pixels
// of the composed screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_inplace_scroll_bar.h"
#include "skin/controls/te_memo.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/controls/te_sub_scroll_bar.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"

namespace {

using ctltest::ControlsTest;

constexpr fw::TColor kFrame = 0x00402010;
constexpr fw::TColor kNormal = 0x00E0F0E0;
constexpr fw::TColor kHot = 0x00E0E0F0;
constexpr fw::TColor kFocused = 0x00F0E0E0;
constexpr fw::TColor kDisabled = 0x00C0C0C0;
constexpr fw::TColor kArrow = 0x000080FF;
constexpr fw::TColor kTrack = 0x00EEEE00;
constexpr fw::TColor kThumb = 0x00FF4000;

// The memo picture is a 2-pixel frame around a face whose colour tells the state; arrows, track
// and thumb of the scroll bar are flat colours. The memo's object names are recorded.
class TMemoTheme : public te::TteTheme {
 public:
  bool IsMemoDefined(te::TteMemoSubclass, const std::string& name) override {
    return name == "default" || name == "special";
  }
  void MemoDraw(te::TteMemoSubclass, fw::TCanvas& canvas, const te::TteMemoInfo& info,
                const std::string& name) override {
    names.push_back(name);
    const plat::RECT r = info.Rect;
    te::FillRect(canvas, r, kFrame);
    fw::TColor face = kNormal;
    if (info.DrawState == te::kmdsHot) face = kHot;
    if (info.DrawState == te::kmdsFocused) face = kFocused;
    if (info.DrawState == te::kmdsDisabled) face = kDisabled;
    te::FillRect(canvas, plat::RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, face);
  }
  bool IsScrollDefined(te::TteScrollSubclass, const std::string&) override { return true; }
  void ScrollDrawButton(te::TteScrollSubclass, fw::TCanvas& canvas, const te::TteScrollButtonInfo& info,
                        const std::string&) override {
    const bool thumb = info.ButtonClass == te::zubcVertSlider || info.ButtonClass == te::zubcHorzSlider;
    te::FillRect(canvas, info.Rect, thumb ? kThumb : kArrow);
  }
  void ScrollDrawArea(te::TteScrollSubclass, fw::TCanvas& canvas, const te::TteScrollAreaInfo& info,
                      const std::string&) override {
    te::FillRect(canvas, info.Rect, kTrack);
  }

  std::vector<std::string> names;
};

// A link with a theme of its own.
class TOwnThemeLink : public te::TteCustomThemeLink {
 public:
  te::TteTheme* GetTheme() const override { return theme.get(); }
  std::unique_ptr<te::TteTheme> theme = std::make_unique<TMemoTheme>();
};

// A framework colour as the screen holds it (0xRRGGBB).
std::uint32_t OnScreen(fw::TColor color) {
  const fw::TColor rgb = fw::ColorToRGB(color);
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

class MemoPaintTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    form_->SetBounds(10, 10, 420, 360);
    memo_ = std::make_unique<te::TTeMemo>();
    memo_->SetBounds(20, 20, 200, 120);
    memo_->SetScrollBars(fw::ssVertical);
    memo_->SetParent(form_.get());
    Pump();
  }
  void TearDown() override {
    memo_.reset();
    te::ReleaseTheme();
    ControlsTest::TearDown();
  }

  TMemoTheme* UseTheme() {
    auto owned = std::make_unique<TMemoTheme>();
    TMemoTheme* theme = owned.get();
    te::ChangeTheme(std::move(owned));
    Pump();
    return theme;
  }
  void Repaint() {
    memo_->Invalidate();
    Pump();
  }
  // Pixels come from the screen as composed at the last Capture.
  void Capture() {
    plat::FlushWindowDrawing();
    screen_ = display_->ComposeScreen();
  }
  std::uint32_t CapturedPixel(plat::POINT p) const {
    const plat::SIZE size = display_->ScreenSize();
    return screen_.at(static_cast<std::size_t>(p.y * size.cx + p.x)) & 0xFFFFFF;
  }
  std::uint32_t ScreenPixel(plat::POINT p) {
    Capture();
    return CapturedPixel(p);
  }
  // A point of the memo's window, counted from its outer top-left corner.
  std::uint32_t WindowPixel(int x, int y) {
    plat::RECT r;
    plat::GetWindowRect(memo_->WindowHandle(), &r);
    return ScreenPixel(plat::POINT{r.left + x, r.top + y});
  }
  std::uint32_t ClientPixel(int x, int y) { return ScreenPixel(ScreenPoint(memo_.get(), x, y)); }
  te::TTeScrollBar* Bar() const { return memo_->SubScrollBar()->VertScrollBar()->ScrollBar(); }
  std::uint32_t BarPixel(int x, int y) { return ScreenPixel(ScreenPoint(Bar(), x, y)); }

  std::unique_ptr<te::TTeMemo> memo_;
  std::vector<std::uint32_t> screen_;
};

TEST_F(MemoPaintTest, ThemeDrawsFrameAndBackgroundWithTheTextOverIt) {
  TMemoTheme* theme = UseTheme();
  memo_->SetText("MMMMMMMM");
  Pump();
  EXPECT_EQ(WindowPixel(0, 0), OnScreen(kFrame));
  EXPECT_EQ(WindowPixel(1, memo_->Height() / 2), OnScreen(kFrame));
  // The background away from the text is the theme's face, not the memo's colour.
  const int right = memo_->ClientWidth() - 3;
  EXPECT_EQ(ClientPixel(0, 0), OnScreen(kNormal));
  EXPECT_EQ(ClientPixel(right, 4), OnScreen(kNormal));
  EXPECT_EQ(ClientPixel(right, memo_->ClientHeight() - 1), OnScreen(kNormal));
  Capture();
  int text_pixels = 0;
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 14; ++y) {
      text_pixels += CapturedPixel(ScreenPoint(memo_.get(), x, y)) != OnScreen(kNormal) ? 1 : 0;
    }
  }
  EXPECT_GT(text_pixels, 20);
  for (const std::string& name : theme->names) EXPECT_EQ(name, "default");
}

TEST_F(MemoPaintTest, AnEditedTextIsOnTheScreenBeforeAnyMessageIsHandled) {
  UseTheme();
  memo_->Lines()->Add("MMMMMMMM");  // the edit reports the change; the memo paints at once
  Capture();
  int text_pixels = 0;
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 14; ++y) {
      text_pixels += CapturedPixel(ScreenPoint(memo_.get(), x, y)) != OnScreen(kNormal) ? 1 : 0;
    }
  }
  EXPECT_GT(text_pixels, 20);
  EXPECT_EQ(CapturedPixel(ScreenPoint(memo_.get(), memo_->ClientWidth() - 3, 4)), OnScreen(kNormal));
}

TEST_F(MemoPaintTest, DrawnScrollBarCoversTheNativeOneAfterTheFramePaints) {
  UseTheme();
  for (int i = 0; i < 30; ++i) memo_->SetText(memo_->Text() + "line " + std::to_string(i) + "\r\n");
  Pump();
  // The frame painted again (as a theme change does) stays under the bar.
  plat::SendMessage(memo_->WindowHandle(), plat::WM_NCPAINT, 0, 0);
  const int middle = Bar()->Width() / 2;
  EXPECT_EQ(BarPixel(middle, 2), OnScreen(kArrow));
  EXPECT_EQ(BarPixel(middle, Bar()->Height() - 2), OnScreen(kArrow));
  const plat::RECT thumb = Bar()->GetSliderRect();
  EXPECT_EQ(BarPixel(middle, (thumb.top + thumb.bottom) / 2), OnScreen(kThumb));
  EXPECT_EQ(BarPixel(middle, thumb.top - 2), OnScreen(kTrack));
}

TEST_F(MemoPaintTest, StatesShowAtTheNextPaintWithHoverBeforeFocus) {
  UseTheme();
  const int x = memo_->ClientWidth() / 2, y = memo_->ClientHeight() - 5;
  EXPECT_EQ(ClientPixel(x, y), OnScreen(kNormal));
  MouseMove(memo_.get(), x, y);
  ASSERT_TRUE(memo_->Hot());
  EXPECT_EQ(ClientPixel(x, y), OnScreen(kNormal));  // no repaint for the hot flag alone
  Repaint();
  EXPECT_EQ(ClientPixel(x, y), OnScreen(kHot));
  memo_->SetFocus();
  Repaint();
  EXPECT_EQ(ClientPixel(x, y), OnScreen(kHot));
  MouseMove(form_.get(), 400, 330);
  ASSERT_FALSE(memo_->Hot());
  EXPECT_EQ(ClientPixel(x, y), OnScreen(kHot));
  Repaint();
  EXPECT_EQ(ClientPixel(x, y), OnScreen(kFocused));
  memo_->SetEnabled(false);
  Pump();
  EXPECT_EQ(ClientPixel(x, y), OnScreen(kDisabled));
}

TEST_F(MemoPaintTest, AnotherDefinedObjectNameStillDrawsTheDefaultObject) {
  TMemoTheme* theme = UseTheme();
  memo_->SetThemeObject("special");
  theme->names.clear();
  Repaint();
  ASSERT_FALSE(theme->names.empty());
  for (const std::string& name : theme->names) EXPECT_EQ(name, "default");
}

TEST_F(MemoPaintTest, WithoutAThemeTheClassicLookIsDrawn) {
  memo_->SetText("MMMM");
  Pump();
  EXPECT_EQ(WindowPixel(0, 0), OnScreen(fw::TColor{0x80000010}));  // button shadow
  EXPECT_EQ(WindowPixel(1, 1), OnScreen(fw::TColor{0x80000015}));  // 3-D dark shadow
  EXPECT_EQ(ClientPixel(memo_->ClientWidth() - 3, 3), OnScreen(memo_->Color()));
}

TEST_F(MemoPaintTest, ANewCurrentThemeRepaintsTheMemoWithoutBeingAsked) {
  EXPECT_NE(WindowPixel(0, 0), OnScreen(kFrame));
  te::ChangeTheme(std::make_unique<TMemoTheme>());
  Pump();
  EXPECT_EQ(WindowPixel(0, 0), OnScreen(kFrame));
  EXPECT_EQ(ClientPixel(3, memo_->ClientHeight() - 3), OnScreen(kNormal));
  te::ReleaseTheme();
  Pump();
  EXPECT_EQ(WindowPixel(0, 0), OnScreen(fw::TColor{0x80000010}));
}

TEST_F(MemoPaintTest, ALinksThemeDrawsTheMemoUntilTheLinkGoes) {
  auto link = std::make_unique<TOwnThemeLink>();
  memo_->SetThemeLink(link.get());
  Repaint();
  EXPECT_EQ(ClientPixel(3, 3), OnScreen(kNormal));
  link.reset();
  EXPECT_EQ(memo_->ThemeLink(), nullptr);
  Repaint();
  EXPECT_EQ(ClientPixel(3, 3), OnScreen(memo_->Color()));
}

TEST_F(MemoPaintTest, WithoutABorderTheThemeFrameFallsOutsideTheWindow) {
  UseTheme();
  memo_->SetBorderStyle(fw::bsNone);
  Pump();
  EXPECT_EQ(WindowPixel(0, 0), OnScreen(kNormal));
  EXPECT_EQ(ClientPixel(0, memo_->ClientHeight() - 1), OnScreen(kNormal));
}

}  // namespace

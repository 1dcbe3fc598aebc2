// The updater's message area with our own skin, Aqua, as the build packs it: the field's border
// and white face from the skin's memo picture (the disabled border for a disabled memo), and the
// drawn scroll bar's arrows and thumb from the skin's scroll parts over the native bar.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "framework/classes/stream.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_inplace_scroll_bar.h"
#include "skin/controls/te_memo.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/controls/te_sub_scroll_bar.h"
#include "skin/skins/theme_se3.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"

namespace {

using ctltest::ControlsTest;

// Expected screen colours as Pixel returns them (0xRRGGBB, alpha masked off): the field border,
// the border of a disabled memo, and the field face.
constexpr std::uint32_t kFieldBorder = 0x9AA5B1;
constexpr std::uint32_t kDisabledBorder = 0xC3C9D0;
constexpr std::uint32_t kField = 0xFFFFFF;

// Reads the whole file; if it is missing the stream fails and the vector is empty, which SetUp
// turns into a failed assertion with a hint.
std::vector<std::uint8_t> AquaBytes() {
  std::ifstream in(std::string(Q88_BINARY_DIR) + "/skins/aqua.mskn", std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MemoAquaTest : public ControlsTest {
 protected:
  // The order matters: skin-file themes are registered before the stream is loaded, the loaded
  // theme is handed to ChangeTheme, and only then is the memo built, so it is created and painted
  // under Aqua.
  void SetUp() override {
    ControlsTest::SetUp();
    const std::vector<std::uint8_t> bytes = AquaBytes();
    ASSERT_FALSE(bytes.empty()) << "build the q88_aqua_skin target first";
    te::RegisterSkinFileTheme();
    fw::TMemoryStream stream{std::span<const std::uint8_t>(bytes)};
    std::unique_ptr<te::TteTheme> theme = te::LoadThemeFromStream(stream);
    ASSERT_NE(theme, nullptr);
    te::ChangeTheme(std::move(theme));
    form_->SetBounds(10, 10, 420, 360);
    memo_ = std::make_unique<te::TTeMemo>();
    memo_->SetBounds(1, 17, 353, 273);
    memo_->SetReadOnly(true);
    memo_->SetScrollBars(fw::ssVertical);
    memo_->SetParent(form_.get());
    // Forty lines, each followed by a pump, overflow the 273-pixel-high memo so that the vertical
    // slider appears; ScrollBarPartsComeFromTheSkin asserts on this.
    for (int i = 0; i < 40; ++i) {
      memo_->SetText(memo_->Text() + "\xE9\x96\x8B\xE5\x95\x9F\xE6\xAA\x94\xE6\xA1\x88 " + std::to_string(i) + "\r\n");
      Pump();
    }
  }
  // The memo is destroyed before the theme it was painted with is released.
  void TearDown() override {
    memo_.reset();
    te::ReleaseTheme();
    ControlsTest::TearDown();
  }

  // Flushes pending window drawing before composing; without this, the screen could still show the
  // earlier paint. The index is row times screen width plus column.
  std::uint32_t Pixel(plat::POINT p) {
    plat::FlushWindowDrawing();
    const std::vector<std::uint32_t> screen = display_->ComposeScreen();
    return screen.at(static_cast<std::size_t>(p.y * display_->ScreenSize().cx + p.x)) & 0xFFFFFF;
  }
  // The middle row of the window's outer left column, which lies on the field border.
  std::uint32_t LeftEdge() {
    plat::RECT r;
    plat::GetWindowRect(memo_->WindowHandle(), &r);
    return Pixel(plat::POINT{r.left, (r.top + r.bottom) / 2});
  }
  // The drawn scroll bar that the memo's sub scroll bar places over the native vertical bar.
  te::TTeScrollBar* Bar() const { return memo_->SubScrollBar()->VertScrollBar()->ScrollBar(); }

  std::unique_ptr<te::TTeMemo> memo_;
};

TEST_F(MemoAquaTest, FieldBorderAndFaceComeFromTheSkin) {
  EXPECT_EQ(LeftEdge(), kFieldBorder);
  EXPECT_EQ(Pixel(ScreenPoint(memo_.get(), memo_->ClientWidth() - 4, memo_->ClientHeight() / 2)), kField);
  memo_->SetEnabled(false);
  // The frame is repainted explicitly after disabling, so the disabled border is on the screen
  // before the check.
  plat::SendMessage(memo_->WindowHandle(), plat::WM_NCPAINT, 0, 0);
  Pump();
  EXPECT_EQ(LeftEdge(), kDisabledBorder);
}

TEST_F(MemoAquaTest, ScrollBarPartsComeFromTheSkin) {
  ASSERT_TRUE(Bar()->IsSliderVizible());
  const int middle = Bar()->Width() / 2;
  const plat::RECT thumb = Bar()->GetSliderRect();
  const std::uint32_t thumb_pixel = Pixel(ScreenPoint(Bar(), middle - 3, (thumb.top + thumb.bottom) / 2));
  // The thumb is the blue accent gel, not the classic grey face.
  EXPECT_GT(thumb_pixel & 0xFF, (thumb_pixel >> 16) & 0xFF) << std::hex << thumb_pixel;
  // Two pixels in from the bottom-left of the bar lies the lower arrow button; it must not show
  // the grey a classic face would have.
  const std::uint32_t arrow_face = Pixel(ScreenPoint(Bar(), 2, Bar()->Height() - 2));
  EXPECT_NE(arrow_face, 0xC0C0C0u) << std::hex << arrow_face;
}

}  // namespace

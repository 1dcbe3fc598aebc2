// The push button drawn by our own skin, Aqua, as the build packs it: a button like the updater's
// two shows a different face in each state and its caption in the skin's button font ten points
// larger.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls_fixture.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_font_options.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/skins/theme_se3.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_support.h"

namespace {

using ctltest::ControlsTest;
using te::TTeButton;

class ButtonAquaTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    te::RegisterSkinFileTheme();
    std::unique_ptr<te::TteTheme> aqua = te::LoadThemeFromFile(std::string(Q88_BINARY_DIR) + "/skins/aqua.mskn");
    ASSERT_NE(aqua, nullptr) << "build the q88_aqua_skin target first";
    te::ChangeTheme(std::move(aqua));
    button_ = std::make_unique<TTeButton>();
    button_->SetParent(form_.get());
    button_->SetBounds(10, 10, 169, 41);
    button_->FontOptions()->SetSizeDelta(10);
    button_->SetImageIndex(0);
    Pump();
  }
  void TearDown() override {
    button_.reset();
    te::ReleaseTheme();
    ControlsTest::TearDown();
  }

  // The button's pixels as the screen shows them now.
  std::vector<std::uint32_t> Picture() {
    button_->Repaint();
    Pump();
    plat::FlushWindowDrawing();
    const std::vector<std::uint32_t> screen = display_->ComposeScreen();
    const plat::SIZE size = display_->ScreenSize();
    const plat::POINT origin = ScreenPoint(button_.get(), 0, 0);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < button_->Height(); ++y) {
      for (int x = 0; x < button_->Width(); ++x) {
        pixels.push_back(screen[static_cast<std::size_t>((origin.y + y) * size.cx + origin.x + x)] & 0xFFFFFF);
      }
    }
    return pixels;
  }

  std::unique_ptr<TTeButton> button_;
};

TEST_F(ButtonAquaTest, EveryStateShowsItsOwnFace) {
  ASSERT_TRUE(te::IsObjectDefined(te::kbscButton, "default", nullptr));
  const auto normal = Picture();
  MouseMove(button_.get(), 80, 20);
  const auto hot = Picture();
  MouseButton(button_.get(), 80, 20, true);
  const auto pressed = Picture();
  MouseButton(button_.get(), 80, 20, false);
  MouseMove(form_.get(), 200, 150);
  const auto focused = Picture();
  button_->SetEnabled(false);
  const auto disabled = Picture();
  const std::vector<std::vector<std::uint32_t>> faces{normal, hot, pressed, focused, disabled};
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (std::size_t j = i + 1; j < faces.size(); ++j) EXPECT_NE(faces[i], faces[j]) << "states " << i << ", " << j;
  }
  // The skin paints the face: more than the plain fill shows.
  EXPECT_GT(std::set<std::uint32_t>(normal.begin(), normal.end()).size(), 4u);
}

TEST_F(ButtonAquaTest, CaptionInTheSkinButtonFontTenPointsLarger) {
  const auto empty = Picture();
  button_->SetCaption(u"開始更新");
  const auto captioned = Picture();
  EXPECT_NE(empty, captioned);

  // The layout box is the caption's extent in the skin's font grown by ten points.
  te::TteTheme* theme = te::CurrentTheme();
  fw::TBitmap scratch(1, 1);
  fw::TCanvas& canvas = *scratch.Canvas();
  canvas.SetFont(theme->Fonts()->GetFontForObject(te::ktfButtonTextNormal, "default"));
  const int skin_size = canvas.Font()->Size();
  canvas.Font()->SetSize(skin_size + 10);
  const plat::RECT layout = button_->GetLayoutRect();
  EXPECT_EQ(layout.right - layout.left, te::TextWidth(canvas, u"開始更新"));
  EXPECT_EQ(layout.bottom - layout.top, te::TextHeight(canvas, u"開始更新"));
  EXPECT_EQ(button_->PaintFont()->Size(), skin_size);
}

}  // namespace

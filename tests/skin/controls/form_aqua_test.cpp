// The form skinner with our own skin, Aqua, as the build packs it: the frame around a kept client,
// the rounded window shape, every caption button where the skin draws it and answering its hit
// code, and the button's look following the mouse.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "skin/skins/theme_se3.h"
#include "skin/theme/te_theme_manager.h"
#include "tests/skin/controls/form_skin_fixture.h"

namespace formtest {
namespace {

using namespace te;

// Loads the packed Aqua skin from the build directory, makes it the current theme, then loads a
// TTeForm with every border icon so that each caption button exists.
class FormAquaTest : public FormSkinTest {
 protected:
  void SetUp() override {
    FormSkinTest::SetUp();
    RegisterSkinFileTheme();
    std::unique_ptr<TteTheme> aqua = ThemeManager()->LoadFromFile(std::string(Q88_BINARY_DIR) + "/skins/aqua.mskn");
    // An ASSERT in SetUp stops the test before its body runs if the skin file did not load.
    ASSERT_NE(aqua, nullptr) << "the packed Aqua skin is missing";
    ThemeManager()->ChangeTheme(std::move(aqua));
    LoadForm("TTeForm",
             "    BorderIcons = [kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray]\n");
  }

  // The window's pixels in a rectangle of window coordinates, as the screen shows them.
  std::vector<std::uint32_t> Pixels(const RECT& r) {
    // Pending drawing is flushed first, so the composed screen holds the latest paint.
    plat::FlushWindowDrawing();
    const std::vector<std::uint32_t> screen = display_->ComposeScreen();
    const int stride = display_->ScreenSize().cx;
    const plat::POINT origin = Screen(0, 0);
    std::vector<std::uint32_t> out;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        // Screen(0, 0) is the window's origin on screen. Pixels are indexed row by row using the
        // screen width, and the top byte is masked off so only the colour channels are compared.
        out.push_back(screen[static_cast<std::size_t>(origin.y + y) * stride + origin.x + x] & 0xFFFFFF);
      }
    }
    return out;
  }
};

TEST_F(FormAquaTest, TheSkinsFrameSitsAroundTheKeptClient) {
  ASSERT_NE(static_cast<TTeForm*>(skin_)->FrameTheme(), nullptr);
  EXPECT_EQ(form_->ClientWidth(), 300);
  EXPECT_EQ(form_->ClientHeight(), 200);
  const RECT bounds = skin_->GetClientBounds();
  // Aqua's frame: a 24-pixel caption and 4-pixel borders.
  EXPECT_EQ(bounds.top, 24);
  EXPECT_EQ(bounds.left, 4);
  EXPECT_EQ(skin_->FrameWidth() - bounds.right, 4);
  EXPECT_EQ(skin_->FrameHeight() - bounds.bottom, 4);
  // 308 = 300 client + 4 + 4 borders, and 228 = 200 client + 24 caption + 4 bottom border.
  EXPECT_EQ(form_->Width(), 308);
  EXPECT_EQ(form_->Height(), 228);
}

TEST_F(FormAquaTest, TheWindowShapeHasRoundedTopCorners) {
  plat::HRGN region = plat::CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(plat::GetWindowRgn(Hwnd(), region), plat::ERROR);
  const int w = skin_->FrameWidth();
  const int h = skin_->FrameHeight();
  // Both top corners fall outside the region, while the middle of the top edge, the middle of the
  // left edge and the bottom-right corner are inside.
  EXPECT_FALSE(plat::PtInRegion(region, 0, 0));
  EXPECT_FALSE(plat::PtInRegion(region, w - 1, 0));
  EXPECT_TRUE(plat::PtInRegion(region, w / 2, 0));
  EXPECT_TRUE(plat::PtInRegion(region, 0, h / 2));
  EXPECT_TRUE(plat::PtInRegion(region, w - 1, h - 1));
  plat::DeleteObject(region);
}

TEST_F(FormAquaTest, EveryCaptionButtonIsDrawnWhereItAnswersItsHitCode) {
  struct Case {
    TTeBorderIcon icon;
    plat::LRESULT hit;
  };
  // Roll-up and tray have no platform code of their own and answer HTBORDER.
  const Case cases[] = {
      {kbiClose, plat::HTCLOSE},        {kbiMinimize, plat::HTMINBUTTON}, {kbiMaximize, plat::HTMAXBUTTON},
      {kbiHelp, plat::HTHELP},          {kbiRollup, plat::HTBORDER},      {kbiTray, plat::HTBORDER},
      {kbiSystemMenu, plat::HTSYSMENU},
  };
  std::vector<RECT> seen;
  for (const Case& c : cases) {
    const RECT r = skin_->GetCaptionButtonRect(c.icon);
    ASSERT_FALSE(IsRectEmpty(r)) << c.icon;
    EXPECT_LE(r.bottom, skin_->GetClientBounds().top) << c.icon;
    EXPECT_EQ(HitTest((r.left + r.right) / 2, (r.top + r.bottom) / 2), c.hit) << c.icon;
    // Each rectangle is checked against every earlier one, so no two buttons overlap.
    for (const RECT& other : seen) EXPECT_FALSE(RectsIntersect(r, other)) << c.icon;
    seen.push_back(r);
  }
}

TEST_F(FormAquaTest, AButtonLooksHotThenPressedThenInactive) {
  const RECT close = skin_->GetCaptionButtonRect(kbiClose);
  const POINT centre{(close.left + close.right) / 2, (close.top + close.bottom) / 2};
  plat::SetActiveWindow(Hwnd());
  Pump();
  const std::vector<std::uint32_t> normal = Pixels(close);
  Move(centre.x, centre.y);
  const std::vector<std::uint32_t> hot = Pixels(close);
  EXPECT_NE(hot, normal);
  Press(centre.x, centre.y);
  const std::vector<std::uint32_t> pressed = Pixels(close);
  EXPECT_NE(pressed, hot);
  EXPECT_NE(pressed, normal);
  Move(60, 200);  // dragged off: no longer pressed
  EXPECT_EQ(Pixels(close), normal);
  // OnClose refuses the close, so the window stays even if the release leads to a close request.
  skin_->OnClose = [](fw::TObject*, bool& allow) { allow = false; };
  Release(60, 200);
  // Once the frame is deactivated, the button must no longer look like the normal active one.
  plat::SendMessage(Hwnd(), plat::WM_NCACTIVATE, FALSE, 0);
  Pump();
  EXPECT_NE(Pixels(close), normal);
}

}  // namespace
}  // namespace formtest

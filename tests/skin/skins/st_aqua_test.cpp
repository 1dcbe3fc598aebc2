// The skin theme with our own skin, Aqua, as the build packs it: the window geometry the updater's
// window relies on, and what each drawing operation leaves to the others.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/skin/skins/st_theme_fixture.h"

namespace st_test {
namespace {

using namespace te;

// A 354 x 390 window, so every expected rectangle below follows from four pixel side and bottom
// borders and a 24 pixel caption.
constexpr RECT kWindow{0, 0, 354, 390};

// A missing file leaves nothing to copy, so this returns an empty string and SetUp stops the test
// with a hint to build the skin.
std::string AquaBytes() {
  std::ifstream in(std::string(Q88_BINARY_DIR) + "/skins/aqua.mskn", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// All geometry queries use the same active 354 x 390 window captioned "Q88". Only the caption
// button set changes, and that decides which button cells exist.
TteWindowInfo Info(TteWindowButtons buttons) {
  return WindowInfo(kWindow, TteWindowDrawStates{kwdsActive}, RECT{}, buttons, u"Q88", false);
}

std::string Text(const RECT& r) { return RectToString(r); }

// Only a's size is walked, so b must be at least as large. Every caller passes two faces of the
// same 75 x 25 size.
bool SamePixels(const Target& a, const Target& b) {
  for (int y = 0; y < a.bitmap.Height(); ++y)
    for (int x = 0; x < a.bitmap.Width(); ++x)
      if (a.Rgb(x, y) != b.Rgb(x, y)) return false;
  return true;
}

class Aqua : public SkinThemeTest {
 protected:
  void SetUp() override {
    // The base fixture is set up before the theme is loaded, so the loaded theme is never replaced
    // by the base's own setup.
    SkinThemeTest::SetUp();
    const std::string bytes = AquaBytes();
    ASSERT_FALSE(bytes.empty()) << "build the q88_aqua_skin target first";
    theme_ = LoadTheme(bytes);
  }
  std::unique_ptr<TTeSkinFile> theme_;
};

TEST_F(Aqua, WindowGeometry) {
  EXPECT_TRUE(theme_->IsWindowDefined(kwscStandard, "default"));
  // 4 off the left, 24 off the top for the caption, and 4 off the right and bottom: 354 - 4 = 350
  // and 390 - 4 = 386.
  EXPECT_EQ(Text(theme_->WindowGetClientRect(kwscStandard, kWindow, "default")), Text(RECT{4, 24, 350, 386}));
  // The title leaves 5 pixels on the left and 6 on the right: 354 - 6 = 348.
  EXPECT_EQ(Text(theme_->WindowGetTitleRect(kwscStandard, Info({kwbClose}), "default")), Text(RECT{5, 0, 348, 24}));
  // A 17 pixel cell ending 5 pixels inside the title's right edge: 348 - 5 = 343, and 343 - 17 =
  // 326.
  EXPECT_EQ(Text(theme_->WindowGetButtonRect(kwscStandard, Info({kwbClose}), kwbClose, "default")),
            Text(RECT{326, 0, 343, 24}));
  // Without kwbClose in the window's buttons there is no close cell, so its rectangle comes back
  // empty.
  EXPECT_TRUE(IsRectEmpty(theme_->WindowGetButtonRect(kwscStandard, Info({kwbMin, kwbMax}), kwbClose, "default")));
  // x 334 lies inside the close cell 326..343 and y 12 inside the 24 pixel caption. The next two
  // points fall in the caption outside any button and in the client.
  EXPECT_EQ(theme_->WindowGetHitTest(kwscStandard, Info({kwbClose}), 334, 12, "default"), kwhtCloseButton);
  EXPECT_EQ(theme_->WindowGetHitTest(kwscStandard, Info({kwbClose}), 150, 12, "default"), kwhtCaption);
  EXPECT_EQ(theme_->WindowGetHitTest(kwscStandard, Info({kwbClose}), 150, 200, "default"), kwhtClient);
}

TEST_F(Aqua, FrameLeavesCaptionButtonsAndClientToTheirOwnOperations) {
  const TteWindowInfo info = Info({kwbClose});
  Target frame(354, 390);
  theme_->WindowDraw(kwscStandard, frame.Canvas(), info, "default");
  // The frame draw fills the caption but leaves the client to WindowDrawClient.
  EXPECT_TRUE(frame.Untouched(150, 200));
  EXPECT_FALSE(frame.Untouched(150, 12));
  // The close button's cell shows the caption alone until the button is drawn over it.
  Target with_button(354, 390);
  theme_->WindowDraw(kwscStandard, with_button.Canvas(), info, "default");
  const RECT close = theme_->WindowGetButtonRect(kwscStandard, info, kwbClose, "default");
  theme_->WindowDrawButton(kwscStandard, with_button.Canvas(), WindowButtonInfo(close, kwbClose, kwbdsNormal, nullptr),
                           "default");
  // Counts the pixels of the 17 x 24 close cell, 408 in all, that differ between the frame alone
  // and the frame with the button drawn.
  int changed = 0;
  for (int y = close.top; y < close.bottom; ++y)
    for (int x = close.left; x < close.right; ++x) changed += frame.Rgb(x, y) != with_button.Rgb(x, y);
  EXPECT_GT(changed, 20);
  // The client is painted only by this separate call, after which the point left blank by the
  // frame is drawn.
  theme_->WindowDrawClient(kwscStandard, with_button.Canvas(),
                           theme_->WindowGetClientRect(kwscStandard, kWindow, "default"), "default");
  EXPECT_FALSE(with_button.Untouched(150, 200));
}

TEST_F(Aqua, ButtonFaceStatesFollowTheTable) {
  // Each state is rendered into its own fresh 75 x 25 target, so no comparison sees pixels left by
  // an earlier draw.
  auto face = [&](TteButtonDrawState state) {
    auto target = std::make_unique<Target>(75, 25);
    theme_->ButtonDraw(kbscButton, target->Canvas(), ButtonInfo(RECT{0, 0, 75, 25}, state), "default");
    return target;
  };
  // The face table maps focused-hot to the hot face and checked-hot to the normal face. Hot and
  // pressed each have a face of their own.
  EXPECT_TRUE(SamePixels(*face(kbdsFocusedHot), *face(kbdsHot)));
  EXPECT_TRUE(SamePixels(*face(kbdsCheckedHot), *face(kbdsNormal)));
  EXPECT_FALSE(SamePixels(*face(kbdsHot), *face(kbdsNormal)));
  EXPECT_FALSE(SamePixels(*face(kbdsPressed), *face(kbdsNormal)));
}

TEST_F(Aqua, ScrollPageTracksDrawNothingAndMemoNeedsOnlyEdit) {
  Target target(16, 40);
  theme_->ScrollDrawButton(zuscScrollBar, target.Canvas(),
                           ScrollButtonInfo(RECT{0, 0, 16, 40}, zubdsNormal, zubcPageUp), "default");
  // Every pixel of the 16 x 40 page track must stay blank. ASSERT stops at the first drawn pixel
  // instead of reporting all 640.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_TRUE(target.Untouched(x, y));
  theme_->ScrollDrawButton(zuscScrollBar, target.Canvas(), ScrollButtonInfo(RECT{0, 0, 16, 16}, zubdsNormal, zubcUp),
                           "default");
  EXPECT_FALSE(target.Untouched(8, 8));
  EXPECT_TRUE(theme_->IsMemoDefined(kmscMemo, "default"));
  // The memo is defined under any name, "Memo1" as well as "default".
  EXPECT_TRUE(theme_->IsMemoDefined(kmscMemo, "Memo1"));
}

}  // namespace
}  // namespace st_test

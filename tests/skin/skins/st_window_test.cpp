// The skin theme's Window kind against the test skin: geometry, caption buttons, hit tests in both
// modes, and what each drawing operation leaves to the others.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/gdi.h"
#include "tests/skin/skins/st_theme_fixture.h"

namespace st_test {
namespace {

using namespace te;

constexpr RECT kWindow{0, 0, 354, 390};

TteWindowInfo Info(TteWindowButtons buttons, bool disabled = false) {
  return WindowInfo(kWindow, TteWindowDrawStates{kwdsActive}, RECT{}, buttons, u"Q88", disabled);
}

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

#define EXPECT_RECT(actual, l, t, r, b) EXPECT_TRUE(Same((actual), RECT{l, t, r, b})) << RectToString(actual)

using SkinWindow = SkinTheme;

TEST_F(SkinWindow, ClientTitleAndCloseButtonFollowTheWindowSize) {
  EXPECT_TRUE(theme_->IsWindowDefined(kwscStandard, "default"));
  EXPECT_TRUE(theme_->IsWindowDefined(kwscDialog, "default"));
  EXPECT_FALSE(theme_->IsWindowDefined(kwscToolWindow, "default"));  // the skin has no "ToolWindow"
  EXPECT_FALSE(theme_->IsWindowDefined(kwscMessage, "default"));
  EXPECT_RECT(theme_->WindowGetClientRect(kwscStandard, kWindow, "default"), 4, 24, 350, 386);
  EXPECT_RECT(theme_->WindowGetTitleRect(kwscStandard, Info({kwbClose}), "default"), 5, 0, 348, 24);
  // Stored at 272 in a title ending at 294, the close button keeps its 5 pixels to the title's end.
  EXPECT_RECT(theme_->WindowGetButtonRect(kwscStandard, Info({kwbClose}), kwbClose, "default"), 326, 0, 343, 24);
  EXPECT_RECT(theme_->WindowGetButtonRect(kwscStandard, Info({kwbClose, kwbMin}), kwbMin, "default"), 307, 0, 324, 24);
  // Asked in another order and for another size, the answers stay consistent.
  const RECT wide{0, 0, 500, 300};
  const TteWindowInfo wide_info = WindowInfo(wide, {}, RECT{}, TteWindowButtons{kwbClose}, u"", false);
  EXPECT_RECT(theme_->WindowGetButtonRect(kwscStandard, wide_info, kwbClose, "default"), 472, 0, 489, 24);
  EXPECT_RECT(theme_->WindowGetClientRect(kwscStandard, wide, "default"), 4, 24, 496, 296);
}

TEST_F(SkinWindow, ButtonRectanglesNeedTheClassInTheButtonSet) {
  // The skin has a close button, but the window offers none.
  EXPECT_TRUE(IsRectEmpty(theme_->WindowGetButtonRect(kwscStandard, Info({kwbMin}), kwbClose, "default")));
  // Classes without a picture, and the restore button per window state.
  EXPECT_TRUE(IsRectEmpty(theme_->WindowGetButtonRect(kwscStandard, Info({kwbHelp}), kwbHelp, "default")));
  EXPECT_TRUE(IsRectEmpty(theme_->WindowGetButtonRect(kwscStandard, Info({kwbCustom}), kwbCustom, "default")));
  EXPECT_RECT(theme_->WindowGetButtonRect(kwscStandard, Info({kwbClose, kwbMaxRestore}), kwbMaxRestore, "default"), 288,
              0, 305, 24);
  // Subclasses without a window object, and unknown names, answer as the table says.
  EXPECT_TRUE(IsRectEmpty(theme_->WindowGetButtonRect(kwscMessage, Info({kwbClose}), kwbClose, "default")));
  EXPECT_RECT(theme_->WindowGetButtonRect(kwscStandard, Info({kwbClose}), kwbClose, "NoSuchObject"), 326, 0, 343, 24);
  // A named object is used as it is, not the table's copy.
  EXPECT_RECT(theme_->WindowGetButtonRect(kwscMessage, Info({kwbClose}), kwbClose, "Form"), 326, 0, 343, 24);
}

TEST_F(SkinWindow, HitTestInBothModes) {
  struct Case {
    int x, y;
    TteWindowHitTest enabled, disabled;
  };
  const Case cases[] = {
      {100, 10, kwhtCaption, kwhtCaption},          // the title
      {330, 10, kwhtCloseButton, kwhtCloseButton},  // the close button (picture class)
      {310, 10, kwhtMinButton, kwhtMinButton},      // the minimise button (state-picture class)
      {2, 100, kwhtLeft, kwhtLeft},                 // a skLeft border
      {352, 100, kwhtRight, kwhtClient},            // a border of no border kind: frame geometry only
      {100, 388, kwhtBottom, kwhtBottom},           // a skBottom border
      {100, 100, kwhtClient, kwhtClient},           // the client
      {1, 10, kwhtTopLeft, kwhtTopLeft},            // the caption's corner piece
  };
  for (const Case& c : cases) {
    const TteWindowButtons buttons{kwbClose, kwbMin};
    EXPECT_EQ(theme_->WindowGetHitTest(kwscStandard, Info(buttons, false), c.x, c.y, "default"), c.enabled)
        << c.x << "," << c.y;
    EXPECT_EQ(theme_->WindowGetHitTest(kwscStandard, Info(buttons, true), c.x, c.y, "default"), c.disabled)
        << c.x << "," << c.y;
  }
  // A button the window does not offer is not there to be hit.
  EXPECT_EQ(theme_->WindowGetHitTest(kwscStandard, Info({kwbMin}), 330, 10, "default"), kwhtCaption);
}

TEST_F(SkinWindow, FrameDrawsNeitherCaptionButtonsNorClient) {
  Target target(354, 390);
  theme_->WindowDraw(kwscStandard, target.Canvas(), Info({kwbClose, kwbMin}), "default");
  EXPECT_TRUE(target.Shows(100, 10, kTitleColor));
  EXPECT_TRUE(target.Shows(330, 10, kTitleColor));  // where the close button would be
  EXPECT_TRUE(target.Shows(310, 10, kTitleColor));
  EXPECT_TRUE(target.Shows(2, 100, kBorderColor));
  EXPECT_TRUE(target.Shows(100, 388, kBorderColor));
  EXPECT_TRUE(target.Untouched(100, 100));  // the client is WindowDrawClient's

  theme_->WindowDrawClient(kwscStandard, target.Canvas(), RECT{4, 24, 350, 386}, "default");
  EXPECT_TRUE(target.Shows(100, 100, kClientColor));
  EXPECT_TRUE(target.Shows(2, 100, kBorderColor));

  // Asked by name, the working "Form" has the placeholder for a client, which draws nothing.
  Target named(354, 390);
  theme_->WindowDraw(kwscStandard, named.Canvas(), Info({}), "Form");
  theme_->WindowDrawClient(kwscStandard, named.Canvas(), RECT{4, 24, 350, 386}, "Form");
  EXPECT_TRUE(named.Shows(100, 10, kTitleColor));
  EXPECT_TRUE(named.Untouched(100, 100));
}

TEST_F(SkinWindow, CaptionButtonsDrawTheirStatePictures) {
  struct Case {
    TteWindowButtonClass button;
    TteWindowButtonDrawState state;
    TteColor expected;
  };
  const Case cases[] = {
      {kwbClose, kwbdsNormal, kCloseNormal}, {kwbClose, kwbdsHot, kCloseHot}, {kwbClose, kwbdsPressed, kClosePressed},
      {kwbMin, kwbdsNormal, kMinNormal},     {kwbMin, kwbdsHot, kMinHot},     {kwbMin, kwbdsPressed, kMinPressed},
  };
  for (const Case& c : cases) {
    Target target(40, 30);
    theme_->WindowDrawButton(kwscStandard, target.Canvas(),
                             WindowButtonInfo(RECT{5, 3, 22, 27}, c.button, c.state, nullptr), "default");
    EXPECT_TRUE(target.ShowsPicture(10, 10, c.expected))
        << c.button << " " << c.state << std::hex << " " << target.Rgb(10, 10);
    EXPECT_TRUE(target.Untouched(30, 10));
  }
  // Nothing for an empty rectangle or a class the skin cannot draw.
  for (const auto& info : {WindowButtonInfo(RECT{5, 3, 5, 27}, kwbClose, kwbdsNormal, nullptr),
                           WindowButtonInfo(RECT{5, 3, 22, 27}, kwbTopmost, kwbdsNormal, nullptr),
                           WindowButtonInfo(RECT{5, 3, 22, 27}, kwbHelp, kwbdsNormal, nullptr)}) {
    Target target(40, 30);
    theme_->WindowDrawButton(kwscStandard, target.Canvas(), info, "default");
    EXPECT_TRUE(target.Untouched(10, 10)) << info.ButtonClass;
  }
}

TEST_F(SkinWindow, CaptionTextStopsBeforeTheButtonsAndGivesBackItsMargins) {
  se::TSeSkinObject* title = theme_->Entry(kseForm)->FindObjectByName("TopCenter");
  ASSERT_NE(title, nullptr);
  const TteWindowInfo info = Info({kwbClose, kwbMin, kwbSysMenu});
  const RECT title_rect = theme_->WindowGetTitleRect(kwscStandard, info, "default");
  Target target(354, 390);
  theme_->WindowDrawText(kwscStandard, target.Canvas(), info, title_rect, "default");
  // The text may run up to the minimise button, the leftmost button right of the title's start.
  EXPECT_EQ(title->TextMarginRight(), 348 - 307);
  EXPECT_EQ(title->TextMarginLeft(), 3);  // the 20 pixels for the icon are taken back
  EXPECT_TRUE(title->Text().empty());
}

TEST_F(SkinWindow, RegionCoversTheWindow) {
  plat::HRGN region = theme_->WindowGetRegion(kwscStandard, kWindow, "default");
  ASSERT_NE(region, nullptr);
  RECT box{};
  plat::GetRgnBox(region, &box);
  EXPECT_RECT(box, 0, 0, 354, 390);
  plat::DeleteObject(region);
  EXPECT_EQ(theme_->WindowGetRegion(kwscMessage, kWindow, "default"), nullptr);
}

}  // namespace
}  // namespace st_test

namespace st_test {
namespace {

TEST_F(SkinTheme, RectanglesAtTheEndsOfTheIntRangeAreAnsweredWithoutOverflow) {
  using namespace te;
  const RECT corner{INT_MAX - 400, INT_MAX - 400, INT_MAX, INT_MAX};
  const TteWindowInfo info =
      WindowInfo(corner, {}, RECT{}, TteWindowButtons{kwbClose, kwbMin, kwbSysMenu}, u"x", false);
  const RECT client = theme_->WindowGetClientRect(kwscStandard, corner, "default");
  EXPECT_EQ(client.left, INT_MAX - 396);
  EXPECT_EQ(client.bottom, INT_MAX - 4);
  EXPECT_EQ(theme_->WindowGetButtonRect(kwscStandard, info, kwbClose, "default").right, INT_MAX - 11);
  EXPECT_EQ(theme_->WindowGetHitTest(kwscStandard, info, INT_MAX - 200, INT_MAX - 200, "default"), kwhtClient);
  EXPECT_EQ(theme_->WindowGetHitTest(kwscStandard, info, INT_MAX - 200, INT_MAX - 390, "default"), kwhtCaption);
  Target target(8, 8);
  theme_->WindowDrawText(kwscStandard, target.Canvas(), info, theme_->WindowGetTitleRect(kwscStandard, info, "default"),
                         "default");
  // Wider than an int can measure: the objects hold it to the int range, and nothing overflows.
  const RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  const TteWindowInfo huge_info = WindowInfo(huge, {}, RECT{}, TteWindowButtons{kwbClose}, u"x", true);
  theme_->WindowGetClientRect(kwscStandard, huge, "default");
  theme_->WindowGetHitTest(kwscStandard, huge_info, 0, 0, "default");
  const RECT memo = theme_->MemoGetClientRect(kmscMemo, target.Canvas(), MemoInfo(huge, kmdsNormal), "default");
  EXPECT_EQ(memo.right, INT_MAX - 4);
  const RECT edge{INT_MAX - 2, INT_MIN, INT_MAX, INT_MIN + 2};
  EXPECT_EQ(theme_->EditGetClientRect(kescEdit, target.Canvas(), EditInfo(edge, kedsNormal), "default").top,
            INT_MIN + 4);
}

}  // namespace
}  // namespace st_test

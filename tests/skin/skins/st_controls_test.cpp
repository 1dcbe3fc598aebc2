// The skin theme's control kinds against the test skin: which face state each draw state shows,
// which parts draw nothing, and the definition tests.
#include <gtest/gtest.h>

#include "tests/skin/skins/st_theme_fixture.h"

namespace st_test {
namespace {

using namespace te;

using SkinControlsWithoutEdit = SkinThemeTest;

using SkinControls = SkinTheme;

// Each row pairs a draw state with the face colour it must show. Several states reuse another
// state's face: focused-hot and default-hot show hot, default shows focused, checked shows
// pressed, and the other checked states show normal.
TEST_F(SkinControls, ButtonDrawStatesPickTheFaceState) {
  struct Case {
    TteButtonDrawState state;
    fw::TColor face;
  };
  const Case cases[] = {
      {kbdsNormal, kFaceNormal},          {kbdsHot, kFaceHot},           {kbdsPressed, kFacePressed},
      {kbdsDisabled, kFaceDisabled},      {kbdsFocused, kFaceFocused},   {kbdsFocusedHot, kFaceHot},
      {kbdsDefault, kFaceFocused},        {kbdsDefaultHot, kFaceHot},    {kbdsChecked, kFacePressed},
      {kbdsCheckedDisabled, kFaceNormal}, {kbdsCheckedHot, kFaceNormal}, {kbdsCheckedFocused, kFaceNormal},
  };
  for (const Case& c : cases) {
    Target target(80, 30);
    // The button rectangle 5..65 x 5..27 sits inside an 80 x 30 target. The centre (30, 15) must
    // show the face, and x 70, right of the rectangle, must stay blank.
    theme_->ButtonDraw(kbscButton, target.Canvas(), ButtonInfo(RECT{5, 5, 65, 27}, c.state), "default");
    // On failure the message prints the state and the pixel actually found, in hex.
    EXPECT_TRUE(target.Shows(30, 15, c.face)) << c.state << std::hex << " " << target.Rgb(30, 15);
    EXPECT_TRUE(target.Untouched(70, 15));
  }
  EXPECT_FALSE(theme_->IsButtonTransparent(kbscButton, "default"));  // its face is not masked
  // The spin face is left masked, so the spin button reports itself transparent, unlike the button
  // face built unmasked.
  EXPECT_TRUE(theme_->IsButtonTransparent(kbscSpinUp, "default"));
  EXPECT_FALSE(theme_->IsButtonTransparent(kbscDropDown, "default"));
}

TEST_F(SkinControls, SpinButtonsDrawTheirArrowOverTheFace) {
  Target target(20, 20);
  theme_->ButtonDraw(kbscSpinUp, target.Canvas(), ButtonInfo(RECT{2, 2, 18, 18}, kbdsNormal), "default");
  // The corner (3, 3) shows the plain face. The arrow is found by counting pixels in the skin's
  // border colour inside the 16 x 16 face.
  EXPECT_TRUE(target.Shows(3, 3, kFaceNormal));
  int arrow = 0;
  for (int y = 2; y < 18; ++y)
    for (int x = 2; x < 18; ++x) arrow += target.Shows(x, y, 0x00102030) ? 1 : 0;  // the skin's border colour
  EXPECT_GT(arrow, 3);
  // Spin left and right take their parts from the scroll bar; a kind without an object draws nothing.
  Target left(20, 20);
  // Spin left shows the scroll bar's hot face.
  theme_->ButtonDraw(kbscSpinLeft, left.Canvas(), ButtonInfo(RECT{2, 2, 18, 18}, kbdsHot), "default");
  EXPECT_TRUE(left.Shows(3, 3, kFaceHot));
  Target none(20, 20);
  // No combo button object exists, so nothing is drawn.
  theme_->ButtonDraw(kbscComboButton, none.Canvas(), ButtonInfo(RECT{2, 2, 18, 18}, kbdsNormal), "default");
  EXPECT_TRUE(none.Untouched(3, 3));
}

TEST_F(SkinControls, ScrollPartsAndPageTracks) {
  struct Case {
    TteScrollButtonClass button;
    bool draws;
  };
  // Arrows and sliders draw the pressed face. Page tracks, plus and custom parts draw nothing.
  const Case cases[] = {{zubcUp, true},         {zubcDown, true},    {zubcVertSlider, true},
                        {zubcHorzSlider, true}, {zubcPageUp, false}, {zubcPageDown, false},
                        {zubcPageLeft, false},  {zubcPlus, false},   {zubcCustom, false}};
  for (const Case& c : cases) {
    Target target(20, 20);
    theme_->ScrollDrawButton(zuscScrollBar, target.Canvas(),
                             ScrollButtonInfo(RECT{0, 0, 16, 16}, zubdsPressed, c.button), "default");
    EXPECT_EQ(target.Shows(8, 8, kFacePressed), c.draws) << c.button;
    // A non-drawing part could still show some other colour, so these rows also check that the
    // centre is untouched.
    if (!c.draws) {
      EXPECT_TRUE(target.Untouched(8, 8)) << c.button;
    }
  }
  Target area(20, 40);
  // A vertical area in the hot state shows the hot face from the vertical frame part.
  theme_->ScrollDrawArea(zuscScrollBar, area.Canvas(), ScrollAreaInfo(RECT{0, 0, 16, 40}, zuadsHot, zuacVertical),
                         "default");
  EXPECT_TRUE(area.Shows(8, 30, kFaceHot));
  EXPECT_TRUE(theme_->IsScrollDefined(zuscScrollBar, "default"));
  // The scroll bar object is built unmasked, so it is not transparent.
  EXPECT_FALSE(theme_->IsScrollTransparent(zuscScrollBar, "default"));
}

TEST_F(SkinControls, MemoAndEditUseTheEditObject) {
  EXPECT_TRUE(theme_->IsMemoDefined(kmscMemo, "default"));
  // Memo definition ignores the name passed, since any name answers from the Edit object.
  EXPECT_TRUE(theme_->IsMemoDefined(kmscMemo, "AnyNameAtAll"));
  EXPECT_TRUE(theme_->IsEditDefined(kescEdit, "default"));
  EXPECT_FALSE(theme_->IsEditDefined(kescComboBoxLeft, "default"));  // no "ComboBox" in the skin
  Target target(60, 40);
  theme_->MemoDraw(kmscMemo, target.Canvas(), MemoInfo(RECT{0, 0, 60, 40}, kmdsDisabled), "default");
  EXPECT_TRUE(target.Shows(30, 20, kFaceDisabled));
  // The client is inset 4 on each side whatever the name: 60 x 40 gives 4, 4, 56, 36.
  EXPECT_EQ(
      RectToString(theme_->MemoGetClientRect(kmscMemo, target.Canvas(), MemoInfo(RECT{0, 0, 60, 40}, kmdsNormal), "x")),
      RectToString(RECT{4, 4, 56, 36}));
  theme_->EditDraw(kescEdit, target.Canvas(), EditInfo(RECT{0, 0, 60, 40}, kedsSelection), "default");
  EXPECT_TRUE(target.Shows(30, 20, kAccent));  // the selection colour from the skin's table
  // The same target is drawn over again. Only the last draw's centre colour counts.
  theme_->EditDraw(kescEdit, target.Canvas(), EditInfo(RECT{0, 0, 60, 40}, kedsHot), "default");
  EXPECT_TRUE(target.Shows(30, 20, kFaceHot));
  Target button(20, 20);
  // The up-down kind draws nothing, while a single up button shows the pressed face of the Edit
  // object's "Button" part.
  theme_->EditDrawButton(kescEdit, button.Canvas(), EditButtonInfo(RECT{0, 0, 16, 16}, kebdsPressed, kebcUpDown),
                         "default");
  EXPECT_TRUE(button.Untouched(8, 8));
  theme_->EditDrawButton(kescEdit, button.Canvas(), EditButtonInfo(RECT{0, 0, 16, 16}, kebdsPressed, kebcUp),
                         "default");
  EXPECT_TRUE(button.Shows(8, 8, kFacePressed));
}

TEST_F(SkinControlsWithoutEdit, MemoIsNotDefined) {
  se::TSeSkinSource skin;
  BuildThemeSkin(skin);
  // The Edit object is removed before the skin is written. The returned object is held in `edit`
  // until the test ends.
  std::unique_ptr<se::TSeSkinObject> edit = skin.Remove(skin.GetObjectByName("Edit"));
  std::ostringstream out;
  // Written with maximum compression and loaded again, as the theme reads a packed skin.
  se::TSeSkinFilterMaxCompression filter;
  filter.SetSkinSource(&skin);
  filter.WriteSkin(out);
  auto theme = LoadTheme(out.str());
  EXPECT_FALSE(theme->IsMemoDefined(kmscMemo, "default"));
  // Without Edit, the memo is undefined under every name, and drawing it leaves the target blank.
  EXPECT_FALSE(theme->IsMemoDefined(kmscMemo, "Button"));
  Target target(20, 20);
  theme->MemoDraw(kmscMemo, target.Canvas(), MemoInfo(RECT{0, 0, 20, 20}, kmdsNormal), "default");
  EXPECT_TRUE(target.Untouched(10, 10));
}

TEST_F(SkinControls, CheckMarksAtTheirOwnSizeCentred) {
  // 13 is the width of the "Checked" part.
  EXPECT_EQ(theme_->CheckGetSize(kcscCheckBox, "default").x, 13);
  EXPECT_TRUE(theme_->IsCheckTransparent(kcscCheckBox, "default"));
  EXPECT_FALSE(theme_->IsCheckDefined(kcscRadioButton, "default"));
  Target target(33, 33);
  theme_->CheckDraw(kcscCheckBox, target.Canvas(), CheckInfo(RECT{0, 0, 33, 33}, kcdsCheckedNormal), "default");
  EXPECT_TRUE(target.Shows(16, 16, kAccent));
  EXPECT_TRUE(target.Shows(10, 10, kAccent));
  // The 13 pixel mark centred in 33 starts at (33 - 13) / 2 = 10 and ends at 22, so 9 and 23 fall
  // outside it.
  EXPECT_TRUE(target.Untouched(9, 9));  // 13 pixels centred in 33: 10 to 22
  EXPECT_TRUE(target.Untouched(23, 23));
  // Both focused states draw nothing at all.
  for (TteCheckDrawState focused : {kcdsCheckedFocused, kcdsUncheckedFocused}) {
    Target none(33, 33);
    theme_->CheckDraw(kcscCheckBox, none.Canvas(), CheckInfo(RECT{0, 0, 33, 33}, focused), "default");
    EXPECT_TRUE(none.Untouched(16, 16));
  }
  Target hot(33, 33);
  theme_->CheckDraw(kcscCheckBox, hot.Canvas(), CheckInfo(RECT{0, 0, 33, 33}, kcdsUncheckedHot), "default");
  // Unchecked-hot shows the hot colour of the "Unchecked" face.
  EXPECT_TRUE(hot.Shows(16, 16, kFaceHot));
}

TEST_F(SkinControls, ProgressPartsFallBackToTheirPlainNames) {
  Target target(40, 16);
  theme_->ProgressDraw(kpscProgressBar, target.Canvas(), ProgressInfo(RECT{0, 0, 40, 16}, kppBarHorz, kpdsNormal),
                       "default");
  EXPECT_TRUE(target.Shows(20, 8, kFaceNormal));  // "FrameHorz" is missing: "Frame"
  theme_->ProgressDraw(kpscProgressBar, target.Canvas(), ProgressInfo(RECT{0, 0, 10, 16}, kppSolidVert, kpdsNormal),
                       "default");
  // A 10 pixel wide area with centre (5, 8).
  EXPECT_TRUE(target.Shows(5, 8, kAccent));  // no solid parts: the bar
  EXPECT_FALSE(theme_->IsProgressTransparent(kpscProgressBar, "default"));
  // No single-bar object exists, so that kind is undefined.
  EXPECT_FALSE(theme_->IsProgressDefined(kpscSingleProgressBar, "default"));
}

TEST_F(SkinControls, GroupFrameLeavesTheCaptionAsItWas) {
  Target target(60, 60);
  theme_->GroupDraw(kgscGroupBox, target.Canvas(), GroupInfo(RECT{0, 0, 60, 60}, RECT{10, 0, 40, 12}, kgdsNormal),
                    "default");
  // The caption rectangle 10..40 x 0..12 is left as it was. To its right at x 50, and inside the
  // frame, the border-coloured frame face shows.
  EXPECT_TRUE(target.Untouched(20, 5));
  EXPECT_TRUE(target.Shows(50, 5, kBorderColor));
  EXPECT_TRUE(target.Shows(20, 30, kBorderColor));
  Target disabled(60, 60);
  // With an empty caption rectangle the whole frame is painted, and a disabled group shows the
  // disabled face.
  theme_->GroupDraw(kgscGroupBox, disabled.Canvas(), GroupInfo(RECT{0, 0, 60, 60}, RECT{}, kgdsDisabled), "default");
  EXPECT_TRUE(disabled.Shows(20, 5, kFaceDisabled));
}

TEST_F(SkinControls, HintWithoutAHintObjectIsFramed) {
  // The skin has no hint object, yet the hint kind is defined and drawn with a grey edge over the
  // info background.
  EXPECT_TRUE(theme_->IsHintDefined(khscHintWindow, "default"));
  Target target(40, 20);
  theme_->HintDraw(khscHintWindow, target.Canvas(), HintInfo(RECT{0, 0, 40, 20}), "default");
  EXPECT_TRUE(target.Shows(0, 0, 0x00808080));
  EXPECT_TRUE(target.Shows(20, 10, fw::clInfoBk));
  // The client is inset 4 horizontally and 3 vertically: 40 x 20 gives 4, 3, 36, 17.
  EXPECT_EQ(
      RectToString(theme_->HintGetClientRect(khscHintWindow, target.Canvas(), HintInfo(RECT{0, 0, 40, 20}), "default")),
      RectToString(RECT{4, 3, 36, 17}));
}

TEST_F(SkinControls, KindsWithoutTheirObjectAreNotDefined) {
  EXPECT_FALSE(theme_->IsHeaderDefined(khscHeader, "default"));
  EXPECT_FALSE(theme_->IsStatusDefined(zuscStatusBar, "default"));
  EXPECT_FALSE(theme_->IsMenuDefined(kmscPopupMenu, "default"));
  EXPECT_FALSE(theme_->IsTabDefined(ktscTab, "default"));
  EXPECT_FALSE(theme_->IsListDefined(klscListBox, "default"));
  EXPECT_FALSE(theme_->IsGridDefined(kgscGrid, "default"));
  EXPECT_FALSE(theme_->IsDockDefined(kdscDock, "default"));
  EXPECT_FALSE(theme_->IsToolDefined(ktscToolBar, "default"));
  // Box stays undefined even under the name of an existing object.
  EXPECT_FALSE(theme_->IsBoxDefined(kbscBox, "Button"));
  // Label is defined although the skin holds no label object.
  EXPECT_TRUE(theme_->IsLabelDefined(klscLabel, "default"));
  // A named object defines a dock or a tool bar, whatever its subclass.
  EXPECT_TRUE(theme_->IsDockDefined(kdscDock, "Button"));
  EXPECT_TRUE(theme_->IsToolDefined(ktscToolWindow, "Button"));
  // Drawing an undefined kind draws nothing rather than failing.
  Target target(20, 20);
  theme_->HeaderDraw(khscHeader, target.Canvas(), HeaderInfo(RECT{0, 0, 20, 20}), "default");
  theme_->TabDrawItem(ktscTab, target.Canvas(), TabItemInfo(RECT{0, 0, 20, 20}, ktisLeftFirst, ktidsActive), "default");
  theme_->GridDrawItem(kgscGrid, target.Canvas(), GridItemInfo(RECT{0, 0, 20, 20}, kgidsHot, kgicFixed), "default");
  // All three draws hit the same target, so one blank centre pixel covers each of them.
  EXPECT_TRUE(target.Untouched(10, 10));
}

}  // namespace
}  // namespace st_test

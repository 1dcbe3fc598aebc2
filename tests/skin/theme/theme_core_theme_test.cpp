// TteTheme's life cycle, kind record, copying and colour shifts, and the base theme's answers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/classes/stream.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/image_list.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_options.h"
#include "skin/theme/te_theme_sys_colors.h"

namespace {

using namespace te;

// A kind of the tests only: its own colour reset (so one can see whether it ran), a counter of
// colour resets and a stream signature.
class TCoreTestTheme : public TteTheme {
  // Q88_THEME_KIND as used here gives the class its kind record, reached through ThemeClass().
  Q88_THEME_KIND(TCoreTestTheme, TteTheme)
 public:
  static std::string GetThemeName() { return "Core test kind"; }
  // The kind record answers GetThemeName, GetThemeConfig and CheckStream through these static
  // functions.
  static TteThemeConfig GetThemeConfig() {
    TteThemeConfig config;
    config.BuiltIn = true;
    config.DefaultExt = "ctk";
    return config;
  }
  static bool CheckStream(fw::TStream& stream) {
    char sig[3];
    // Reads exactly three bytes; a shorter stream or a different signature fails.
    return stream.Read(sig, 3) == 3 && std::memcmp(sig, "CTK", 3) == 0;
  }
  // Calls the base reset first and only then sets the window colour to red; in the other order the
  // base reset would overwrite the red.
  void ResetThemeColors() override {
    ++color_resets;
    TteTheme::ResetThemeColors();
    Colors()->SetColor(ktcWindow, fw::clRed);
  }
  // The base constructor's reset does not reach this override, so the count covers only resets
  // made after construction; tests compare against a saved value.
  int color_resets = 0;
};
Q88_THEME_KIND_RECORD(TCoreTestTheme, "TCoreTestTheme")

class ThemeCore : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTheme(TCoreTestTheme::ThemeClass()); }
  void TearDown() override { UnregisterTheme(TCoreTestTheme::ThemeClass()); }
};

TEST_F(ThemeCore, ConstructionOwnsContainersAndNamesTheTheme) {
  TteTheme theme;
  EXPECT_EQ(theme.Name(), "Default theme");
  EXPECT_EQ(theme.DeltaHue(), 0);
  EXPECT_EQ(theme.DeltaBrightness(), 0);
  ASSERT_NE(theme.Colors(), nullptr);
  ASSERT_NE(theme.Fonts(), nullptr);
  ASSERT_NE(theme.SysColors(), nullptr);
  ASSERT_NE(theme.Options(), nullptr);
  ASSERT_NE(theme.Metrics(), nullptr);
  ASSERT_NE(theme.Drawing(), nullptr);
  // The containers point back at their theme, and the reset ran.
  EXPECT_EQ(theme.Colors()->Theme(), &theme);
  EXPECT_EQ(theme.Fonts()->Theme(), &theme);
  // The caption colour being blue shows the base reset already ran in the constructor.
  EXPECT_EQ(theme.Colors()->GetColor(ktcCaptionNormal), fw::clBlue);
}

TEST_F(ThemeCore, KindRecordAnswersForTheClassAndCreatesResetInstances) {
  const TteThemeClass& base = TteTheme::ThemeClass();
  EXPECT_EQ(base.ClassName(), "TteTheme");
  EXPECT_EQ(base.GetThemeName(), "Default");
  const TteThemeConfig config = base.GetThemeConfig();
  // The base kind claims no built-in, save or load support and has no filter or extension.
  EXPECT_FALSE(config.BuiltIn || config.CanSave || config.CanLoad);
  EXPECT_TRUE(config.Filter.empty() && config.DefaultExt.empty());
  fw::TMemoryStream anything(std::vector<std::uint8_t>{'C', 'T', 'K'});
  // The base kind rejects any stream, even one that starts with the test kind's "CTK" signature.
  EXPECT_FALSE(base.CheckStream(anything));

  const TteThemeClass& kind = TCoreTestTheme::ThemeClass();
  EXPECT_EQ(kind.ClassName(), "TCoreTestTheme");
  EXPECT_EQ(kind.GetThemeName(), "Core test kind");
  EXPECT_TRUE(kind.GetThemeConfig().BuiltIn);
  EXPECT_TRUE(kind.CheckStream(anything));
  EXPECT_TRUE(kind.InheritsFrom(base));
  EXPECT_FALSE(base.InheritsFrom(kind));

  // The base constructor cannot reach the kind's own reset; the record's Create runs it.
  std::unique_ptr<TteTheme> made = kind.Create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(&made->ThemeClassType(), &kind);
  EXPECT_EQ(made->Colors()->GetColor(ktcWindow), fw::clRed);
}

TEST_F(ThemeCore, AssignCopiesNameColoursSysColoursFontsAndOptions) {
  TteTheme source;
  source.SetName("Source");
  source.SetFileName("source.file");
  source.Colors()->SetColor(ktcHint, 0x00123456);
  source.SysColors()->SetColor(fw::clBtnShadow, 0x00654321);
  source.Fonts()->GetFont(ktfButtonTextNormal)->SetSize(21);
  source.Options()->SetOptions(ktoptOneEdit, true);
  TteTheme target;
  target.Assign(&source);
  EXPECT_EQ(target.Name(), "Source");
  // Assign copies the name but not the file name.
  EXPECT_EQ(target.FileName(), "");
  EXPECT_EQ(target.Colors()->GetColor(ktcHint), 0x00123456u);
  EXPECT_EQ(target.SysColors()->GetColor(fw::clBtnShadow), 0x00654321u);
  EXPECT_EQ(target.Fonts()->GetFont(ktfButtonTextNormal)->Size(), 21);
  EXPECT_TRUE(target.Options()->GetOptions(ktoptOneEdit));

  TteThemeColors not_a_theme;
  EXPECT_THROW(target.Assign(&not_a_theme), fw::EConvertError);
  EXPECT_THROW(target.Assign(nullptr), fw::EConvertError);
  EXPECT_EQ(target.Name(), "Source");
}

TEST_F(ThemeCore, CreateCopyMakesTheSameRegisteredKind) {
  std::unique_ptr<TteTheme> original = TCoreTestTheme::ThemeClass().Create();
  original->SetName("Original");
  original->Colors()->SetColor(ktcGrid, 0x00010203);
  // The copy is made through the registered kind, so it is a TCoreTestTheme carrying the same name
  // and colours.
  std::unique_ptr<TteTheme> copy = original->CreateCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), original.get());
  EXPECT_TRUE(copy->Is<TCoreTestTheme>());
  EXPECT_EQ(copy->Name(), "Original");
  EXPECT_EQ(copy->Colors()->GetColor(ktcGrid), 0x00010203u);

  UnregisterTheme(TCoreTestTheme::ThemeClass());
  EXPECT_EQ(original->CreateCopy(), nullptr);
  // Registers again so TearDown's unregister has a registration to remove.
  RegisterTheme(TCoreTestTheme::ThemeClass());
}

TEST_F(ThemeCore, HueAndBrightnessRebuildFromDefaultsAndAreNeverAppliedTwice) {
  std::unique_ptr<TteTheme> made = TCoreTestTheme::ThemeClass().Create();
  auto& theme = static_cast<TCoreTestTheme&>(*made);
  const fw::TColor caption = theme.Colors()->GetColor(ktcCaptionNormal);
  const int resets = theme.color_resets;

  // A new hue triggers one colour reset from the defaults and then shifts the hue; the count going
  // up by one shows the rebuild.
  theme.ChangeThemeHue(20);
  EXPECT_EQ(theme.DeltaHue(), 20);
  EXPECT_EQ(theme.color_resets, resets + 1);
  const fw::TColor shifted = theme.Colors()->GetColor(ktcCaptionNormal);
  EXPECT_EQ(shifted, ShiftColorHue(caption, 20));
  EXPECT_NE(shifted, caption);

  // Values equal to the current deltas skip the rebuild, so the reset count stays put.
  theme.ChangeThemeHue(20);  // the current value: nothing is rebuilt
  EXPECT_EQ(theme.color_resets, resets + 1);
  theme.ChangeThemeHueAndBrightness(20, 0);
  EXPECT_EQ(theme.color_resets, resets + 1);
  EXPECT_EQ(theme.Colors()->GetColor(ktcCaptionNormal), shifted);

  theme.ChangeThemeBrightness(-30);
  EXPECT_EQ(theme.DeltaBrightness(), -30);
  // Brightness is applied to the hue-shifted defaults, not to colours already shifted, so earlier
  // shifts never pile up.
  EXPECT_EQ(theme.Colors()->GetColor(ktcCaptionNormal), ShiftColorBrightness(ShiftColorHue(caption, 20), -30));
  theme.ChangeThemeHueAndBrightness(0, 0);
  EXPECT_EQ(theme.Colors()->GetColor(ktcCaptionNormal), caption);
  // Three rebuilds in all: the hue change to 20, the brightness change to -30, and the change back
  // to (0, 0), which restores the original caption colour.
  EXPECT_EQ(theme.color_resets, resets + 3);
}

TEST_F(ThemeCore, BaseThemeDefinesNothingAndImposesNothing) {
  TteTheme t;
  const std::string o = "default";
  // Every Is…Defined query on the base theme answers false for "default".
  EXPECT_FALSE(t.IsWindowDefined(kwscStandard, o) || t.IsHintDefined(khscHintWindow, o) ||
               t.IsLabelDefined(klscLabel, o) || t.IsPanelDefined(kpscPanel, o) || t.IsButtonDefined(kbscButton, o) ||
               t.IsCheckDefined(kcscCheckBox, o) || t.IsSplitterDefined(zuscSplitter, o) ||
               t.IsScrollDefined(zuscScrollBar, o) || t.IsProgressDefined(kpscProgressBar, o) ||
               t.IsTrackDefined(ktscTrackBar, o) || t.IsHeaderDefined(khscHeader, o) ||
               t.IsStatusDefined(zuscStatusBar, o) || t.IsEditDefined(kescEdit, o) ||
               t.IsGroupDefined(kgscGroupBox, o) || t.IsMemoDefined(kmscMemo, o) || t.IsBoxDefined(kbscBox, o) ||
               t.IsMenuDefined(kmscMenuBar, o) || t.IsDockDefined(kdscDock, o) || t.IsToolDefined(ktscToolBar, o) ||
               t.IsBarDockDefined(kbdscBarDock, o) || t.IsBarDefined(kbscOutlookBar, o) ||
               t.IsTabDefined(ktscTab, o) || t.IsListDefined(klscListBox, o) || t.IsTreeDefined(ktscTreeList, o) ||
               t.IsGridDefined(kgscGrid, o));
  EXPECT_TRUE(IsRectEmpty(t.GetBounds("default")));
  EXPECT_TRUE(IsRectEmpty(t.GetBounds("anything")));
  // CustomColor returns one fixed value for any name, the empty name included.
  EXPECT_EQ(t.CustomColor("CaptionNormal"), 0x1FFFFFFFu);
  EXPECT_EQ(t.CustomColor(""), 0x1FFFFFFFu);
  EXPECT_EQ(t.WindowGetRegion(kwscStandard, RECT{0, 0, 10, 10}, o), nullptr);
  for (TteCheckSubclass s : {kcscCheckBox, kcscRadioButton}) {
    // Both check-box and radio-button subclasses report a 13 x 13 size.
    EXPECT_EQ(t.CheckGetSize(s, o).x, 13);
    EXPECT_EQ(t.CheckGetSize(s, o).y, 13);
  }
  TteBitmap surface;
  surface.SetSize(4, 4);
  // Even with a 4 x 4 track rectangle, the base theme reports a zero thumb size.
  const TteSize thumb = t.TrackGetThumbSize(ktscTrackBar, *surface.GetCanvas(), TrackThumbInfo(RECT{0, 0, 4, 4},
                                                                                                 ktbmHorzBoth, kttdsNormal), o);
  EXPECT_EQ(thumb.x, 0);
  EXPECT_EQ(thumb.y, 0);
}

TEST_F(ThemeCore, OnlyLabelCheckGroupTrackAndTabAreTransparent) {
  TteTheme t;
  const std::string o = "default";
  // All answers are computed when the table is built; row.kind only labels the failure message.
  const struct {
    const char* kind;
    bool answer;
    bool expected;
  } table[] = {
      {"Label", t.IsLabelTransparent(klscLabel, o), true},
      {"Check", t.IsCheckTransparent(kcscRadioButton, o), true},
      {"Group", t.IsGroupTransparent(kgscGroupBox, o), true},
      {"Track", t.IsTrackTransparent(ktscTrackBar, o), true},
      {"Tab", t.IsTabTransparent(ktscPage, o), true},
      {"Panel", t.IsPanelTransparent(kpscPanel, o), false},
      {"Button", t.IsButtonTransparent(kbscButton, o), false},
      {"Splitter", t.IsSplitterTransparent(zuscSplitter, o), false},
      {"Scroll", t.IsScrollTransparent(zuscScrollBar, o), false},
      {"Progress", t.IsProgressTransparent(kpscProgressBar, o), false},
      {"Header", t.IsHeaderTransparent(khscHeader, o), false},
      {"Status", t.IsStatusTransparent(zuscStatusBar, o), false},
      {"Edit", t.IsEditTransparent(kescEdit, o), false},
      {"Memo", t.IsMemoTransparent(kmscMemo, o), false},
      {"Box", t.IsBoxTransparent(kbscBox, o), false},
      {"Menu", t.IsMenuTransparent(kmscPopupMenu, o), false},
      {"Bar", t.IsBarTransparent(kbscGroupBar, o), false},
      {"List", t.IsListTransparent(klscListBox, o), false},
      {"Tree", t.IsTreeTransparent(ktscTreeList, o), false},
      {"Grid", t.IsGridTransparent(kgscGrid, o), false},
  };
  for (const auto& row : table) EXPECT_EQ(row.answer, row.expected) << row.kind;
}

TEST_F(ThemeCore, ClientRectanglesOfTheBaseTheme) {
  TteTheme t;
  TteBitmap surface;
  surface.SetSize(4, 4);
  fw::TCanvas& c = *surface.GetCanvas();
  // r spans 100 x 60 from (10, 20). Each client rect is r inset by dx on the left and right and by
  // dy on the top and bottom; for Hint (10, 13) that gives {20, 33, 100, 67}.
  const RECT r{10, 20, 110, 80};
  const std::string o = "default";
  const struct {
    const char* kind;
    RECT answer;
    int dx, dy;
  } table[] = {
      {"Hint", t.HintGetClientRect(khscHintWindow, c, HintInfo(r), o), 10, 13},
      {"Panel", t.PanelGetClientRect(kpscHeader, PanelInfo(r), o), 0, 0},
      {"Progress", t.ProgressGetClientRect(kpscProgressBar, ProgressInfo(r, kppBarHorz, kpdsNormal), o), 0, 0},
      {"Status", t.StatusGetClientRect(zuscStatusBar, StatusInfo(r), o), 5, 2},
      {"Edit", t.EditGetClientRect(kescComboBox, c, EditInfo(r, kedsNormal), o), 3, 3},
      {"Group", t.GroupGetClientRect(kgscGroupBox, GroupInfo(r, RECT{}, kgdsNormal), o), 0, 0},
      {"Memo", t.MemoGetClientRect(kmscMemo, c, MemoInfo(r, kmdsNormal), o), 0, 0},
      {"Box", t.BoxGetClientRect(kbscBox, c, BoxInfo(r, kbxdsNormal), o), 0, 0},
      {"Menu", t.MenuGetClientRect(kmscPopupMenu, MenuInfo(r), o), 3, 5},
      {"Dock", t.DockGetClientRect(kdscDock, DockInfo(r), o), 0, 0},
      {"Tool", t.ToolGetClientRect(ktscToolBar, ToolInfo(r), o), 2, 2},
      {"BarDock", t.BarDockGetClientRect(kbdscBarDock, c, BarDockInfo(r), o), 3, 3},
      {"Bar", t.BarGetClientRect(kbscExplorerBar, c, BarInfo(r), o), 0, 0},
      {"Tab", t.TabGetClientRect(ktscTab, TabInfo(r), o), 0, 0},
      {"List", t.ListGetClientRect(klscListBox, ListInfo(r), o), 4, 5},
      {"Tree", t.TreeGetClientRect(ktscTreeList, TreeInfo(r), o), 2, 2},
      {"Grid", t.GridGetClientRect(kgscGrid, GridInfo(r), o), 2, 2},
  };
  for (const auto& row : table) {
    EXPECT_EQ(row.answer.left, r.left + row.dx) << row.kind;
    EXPECT_EQ(row.answer.top, r.top + row.dy) << row.kind;
    EXPECT_EQ(row.answer.right, r.right - row.dx) << row.kind;
    EXPECT_EQ(row.answer.bottom, r.bottom - row.dy) << row.kind;
  }
}

TEST(ThemeCoreRecords, BuildersKeepTheirArgumentsInTheRecordsOrder) {
  const RECT r{1, 2, 3, 4};
  // The no-argument builder gives no glyph kind, a null bitmap and an empty rect.
  const TteMenuGlyphInfo empty_menu = MenuGlyphInfo();
  EXPECT_EQ(empty_menu.MenuGlyph, kmgNone);
  EXPECT_EQ(empty_menu.Glyph, nullptr);
  EXPECT_TRUE(IsRectEmpty(empty_menu.Rect));
  const TteMenuGlyphInfo check = MenuGlyphInfo(r, kmgCheckGlyph);
  EXPECT_EQ(check.MenuGlyph, kmgCheckGlyph);
  EXPECT_EQ(check.Glyph, nullptr);
  // A rect and glyph kind alone give a null bitmap and centre alignment; the tool and list
  // builders below also centre.
  EXPECT_EQ(check.Align, kgfaCenter);
  EXPECT_EQ(ToolGlyphInfo().ToolGlyph, ktgNone);
  EXPECT_EQ(ToolGlyphInfo(r, ktigClose).Align, kgfaCenter);
  EXPECT_EQ(ListGlyphInfo(r, klgMixed).Align, kgfaCenter);
  // The scroll builder takes the draw state before the class, the edit builder as its record.
  const TteScrollButtonInfo scroll = ScrollButtonInfo(r, zubdsHot, zubcPageDown);
  EXPECT_EQ(scroll.ButtonClass, zubcPageDown);
  EXPECT_EQ(scroll.DrawState, zubdsHot);
  const TteScrollAreaInfo area = ScrollAreaInfo(r, zuadsPressed, zuacHorizontal);
  EXPECT_EQ(area.AreaClass, zuacHorizontal);
  EXPECT_EQ(area.DrawState, zuadsPressed);
  const TteEditButtonInfo edit = EditButtonInfo(r, kebdsFocused, kebcDialog);
  EXPECT_EQ(edit.DrawState, kebdsFocused);
  EXPECT_EQ(edit.ButtonClass, kebcDialog);
  const TteGridItemInfo cell = GridItemInfo(r, kgidsSelected, kgicFixed);
  EXPECT_EQ(cell.DrawState, kgidsSelected);
  EXPECT_EQ(cell.ItemClass, kgicFixed);
  // Only the rect is checked; the caption text plays no part in this test.
  EXPECT_EQ(BarCaptionInfo(r, u"ignored").Rect.right, 3);
  EXPECT_EQ(LabelInfo(kldsHot), kldsHot);
  const TteWindowInfo window = WindowInfo(r, TteWindowDrawStates{kwdsActive}, RECT{5, 6, 7, 8},
                                          TteWindowButtons{kwbClose}, u"Caption", true);
  EXPECT_TRUE(window.DrawState.Contains(kwdsActive));
  EXPECT_TRUE(window.Buttons.Contains(kwbClose));
  EXPECT_EQ(window.SecondRect.left, 5);
  EXPECT_EQ(window.Caption, u"Caption");
  EXPECT_TRUE(window.Disabled);
  // A rect-only background has no control, and its clip rect is the same rect.
  const TteBackground from_rect = BackgroundInfo(r);
  EXPECT_EQ(from_rect.Control, nullptr);
  EXPECT_EQ(from_rect.ClipRect.bottom, 4);
  // A null control gives an empty rect.
  EXPECT_TRUE(IsRectEmpty(BackgroundInfo(static_cast<fw::TControl*>(nullptr)).Rect));
}

TEST(ThemeCoreRecords, PictureGlyphsShareOneScratchBitmap) {
  // An 8 x 4 image: the left half red, the right half in the mask colour.
  fw::TBitmap picture;
  picture.SetSize(8, 4);
  picture.Canvas()->Brush()->SetColor(fw::clFuchsia);
  picture.Canvas()->FillRect(fw::Rect(0, 0, 8, 4));
  picture.Canvas()->Brush()->SetColor(fw::clRed);
  picture.Canvas()->FillRect(fw::Rect(0, 0, 4, 4));
  fw::TImageList images(8, 4);
  // The first image added to the list gets index 0.
  ASSERT_EQ(images.AddMasked(&picture, fw::clFuchsia), 0);

  // The list image is copied into a transparent bitmap the record points at; the mask-coloured
  // right half becomes the key colour.
  const TteGlyphInfo glyph = GlyphInfo(RECT{0, 0, 8, 4}, &images, 0, kgfaBottomRight);
  ASSERT_NE(glyph.Glyph, nullptr);
  EXPECT_EQ(glyph.Align, kgfaBottomRight);
  EXPECT_EQ(glyph.Glyph->Width(), 8);
  EXPECT_EQ(glyph.Glyph->Height(), 4);
  EXPECT_TRUE(glyph.Glyph->Transparent);
  EXPECT_EQ(glyph.Glyph->GetPixel(1, 1) & 0x00FFFFFF, 0x00FF0000u);
  EXPECT_TRUE(IsKeyColor(glyph.Glyph->GetPixel(6, 1)));
  // Index 1 is past the only image, and -1 is below the first, so both give a null glyph.
  EXPECT_EQ(GlyphInfo(RECT{}, &images, 1, kgfaCenter).Glyph, nullptr);
  EXPECT_EQ(GlyphInfo(RECT{}, &images, -1, kgfaCenter).Glyph, nullptr);

  // The graphic form converts into the same scratch bitmap, replacing the list image.
  const TteGlyphInfo from_graphic = GlyphInfo(RECT{}, static_cast<const fw::TGraphic*>(&picture), kgfaCenter);
  EXPECT_EQ(from_graphic.Glyph, glyph.Glyph);
  EXPECT_EQ(from_graphic.Glyph->GetPixel(6, 1) & 0x00FFFFFF, 0x00FF00FFu);
  const TteListGlyphInfo list = ListGlyphInfo(RECT{}, &images, 0, kgfaTopLeft);
  // The list builder ignores the alignment passed in, keeps centre, and marks the glyph as custom.
  EXPECT_EQ(list.Align, kgfaCenter);
  EXPECT_EQ(list.ListGlyph, klgCustom);
  // Given an image list, the menu builder marks its glyph as kmgGlyph and the tool builder as
  // ktigGlyph.
  EXPECT_EQ(MenuGlyphInfo(RECT{}, &images, 0, kgfaTopLeft, true).MenuGlyph, kmgGlyph);
  EXPECT_EQ(ToolGlyphInfo(RECT{}, &images, 0, kgfaTopLeft, false).ToolGlyph, ktigGlyph);
}

}  // namespace

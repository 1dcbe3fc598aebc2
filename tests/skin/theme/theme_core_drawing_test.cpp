// The base theme's plain look: every drawing operation stays inside its rectangle, draws nothing
// for an empty one, and the frame parts take the theme's colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/graphics/canvas.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_color.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"

namespace {

using namespace te;

// Every test clears the surface to this colour. A pixel whose low 24 bits differ from it counts as
// drawn, so a change in alpha alone does not count.
constexpr TteColor kSentinel = 0x00123456;

// The name labels failures; draw performs one operation family on the given theme, canvas and
// rectangle.
struct DrawCase {
  std::string name;
  std::function<void(TteTheme&, fw::TCanvas&, const RECT&)> draw;
};

// Each lambda loops from the first to the last value of its enums, so every class and state is
// drawn into the same rectangle. These loops rely on the enum values being contiguous. The glyph
// is captured by pointer, so it must outlive the returned cases, as the fixture's glyph_ does.
std::vector<DrawCase> EveryDrawing(const TteBitmap& glyph) {
  const std::string o = "default";
  const TteBitmap* g = &glyph;
  return {
      {"WindowDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.WindowDraw(kwscStandard, c, WindowInfo(r, {kwdsActive}, RECT{}, {kwbClose}, u"", false), o);
       }},
      {"WindowDrawClient", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) { t.WindowDrawClient(kwscDialog, c, r, o); }},
      {"WindowDrawButton", [o, g](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         // Every caption button class is drawn pressed, with the test glyph attached.
         for (int b = kwbSysMenu; b <= kwbCustom; ++b) {
           t.WindowDrawButton(kwscStandard, c,
                              WindowButtonInfo(r, static_cast<TteWindowButtonClass>(b), kwbdsPressed, g), o);
         }
       }},
      {"WindowDrawGripper", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.WindowDrawGripper(kwscStandard, c, WindowGripperInfo(r, true), o);
       }},
      {"HintDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) { t.HintDraw(khscHintWindow, c, HintInfo(r), o); }},
      {"PanelDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.PanelDraw(kpscPanel, c, PanelInfo(r), o);
         t.PanelDraw(kpscHeader, c, PanelInfo(r), o);
       }},
      {"ButtonDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         // Every button subclass is drawn in every draw state, one after another, into the same
         // rectangle.
         for (int s = kbscButton; s <= kbscSpinMinus; ++s) {
           for (int d = kbdsNormal; d <= kbdsCheckedFocused; ++d) {
             t.ButtonDraw(static_cast<TteButtonSubclass>(s), c, ButtonInfo(r, static_cast<TteButtonDrawState>(d)), o);
           }
         }
       }},
      {"SplitterDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) { t.SplitterDraw(zuscSplitter, c, SplitterInfo(r), o); }},
      {"ScrollDrawButton", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         for (int b = zubcUp; b <= zubcCustom; ++b) {
           for (int d = zubdsNormal; d <= zubdsDisabled; ++d) {
             t.ScrollDrawButton(zuscScrollBar, c,
                                ScrollButtonInfo(r, static_cast<TteScrollButtonDrawState>(d),
                                                 static_cast<TteScrollButtonClass>(b)),
                                o);
           }
         }
       }},
      {"ScrollDrawArea", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.ScrollDrawArea(zuscScrollBar, c, ScrollAreaInfo(r, zuadsPressed, zuacVertical), o);
       }},
      {"TrackDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.TrackDraw(ktscTrackBar, c, TrackInfo(r), o);
         t.TrackDrawThumb(ktscTrackBar, c, TrackThumbInfo(r, ktbmHorzBoth, kttdsPressed), o);
       }},
      {"HeaderDraw", [o, g](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.HeaderDraw(khscHeader, c, HeaderInfo(r), o);
         for (int d = khdsNormal; d <= khdsDisabled; ++d) {
           const TteHeaderSectionInfo s = HeaderSectionInfo(r, khssMiddle, static_cast<TteSectionDrawState>(d));
           t.HeaderDrawSection(khscHeader, c, s, o);
           t.HeaderDrawGlyph(khscHeader, c, s, GlyphInfo(r, g, kgfaBottomRight), o);
         }
       }},
      {"StatusDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.StatusDraw(zuscStatusBar, c, StatusInfo(r), o);
         for (int p = zupcNormal; p <= zupcGripper; ++p) {
           t.StatusDrawPanel(zuscStatusBar, c, StatusPanelInfo(r, static_cast<TteStatusPanelClass>(p)), o);
         }
       }},
      {"EditDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         for (int d = kedsNormal; d <= kedsSelection; ++d) {
           t.EditDraw(kescEdit, c, EditInfo(r, static_cast<TteEditDrawState>(d)), o);
         }
         for (int b = kebcDropDown; b <= kebcCustom; ++b) {
           t.EditDrawButton(kescComboBox, c, EditButtonInfo(r, kebdsPressed, static_cast<TteEditButtonClass>(b)), o);
         }
       }},
      {"GroupDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         // The box gets a caption rectangle 15 pixels wide and 8 high at its top-left, and the
         // radio group gets an empty caption rectangle while disabled. Both have to stay inside r.
         t.GroupDraw(kgscGroupBox, c, GroupInfo(r, RECT{r.left + 5, r.top, r.left + 20, r.top + 8}, kgdsNormal), o);
         t.GroupDraw(kgscRadioGroup, c, GroupInfo(r, RECT{}, kgdsDisabled), o);
       }},
      {"MemoDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) { t.MemoDraw(kmscMemo, c, MemoInfo(r, kmdsFocused), o); }},
      {"MenuDraw", [o, g](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.MenuDraw(kmscPopupMenu, c, MenuInfo(r), o);
         t.MenuDraw(kmscMenuBar, c, MenuInfo(r), o);
         for (int i = kmicNormal; i <= kmicClose; ++i) {
           t.MenuDrawItem(kmscPopupMenu, c, MenuItemInfo(r, static_cast<TteMenuItemClass>(i), kmidsHot), o);
         }
         for (int m = kmgCheckGlyph; m <= kmgNone; ++m) {
           t.MenuDrawItemGlyph(kmscPopupMenu, c, MenuItemInfo(r, kmicNormal, kmidsDisabled),
                               MenuGlyphInfo(r, g, kgfaCenter, static_cast<TteMenuGlyph>(m)), o);
         }
       }},
      {"ToolDraw", [o, g](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.ToolDraw(ktscToolBar, c, ToolInfo(r), o);
         for (int m = ktigCheckGlyph; m <= ktgNone; ++m) {
           t.ToolDrawItemGlyph(ktscToolBar, c, ToolItemInfo(r, kticNormal, mtidsNormal),
                               ToolGlyphInfo(r, g, kgfaCenter, static_cast<TteToolGlyph>(m)), o);
         }
       }},
      {"BarDockDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) { t.BarDockDraw(kbdscBarDock, c, BarDockInfo(r), o); }},
      {"BarDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         for (int d = kbcdsNormal; d <= kbcdsRolled; ++d) {
           // The caption info is rebuilt on each pass, with its DrawState set after construction
           // for each state.
           TteBarCaptionInfo caption = BarCaptionInfo(r, u"");
           caption.DrawState = static_cast<TteBarCaptionDrawState>(d);
           t.BarDrawCaption(kbscOutlookBar, c, caption, o);
         }
         for (int b = kbbcText; b <= kbbcClose; ++b) {
           t.BarDrawButton(kbscOutlookBar, c, BarButtonInfo(r, static_cast<TteBarButtonClass>(b), kbbdsPressed), o);
         }
         t.BarDrawItem(kbscOutlookBar, c, BarItemInfo(r, kbicNormal, kbidsHot), o);
       }},
      {"TabDraw", [o, g](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.TabDraw(ktscPage, c, TabInfo(r), o);
         for (int i = ktisTopMiddle; i <= ktisBottomLast; ++i) {
           t.TabDrawItem(ktscTab, c, TabItemInfo(r, static_cast<TteTabItemClass>(i), ktidsActive), o);
         }
         for (int b = ktbcClose; b <= ktbcCustom; ++b) {
           t.TabDrawButton(ktscTab, c, TabButtonInfo(r, static_cast<TteTabButtonClass>(b), ktbdsHot), o);
         }
       }},
      {"ListDraw", [o, g](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.ListDraw(klscListBox, c, ListInfo(r), o);
         for (int d = klidsNormal; d <= klidsDisabled; ++d) {
           t.ListDrawItem(klscListBox, c, ListItemInfo(r, static_cast<TteListItemDrawState>(d)), o);
         }
         for (int l = klgChecked; l <= klgCustom; ++l) {
           t.ListDrawGlyph(klscListBox, c, ListItemInfo(r, klidsNormal),
                           ListGlyphInfo(r, g, kgfaCenter, static_cast<TteListGlyph>(l)), o);
         }
       }},
      {"TreeDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.TreeDraw(ktscTreeList, c, TreeInfo(r), o);
         t.TreeDrawItem(ktscTreeList, c, TreeItemInfo(r, kridsFocused), o);
       }},
      {"GridDraw", [o](TteTheme& t, fw::TCanvas& c, const RECT& r) {
         t.GridDraw(kgscGrid, c, GridInfo(r), o);
         t.GridDrawItem(kgscGrid, c, GridItemInfo(r, kgidsSelected, kgicNormal), o);
         t.GridDrawItem(kgscGrid, c, GridItemInfo(r, kgidsNormal, kgicFixed), o);
       }},
  };
}

class ThemeCoreDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 80 by 60 surface has 4800 pixels. The 6 by 6 glyph is filled with opaque green, 0x00FF00
    // in its low 24 bits.
    surface_.SetSize(80, 60);
    glyph_.SetSize(6, 6);
    glyph_.Clear(0xFF00FF00);
  }
  // Pixels outside (or inside) `r` that changed.
  int Changed(const RECT& r, bool inside_wanted) const {
    int n = 0;
    for (int y = 0; y < surface_.Height(); ++y) {
      for (int x = 0; x < surface_.Width(); ++x) {
        const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        if (inside == inside_wanted && (surface_.GetPixel(x, y) & 0x00FFFFFF) != kSentinel) ++n;
      }
    }
    return n;
  }
  // Given an empty RECT{}, no pixel is inside, so the count covers every changed pixel on the
  // surface.
  int ChangedOutside(const RECT& r) const { return Changed(r, false); }
  TteBitmap surface_;
  TteBitmap glyph_;
  TteTheme theme_;
};

TEST_F(ThemeCoreDrawing, EveryOperationStaysInsideItsRectangle) {
  const RECT r{20, 15, 60, 45};
  for (const DrawCase& c : EveryDrawing(glyph_)) {
    // Each case starts from a clean surface. It must leave everything outside r alone and must
    // change at least one pixel inside.
    surface_.Clear(kSentinel);
    c.draw(theme_, *surface_.GetCanvas(), r);
    EXPECT_EQ(ChangedOutside(r), 0) << c.name;
    EXPECT_GT(Changed(r, true), 0) << c.name << " drew nothing inside";
  }
}

TEST_F(ThemeCoreDrawing, EmptyRectanglesDrawNothing) {
  // Zero width, zero height and inverted corners are each tried. Every pixel on the surface must
  // then be left unchanged.
  for (const RECT& r : {RECT{30, 30, 30, 50}, RECT{30, 30, 50, 30}, RECT{50, 50, 30, 30}}) {
    for (const DrawCase& c : EveryDrawing(glyph_)) {
      surface_.Clear(kSentinel);
      c.draw(theme_, *surface_.GetCanvas(), r);
      EXPECT_EQ(ChangedOutside(RECT{}), 0) << c.name;
    }
  }
}

TEST_F(ThemeCoreDrawing, FrameTakesTheThemesCaptionAndWindowColours) {
  // Colours are given here in the framework's order, but pixels read back with red and blue
  // swapped. The red caption (0x000000FF) reads 0x00FF0000, the blue window (0x00FF0000) reads
  // 0x000000FF, and green is the same both ways.
  theme_.Colors()->SetColor(ktcCaptionNormal, 0x000000FF);    // red
  theme_.Colors()->SetColor(ktcCaptionInactive, 0x0000FF00);  // green
  theme_.Colors()->SetColor(ktcWindow, 0x00FF0000);           // blue
  const RECT r{0, 0, 80, 60};
  fw::TCanvas& canvas = *surface_.GetCanvas();
  surface_.Clear(kSentinel);
  // An active window paints a black outer frame and the caption strip, and leaves the client at
  // the sentinel.
  theme_.WindowDraw(kwscStandard, canvas, WindowInfo(r, {kwdsActive}, RECT{}, {}, u"", false), "default");
  EXPECT_EQ(surface_.GetPixel(0, 0) & 0x00FFFFFF, 0u);               // black outer frame
  EXPECT_EQ(surface_.GetPixel(40, 10) & 0x00FFFFFF, 0x00FF0000u);    // caption strip, active
  EXPECT_EQ(surface_.GetPixel(40, 40) & 0x00FFFFFF, kSentinel);      // the client is left alone
  // Without kwdsActive the caption takes the inactive colour.
  theme_.WindowDraw(kwscStandard, canvas, WindowInfo(r, {}, RECT{}, {}, u"", false), "default");
  EXPECT_EQ(surface_.GetPixel(40, 10) & 0x00FFFFFF, 0x0000FF00u);    // inactive
  // The client is filled only by WindowDrawClient, in the window colour.
  theme_.WindowDrawClient(kwscStandard, canvas, RECT{4, 22, 76, 56}, "default");
  EXPECT_EQ(surface_.GetPixel(40, 40) & 0x00FFFFFF, 0x000000FFu);
}

TEST_F(ThemeCoreDrawing, ButtonAndTabGlyphsSitUnscaledAtTheTopLeft) {
  // The glyph rectangle asks for centring, yet buttons and tabs draw the glyph unscaled at its
  // top-left.
  const TteGlyphInfo glyph = GlyphInfo(RECT{10, 12, 70, 50}, &glyph_, kgfaCenter);
  const std::function<void()> draws[] = {
      [&] {
        theme_.ButtonDrawGlyph(kbscButton, *surface_.GetCanvas(), ButtonInfo(RECT{0, 0, 80, 60}, kbdsNormal), glyph,
                               "default");
      },
      [&] {
        theme_.TabDrawGlyph(ktscTab, *surface_.GetCanvas(), TabItemInfo(RECT{0, 0, 80, 60}, ktisTopFirst, ktidsHot),
                            glyph, "default");
      },
  };
  for (const auto& draw : draws) {
    surface_.Clear(kSentinel);
    draw();
    // The glyph must cover exactly 6 × 6 = 36 pixels, from 10,12 to 15,17, with 15,17 still green.
    EXPECT_EQ(Changed(RECT{10, 12, 16, 18}, false), 0);
    EXPECT_EQ(Changed(RECT{10, 12, 16, 18}, true), 36);
    EXPECT_EQ(surface_.GetPixel(15, 17) & 0x00FFFFFF, 0x0000FF00u);
  }
  // Header and status glyphs are placed by their alignment inside their rectangle.
  surface_.Clear(kSentinel);
  // The section rectangle is empty, yet the glyph is still drawn, placed by its own rectangle.
  // Bottom-right alignment puts it at 70 − 6 = 64 across and 50 − 6 = 44 down.
  theme_.HeaderDrawGlyph(khscHeader, *surface_.GetCanvas(), HeaderSectionInfo(RECT{}, khssFirst, khdsNormal),
                         GlyphInfo(RECT{10, 12, 70, 50}, &glyph_, kgfaBottomRight), "default");
  EXPECT_EQ(Changed(RECT{64, 44, 70, 50}, true), 36);
  EXPECT_EQ(Changed(RECT{64, 44, 70, 50}, false), 0);
}

}  // namespace

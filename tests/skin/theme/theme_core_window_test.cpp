// The base theme's frame geometry: client, title and caption-button rectangles and the hit test.
#include <gtest/gtest.h>

#include "skin/theme/te_theme.h"

namespace {

using namespace te;

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TteWindowInfo Window200x100(TteWindowButtons buttons) {
  return WindowInfo(RECT{0, 0, 200, 100}, TteWindowDrawStates{kwdsActive}, RECT{}, buttons, u"Title", false);
}

TEST(ThemeCoreWindow, FrameRectanglesOfTheBaseTheme) {
  TteTheme theme;
  const TteWindowInfo info = Window200x100(TteWindowButtons{kwbSysMenu, kwbClose, kwbMin, kwbMax});
  EXPECT_TRUE(SameRect(theme.WindowGetClientRect(kwscDialog, info.Rect, "x"), RECT{4, 22, 196, 96}));
  EXPECT_TRUE(SameRect(theme.WindowGetTitleRect(kwscStandard, info, "default"), RECT{4, 3, 196, 22}));
  // Close ends one pixel inside the client's right edge, the others step left by 22, the system
  // menu sits at the client's left edge; all run from y = 4 to the client top - 1.
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbClose, "default"), RECT{173, 4, 195, 21}));
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbMax, "default"), RECT{151, 4, 173, 21}));
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbMin, "default"), RECT{129, 4, 151, 21}));
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbSysMenu, "default"), RECT{4, 4, 26, 21}));
  // A button the window does not show has no rectangle, and does not hold a place.
  EXPECT_TRUE(IsRectEmpty(theme.WindowGetButtonRect(kwscStandard, info, kwbHelp, "default")));
  const TteWindowInfo dialog = Window200x100(TteWindowButtons{kwbClose, kwbHelp});
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscDialog, dialog, kwbHelp, "default"), RECT{151, 4, 173, 21}));
  // The restore variants take the place of their button.
  const TteWindowInfo maximised = Window200x100(TteWindowButtons{kwbClose, kwbMaxRestore, kwbMin});
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, maximised, kwbMin, "default"), RECT{129, 4, 151, 21}));
}

struct HitCase {
  TteWindowSubclass subclass;
  TteWindowButtons buttons;
  int x, y;
  TteWindowHitTest expected;
};

TEST(ThemeCoreWindow, BaseHitTestTable) {
  const TteWindowButtons none;
  const TteWindowButtons all{kwbSysMenu, kwbClose, kwbHelp, kwbMin, kwbMax};
  const HitCase cases[] = {
      {kwscStandard, none, 2, 2, kwhtTopLeft},
      {kwscStandard, none, 10, 10, kwhtCaption},  // the title strip runs from y = 3 to 22
      {kwscStandard, none, 10, 1, kwhtTop},        // above the title strip
      {kwscStandard, none, 100, 50, kwhtClient},
      {kwscStandard, none, 1, 50, kwhtLeft},
      {kwscStandard, none, 198, 50, kwhtRight},
      {kwscStandard, none, 100, 98, kwhtBottom},
      {kwscStandard, none, 198, 1, kwhtTopRight},
      {kwscStandard, none, 1, 98, kwhtBottomLeft},
      {kwscStandard, none, 198, 98, kwhtBottomRight},
      {kwscStandard, none, 3, 10, kwhtTopLeft},    // the top strip runs down to the client top
      {kwscStandard, none, 4, 10, kwhtCaption},
      {kwscStandard, none, 250, 50, kwhtClient},   // outside the window altogether
      {kwscStandard, all, 10, 10, kwhtSysMenu},
      {kwscStandard, all, 180, 10, kwhtCloseButton},
      {kwscStandard, all, 160, 10, kwhtMaxButton},
      {kwscStandard, all, 140, 10, kwhtMinButton},
      {kwscStandard, all, 120, 10, kwhtHelpButton},
      {kwscStandard, all, 100, 10, kwhtCaption},
      {kwscStandard, all, 180, 21, kwhtCaption},   // the buttons end at the client top - 1
      {kwscDialog, none, 2, 2, kwhtTopLeft},
      {kwscBorder, none, 100, 98, kwhtBottom},
      {kwscToolWindow, all, 180, 10, kwhtCloseButton},
      {kwscMessage, all, 2, 2, kwhtClient},
      {kwscNoBorder, all, 180, 10, kwhtClient},
      {kwscTextured, none, 10, 10, kwhtClient},
  };
  TteTheme theme;
  for (const HitCase& c : cases) {
    const TteWindowInfo info = Window200x100(c.buttons);
    EXPECT_EQ(theme.WindowGetHitTest(c.subclass, info, c.x, c.y, "default"), c.expected)
        << "subclass " << c.subclass << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST(ThemeCoreWindow, HitTestOrderOfTheGeometryItself) {
  // Later border matches win over earlier ones, the title over the borders, and the first button
  // in class order over every later one that overlaps it.
  const RECT window{0, 0, 100, 60};
  const RECT client{10, 20, 90, 50};
  const RECT title{0, 0, 100, 20};
  TteWindowButtonRects buttons{};
  buttons[kwbHelp] = RECT{40, 5, 60, 15};
  buttons[kwbClose] = RECT{50, 5, 70, 15};
  EXPECT_EQ(WindowHitTestOf(window, client, title, buttons, POINT{5, 30}), kwhtLeft);
  EXPECT_EQ(WindowHitTestOf(window, client, title, buttons, POINT{5, 5}), kwhtCaption);
  EXPECT_EQ(WindowHitTestOf(window, client, title, buttons, POINT{55, 10}), kwhtCloseButton);
  EXPECT_EQ(WindowHitTestOf(window, client, title, buttons, POINT{45, 10}), kwhtHelpButton);
  EXPECT_EQ(WindowHitTestOf(window, client, RECT{}, buttons, POINT{95, 55}), kwhtBottomRight);
}

TEST(ThemeCoreWindow, CaptionButtonsMapToHitTests) {
  const struct {
    TteWindowButtonClass button;
    TteWindowHitTest hit;
  } table[] = {
      {kwbSysMenu, kwhtSysMenu},      {kwbClose, kwhtCloseButton},       {kwbHelp, kwhtHelpButton},
      {kwbMin, kwhtMinButton},        {kwbMinRestore, kwhtMinButton},    {kwbMax, kwhtMaxButton},
      {kwbMaxRestore, kwhtMaxButton}, {kwbRoll, kwhtRollButton},         {kwbRollRestore, kwhtRollButton},
      {kwbTray, kwhtTrayButton},      {kwbTopmost, kwhtClient},          {kwbTopmostRestore, kwhtClient},
      {kwbCustom, kwhtClient},
  };
  static_assert(std::size(table) == kwbCustom + 1);
  for (const auto& row : table) EXPECT_EQ(WindowButtonToHitTest(row.button), row.hit) << row.button;
}

// A kind with a wider frame: the base hit test follows the kind's own client rectangle.
class TWideFrameTheme : public TteTheme {
 public:
  RECT WindowGetClientRect(TteWindowSubclass, const RECT& rect, const std::string&) override {
    return RECT{rect.left + 10, rect.top + 30, rect.right - 10, rect.bottom - 10};
  }
};

TEST(ThemeCoreWindow, HitTestAsksTheKindsOwnGeometry) {
  TWideFrameTheme theme;
  const TteWindowInfo info = Window200x100(TteWindowButtons{kwbClose});
  EXPECT_EQ(theme.WindowGetHitTest(kwscStandard, info, 8, 50, "default"), kwhtLeft);
  EXPECT_EQ(theme.WindowGetHitTest(kwscStandard, info, 50, 25, "default"), kwhtCaption);
  EXPECT_TRUE(SameRect(theme.WindowGetButtonRect(kwscStandard, info, kwbClose, "default"), RECT{167, 4, 189, 29}));
  EXPECT_EQ(theme.WindowGetHitTest(kwscStandard, info, 180, 10, "default"), kwhtCloseButton);
}

}  // namespace

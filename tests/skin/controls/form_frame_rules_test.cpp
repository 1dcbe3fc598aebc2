// The pure rules of the form skinner: which caption buttons a frame shows and how they look, the
// theme-less frame geometry, its hit test and the platform hit codes.
#include <gtest/gtest.h>

#include "platform/win/messages.h"
#include "skin/controls/te_form_frame_geometry.h"
#include "skin/controls/te_form_hit_test.h"
#include "skin/controls/te_window_buttons.h"

namespace {

using namespace te;

// Includes each enum value from kwbSysMenu through kwbCustom, so the set holds every class in that
// range.
TteWindowButtons AllButtons() {
  TteWindowButtons all;
  for (int c = kwbSysMenu; c <= kwbCustom; ++c) all.Include(static_cast<TteWindowButtonClass>(c));
  return all;
}

TEST(FormFrameRules, WindowButtonsByStyleIconsAndState) {
  const TTeBorderIcons every{kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray};
  const TteWindowButtons all = AllButtons();
  struct Case {
    TTeBorderStyle style;
    TTeBorderIcons icons;
    TTeWindowState state;
    TteWindowButtons expected;
  };
  // Each expectation is all classes minus those the state hides. A normal standard frame drops the
  // three restore forms. A maximised dialog drops plain maximise and the minimise and roll restore
  // forms. A minimised tool window drops plain minimise. No border or a bare border shows nothing.
  // With only kbiClose, the topmost, topmost-restore and custom classes still appear, so they do
  // not follow the icons.
  const Case cases[] = {
      {kbsNone, every, kwsNormal, {}},
      {kbsBorder, every, kwsMaximized, {}},
      {kbsStandard, every, kwsNormal, all - TteWindowButtons{kwbMinRestore, kwbMaxRestore, kwbRollRestore}},
      {kbsDialog, every, kwsMaximized, all - TteWindowButtons{kwbMinRestore, kwbMax, kwbRollRestore}},
      {kbsToolWindow, every, kwsMinimized, all - TteWindowButtons{kwbMin, kwbMaxRestore, kwbRollRestore}},
      // Rolled up, both maximise forms stay.
      {kbsStandard, every, kwsRollup, all - TteWindowButtons{kwbMinRestore, kwbRoll}},
      {kbsStandard, every, kwsTray, all},
      {kbsStandard, TTeBorderIcons{kbiClose}, kwsNormal,
       TteWindowButtons{kwbClose, kwbTopmost, kwbTopmostRestore, kwbCustom}},
      {kbsStandard, TTeBorderIcons{kbiMaximize, kbiRollup}, kwsRollup,
       TteWindowButtons{kwbMax, kwbMaxRestore, kwbRollRestore, kwbTopmost, kwbTopmostRestore, kwbCustom}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowButtons(c.style, c.icons, c.state).Bits(), c.expected.Bits())
        << "style " << c.style << " state " << c.state;
  }
  EXPECT_EQ(WindowSubclass(kbsToolWindow), kwscToolWindow);
  EXPECT_EQ(WindowSubclass(kbsNone), kwscNoBorder);
  // An active window draws with the single kwdsActive state, and an inactive one with no states.
  EXPECT_EQ(WindowStates(true), TteWindowDrawStates{kwdsActive});
  EXPECT_TRUE(WindowStates(false).Empty());
}

TEST(FormFrameRules, CaptionButtonClassFollowsTheState) {
  // Maximise maps to its restore form when maximised but stays plain when rolled up. kbiTop has no
  // button class at all.
  EXPECT_EQ(ButtonClassOf(kbiMaximize, kwsMaximized), kwbMaxRestore);
  EXPECT_EQ(ButtonClassOf(kbiMaximize, kwsRollup), kwbMax);
  EXPECT_EQ(ButtonClassOf(kbiMinimize, kwsMinimized), kwbMinRestore);
  EXPECT_EQ(ButtonClassOf(kbiRollup, kwsRollup), kwbRollRestore);
  EXPECT_FALSE(ButtonClassOf(kbiTop, kwsNormal).has_value());
}

TEST(FormFrameRules, PressedOnlyWhileBackOverThePressedButton) {
  // Press on close, drag off onto the caption, come back, and drag off onto another button.
  TTeCaptionMouse mouse{kwhtCloseButton, kwhtCloseButton, true, false};
  // The mouse is over the button it pressed, so the button draws pressed.
  EXPECT_EQ(CaptionButtonDrawState(kwhtCloseButton, mouse, true), kwbdsPressed);
  mouse.hover = kwhtCaption;
  EXPECT_EQ(CaptionButtonDrawState(kwhtCloseButton, mouse, true), kwbdsNormal);
  mouse.hover = kwhtMaxButton;
  EXPECT_EQ(CaptionButtonDrawState(kwhtCloseButton, mouse, true), kwbdsNormal);
  // The button the mouse went to shows hot, not pressed: it was not the one pressed.
  EXPECT_EQ(CaptionButtonDrawState(kwhtMaxButton, mouse, true), kwbdsHot);
  mouse.hover = kwhtCloseButton;
  EXPECT_EQ(CaptionButtonDrawState(kwhtCloseButton, mouse, true), kwbdsPressed);
  // No hot look while a drag runs; always inactive on an inactive window.
  EXPECT_EQ(CaptionButtonDrawState(kwhtMinButton, {kwhtCaption, kwhtMinButton, true, true}, true), kwbdsNormal);
  EXPECT_EQ(CaptionButtonDrawState(kwhtCloseButton, mouse, false), kwbdsInactive);
}

// The client tops below follow from these values: 22 = 4 + 18 for a standard frame and 18 = 4 + 14
// for a tool window.
const TTeFrameMetrics kMetrics{4, 18, 14, 18, 18};

TEST(FormFrameRules, TheThemeLessFrameGeometry) {
  const RECT frame{0, 0, 300, 200};
  // A standard frame has 4-pixel borders on three sides and border plus caption on top, so a 300 x
  // 200 frame gives the client {4, 22, 296, 196}.
  EXPECT_EQ(DefaultClientBounds(kbsStandard, frame, kMetrics), (RECT{4, 22, 296, 196}));
  EXPECT_EQ(DefaultClientBounds(kbsToolWindow, frame, kMetrics), (RECT{4, 18, 296, 196}));
  EXPECT_EQ(DefaultClientBounds(kbsBorder, frame, kMetrics), frame);
  const RECT cb = DefaultClientBounds(kbsStandard, frame, kMetrics);
  // The caption band runs from y = 5 to 22 (17 high): buttons 15 x 13 from y = 7.
  const TTeBorderIcons icons = kDefaultBorderIcons;
  // The system-menu box fills the whole caption band at the left border, 17 wide from x = 4 to 21.
  EXPECT_EQ(DefaultCaptionButtonRect(kbiSystemMenu, icons, kbsStandard, kwsNormal, cb, kMetrics), (RECT{4, 5, 21, 22}));
  // Buttons are laid out from the right. Close ends 2 pixels inside the client's right edge (296 -
  // 2 = 294) and is 15 wide. Maximise leaves a 2-pixel gap, minimise abuts maximise, roll-up
  // leaves another 2-pixel gap and tray abuts roll-up.
  EXPECT_EQ(DefaultCaptionButtonRect(kbiClose, icons, kbsStandard, kwsNormal, cb, kMetrics), (RECT{279, 7, 294, 20}));
  EXPECT_EQ(DefaultCaptionButtonRect(kbiMaximize, icons, kbsStandard, kwsNormal, cb, kMetrics), (RECT{262, 7, 277, 20}));
  EXPECT_EQ(DefaultCaptionButtonRect(kbiMinimize, icons, kbsStandard, kwsNormal, cb, kMetrics), (RECT{247, 7, 262, 20}));
  EXPECT_EQ(DefaultCaptionButtonRect(kbiRollup, icons, kbsStandard, kwsNormal, cb, kMetrics), (RECT{230, 7, 245, 20}));
  EXPECT_EQ(DefaultCaptionButtonRect(kbiTray, icons, kbsStandard, kwsNormal, cb, kMetrics), (RECT{215, 7, 230, 20}));
  // Not wanted, or hidden in the state: no rectangle, and no place taken.
  EXPECT_TRUE(IsRectEmpty(DefaultCaptionButtonRect(kbiHelp, icons, kbsStandard, kwsNormal, cb, kMetrics)));
  EXPECT_TRUE(IsRectEmpty(DefaultCaptionButtonRect(kbiMaximize, icons, kbsStandard, kwsMinimized, cb, kMetrics)));
  // With maximise hidden while minimised, minimise moves into maximise's slot, from 262 to 277.
  EXPECT_EQ(DefaultCaptionButtonRect(kbiMinimize, icons, kbsStandard, kwsMinimized, cb, kMetrics),
            (RECT{262, 7, 277, 20}));
  // A tool window has close only.
  EXPECT_TRUE(IsRectEmpty(DefaultCaptionButtonRect(kbiMinimize, icons, kbsToolWindow, kwsNormal, cb, kMetrics)));
  // A frame with no border shows no button, not even close.
  EXPECT_TRUE(IsRectEmpty(DefaultCaptionButtonRect(kbiClose, icons, kbsNone, kwsNormal, cb, kMetrics)));
}

TEST(FormFrameRules, SizeLimitsAndStateRectangles) {
  const RECT cb{4, 22, 296, 196};
  // With no explicit minimum the width is 140 and the height 26, where 26 = 22 (the client top) +
  // 4 (the bottom border, 200 - 196). The larger given values, 250 and 60, are used instead.
  EXPECT_EQ(MinTrackSize(200, cb, 0, 0).cx, 140);
  EXPECT_EQ(MinTrackSize(200, cb, 0, 0).cy, 26);
  EXPECT_EQ(MinTrackSize(200, cb, 250, 60).cx, 250);
  EXPECT_EQ(MinTrackSize(200, cb, 250, 60).cy, 60);
  // Given 0, the maximum width is the width of the passed rectangle, 1032. A given height of 500
  // is used as is.
  EXPECT_EQ(MaxTrackSize(RECT{-4, -4, 1028, 772}, 0, 500).cx, 1032);
  EXPECT_EQ(MaxTrackSize(RECT{-4, -4, 1028, 772}, 0, 500).cy, 500);
  // The borders are pushed past the work area but the caption is not: left and top go 4 out, right
  // goes 4 past 1024, and the bottom extends 4 to 744.
  EXPECT_EQ(DefaultMaximizedRect(RECT{0, 0, 1024, 740}, cb), (RECT{-4, -4, 1028, 744}));
  // A minimised 160-wide window sits at the work area's bottom-left, and its height of 26 is 200 -
  // 174.
  EXPECT_EQ(MinimizedRect(160, 200, 174, RECT{0, 0, 800, 600}), (RECT{0, 574, 160, 600}));
  // Rolled up, the window at 50, 60 keeps its 300 width and shrinks to 26 high (200 - 174).
  EXPECT_EQ(RollupRect(50, 60, 300, 200, 174), (RECT{50, 60, 350, 86}));
  // The platform's client rectangle: the frame's insets, or the whole window.
  EXPECT_EQ(NonClientCalcRect(RECT{100, 100, 400, 300}, cb, 300, 200, false), (RECT{104, 122, 396, 296}));
  // Passing true returns the window rectangle unchanged.
  EXPECT_EQ(NonClientCalcRect(RECT{100, 100, 400, 300}, cb, 300, 200, true), (RECT{100, 100, 400, 300}));
  // A window squeezed below its frame gets an empty client, never an inverted one.
  const RECT squeezed = NonClientCalcRect(RECT{0, 0, 6, 10}, cb, 300, 200, false);
  EXPECT_GE(squeezed.right, squeezed.left);
  EXPECT_GE(squeezed.bottom, squeezed.top);
}

// Builds the theme-less standard 300 x 200 frame for a state, with each button rectangle computed
// as in the geometry test and stored at the index of its border-icon value.
TTeDefaultFrame Frame300x200(TTeWindowState state) {
  TTeDefaultFrame f;
  f.frame = RECT{0, 0, 300, 200};
  f.client_bounds = DefaultClientBounds(kbsStandard, f.frame, kMetrics);
  f.caption_height = kMetrics.caption;
  f.state = state;
  for (int i = kbiClose; i <= kbiTray; ++i) {
    const auto icon = static_cast<TTeBorderIcon>(i);
    f.buttons[i] = DefaultCaptionButtonRect(icon, kDefaultBorderIcons, kbsStandard, state, f.client_bounds, kMetrics);
  }
  return f;
}

TEST(FormFrameRules, TheThemeLessHitTestHasTwentyPixelCorners) {
  struct Case {
    int x, y;
    TteWindowHitTest normal;
    TteWindowHitTest maximized;
  };
  // Corners reach 19 pixels in from each edge. On the top row, x 19 is top-left and 20 is plain
  // top, and 281 (19 from the right) is top-right. Down the left side, y 19 is still top-left and
  // 181 is bottom-left. When maximised, border points near the top become caption and all others
  // client, so no edge can size the window. A point outside the frame reports client.
  const Case cases[] = {
      {150, 100, kwhtClient, kwhtClient},
      {150, 10, kwhtCaption, kwhtCaption},
      {150, 2, kwhtTop, kwhtCaption},  // above the caption band: the top border
      {19, 2, kwhtTopLeft, kwhtCaption},
      {20, 2, kwhtTop, kwhtCaption},
      {280, 2, kwhtTop, kwhtCaption},
      {281, 2, kwhtTopRight, kwhtCaption},
      {2, 19, kwhtTopLeft, kwhtCaption},
      {2, 20, kwhtLeft, kwhtCaption},
      {2, 180, kwhtLeft, kwhtClient},
      {2, 181, kwhtBottomLeft, kwhtClient},
      {297, 100, kwhtRight, kwhtClient},
      {297, 190, kwhtBottomRight, kwhtClient},
      {150, 197, kwhtBottom, kwhtClient},
      {290, 197, kwhtBottomRight, kwhtClient},
      {285, 12, kwhtCloseButton, kwhtCloseButton},
      {265, 12, kwhtMaxButton, kwhtMaxButton},
      {8, 12, kwhtSysMenu, kwhtSysMenu},
      {222, 12, kwhtTrayButton, kwhtTrayButton},
      {150, 250, kwhtClient, kwhtClient},  // outside the frame
  };
  const TTeDefaultFrame normal = Frame300x200(kwsNormal);
  const TTeDefaultFrame maximized = Frame300x200(kwsMaximized);
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultHitTest(normal, POINT{c.x, c.y}), c.normal) << c.x << "," << c.y;
    EXPECT_EQ(DefaultHitTest(maximized, POINT{c.x, c.y}), c.maximized) << c.x << "," << c.y << " maximised";
  }
}

TEST(FormFrameRules, PlatformHitCodes) {
  using plat::LRESULT;
  struct Case {
    TteWindowHitTest hit;
    bool moveable, sizeable;
    TTeWindowState state;
    LRESULT expected;
  };
  // A caption gives HTCAPTION only when moveable. A sizing edge gives its own code only when
  // sizeable and not maximised. Otherwise both fall back to HTCLIENT. Roll-up, tray and generic
  // non-client parts report HTBORDER, and the menu reports HTCLIENT.
  const Case cases[] = {
      {kwhtCaption, true, true, kwsNormal, plat::HTCAPTION},
      {kwhtCaption, false, true, kwsNormal, plat::HTCLIENT},
      {kwhtLeft, true, true, kwsNormal, plat::HTLEFT},
      {kwhtTop, true, true, kwsNormal, plat::HTTOP},
      {kwhtRight, true, true, kwsNormal, plat::HTRIGHT},
      {kwhtBottom, true, true, kwsNormal, plat::HTBOTTOM},
      {kwhtTopLeft, true, true, kwsNormal, plat::HTTOPLEFT},
      {kwhtTopRight, true, true, kwsNormal, plat::HTTOPRIGHT},
      {kwhtBottomLeft, true, true, kwsNormal, plat::HTBOTTOMLEFT},
      {kwhtBottomRight, true, true, kwsNormal, plat::HTBOTTOMRIGHT},
      {kwhtBottomRight, true, false, kwsNormal, plat::HTCLIENT},
      {kwhtBottomRight, true, true, kwsMaximized, plat::HTCLIENT},
      {kwhtBorder, true, true, kwsNormal, plat::HTBORDER},
      {kwhtCloseButton, true, true, kwsNormal, plat::HTCLOSE},
      {kwhtHelpButton, true, true, kwsNormal, plat::HTHELP},
      {kwhtMinButton, true, true, kwsNormal, plat::HTMINBUTTON},
      {kwhtMaxButton, true, true, kwsNormal, plat::HTMAXBUTTON},
      {kwhtRollButton, true, true, kwsNormal, plat::HTBORDER},
      {kwhtTrayButton, true, true, kwsNormal, plat::HTBORDER},
      {kwhtNonClient, true, true, kwsNormal, plat::HTBORDER},
      {kwhtSysMenu, true, true, kwsNormal, plat::HTSYSMENU},
      {kwhtMenu, true, true, kwsNormal, plat::HTCLIENT},
      {kwhtClient, true, true, kwsNormal, plat::HTCLIENT},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlatformHitCode(c.hit, c.moveable, c.sizeable, c.state), c.expected) << c.hit;
  }
}

}  // namespace

// The Window element kind: a form's frame, caption and caption buttons.
#pragma once

#include <array>
#include <string>

#include "framework/classes/enum_info.h"
#include "framework/classes/set.h"
#include "skin/theme/te_theme_records.h"

namespace te {

Q88_ENUM(TteWindowSubclass, kwscStandard, kwscDialog, kwscBorder, kwscMessage, kwscNoBorder, kwscTextured,
         kwscToolWindow)
Q88_ENUM(TteWindowDrawState, kwdsActive, kwdsMaximized, kwdsMinimized, kwdsRolled, kwdsTopmost)
using TteWindowDrawStates = fw::TSet<TteWindowDrawState>;
Q88_ENUM(TteWindowButtonClass, kwbSysMenu, kwbClose, kwbHelp, kwbMin, kwbMinRestore, kwbMax, kwbMaxRestore,
         kwbRoll, kwbRollRestore, kwbTray, kwbTopmost, kwbTopmostRestore, kwbCustom)
using TteWindowButtons = fw::TSet<TteWindowButtonClass>;
Q88_ENUM(TteWindowButtonDrawState, kwbdsNormal, kwbdsHot, kwbdsPressed, kwbdsInactive)
Q88_ENUM(TteWindowHitTest, kwhtClient, kwhtCaption, kwhtLeft, kwhtTop, kwhtRight, kwhtBottom, kwhtBorder,
         kwhtTopLeft, kwhtTopRight, kwhtBottomLeft, kwhtBottomRight, kwhtCloseButton, kwhtHelpButton,
         kwhtMinButton, kwhtMaxButton, kwhtRollButton, kwhtTrayButton, kwhtSysMenu, kwhtNonClient, kwhtMenu)

struct TteWindowInfo {
  RECT Rect{};  // the whole window, in window coordinates
  TteWindowDrawStates DrawState;
  TteWindowButtons Buttons;  // the caption buttons the window shows
  RECT SecondRect{};         // callers pass an empty one; no theme reads it
  std::u16string Caption;
  bool Disabled = false;  // the non-client area is drawn disabled
};

struct TteWindowButtonInfo {
  RECT Rect{};
  TteWindowButtonClass ButtonClass = kwbSysMenu;
  TteWindowButtonDrawState DrawState = kwbdsNormal;
  const TteBitmap* Glyph = nullptr;  // a custom button's picture; not owned
};

struct TteWindowGripperInfo {
  RECT Rect{};
  bool DrawGrip = false;
};

TteWindowInfo WindowInfo(const RECT& rect, TteWindowDrawStates draw_state, const RECT& second_rect,
                         TteWindowButtons buttons, const std::u16string& caption, bool disabled);
TteWindowButtonInfo WindowButtonInfo(const RECT& rect, TteWindowButtonClass button_class,
                                     TteWindowButtonDrawState draw_state, const TteBitmap* glyph);
TteWindowGripperInfo WindowGripperInfo(const RECT& rect, bool draw_grip);

// The hit-test answer of a caption button; the topmost and custom buttons answer kwhtClient.
TteWindowHitTest WindowButtonToHitTest(TteWindowButtonClass button_class);

// The base theme's frame geometry, as pure functions of the rectangles involved.
// Client area: 4 pixels of border, 22 at the top (caption included).
RECT BaseWindowClientRect(const RECT& window);
// The caption strip from 3 pixels below the window's top down to the client's top.
RECT BaseWindowTitleRect(const RECT& window, const RECT& client);
// Caption buttons are 22 pixels wide from 4 pixels below the window's top to the client's top - 1. The system menu sits
// at the client's left edge; the others line up leftwards from one pixel inside the client's
// right edge in the order close, maximise, minimise, help, roll, tray, topmost, custom, counting
// only the buttons the window shows. A button the window does not show has no rectangle.
RECT BaseWindowButtonRect(const RECT& window, const RECT& client, TteWindowButtons shown,
                          TteWindowButtonClass button_class);

// Where a point of a window lies: with R the window, C the client and T the title rectangle,
// first the border strips between R and C (left, top, right, bottom, then the corners, each later
// match winning), then the title, then the first caption button (in class order) that holds it.
using TteWindowButtonRects = std::array<RECT, kwbCustom + 1>;
TteWindowHitTest WindowHitTestOf(const RECT& window, const RECT& client, const RECT& title,
                                 const TteWindowButtonRects& buttons, POINT point);

}  // namespace te

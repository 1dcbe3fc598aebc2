// The Window element kind: a form's frame, caption and caption buttons.
#pragma once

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

}  // namespace te

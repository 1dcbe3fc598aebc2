// Element kinds of strips and their sections: Header (column headers), Status (status bars),
// Dock, BarDock and Bar (outlook-, explorer- and group-style bars) and Tab (tab and page
// controls).
#pragma once

#include <string>

#include "framework/classes/enum_info.h"
#include "skin/theme/te_theme_records.h"

namespace te {

Q88_ENUM(TteHeaderSubclass, khscHeader)
Q88_ENUM(TteSectionState, khssFirst, khssMiddle, khssLast)
Q88_ENUM(TteSectionDrawState, khdsNormal, khdsPressed, khdsDraggedOut, khdsDragging, khdsHot, khdsUnderDrag,
         khdsDisabled)

struct TteHeaderInfo {
  // The header's whole rectangle; the header kind carries nothing else, and HeaderInfo copies only
  // this field.
  RECT Rect{};
};
struct TteHeaderSectionInfo {
  RECT Rect{};
  TteSectionState SectionState = khssMiddle;  // the section's place in the row
  // How the section is drawn: pressed, hot, disabled or one of the drag states. Sections default
  // to the plain look.
  TteSectionDrawState DrawState = khdsNormal;
};
// Built in te_theme_kind_builders.cpp, where each builder copies its arguments into the record in
// field order.
TteHeaderInfo HeaderInfo(const RECT& rect);
// Both states are stored as given. The builder checks neither, so a caller must pick the section's
// place itself, for example khssFirst for the leftmost column.
TteHeaderSectionInfo HeaderSectionInfo(const RECT& rect, TteSectionState section_state,
                                       TteSectionDrawState draw_state);

// The status kind has a single subclass; its panels are told apart by TteStatusPanelClass instead
// of by subclass.
Q88_ENUM(TteStatusSubclass, zuscStatusBar)
Q88_ENUM(TteStatusPanelClass, zupcNormal, zupcDisabled, zupcGripperPanel, zupcGripper)

struct TteStatusInfo {
  RECT Rect{};
};
struct TteStatusPanelInfo {
  RECT Rect{};
  // Says whether the panel is an ordinary, a disabled or a gripper panel, or the gripper itself.
  // Panels default to the ordinary class.
  TteStatusPanelClass PanelClass = zupcNormal;
};
TteStatusInfo StatusInfo(const RECT& rect);
// Stores the rectangle and panel class unchanged; a status panel has no separate draw state.
TteStatusPanelInfo StatusPanelInfo(const RECT& rect, TteStatusPanelClass panel_class);

// The dock kind has one subclass and a record holding only a rectangle.
Q88_ENUM(TteDockSubclass, kdscDock)

struct TteDockInfo {
  RECT Rect{};
};
TteDockInfo DockInfo(const RECT& rect);

// The bar-dock kind is shaped the same way as the dock kind: one subclass and a rectangle-only
// record.
Q88_ENUM(TteBarDockSubclass, kbdscBarDock)

struct TteBarDockInfo {
  RECT Rect{};
};
TteBarDockInfo BarDockInfo(const RECT& rect);

// The three bar styles share the caption, button and item records below, which differ only in
// their class and draw-state enums.
Q88_ENUM(TteBarSubclass, kbscOutlookBar, kbscExplorerBar, kbscGroupBar)
Q88_ENUM(TteBarCaptionDrawState, kbcdsNormal, kbcdsHot, kbcdsPressed, kbcdsDisabled, kbcdsRolled)
Q88_ENUM(TteBarButtonClass, kbbcText, kbbcUp, kbbcDown, kbbcClose)
Q88_ENUM(TteBarButtonDrawState, kbbdsNormal, kbbdsHot, kbbdsPressed, kbbdsDisabled)
Q88_ENUM(TteBarItemClass, kbicNormal)
Q88_ENUM(TteBarItemDrawState, kbidsNormal, kbidsHot, kbidsPressed, kbidsDisabled)

struct TteBarInfo {
  RECT Rect{};
};
struct TteBarCaptionInfo {
  RECT Rect{};
  // A caption carries only a draw state. The kbcdsRolled value, unlike the button and item states,
  // stands for a rolled-up bar.
  TteBarCaptionDrawState DrawState = kbcdsNormal;
};
struct TteBarButtonInfo {
  RECT Rect{};
  // Which button this is: a text button, up, down or close. Buttons default to the text button.
  TteBarButtonClass ButtonClass = kbbcText;
  TteBarButtonDrawState DrawState = kbbdsNormal;
};
struct TteBarItemInfo {
  RECT Rect{};
  // The bar item kind has only the kbicNormal class, so only DrawState varies between items.
  TteBarItemClass ItemClass = kbicNormal;
  TteBarItemDrawState DrawState = kbidsNormal;
};
// Copies only the rectangle into the record.
TteBarInfo BarInfo(const RECT& rect);
// Only the rectangle is kept; the caption is drawn by the bar's text operation.
TteBarCaptionInfo BarCaptionInfo(const RECT& rect, const std::u16string& caption);
// Stores the rectangle, class and state as given.
TteBarButtonInfo BarButtonInfo(const RECT& rect, TteBarButtonClass button_class, TteBarButtonDrawState draw_state);
// Stores the rectangle, class and state as given.
TteBarItemInfo BarItemInfo(const RECT& rect, TteBarItemClass item_class, TteBarItemDrawState draw_state);

// The tab kind covers both tab strips (ktscTab) and page bodies (ktscPage).
Q88_ENUM(TteTabSubclass, ktscTab, ktscPage)
// Which side the tabs sit on, and whether the tab is first, in the middle or last.
Q88_ENUM(TteTabItemClass, ktisTopMiddle, ktisTopFirst, ktisTopLast, ktisLeftMiddle, ktisLeftFirst, ktisLeftLast,
         ktisRightMiddle, ktisRightFirst, ktisRightLast, ktisBottomMiddle, ktisBottomFirst, ktisBottomLast)
Q88_ENUM(TteTabItemDrawState, ktidsNormal, ktidsHot, ktidsDisabled, ktidsActive, ktidsActiveHot,
         ktidsActiveDisabled)
Q88_ENUM(TteTabButtonClass, ktbcClose, ktbcLeft, ktbcDown, ktbcUp, ktbcRight, ktbcCustom)
Q88_ENUM(TteTabButtonDrawState, ktbdsNormal, ktbdsHot, ktbdsPressed, ktbdsDisabled)

struct TteTabInfo {
  RECT Rect{};
};
struct TteTabItemInfo {
  RECT Rect{};
  // One value encodes both the tab's side and its place in the row. The default, ktisTopMiddle, is
  // a tab on the top edge with neighbours on both sides.
  TteTabItemClass ItemClass = ktisTopMiddle;
  // The active states mark the selected tab and come in plain, hot and disabled forms, like the
  // inactive ones.
  TteTabItemDrawState DrawState = ktidsNormal;
};
struct TteTabButtonInfo {
  RECT Rect{};
  // Scroll-arrow, close and custom buttons of a tab strip. Buttons default to close.
  TteTabButtonClass ButtonClass = ktbcClose;
  TteTabButtonDrawState DrawState = ktbdsNormal;
};
// Copies only the rectangle.
TteTabInfo TabInfo(const RECT& rect);
// Stores the rectangle, item class and draw state unchanged.
TteTabItemInfo TabItemInfo(const RECT& rect, TteTabItemClass item_class, TteTabItemDrawState draw_state);
// Stores the rectangle, button class and draw state unchanged.
TteTabButtonInfo TabButtonInfo(const RECT& rect, TteTabButtonClass button_class, TteTabButtonDrawState draw_state);

}  // namespace te

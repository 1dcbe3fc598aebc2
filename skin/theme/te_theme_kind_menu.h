// Element kinds of command surfaces: Menu (menu bars and pop-up menus) and Tool (tool bars, tool
// menus and floating tool windows). Both carry a glyph record that names a standard mark (check,
// radio, sub-menu arrow, caption-button symbols) or holds a picture.
#pragma once

#include "framework/classes/enum_info.h"
#include "skin/theme/te_theme_records.h"

namespace te {

Q88_ENUM(TteMenuSubclass, kmscMenuBar, kmscPopupMenu)
Q88_ENUM(TteMenuItemClass, kmicNormal, kmicSeparator, kmicSpace, kmicHomeButton, kmicEndButton, kmicExpandButton,
         kmicSysMenu, kmicMin, kmicRestore, kmicClose)
Q88_ENUM(TteMenuItemDrawState, kmidsNormal, kmidsHot, kmidsSelected, kmidsDisabled, kmidsUnused)
Q88_ENUM(TteMenuGlyph, kmgCheckGlyph, kmgRadioGlyph, kmgSubMenuGlyph, kmgGlyph, kmgSysMenu, kmgClose, kmgMin,
         kmgMax, kmgRoll, kmgMinRestore, kmgMaxRestore, kmgRollRestore, kmgTray, kmgNone)

struct TteMenuInfo {
  RECT Rect{};
};
struct TteMenuItemInfo {
  RECT Rect{};
  TteMenuItemClass ItemClass = kmicNormal;
  TteMenuItemDrawState DrawState = kmidsNormal;
};
struct TteMenuGlyphInfo {
  RECT Rect{};
  const TteBitmap* Glyph = nullptr;  // not owned
  TteGlyphAlign Align = kgfaCenter;
  TteMenuGlyph MenuGlyph = kmgNone;
};

TteMenuInfo MenuInfo(const RECT& rect);
TteMenuItemInfo MenuItemInfo(const RECT& rect, TteMenuItemClass item_class, TteMenuItemDrawState draw_state);
TteMenuGlyphInfo MenuGlyphInfo();
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, const TteBitmap* glyph, TteGlyphAlign align,
                               TteMenuGlyph menu_glyph);
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, TteMenuGlyph menu_glyph);
// The picture forms use the glyph scratch bitmap (see GlyphInfo) and answer kmgGlyph.
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, const fw::TGraphic* graphic, TteGlyphAlign align);
TteMenuGlyphInfo MenuGlyphInfo(const RECT& rect, const fw::TImageList* images, int index, TteGlyphAlign align,
                               bool enabled);

Q88_ENUM(TteToolSubclass, ktscToolMenu, ktscToolBar, ktscToolPopup, ktscToolWindow, ktscRebar)
Q88_ENUM(TteToolItemClass, kticNormal, kticSeparator, kticSpace, kticComboButton, kticComboDropDown,
         kticDropDown, kticHomeButton, kticendButton, kticExpandButton, kticSysMenu, kticMin, kticRestore,
         kticClose, kticGripper, kticGripperVert)
Q88_ENUM(TteToolItemDrawState, mtidsNormal, mtidsHot, mtidsPressed, mtidsDisabled, mtidsUnused, mtidsChecked,
         mtidsCheckedHot, mtidsCheckedPressed)
Q88_ENUM(TteToolGlyph, ktigCheckGlyph, ktigRadioGlyph, ktigSubMenuGlyph, ktigGlyph, ktigSysMenu, ktigClose,
         ktigMin, ktigMax, ktigRoll, ktigMinRestore, ktigMaxRestore, ktigRollRestore, ktigTray, ktgNone)
// The caption, gripper, close and pick buttons of a floating tool window.
Q88_ENUM(TteToolButtonClass, ktlbcCaption, ktlbcGripper, ktlbcClose, ktlbcPick)

struct TteToolInfo {
  RECT Rect{};
};
struct TteToolItemInfo {
  RECT Rect{};
  TteToolItemClass ItemClass = kticNormal;
  TteToolItemDrawState DrawState = mtidsNormal;
};
struct TteToolGlyphInfo {
  RECT Rect{};
  const TteBitmap* Glyph = nullptr;  // not owned
  TteGlyphAlign Align = kgfaCenter;
  TteToolGlyph ToolGlyph = ktgNone;
};

TteToolInfo ToolInfo(const RECT& rect);
TteToolItemInfo ToolItemInfo(const RECT& rect, TteToolItemClass item_class, TteToolItemDrawState draw_state);
TteToolGlyphInfo ToolGlyphInfo();
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, const TteBitmap* glyph, TteGlyphAlign align,
                               TteToolGlyph tool_glyph);
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, TteToolGlyph tool_glyph);
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, const fw::TGraphic* graphic, TteGlyphAlign align);
TteToolGlyphInfo ToolGlyphInfo(const RECT& rect, const fw::TImageList* images, int index, TteGlyphAlign align,
                               bool enabled);

}  // namespace te

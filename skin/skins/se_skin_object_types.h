// The vocabularies of skin objects. Each enumeration is declared once; its value names are the
// identifiers skin streams store, and streaming, parsing and printing all take them from here.
#pragma once

#include "framework/classes/enum_info.h"
#include "skin/theme/te_theme_kind_window.h"

namespace se {

// How a parent places a child when it lays out its children.
Q88_ENUM(TSeAlign, saNone, saLeft, saMostLeft, saTop, saMostTop, saRight, saMostRight, saBottom,
         saMostBottom, saClient, saTopLeft, saTopRight, saBottomLeft, saBottomRight, saCenter, saText,
         saTopRightAngle, saAll)

// The role of an object in a window; themes search objects by it.
Q88_ENUM(TSeKind, skNone, skForm, skCaption, skTitle, skTop, skLeft, skRight, skBottom, skTopLeft,
         skTopRight, skBottomLeft, skBottomRight, skSysButton, skClient, skMenuBar, skMenuBarItem,
         skMenuBarItemText, skPopupMenu, skPopupMenuItem, skPopupMenuItemText, skItemText,
         skTranparentOnly, skTranparent, skRoundMask, skNoMask)

Q88_ENUM(TSeState, ssNormal, ssDesign, ssMaximized, ssMinimized, ssRollup, ssHot, ssPressed, ssFocused,
         ssDisabled)

Q88_ENUM(TSeTextAlign, taTopLeft, taTopCenter, taTopRight, taLeft, taCenter, taRight, taBottomLeft,
         taBottomCenter, taBottomRight)

Q88_ENUM(TSeTextEffect, teNone, teShadow)

// What a caption button does when pressed.
Q88_ENUM(TSeAction, sbaNone, sbaClose, sbaHelp, sbaMinimize, sbaMaximize, sbaRestore, sbaRollUp,
         sbaRollDown, sbaTray, sbaSysMenu, sbaRollPanel, sbaCustom)

// How one piece of an image fills its destination (see se_image_pieces.h).
Q88_ENUM(TscTileStyle, tsTile, tsStretch, tsCenter, tsVertCenterStretch, tsVertCenterTile,
         tsHorzCenterStretch, tsHorzCenterTile)

Q88_ENUM(TSeRollKind, rkLeft, rkTop, rkRight, rkBottom)

// The caption buttons a window offers: the theme's set of window button classes.
using TSeSysButtons = te::TteWindowButtons;

}  // namespace se

// The builders of the element kinds' Info records: each copies its arguments into the record.
#include "skin/theme/te_theme_kinds.h"

namespace te {

// The braces fill the record's members in declaration order. Here that puts buttons ahead of
// second_rect, although the parameters list them the other way round.
TteWindowInfo WindowInfo(const RECT& rect, TteWindowDrawStates draw_state, const RECT& second_rect,
                         TteWindowButtons buttons, const std::u16string& caption, bool disabled) {
  // The caption string and the disabled flag are stored in the record alongside the rectangles.
  return TteWindowInfo{rect, draw_state, buttons, second_rect, caption, disabled};
}
// The glyph pointer is stored as given; the builder doesn't check it for null.
TteWindowButtonInfo WindowButtonInfo(const RECT& rect, TteWindowButtonClass button_class,
                                     TteWindowButtonDrawState draw_state, const TteBitmap* glyph) {
  return TteWindowButtonInfo{rect, button_class, draw_state, glyph};
}
// draw_grip is kept beside the rectangle.
TteWindowGripperInfo WindowGripperInfo(const RECT& rect, bool draw_grip) { return TteWindowGripperInfo{rect, draw_grip}; }

// Maps a caption button to the hit-test code for its area. Each restore variant shares its base
// button's code, so kwbMaxRestore gives kwhtMaxButton just as kwbMax does.
TteWindowHitTest WindowButtonToHitTest(TteWindowButtonClass button_class) {
  switch (button_class) {
    case kwbSysMenu: return kwhtSysMenu;
    case kwbClose: return kwhtCloseButton;
    case kwbHelp: return kwhtHelpButton;
    case kwbMin:
    case kwbMinRestore: return kwhtMinButton;
    case kwbMax:
    case kwbMaxRestore: return kwhtMaxButton;
    case kwbRoll:
    case kwbRollRestore: return kwhtRollButton;
    case kwbTray: return kwhtTrayButton;
    case kwbTopmost:
    case kwbTopmostRestore:
    // The topmost, topmost-restore and custom buttons have no hit-test code of their own and fall
    // through to the client code.
    case kwbCustom: break;
  }
  // Any value the switch doesn't list ends here too, so the result is never left unset.
  return kwhtClient;
}

// Keeps the rectangle and the draw state.
TteButtonInfo ButtonInfo(const RECT& rect, TteButtonDrawState draw_state) { return TteButtonInfo{rect, draw_state}; }
TteCheckInfo CheckInfo(const RECT& rect, TteCheckDrawState draw_state) { return TteCheckInfo{rect, draw_state}; }

TteScrollInfo ScrollInfo(const RECT& rect) { return TteScrollInfo{rect}; }
// The parameters take draw_state before button_class, but the record is filled with the class
// first. Callers pass arguments in the signature's order.
TteScrollButtonInfo ScrollButtonInfo(const RECT& rect, TteScrollButtonDrawState draw_state,
                                     TteScrollButtonClass button_class) {
  return TteScrollButtonInfo{rect, button_class, draw_state};
}
// As with the scroll button, the state comes first in the signature but second in the record.
TteScrollAreaInfo ScrollAreaInfo(const RECT& rect, TteScrollAreaDrawState draw_state,
                                 TteScrollAreaClass area_class) {
  return TteScrollAreaInfo{rect, area_class, draw_state};
}
TteSplitterInfo SplitterInfo(const RECT& rect) { return TteSplitterInfo{rect}; }
TteSplitterButtonInfo SplitterButtonInfo(const RECT& rect, TteSplitterButtonClass button_class) {
  return TteSplitterButtonInfo{rect, button_class};
}
// Part and state are stored in the signature's order.
TteProgressInfo ProgressInfo(const RECT& rect, TteProgressPart part, TteProgressDrawState draw_state) {
  return TteProgressInfo{rect, part, draw_state};
}
TteTrackInfo TrackInfo(const RECT& rect) { return TteTrackInfo{rect}; }
// Class and state are stored as given.
TteTrackBarInfo TrackBarInfo(const RECT& rect, TteTrackBarClass bar_class, TteTrackBarDrawState draw_state) {
  return TteTrackBarInfo{rect, bar_class, draw_state};
}
// Class and state are stored as given.
TteTrackThumbInfo TrackThumbInfo(const RECT& rect, TteTrackThumbClass thumb_class,
                                 TteTrackThumbDrawState draw_state) {
  return TteTrackThumbInfo{rect, thumb_class, draw_state};
}

TteEditInfo EditInfo(const RECT& rect, TteEditDrawState draw_state) { return TteEditInfo{rect, draw_state}; }
// Unlike the scroll builders, this one keeps the signature's order: TteEditButtonInfo declares
// DrawState before ButtonClass.
TteEditButtonInfo EditButtonInfo(const RECT& rect, TteEditButtonDrawState draw_state,
                                 TteEditButtonClass button_class) {
  return TteEditButtonInfo{rect, draw_state, button_class};
}
TteMemoInfo MemoInfo(const RECT& rect, TteMemoDrawState draw_state) { return TteMemoInfo{rect, draw_state}; }
// The gutter record holds only a rectangle.
TteMemoGutterInfo MemoGutterInfo(const RECT& rect) { return TteMemoGutterInfo{rect}; }

TteHintInfo HintInfo(const RECT& rect) { return TteHintInfo{rect}; }
// Labels have no rectangle. The state itself is returned and converted to TteLabelInfo without
// braces.
TteLabelInfo LabelInfo(TteLabelDrawState draw_state) { return draw_state; }
TtePanelInfo PanelInfo(const RECT& rect) { return TtePanelInfo{rect}; }
TtePanelButtonInfo PanelButtonInfo(const RECT& rect, TtePanelButtonClass button_class,
                                   TtePanelButtonDrawState draw_state) {
  return TtePanelButtonInfo{rect, button_class, draw_state};
}
// Both the group's frame and its caption's rectangle are kept, along with the state.
TteGroupInfo GroupInfo(const RECT& rect, const RECT& caption_rect, TteGroupDrawState draw_state) {
  return TteGroupInfo{rect, caption_rect, draw_state};
}
TteBoxInfo BoxInfo(const RECT& rect, TteBoxDrawState draw_state) { return TteBoxInfo{rect, draw_state}; }

TteMenuInfo MenuInfo(const RECT& rect) { return TteMenuInfo{rect}; }
TteMenuItemInfo MenuItemInfo(const RECT& rect, TteMenuItemClass item_class, TteMenuItemDrawState draw_state) {
  return TteMenuItemInfo{rect, item_class, draw_state};
}
TteToolInfo ToolInfo(const RECT& rect) { return TteToolInfo{rect}; }
TteToolItemInfo ToolItemInfo(const RECT& rect, TteToolItemClass item_class, TteToolItemDrawState draw_state) {
  return TteToolItemInfo{rect, item_class, draw_state};
}

// Copies only the rectangle.
TteHeaderInfo HeaderInfo(const RECT& rect) { return TteHeaderInfo{rect}; }
TteHeaderSectionInfo HeaderSectionInfo(const RECT& rect, TteSectionState section_state,
                                       TteSectionDrawState draw_state) {
  // Section state and draw state are stored as given.
  return TteHeaderSectionInfo{rect, section_state, draw_state};
}
TteStatusInfo StatusInfo(const RECT& rect) { return TteStatusInfo{rect}; }
// Stores the rectangle and panel class.
TteStatusPanelInfo StatusPanelInfo(const RECT& rect, TteStatusPanelClass panel_class) {
  return TteStatusPanelInfo{rect, panel_class};
}
TteDockInfo DockInfo(const RECT& rect) { return TteDockInfo{rect}; }
TteBarDockInfo BarDockInfo(const RECT& rect) { return TteBarDockInfo{rect}; }
TteBarInfo BarInfo(const RECT& rect) { return TteBarInfo{rect}; }
// The caption string is taken and dropped. The record keeps only the rectangle, and its DrawState
// stays at the kbcdsNormal default.
TteBarCaptionInfo BarCaptionInfo(const RECT& rect, const std::u16string&) { return TteBarCaptionInfo{rect}; }
TteBarButtonInfo BarButtonInfo(const RECT& rect, TteBarButtonClass button_class, TteBarButtonDrawState draw_state) {
  return TteBarButtonInfo{rect, button_class, draw_state};
}
TteBarItemInfo BarItemInfo(const RECT& rect, TteBarItemClass item_class, TteBarItemDrawState draw_state) {
  // Stores the rectangle, class and state.
  return TteBarItemInfo{rect, item_class, draw_state};
}
TteTabInfo TabInfo(const RECT& rect) { return TteTabInfo{rect}; }
TteTabItemInfo TabItemInfo(const RECT& rect, TteTabItemClass item_class, TteTabItemDrawState draw_state) {
  // Stores the rectangle, class and state.
  return TteTabItemInfo{rect, item_class, draw_state};
}
TteTabButtonInfo TabButtonInfo(const RECT& rect, TteTabButtonClass button_class, TteTabButtonDrawState draw_state) {
  return TteTabButtonInfo{rect, button_class, draw_state};
}

TteListInfo ListInfo(const RECT& rect) { return TteListInfo{rect}; }
TteListColumnInfo ListColumnInfo(const RECT& rect) { return TteListColumnInfo{rect}; }
// List items carry a draw state but no class.
TteListItemInfo ListItemInfo(const RECT& rect, TteListItemDrawState draw_state) {
  return TteListItemInfo{rect, draw_state};
}
TteTreeInfo TreeInfo(const RECT& rect) { return TteTreeInfo{rect}; }
TteTreeItemInfo TreeItemInfo(const RECT& rect, TteTreeItemDrawState draw_state) {
  return TteTreeItemInfo{rect, draw_state};
}
TteGridInfo GridInfo(const RECT& rect) { return TteGridInfo{rect}; }
// The grid item record takes the state before the class, matching the parameter order.
TteGridItemInfo GridItemInfo(const RECT& rect, TteGridItemDrawState draw_state, TteGridItemClass item_class) {
  return TteGridItemInfo{rect, draw_state, item_class};
}

}  // namespace te

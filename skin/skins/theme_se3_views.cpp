// The skin theme's Header, Status, Menu, Dock, Tool, BarDock, Bar, Tab, List, Tree and Grid kinds:
// a frame object and item parts found by name inside the element's object.
#include "platform/core/ascii.h"
#include "skin/skins/theme_se3.h"
#include "skin/skins/theme_se3_parts.h"

namespace te {

namespace {

using se::TSeSkinObject;
using skin_parts::Child;
using skin_parts::DrawPart;
using skin_parts::FirstChild;

// True for an empty name or "default" in any ASCII case. Dock and Tool use it to choose between
// the control-bar entry and a named object.
bool IsDefault(const std::string& object_name) {
  return object_name.empty() || plat::EqualsIgnoringAsciiCase(object_name, "default");
}

// Item views share one mapping: hot, selected (pressed), focused, disabled.
se::TSeState ItemState(int state, int hot, int selected, int focused, int disabled) {
  // The checks run in this order and the first equal value wins. Callers pass -1 for a state their
  // view lacks, and any unmatched state draws as normal.
  if (state == hot) return se::ssHot;
  if (state == selected) return se::ssPressed;
  if (state == focused) return se::ssFocused;
  if (state == disabled) return se::ssDisabled;
  return se::ssNormal;
}

}  // namespace

// ---- Header

bool TTeSkinFile::IsHeaderDefined(TteHeaderSubclass subclass, const std::string&) {
  // The name is not checked; only khscHeader with a header entry counts.
  return subclass == khscHeader && Entry(kseHeader) != nullptr;
}

void TTeSkinFile::HeaderDraw(TteHeaderSubclass, fw::TCanvas& canvas, const TteHeaderInfo& info,
                             const std::string& object_name) {
  // Only the "Frame" part is drawn here; sections are drawn through HeaderDrawSection.
  DrawPart(Child(NamedOr(object_name, kseHeader), "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::HeaderDrawSection(TteHeaderSubclass, fw::TCanvas& canvas, const TteHeaderSectionInfo& info,
                                    const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, kseHeader);
  // Example: a last section in a skin with no "SectionLast" part falls back to "Section" at the
  // FirstChild call below.
  const char* own = info.SectionState == khssFirst  ? "SectionFirst"
                    : info.SectionState == khssLast ? "SectionLast"
                                                    : "Section";
  se::TSeState state = se::ssNormal;
  // Later checks overwrite earlier ones. Dragging draws as pressed, and a section under a drag
  // draws as hot.
  if (info.DrawState == khdsPressed || info.DrawState == khdsDragging) state = se::ssPressed;
  if (info.DrawState == khdsHot || info.DrawState == khdsUnderDrag) state = se::ssHot;
  if (info.DrawState == khdsDisabled) state = se::ssDisabled;
  DrawPart(FirstChild(object, {own, "Section"}), canvas, info.Rect, state);
}

// ---- Status

bool TTeSkinFile::IsStatusDefined(TteStatusSubclass subclass, const std::string&) {
  // Only zuscStatusBar with a status-bar entry counts, whatever the name.
  return subclass == zuscStatusBar && Entry(kseStatusBar) != nullptr;
}

void TTeSkinFile::StatusDraw(TteStatusSubclass, fw::TCanvas& canvas, const TteStatusInfo& info,
                             const std::string& object_name) {
  DrawPart(Child(NamedOr(object_name, kseStatusBar), "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::StatusDrawPanel(TteStatusSubclass, fw::TCanvas& canvas, const TteStatusPanelInfo& info,
                                  const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, kseStatusBar);
  // A gripper draws the "Gripper" part. Every other panel class draws "Panel", and disabled panels
  // draw it in the disabled state.
  TSeSkinObject* part = Child(object, info.PanelClass == zupcGripper ? "Gripper" : "Panel");
  DrawPart(part, canvas, info.Rect, info.PanelClass == zupcDisabled ? se::ssDisabled : se::ssNormal);
}

void TTeSkinFile::StatusDrawText(TteStatusSubclass subclass, fw::TCanvas& canvas, const TteStatusPanelInfo& info,
                                 const TteTextInfo& text_info, const std::string& object_name) {
  // Works on a copy, so the caller's text info stays unchanged.
  TteTextInfo placed = text_info;
  if (TSeSkinObject* panel = Child(NamedOr(object_name, kseStatusBar), "Panel")) {
    // Moves the text rectangle in by the Panel part's left, top and right text margins and leaves
    // the bottom as it was. Example: rect (10,0,110,20) with margins 4,2,4 becomes (14,2,106,20).
    placed.Rect = skin_parts::Deflated(text_info.Rect, panel->TextMarginLeft(), panel->TextMarginTop(),
                                       panel->TextMarginRight(), 0);
  }
  // The base theme draws the text in the adjusted rectangle, or in the original one when there is
  // no "Panel" part.
  TteTheme::StatusDrawText(subclass, canvas, info, placed, object_name);
}

// ---- Menu

bool TTeSkinFile::IsMenuDefined(TteMenuSubclass subclass, const std::string& object_name) {
  // A named object defines any menu subclass. Otherwise kmscMenuBar needs the menu-bar entry, and
  // every other subclass needs the popup entry.
  return Named(object_name) != nullptr || Entry(subclass == kmscMenuBar ? kseMenuBar : ksePopupMenu) != nullptr;
}

void TTeSkinFile::MenuDraw(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuInfo& info,
                           const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, subclass == kmscMenuBar ? kseMenuBar : ksePopupMenu);
  // Only the "Frame" part is drawn here; items are drawn through MenuDrawItem.
  DrawPart(Child(object, "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::MenuDrawItem(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuItemInfo& info,
                               const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, subclass == kmscMenuBar ? kseMenuBar : ksePopupMenu);
  // Names compare ignoring case, so "Item" also finds "item".
  const char* part = nullptr;
  switch (info.ItemClass) {
    case kmicNormal: part = "Item"; break;
    case kmicSeparator: part = "Separator"; break;
    case kmicHomeButton: part = "upbutton"; break;
    case kmicEndButton: part = "downbutton"; break;
    case kmicClose: part = "Close"; break;
    case kmicMin: part = "Min"; break;
    case kmicRestore: part = "Restore"; break;
    // Any other item class draws nothing.
    default: return;
  }
  // Menus have no focused item state, so -1 is passed for it.
  DrawPart(Child(object, part), canvas, info.Rect,
           ItemState(info.DrawState, kmidsHot, kmidsSelected, -1, kmidsDisabled));
}

// ---- Dock, Tool, BarDock, Bar

bool TTeSkinFile::IsDockDefined(TteDockSubclass, const std::string& object_name) {
  // Default names depend only on the control-bar entry. Any other name must resolve through Named,
  // with no fallback to the entry.
  return IsDefault(object_name) ? Entry(kseControlBar) != nullptr : Named(object_name) != nullptr;
}

void TTeSkinFile::DockDraw(TteDockSubclass, fw::TCanvas& canvas, const TteDockInfo& info,
                           const std::string& object_name) {
  // Docks draw their "Back" part, not "Frame".
  DrawPart(Child(NamedOr(object_name, kseControlBar), "Back"), canvas, info.Rect, se::ssNormal);
}

bool TTeSkinFile::IsToolDefined(TteToolSubclass subclass, const std::string& object_name) {
  // As with docks, a non-default name is decided by Named alone.
  if (!IsDefault(object_name)) return Named(object_name) != nullptr;
  // Default names are defined only for tool menus and tool bars, and only when the control-bar
  // entry exists, even though drawing goes through ToolObject, which tries kseToolBar first.
  return (subclass == ktscToolMenu || subclass == ktscToolBar) && Entry(kseControlBar) != nullptr;
}

// Tool bars draw from the skin's "ToolBar" parts, else from its control bar.
se::TSeSkinObject* TTeSkinFile::ToolObject(const std::string& object_name) const {
  se::TSeSkinObject* object = NamedOr(object_name, kseToolBar);
  // When NamedOr yields nothing, the control-bar entry is used. That entry can also be null, which
  // the draw calls tolerate.
  return object != nullptr ? object : Entry(kseControlBar);
}

void TTeSkinFile::ToolDraw(TteToolSubclass, fw::TCanvas& canvas, const TteToolInfo& info,
                           const std::string& object_name) {
  DrawPart(Child(ToolObject(object_name), "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::ToolDrawItem(TteToolSubclass, fw::TCanvas& canvas, const TteToolItemInfo& info,
                               const std::string& object_name) {
  TSeSkinObject* object = ToolObject(object_name);
  TSeSkinObject* part = nullptr;
  switch (info.ItemClass) {
    case kticNormal:
    case kticDropDown:
    // Plain, drop-down and combo items share the face part. Each lookup tries the skin's first
    // name, then its flat variant.
    case kticComboButton: part = FirstChild(object, {"Face", "FlatFace"}); break;
    case kticExpandButton: part = FirstChild(object, {"Chevron", "FlatChevron"}); break;
    case kticSeparator: part = Child(object, "Separator"); break;
    case kticGripper: part = Child(object, "Grabber"); break;
    // Horizontal grippers use "Grabber" only; vertical ones try "GrabberVert" first.
    case kticGripperVert: part = FirstChild(object, {"GrabberVert", "Grabber"}); break;
    // Any other item class draws nothing.
    default: return;
  }
  se::TSeState state = se::ssNormal;
  // Checked items draw as pressed unless they are hot; checked-hot draws as hot, like a plain hot
  // item.
  switch (info.DrawState) {
    case mtidsHot:
    case mtidsCheckedHot: state = se::ssHot; break;
    case mtidsPressed:
    case mtidsChecked:
    case mtidsCheckedPressed: state = se::ssPressed; break;
    case mtidsDisabled: state = se::ssDisabled; break;
    default: break;
  }
  DrawPart(part, canvas, info.Rect, state);
}

bool TTeSkinFile::IsBarDockDefined(TteBarDockSubclass subclass, const std::string& object_name) {
  // Only kbdscBarDock counts, and then only with a named object or the scroll-box entry.
  return subclass == kbdscBarDock && (Named(object_name) != nullptr || Entry(kseScrollBox) != nullptr);
}

void TTeSkinFile::BarDockDraw(TteBarDockSubclass, fw::TCanvas& canvas, const TteBarDockInfo& info,
                              const std::string& object_name) {
  DrawPart(Child(NamedOr(object_name, kseScrollBox), "Frame"), canvas, info.Rect, se::ssNormal);
}

bool TTeSkinFile::IsBarDefined(TteBarSubclass subclass, const std::string& object_name) {
  // Only kbscExplorerBar counts, and then only with a named object or the panel entry.
  return subclass == kbscExplorerBar && (Named(object_name) != nullptr || Entry(ksePanel) != nullptr);
}

void TTeSkinFile::BarDraw(TteBarSubclass, fw::TCanvas& canvas, const TteBarInfo& info, const std::string& object_name) {
  DrawPart(Child(NamedOr(object_name, ksePanel), "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::BarDrawCaption(TteBarSubclass, fw::TCanvas& canvas, const TteBarCaptionInfo& info,
                                 const std::string& object_name) {
  // The frame, caption and buttons all come from the same object. Caption states not listed here
  // draw as normal.
  se::TSeState state = se::ssNormal;
  if (info.DrawState == kbcdsHot) state = se::ssHot;
  if (info.DrawState == kbcdsPressed) state = se::ssPressed;
  if (info.DrawState == kbcdsDisabled) state = se::ssDisabled;
  DrawPart(Child(NamedOr(object_name, ksePanel), "Caption"), canvas, info.Rect, state);
}

void TTeSkinFile::BarDrawButton(TteBarSubclass, fw::TCanvas& canvas, const TteBarButtonInfo& info,
                                const std::string& object_name) {
  // Up, down and close map to the roll-up, roll-down and hide parts; any other button class draws
  // nothing.
  const char* part = info.ButtonClass == kbbcUp      ? "ButtonRollup"
                     : info.ButtonClass == kbbcDown  ? "ButtonRollDown"
                     : info.ButtonClass == kbbcClose ? "ButtonHide"
                                                     : nullptr;
  if (part == nullptr) return;
  // Hot, pressed and disabled map one to one; any other state draws as normal.
  const se::TSeState state = info.DrawState == kbbdsHot        ? se::ssHot
                             : info.DrawState == kbbdsPressed  ? se::ssPressed
                             : info.DrawState == kbbdsDisabled ? se::ssDisabled
                                                               : se::ssNormal;
  DrawPart(Child(NamedOr(object_name, ksePanel), part), canvas, info.Rect, state);
}

// ---- Tab

bool TTeSkinFile::IsTabDefined(TteTabSubclass, const std::string& object_name) {
  // Defined for any subclass, through a named object or the tabs entry.
  return Named(object_name) != nullptr || Entry(kseTabs) != nullptr;
}

void TTeSkinFile::TabDraw(TteTabSubclass, fw::TCanvas& canvas, const TteTabInfo& info, const std::string& object_name) {
  DrawPart(Child(NamedOr(object_name, kseTabs), "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::TabDrawItem(TteTabSubclass, fw::TCanvas& canvas, const TteTabItemInfo& info,
                              const std::string& object_name) {
  TSeSkinObject* object = NamedOr(object_name, kseTabs);
  // Three item classes per side: top, left, right, bottom.
  const int side = info.ItemClass / 3;
  // Example: ItemClass 4 gives side 1 and "TabLeft". Bottom tabs (side 3) and any higher side get
  // the generic "Tab".
  const char* own = side == 1 ? "TabLeft" : side == 2 ? "TabRight" : side == 0 ? "TabTop" : "Tab";
  se::TSeState state = se::ssNormal;
  // The active tab draws as focused whether it is hot or not; a disabled active tab draws as
  // disabled.
  switch (info.DrawState) {
    case ktidsHot: state = se::ssHot; break;
    case ktidsActive:
    case ktidsActiveHot: state = se::ssFocused; break;
    case ktidsDisabled:
    case ktidsActiveDisabled: state = se::ssDisabled; break;
    default: break;
  }
  DrawPart(FirstChild(object, {own, "Tab"}), canvas, info.Rect, state);
}

void TTeSkinFile::TabDrawButton(TteTabSubclass, fw::TCanvas& canvas, const TteTabButtonInfo& info,
                                const std::string& object_name) {
  // Only the left and right buttons have parts; other button classes draw nothing.
  const char* part = info.ButtonClass == ktbcLeft    ? "LeftButton"
                     : info.ButtonClass == ktbcRight ? "RightButton"
                                                     : nullptr;
  if (part == nullptr) return;
  const se::TSeState state = info.DrawState == ktbdsHot        ? se::ssHot
                             : info.DrawState == ktbdsPressed  ? se::ssPressed
                             : info.DrawState == ktbdsDisabled ? se::ssDisabled
                                                               : se::ssNormal;
  DrawPart(Child(NamedOr(object_name, kseTabs), part), canvas, info.Rect, state);
}

// ---- List, Tree, Grid

bool TTeSkinFile::IsListDefined(TteListSubclass subclass, const std::string& object_name) {
  // A named object defines any subclass; otherwise only klscListBox is defined, and only with the
  // list-box entry.
  return Named(object_name) != nullptr || (subclass == klscListBox && Entry(kseListBox) != nullptr);
}

void TTeSkinFile::ListDraw(TteListSubclass, fw::TCanvas& canvas, const TteListInfo& info,
                           const std::string& object_name) {
  DrawPart(Child(NamedOr(object_name, kseListBox), "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::ListDrawItem(TteListSubclass, fw::TCanvas& canvas, const TteListItemInfo& info,
                               const std::string& object_name) {
  DrawPart(Child(NamedOr(object_name, kseListBox), "Item"), canvas, info.Rect,
           ItemState(info.DrawState, klidsHot, klidsSelected, klidsFocused, klidsDisabled));
}

void TTeSkinFile::ListDrawGlyph(TteListSubclass subclass, fw::TCanvas& canvas, const TteListItemInfo& info,
                                const TteListGlyphInfo& glyph_info, const std::string& object_name) {
  // Only checked, unchecked and mixed glyphs can come from the skin.
  const char* part = glyph_info.ListGlyph == klgChecked     ? "Checked"
                     : glyph_info.ListGlyph == klgUnchecked ? "Unchecked"
                     : glyph_info.ListGlyph == klgMixed     ? "Mixed"
                                                            : nullptr;
  TSeSkinObject* glyph = part != nullptr ? Child(NamedOr(object_name, kseListBox), part) : nullptr;
  // Any other glyph, or a skin without the matching part, is left to the base theme.
  if (glyph == nullptr) {
    TteTheme::ListDrawGlyph(subclass, canvas, info, glyph_info, object_name);
    return;
  }
  // The glyph keeps its stored size, is centred in the glyph rectangle, and is always drawn in the
  // normal state.
  skin_parts::DrawCentred(glyph, canvas, glyph_info.Rect, se::ssNormal);
}

bool TTeSkinFile::IsTreeDefined(TteTreeSubclass subclass, const std::string&) {
  // Trees reuse the list-box entry and its parts; only ktscTreeList counts, whatever the name.
  return subclass == ktscTreeList && Entry(kseListBox) != nullptr;
}

void TTeSkinFile::TreeDraw(TteTreeSubclass, fw::TCanvas& canvas, const TteTreeInfo& info,
                           const std::string& object_name) {
  DrawPart(Child(NamedOr(object_name, kseListBox), "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::TreeDrawItem(TteTreeSubclass, fw::TCanvas& canvas, const TteTreeItemInfo& info,
                               const std::string& object_name) {
  // Uses the same parts and state mapping as list items, with the tree's own state constants.
  DrawPart(Child(NamedOr(object_name, kseListBox), "Item"), canvas, info.Rect,
           ItemState(info.DrawState, kridsHot, kridsSelected, kridsFocused, kridsDisabled));
}

bool TTeSkinFile::IsGridDefined(TteGridSubclass subclass, const std::string&) {
  // Only kgscGrid with a grid entry counts, whatever the name.
  return subclass == kgscGrid && Entry(kseGrid) != nullptr;
}

void TTeSkinFile::GridDraw(TteGridSubclass, fw::TCanvas& canvas, const TteGridInfo& info,
                           const std::string& object_name) {
  DrawPart(Child(NamedOr(object_name, kseGrid), "Frame"), canvas, info.Rect, se::ssNormal);
}

void TTeSkinFile::GridDrawItem(TteGridSubclass, fw::TCanvas& canvas, const TteGridItemInfo& info,
                               const std::string& object_name) {
  // Fixed cells draw the "Fixed" part, and all other cells draw "Cell".
  TSeSkinObject* cell = Child(NamedOr(object_name, kseGrid), info.ItemClass == kgicFixed ? "Fixed" : "Cell");
  // Unlike menu items, grid cells can be drawn as focused.
  DrawPart(cell, canvas, info.Rect, ItemState(info.DrawState, kgidsHot, kgidsSelected, kgidsFocused, kgidsDisabled));
}

}  // namespace te

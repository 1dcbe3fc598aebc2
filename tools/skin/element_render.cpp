/*
 * Paints one sample of each skinnable control kind onto a canvas with a TteTheme. ElementKinds is
 * the fixed table of kinds and their state names, FindElementKind looks a kind up by name,
 * ElementDefined asks the theme whether it defines the kind's "default" object, and DrawElement
 * turns a state name into its index in the kind's list and passes it to the painter for that kind.
 * Most painters use that index to pick from a small array of theme draw states, so each array must
 * list its states in the same order as the kind's names in ElementKinds.
 */
#include "tools/skin/element_render.h"

#include <algorithm>

#include "framework/graphics/canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_kinds.h"
#include "skin/theme/te_theme_text.h"

namespace q88skin {

namespace {

using namespace te;

// Shared by spin and scroll. Its order matches their four-entry draw-state arrays: normal, hot,
// pressed, disabled.
const std::vector<std::string> kPressStates = {"normal", "hot", "pressed", "disabled"};

// An unknown state name gives 0, so it draws as the kind's first state instead of failing.
int IndexOf(const TElementKind& kind, const std::string& state) {
  const auto at = std::find(kind.states.begin(), kind.states.end(), state);
  return at == kind.states.end() ? 0 : static_cast<int>(at - kind.states.begin());
}

// All four arguments are offsets from r's top-left corner, including right and bottom. Example:
// Sub({10,20,110,70}, 0, 0, 16, 16) gives {10,20,26,36}.
RECT Sub(const RECT& r, int left, int top, int right, int bottom) {
  return RECT{r.left + left, r.top + top, r.left + right, r.top + bottom};
}

// Sets the font before drawing, because DrawThemeText uses the canvas's current font for
// single-line text centred in r.
void Text(TteTheme& theme, fw::TCanvas& canvas, TteThemeFont font, const RECT& r, const std::u16string& text) {
  canvas.SetFont(theme.Fonts()->GetFont(font));
  theme.DrawThemeText(canvas, TextInfo(r, text, ktxaMiddleCenter, TteTextStyles{ktxsSingleLine}, ktxoHorizontal));
}

// Works from the state name rather than an index. An unknown state draws an active window with
// close, minimise and maximise, "inactive" clears the active flag, and each other state swaps one
// button for its restore form.
void DrawWindow(TteTheme& theme, fw::TCanvas& canvas, const std::string& obj, const std::string& state, const RECT& r,
                const std::u16string& caption) {
  TteWindowButtons buttons{kwbClose, kwbMin, kwbMax};
  TteWindowDrawStates draw_state{kwdsActive};
  if (state == "inactive") draw_state = TteWindowDrawStates{};
  if (state == "maximized") buttons = TteWindowButtons{kwbClose, kwbMin, kwbMaxRestore};
  if (state == "minimized") buttons = TteWindowButtons{kwbClose, kwbMinRestore, kwbMax};
  if (state == "rollup") buttons = TteWindowButtons{kwbClose, kwbMin, kwbMax, kwbRollRestore};
  const TteWindowInfo info = WindowInfo(r, draw_state, RECT{}, buttons, caption, false);
  // In the order a form skinner paints: frame, caption, caption buttons, client.
  theme.WindowDraw(kwscStandard, canvas, info, obj);
  const RECT title = theme.WindowGetTitleRect(kwscStandard, info, obj);
  theme.WindowDrawText(kwscStandard, canvas, info, title, obj);
  // Walks every button class from kwbSysMenu to kwbCustom, draws only those in the set, and places
  // each one where the theme says.
  for (int c = kwbSysMenu; c <= kwbCustom; ++c) {
    const auto button_class = static_cast<TteWindowButtonClass>(c);
    if (!buttons.Contains(button_class)) continue;
    const RECT br = theme.WindowGetButtonRect(kwscStandard, info, button_class, obj);
    // Buttons follow the window: inactive windows get inactive buttons.
    const TteWindowButtonDrawState bs = draw_state.Contains(kwdsActive) ? kwbdsNormal : kwbdsInactive;
    theme.WindowDrawButton(kwscStandard, canvas, WindowButtonInfo(br, button_class, bs, nullptr), obj);
  }
  // The client rect is derived from r and the theme alone, not from the info record.
  theme.WindowDrawClient(kwscStandard, canvas, theme.WindowGetClientRect(kwscStandard, r, obj), obj);
}

// The state index selects from kStates, which follows the seven button state names. Index 3,
// disabled, also switches to the disabled text font.
void DrawButton(TteTheme& theme, fw::TCanvas& canvas, const std::string& obj, int state, const RECT& r,
                const std::u16string& caption) {
  constexpr TteButtonDrawState kStates[] = {kbdsNormal,  kbdsHot,     kbdsPressed, kbdsDisabled,
                                            kbdsFocused, kbdsDefault, kbdsChecked};
  const TteButtonInfo info = ButtonInfo(r, kStates[state]);
  theme.ButtonDraw(kbscButton, canvas, info, obj);
  canvas.SetFont(theme.Fonts()->GetFont(state == 3 ? ktfButtonTextDisabled : ktfButtonTextNormal));
  theme.ButtonDrawText(kbscButton, canvas, info,
                       TextInfo(r, caption, ktxaMiddleCenter, TteTextStyles{ktxsSingleLine}, ktxoHorizontal), obj);
}

// The area state is cast straight from the index, so TteScrollAreaDrawState must follow the same
// order as kPressStates. Layout: square buttons of side w at the top and bottom, and a slider from
// w+4 to h/2. With 16x96 that gives up 0–16, down 80–96 and slider 20–48.
void DrawScroll(TteTheme& theme, fw::TCanvas& canvas, const std::string& obj, int state, const RECT& r) {
  const auto area_state = static_cast<TteScrollAreaDrawState>(state);
  constexpr TteScrollButtonDrawState kButton[] = {zubdsNormal, zubdsHot, zubdsPressed, zubdsDisabled};
  const int w = r.right - r.left, h = r.bottom - r.top;
  theme.ScrollDraw(zuscScrollBar, canvas, ScrollInfo(r), obj);
  theme.ScrollDrawArea(zuscScrollBar, canvas, ScrollAreaInfo(r, area_state, zuacVertical), obj);
  theme.ScrollDrawButton(zuscScrollBar, canvas, ScrollButtonInfo(Sub(r, 0, 0, w, w), kButton[state], zubcUp), obj);
  theme.ScrollDrawButton(zuscScrollBar, canvas, ScrollButtonInfo(Sub(r, 0, h - w, w, h), kButton[state], zubcDown),
                         obj);
  theme.ScrollDrawButton(zuscScrollBar, canvas,
                         ScrollButtonInfo(Sub(r, 0, w + 4, w, h / 2), kButton[state], zubcVertSlider), obj);
}

// The mapping implies five theme states per mark. Example: "unchecked-hot" is index 5, giving
// 1*5+1 = 6. The mark box is at least 13 pixels wide and the caption starts 4 pixels after it.
void DrawCheck(TteTheme& theme, fw::TCanvas& canvas, const std::string& obj, bool radio, int state, const RECT& r,
               const std::u16string& caption) {
  // States run mark by mark (checked, unchecked, mixed), each normal, hot, pressed, disabled.
  const auto draw_state = static_cast<TteCheckDrawState>((state / 4) * 5 + state % 4);
  const TteCheckSubclass subclass = radio ? kcscRadioButton : kcscCheckBox;
  const TteSize size = theme.CheckGetSize(subclass, obj);
  const int h = r.bottom - r.top;
  const TteCheckInfo info = CheckInfo(Sub(r, 0, 0, std::max(size.x, 13), h), draw_state);
  theme.CheckDraw(subclass, canvas, info, obj);
  canvas.SetFont(theme.Fonts()->GetFont(radio ? ktfRadioButtonTextNormal : ktfCheckBoxTextNormal));
  const RECT text{r.left + std::max(size.x, 13) + 4, r.top, r.right, r.bottom};
  theme.CheckDrawText(subclass, canvas, info,
                      TextInfo(text, caption, ktxaMiddleLeft, TteTextStyles{ktxsSingleLine}, ktxoHorizontal), obj);
}

// Each kind draws three rows 17 pixels tall and 18 apart, and only the middle item shows the
// chosen state; tree rows are indented 8 pixels per row.
void DrawLists(TteTheme& theme, fw::TCanvas& canvas, const std::string& obj, const std::string& kind, int state,
               const RECT& r) {
  const int w = r.right - r.left;
  if (kind == "list") {
    theme.ListDraw(klscListBox, canvas, ListInfo(r), obj);
    for (int i = 0; i < 3; ++i) {
      const auto s = i == 1 ? static_cast<TteListItemDrawState>(state) : klidsNormal;
      theme.ListDrawItem(klscListBox, canvas, ListItemInfo(Sub(r, 3, 3 + i * 18, w - 3, 3 + i * 18 + 17), s), obj);
    }
  } else if (kind == "tree") {
    theme.TreeDraw(ktscTreeList, canvas, TreeInfo(r), obj);
    for (int i = 0; i < 3; ++i) {
      const auto s = i == 1 ? static_cast<TteTreeItemDrawState>(state) : kridsNormal;
      theme.TreeDrawItem(ktscTreeList, canvas, TreeItemInfo(Sub(r, 3 + 8 * i, 3 + i * 18, w - 3, 3 + i * 18 + 17), s),
                         obj);
    }
  } else {
    theme.GridDraw(kgscGrid, canvas, GridInfo(r), obj);
    // A 3x3 grid: the first row and the first column are fixed cells, and only the centre cell
    // gets the state. Edges are computed as col*(w-4)/3 so that rounding spreads over the columns.
    // With w=120 the edges fall at 2, 40, 79 and 118.
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const TteGridItemClass item = row == 0 || col == 0 ? kgicFixed : kgicNormal;
        const auto s = row == 1 && col == 1 ? static_cast<TteGridItemDrawState>(state) : kgidsNormal;
        const RECT cell = Sub(r, 2 + col * (w - 4) / 3, 2 + row * 18, 2 + (col + 1) * (w - 4) / 3, 2 + row * 18 + 18);
        theme.GridDrawItem(kgscGrid, canvas, GridItemInfo(cell, s, item), obj);
      }
    }
  }
}

// Any kind not matched below falls to the tool branch; DrawElement sends only header, status, tab,
// menu or tool here.
void DrawStrips(TteTheme& theme, fw::TCanvas& canvas, const std::string& obj, const std::string& kind, int state,
                const RECT& r, const std::u16string& caption) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (kind == "header") {
    constexpr TteSectionDrawState kStates[] = {khdsNormal, khdsHot, khdsPressed, khdsDisabled};
    theme.HeaderDraw(khscHeader, canvas, HeaderInfo(r), obj);
    const TteSectionState places[] = {khssFirst, khssMiddle, khssLast};
    for (int i = 0; i < 3; ++i) {
      // The sections split the width into thirds: first, middle and last. Only the middle one
      // takes the state.
      const RECT section = Sub(r, i * w / 3, 0, (i + 1) * w / 3, h);
      const TteHeaderSectionInfo info = HeaderSectionInfo(section, places[i], i == 1 ? kStates[state] : khdsNormal);
      theme.HeaderDrawSection(khscHeader, canvas, info, obj);
    }
  } else if (kind == "status") {
    theme.StatusDraw(zuscStatusBar, canvas, StatusInfo(r), obj);
    // Two panels, normal then disabled, share the width left of a square gripper of side h at the
    // right edge.
    theme.StatusDrawPanel(zuscStatusBar, canvas, StatusPanelInfo(Sub(r, 2, 2, w / 2, h - 2), zupcNormal), obj);
    theme.StatusDrawPanel(zuscStatusBar, canvas, StatusPanelInfo(Sub(r, w / 2 + 2, 2, w - h, h - 2), zupcDisabled),
                          obj);
    theme.StatusDrawPanel(zuscStatusBar, canvas, StatusPanelInfo(Sub(r, w - h, 0, w, h), zupcGripper), obj);
  } else if (kind == "tab") {
    constexpr TteTabItemDrawState kStates[] = {ktidsNormal, ktidsHot, ktidsActive, ktidsDisabled};
    // The tab body starts 20 pixels down. The three tabs are 48 wide and 50 apart across the top
    // 21 pixels, so each overlaps the body by a pixel, and only the middle tab gets the state and
    // the caption.
    theme.TabDraw(ktscTab, canvas, TabInfo(Sub(r, 0, 20, w, h)), obj);
    const TteTabItemClass places[] = {ktisTopFirst, ktisTopMiddle, ktisTopLast};
    for (int i = 0; i < 3; ++i) {
      const RECT tab = Sub(r, 2 + i * 50, 0, 2 + i * 50 + 48, 21);
      const TteTabItemInfo info = TabItemInfo(tab, places[i], i == 1 ? kStates[state] : ktidsNormal);
      theme.TabDrawItem(ktscTab, canvas, info, obj);
      if (i == 1) Text(theme, canvas, ktfTabTextActiveNormal, tab, caption);
    }
  } else if (kind == "menu") {
    constexpr TteMenuItemDrawState kStates[] = {kmidsNormal, kmidsHot, kmidsSelected, kmidsDisabled};
    theme.MenuDraw(kmscPopupMenu, canvas, MenuInfo(r), obj);
    // A normal item, a 4-pixel separator and a stateful item fill rows 3–21, 22–26 and 27–45,
    // which fit the menu's 48-pixel sample height.
    theme.MenuDrawItem(kmscPopupMenu, canvas, MenuItemInfo(Sub(r, 3, 3, w - 3, 21), kmicNormal, kmidsNormal), obj);
    theme.MenuDrawItem(kmscPopupMenu, canvas, MenuItemInfo(Sub(r, 3, 22, w - 3, 26), kmicSeparator, kmidsNormal), obj);
    theme.MenuDrawItem(kmscPopupMenu, canvas, MenuItemInfo(Sub(r, 3, 27, w - 3, 45), kmicNormal, kStates[state]), obj);
  } else {  // tool
    constexpr TteToolItemDrawState kStates[] = {mtidsNormal, mtidsHot, mtidsPressed, mtidsDisabled};
    theme.ToolDraw(ktscToolBar, canvas, ToolInfo(r), obj);
    // Fixed x offsets: gripper 2–8, stateful button 10–34, separator 36–40, normal button 42–66.
    theme.ToolDrawItem(ktscToolBar, canvas, ToolItemInfo(Sub(r, 2, 2, 8, h - 2), kticGripper, mtidsNormal), obj);
    theme.ToolDrawItem(ktscToolBar, canvas, ToolItemInfo(Sub(r, 10, 2, 34, h - 2), kticNormal, kStates[state]), obj);
    theme.ToolDrawItem(ktscToolBar, canvas, ToolItemInfo(Sub(r, 36, 2, 40, h - 2), kticSeparator, mtidsNormal), obj);
    theme.ToolDrawItem(ktscToolBar, canvas, ToolItemInfo(Sub(r, 42, 2, 66, h - 2), kticNormal, mtidsNormal), obj);
  }
}

}  // namespace

// The table is built once on first call and lives for the rest of the program, so pointers from
// FindElementKind stay valid. Each list's order is the index the painters use, so reordering names
// breaks the match with their state arrays.
const std::vector<TElementKind>& ElementKinds() {
  static const std::vector<TElementKind> kinds = {
      {"window", {"normal", "inactive", "maximized", "minimized", "rollup"}, 240, 150},
      {"button", {"normal", "hot", "pressed", "disabled", "focused", "default", "checked"}, 75, 25},
      {"spin", kPressStates, 16, 32},
      {"scroll", kPressStates, 16, 96},
      {"edit", {"normal", "hot", "disabled", "selection"}, 100, 22},
      {"memo", {"normal", "disabled"}, 120, 60},
      {"check",
       {"checked", "checked-hot", "checked-pressed", "checked-disabled", "unchecked", "unchecked-hot",
        "unchecked-pressed", "unchecked-disabled", "mixed", "mixed-hot", "mixed-pressed", "mixed-disabled"},
       90,
       17},
      {"radio",
       {"checked", "checked-hot", "checked-pressed", "checked-disabled", "unchecked", "unchecked-hot",
        "unchecked-pressed", "unchecked-disabled"},
       90,
       17},
      {"group", {"normal", "disabled"}, 120, 70},
      {"progress", {"normal", "disabled"}, 120, 18},
      {"track", {"normal", "hot", "pressed", "focused", "disabled"}, 120, 26},
      {"header", {"normal", "hot", "pressed", "disabled"}, 150, 20},
      {"status", {"normal"}, 160, 22},
      {"menu", {"normal", "hot", "selected", "disabled"}, 110, 48},
      {"tab", {"normal", "hot", "active", "disabled"}, 160, 60},
      {"list", {"normal", "hot", "selected", "focused", "disabled"}, 100, 60},
      {"tree", {"normal", "hot", "selected", "focused", "disabled"}, 100, 60},
      {"grid", {"normal", "hot", "selected", "focused", "disabled"}, 120, 58},
      {"hint", {"normal"}, 100, 22},
      {"panel", {"normal"}, 100, 50},
      {"splitter", {"normal"}, 6, 60},
      {"tool", {"normal", "hot", "pressed", "disabled"}, 110, 26},
      {"dock", {"normal"}, 120, 30},
      {"bar", {"normal", "hot", "pressed", "disabled"}, 120, 70},
      {"label", {"normal", "hot", "disabled"}, 90, 17},
      {"box", {"normal", "disabled"}, 80, 40},
  };
  return kinds;
}

// A linear search by exact name that returns nullptr for an unknown kind.
const TElementKind* FindElementKind(const std::string& name) {
  for (const TElementKind& kind : ElementKinds()) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

// Each kind is checked through one representative subclass and the object "default". spin checks
// only the up button, and any name not matched falls through to the box check.
bool ElementDefined(TteTheme& theme, const TElementKind& kind) {
  const std::string& k = kind.name;
  const std::string d = "default";
  if (k == "window") return theme.IsWindowDefined(kwscStandard, d);
  if (k == "button") return theme.IsButtonDefined(kbscButton, d);
  if (k == "spin") return theme.IsButtonDefined(kbscSpinUp, d);
  if (k == "scroll") return theme.IsScrollDefined(zuscScrollBar, d);
  if (k == "edit") return theme.IsEditDefined(kescEdit, d);
  if (k == "memo") return theme.IsMemoDefined(kmscMemo, d);
  if (k == "check") return theme.IsCheckDefined(kcscCheckBox, d);
  if (k == "radio") return theme.IsCheckDefined(kcscRadioButton, d);
  if (k == "group") return theme.IsGroupDefined(kgscGroupBox, d);
  if (k == "progress") return theme.IsProgressDefined(kpscProgressBar, d);
  if (k == "track") return theme.IsTrackDefined(ktscTrackBar, d);
  if (k == "header") return theme.IsHeaderDefined(khscHeader, d);
  if (k == "status") return theme.IsStatusDefined(zuscStatusBar, d);
  if (k == "menu") return theme.IsMenuDefined(kmscPopupMenu, d);
  if (k == "tab") return theme.IsTabDefined(ktscTab, d);
  if (k == "list") return theme.IsListDefined(klscListBox, d);
  if (k == "tree") return theme.IsTreeDefined(ktscTreeList, d);
  if (k == "grid") return theme.IsGridDefined(kgscGrid, d);
  if (k == "hint") return theme.IsHintDefined(khscHintWindow, d);
  if (k == "panel") return theme.IsPanelDefined(kpscPanel, d);
  if (k == "splitter") return theme.IsSplitterDefined(zuscSplitter, d);
  if (k == "tool") return theme.IsToolDefined(ktscToolBar, d);
  if (k == "dock") return theme.IsDockDefined(kdscDock, d);
  if (k == "bar") return theme.IsBarDefined(kbscExplorerBar, d);
  if (k == "label") return theme.IsLabelDefined(klscLabel, d);
  return theme.IsBoxDefined(kbscBox, d);
}

void DrawElement(TteTheme& theme, fw::TCanvas& canvas, const TElementKind& kind, const std::string& state,
                 const RECT& r, const std::u16string& caption, const std::string& obj) {
  const std::string& k = kind.name;
  // The index is taken from the kind's own list, so the same name can give different numbers in
  // different kinds; "disabled" is 3 for buttons but 4 for tracks.
  const int s = IndexOf(kind, state);
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (k == "window") {
    DrawWindow(theme, canvas, obj, state, r, caption);
  } else if (k == "button") {
    DrawButton(theme, canvas, obj, s, r, caption);
  } else if (k == "spin") {
    // Only the upper half takes the state; the lower half is always normal.
    constexpr TteButtonDrawState kStates[] = {kbdsNormal, kbdsHot, kbdsPressed, kbdsDisabled};
    theme.ButtonDraw(kbscSpinUp, canvas, ButtonInfo(Sub(r, 0, 0, w, h / 2), kStates[s]), obj);
    theme.ButtonDraw(kbscSpinDown, canvas, ButtonInfo(Sub(r, 0, h / 2, w, h), kbdsNormal), obj);
  } else if (k == "scroll") {
    DrawScroll(theme, canvas, obj, s, r);
  } else if (k == "edit") {
    constexpr TteEditDrawState kStates[] = {kedsNormal, kedsHot, kedsDisabled, kedsSelection};
    theme.EditDraw(kescEdit, canvas, EditInfo(r, kStates[s]), obj);
    // The text rect is taken with the normal state whatever s is, so the text stays in the same
    // place in every state.
    Text(theme, canvas, ktfEditBoxTextNormal, theme.EditGetClientRect(kescEdit, canvas, EditInfo(r, kedsNormal), obj),
         caption);
  } else if (k == "memo") {
    // memo, group, progress and box have two states, and index 1 is "disabled" in each of their
    // lists.
    theme.MemoDraw(kmscMemo, canvas, MemoInfo(r, s == 1 ? kmdsDisabled : kmdsNormal), obj);
  } else if (k == "check" || k == "radio") {
    DrawCheck(theme, canvas, obj, k == "radio", s, r, caption);
  } else if (k == "group") {
    // The caption spans from 8 to min(w-8, 70) pixels in and is 14 tall; with w=120 that gives
    // 8–70.
    const RECT caption_rect = Sub(r, 8, 0, std::min(w - 8, 70), 14);
    const TteGroupInfo info = GroupInfo(r, caption_rect, s == 1 ? kgdsDisabled : kgdsNormal);
    theme.GroupDraw(kgscGroupBox, canvas, info, obj);
    canvas.SetFont(theme.Fonts()->GetFont(s == 1 ? ktfGroupBoxTextDisabled : ktfGroupBoxTextNormal));
    theme.GroupDrawText(kgscGroupBox, canvas, info,
                        TextInfo(caption_rect, caption, ktxaMiddleLeft, TteTextStyles{ktxsSingleLine}, ktxoHorizontal),
                        obj);
  } else if (k == "progress") {
    const TteProgressDrawState ps = s == 1 ? kpdsDisabled : kpdsNormal;
    theme.ProgressDraw(kpscProgressBar, canvas, ProgressInfo(r, kppBarHorz, ps), obj);
    const RECT client = theme.ProgressGetClientRect(kpscProgressBar, ProgressInfo(r, kppBarHorz, ps), obj);
    // The chunk fills 60% of the client width, rounded down: a client 116 wide gives a chunk 69
    // wide.
    const RECT bar{client.left, client.top, client.left + (client.right - client.left) * 6 / 10, client.bottom};
    theme.ProgressDraw(kpscProgressBar, canvas, ProgressInfo(bar, kppChunkHorz, ps), obj);
  } else if (k == "track") {
    constexpr TteTrackThumbDrawState kStates[] = {kttdsNormal, kttdsHot, kttdsPressed, kttdsFocused, kttdsDisabled};
    theme.TrackDraw(ktscTrackBar, canvas, TrackInfo(r), obj);
    // The groove is 4 pixels tall and centred; it goes disabled only at index 4, which is
    // "disabled" in track's list. The thumb is 12 pixels wide and centred.
    theme.TrackBarDraw(
        ktscTrackBar, canvas,
        TrackBarInfo(Sub(r, 4, h / 2 - 2, w - 4, h / 2 + 2), ktbcHorizontal, s == 4 ? ktrbdsDisabled : ktrbdsNormal),
        obj);
    theme.TrackDrawThumb(ktscTrackBar, canvas,
                         TrackThumbInfo(Sub(r, w / 2 - 6, 0, w / 2 + 6, h), ktbmHorzBoth, kStates[s]), obj);
  } else if (k == "header" || k == "status" || k == "tab" || k == "menu" || k == "tool") {
    DrawStrips(theme, canvas, obj, k, s, r, caption);
  } else if (k == "list" || k == "tree" || k == "grid") {
    DrawLists(theme, canvas, obj, k, s, r);
  } else if (k == "hint") {
    theme.HintDraw(khscHintWindow, canvas, HintInfo(r), obj);
    Text(theme, canvas, ktfStaticTextNormal, theme.HintGetClientRect(khscHintWindow, canvas, HintInfo(r), obj),
         caption);
  } else if (k == "panel") {
    theme.PanelDraw(kpscPanel, canvas, PanelInfo(r), obj);
  } else if (k == "splitter") {
    theme.SplitterDraw(zuscSplitter, canvas, SplitterInfo(r), obj);
  } else if (k == "dock") {
    theme.DockDraw(kdscDock, canvas, DockInfo(r), obj);
  } else if (k == "bar") {
    constexpr TteBarCaptionDrawState kStates[] = {kbcdsNormal, kbcdsHot, kbcdsPressed, kbcdsDisabled};
    theme.BarDraw(kbscExplorerBar, canvas, BarInfo(r), obj);
    // The caption strip is drawn twice over the same 22 pixels: first with the caption text, then
    // with the chosen state.
    theme.BarDrawCaption(kbscExplorerBar, canvas, BarCaptionInfo(Sub(r, 0, 0, w, 22), caption), obj);
    const TteBarCaptionInfo caption_info{Sub(r, 0, 0, w, 22), kStates[s]};
    theme.BarDrawCaption(kbscExplorerBar, canvas, caption_info, obj);
    // A 16x16 up button sits at the top right of the caption strip.
    theme.BarDrawButton(kbscExplorerBar, canvas, BarButtonInfo(Sub(r, w - 20, 3, w - 4, 19), kbbcUp, kbbdsNormal), obj);
  } else if (k == "label") {
    constexpr TteLabelDrawState kStates[] = {kldsNormal, kldsHot, kldsDisabled};
    // The font is the same for every state; only LabelInfo carries the state.
    canvas.SetFont(theme.Fonts()->GetFont(ktfStaticTextNormal));
    theme.LabelDrawText(klscLabel, canvas, LabelInfo(kStates[s]),
                        TextInfo(r, caption, ktxaMiddleLeft, TteTextStyles{ktxsSingleLine}, ktxoHorizontal), obj);
  } else {
    // Every kind not matched above draws as a box.
    theme.BoxDraw(kbscBox, canvas, BoxInfo(r, s == 1 ? kbxdsDisabled : kbxdsNormal), obj);
  }
}

}  // namespace q88skin

// TTeSkinFile: the theme kind that draws from a skin. It keeps the skin as loaded and a working
// copy on which the theme's hue and brightness shift is applied; every element operation finds a
// skin object in the working copy (by the name the control asks for, else by the kind's entry in
// the object table), gives it the element's rectangle and state, and lets it draw.
//
// The object table holds, per window kind ("Form", "ToolWindow"), the window object with its
// caption buttons hidden and its client replaced by a placeholder that draws nothing (so the
// frame draws alone), an owned copy of the client, and two owned untouched copies of the window
// object: one that hit tests and button rectangles move and restate, one that caption buttons are
// drawn from. The other entries point at the skin's top-level element objects. Between rebuilds
// the working objects carry whatever the last operation gave them; each operation sets what it
// needs first.
//
// The element operations are spread over theme_se3_window.cpp (Window), theme_se3_controls.cpp
// (Button, Memo, Edit, Scroll) and theme_se3_kinds.cpp / theme_se3_views.cpp (the others).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "skin/skins/se_skin_object.h"
#include "skin/skins/se_skin_source.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_kinds.h"

namespace te {

// Roles in the object table. The element entries follow the order of kElementObjectNames.
enum TSkinEntry : int {
  kseForm,
  kseFormPlaceholder,
  kseFormClient,
  kseFormHitCopy,
  kseFormButtonCopy,
  kseToolWindow,
  kseToolPlaceholder,
  kseToolClient,
  kseToolHitCopy,
  kseToolButtonCopy,
  kseButton,
  kseCheckbox,
  kseRadioButton,
  kseGroupBox,
  kseScrollBar,
  kseProgressBar,
  kseEdit,
  kseComboBox,
  kseTrackBar,
  kseMenuBar,
  ksePopupMenu,
  kseHeader,
  kseStatusBar,
  kseTabs,
  kseContainer,
  kseFrame,
  kseScrollBox,
  kseSplitter,
  kseSpinButton,
  kseControlBar,
  kseGrid,
  kseListBox,
  kseHint,
  kseSpeedButton,
  kseToolBar,
  ksePanel,
  kseElementEnd,
};
inline constexpr int kSkinObjectTableSize = 50;
static_assert(kseElementEnd <= kSkinObjectTableSize);

class TTeSkinFile : public TteTheme {
  Q88_THEME_KIND(TTeSkinFile, TteTheme)
 public:
  TTeSkinFile();
  ~TTeSkinFile() override;

  static std::string GetThemeName() { return "Tessary 3 theme"; }
  static TteThemeConfig GetThemeConfig();
  // The first 5 bytes are a skin signature, or the first 4 are the compression marker.
  static bool CheckStream(fw::TStream& stream);

  void Assign(const fw::TPersistent* source) override;
  void ResetThemeColors() override;
  void ResetThemeFonts() override;
  // False for a skin without objects; reader errors pass to the caller.
  bool LoadFromStream(fw::TStream& stream) override;
  bool SaveToStream(fw::TStream& stream) override;
  bool LoadFromFile(const std::string& file_name) override;
  bool SaveToFile(const std::string& file_name) override;
  // A fresh working copy of the loaded skin, shifted, and the object table rebuilt from it.
  void ResetTheme() override;
  virtual void ResetObjects();

  se::TSeSkinSource& LoadedSource() { return *loaded_; }
  se::TSeSkinSource& WorkingSource() { return *working_; }
  se::TSeSkinObject* Entry(TSkinEntry entry) const { return table_[static_cast<std::size_t>(entry)]; }

  // --- Window (theme_se3_window.cpp)
  bool IsWindowDefined(TteWindowSubclass subclass, const std::string& object_name) override;
  plat::HRGN WindowGetRegion(TteWindowSubclass subclass, const RECT& rect, const std::string& object_name) override;
  TteWindowHitTest WindowGetHitTest(TteWindowSubclass subclass, const TteWindowInfo& info, int x, int y,
                                    const std::string& object_name) override;
  RECT WindowGetClientRect(TteWindowSubclass subclass, const RECT& rect, const std::string& object_name) override;
  RECT WindowGetTitleRect(TteWindowSubclass subclass, const TteWindowInfo& info,
                          const std::string& object_name) override;
  RECT WindowGetButtonRect(TteWindowSubclass subclass, const TteWindowInfo& info, TteWindowButtonClass button_class,
                           const std::string& object_name) override;
  void WindowDraw(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowInfo& info,
                  const std::string& object_name) override;
  void WindowDrawClient(TteWindowSubclass subclass, fw::TCanvas& canvas, const RECT& rect,
                        const std::string& object_name) override;
  void WindowDrawText(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowInfo& info, const RECT& rect,
                      const std::string& object_name) override;
  void WindowDrawButton(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowButtonInfo& info,
                        const std::string& object_name) override;
  void WindowDrawGripper(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowGripperInfo& info,
                         const std::string& object_name) override;

  // --- Button, Memo, Edit, Scroll (theme_se3_controls.cpp)
  bool IsButtonDefined(TteButtonSubclass subclass, const std::string& object_name) override;
  bool IsButtonTransparent(TteButtonSubclass subclass, const std::string& object_name) override;
  void ButtonDraw(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                  const std::string& object_name) override;
  void ButtonDrawText(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                      const TteTextInfo& text_info, const std::string& object_name) override;
  void ButtonDrawGlyph(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                       const TteGlyphInfo& glyph_info, const std::string& object_name) override;
  bool IsMemoDefined(TteMemoSubclass subclass, const std::string& object_name) override;
  RECT MemoGetClientRect(TteMemoSubclass subclass, fw::TCanvas& canvas, const TteMemoInfo& info,
                         const std::string& object_name) override;
  void MemoDraw(TteMemoSubclass subclass, fw::TCanvas& canvas, const TteMemoInfo& info,
                const std::string& object_name) override;
  bool IsEditDefined(TteEditSubclass subclass, const std::string& object_name) override;
  RECT EditGetClientRect(TteEditSubclass subclass, fw::TCanvas& canvas, const TteEditInfo& info,
                         const std::string& object_name) override;
  void EditDraw(TteEditSubclass subclass, fw::TCanvas& canvas, const TteEditInfo& info,
                const std::string& object_name) override;
  void EditDrawButton(TteEditSubclass subclass, fw::TCanvas& canvas, const TteEditButtonInfo& info,
                      const std::string& object_name) override;
  bool IsScrollDefined(TteScrollSubclass subclass, const std::string& object_name) override;
  bool IsScrollTransparent(TteScrollSubclass subclass, const std::string& object_name) override;
  void ScrollDraw(TteScrollSubclass subclass, fw::TCanvas& canvas, const TteScrollInfo& info,
                  const std::string& object_name) override;
  void ScrollDrawButton(TteScrollSubclass subclass, fw::TCanvas& canvas, const TteScrollButtonInfo& info,
                        const std::string& object_name) override;
  void ScrollDrawArea(TteScrollSubclass subclass, fw::TCanvas& canvas, const TteScrollAreaInfo& info,
                      const std::string& object_name) override;

  // --- Hint, Label, Panel, Check, Splitter, Progress, Track, Group, Box (theme_se3_kinds.cpp)
  bool IsHintDefined(TteHintSubclass subclass, const std::string& object_name) override;
  RECT HintGetClientRect(TteHintSubclass subclass, fw::TCanvas& canvas, const TteHintInfo& info,
                         const std::string& object_name) override;
  void HintDraw(TteHintSubclass subclass, fw::TCanvas& canvas, const TteHintInfo& info,
                const std::string& object_name) override;
  bool IsLabelDefined(TteLabelSubclass subclass, const std::string& object_name) override;
  bool IsPanelDefined(TtePanelSubclass subclass, const std::string& object_name) override;
  RECT PanelGetClientRect(TtePanelSubclass subclass, const TtePanelInfo& info, const std::string& object_name) override;
  void PanelDraw(TtePanelSubclass subclass, fw::TCanvas& canvas, const TtePanelInfo& info,
                 const std::string& object_name) override;
  bool IsCheckDefined(TteCheckSubclass subclass, const std::string& object_name) override;
  bool IsCheckTransparent(TteCheckSubclass subclass, const std::string& object_name) override;
  void CheckDraw(TteCheckSubclass subclass, fw::TCanvas& canvas, const TteCheckInfo& info,
                 const std::string& object_name) override;
  TteSize CheckGetSize(TteCheckSubclass subclass, const std::string& object_name) override;
  bool IsSplitterDefined(TteSplitterSubclass subclass, const std::string& object_name) override;
  void SplitterDraw(TteSplitterSubclass subclass, fw::TCanvas& canvas, const TteSplitterInfo& info,
                    const std::string& object_name) override;
  bool IsProgressDefined(TteProgressSubclass subclass, const std::string& object_name) override;
  bool IsProgressTransparent(TteProgressSubclass subclass, const std::string& object_name) override;
  void ProgressDraw(TteProgressSubclass subclass, fw::TCanvas& canvas, const TteProgressInfo& info,
                    const std::string& object_name) override;
  bool IsTrackDefined(TteTrackSubclass subclass, const std::string& object_name) override;
  bool IsTrackTransparent(TteTrackSubclass subclass, const std::string& object_name) override;
  void TrackDraw(TteTrackSubclass subclass, fw::TCanvas& canvas, const TteTrackInfo& info,
                 const std::string& object_name) override;
  void TrackBarDraw(TteTrackSubclass subclass, fw::TCanvas& canvas, const TteTrackBarInfo& info,
                    const std::string& object_name) override;
  void TrackDrawThumb(TteTrackSubclass subclass, fw::TCanvas& canvas, const TteTrackThumbInfo& info,
                      const std::string& object_name) override;
  bool IsGroupDefined(TteGroupSubclass subclass, const std::string& object_name) override;
  bool IsGroupTransparent(TteGroupSubclass subclass, const std::string& object_name) override;
  void GroupDraw(TteGroupSubclass subclass, fw::TCanvas& canvas, const TteGroupInfo& info,
                 const std::string& object_name) override;
  bool IsBoxDefined(TteBoxSubclass subclass, const std::string& object_name) override;

  // --- Header, Status, Menu, Dock, Tool, BarDock, Bar, Tab, List, Tree, Grid (theme_se3_views.cpp)
  bool IsHeaderDefined(TteHeaderSubclass subclass, const std::string& object_name) override;
  void HeaderDraw(TteHeaderSubclass subclass, fw::TCanvas& canvas, const TteHeaderInfo& info,
                  const std::string& object_name) override;
  void HeaderDrawSection(TteHeaderSubclass subclass, fw::TCanvas& canvas, const TteHeaderSectionInfo& info,
                         const std::string& object_name) override;
  bool IsStatusDefined(TteStatusSubclass subclass, const std::string& object_name) override;
  void StatusDraw(TteStatusSubclass subclass, fw::TCanvas& canvas, const TteStatusInfo& info,
                  const std::string& object_name) override;
  void StatusDrawPanel(TteStatusSubclass subclass, fw::TCanvas& canvas, const TteStatusPanelInfo& info,
                       const std::string& object_name) override;
  void StatusDrawText(TteStatusSubclass subclass, fw::TCanvas& canvas, const TteStatusPanelInfo& info,
                      const TteTextInfo& text_info, const std::string& object_name) override;
  bool IsMenuDefined(TteMenuSubclass subclass, const std::string& object_name) override;
  void MenuDraw(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuInfo& info,
                const std::string& object_name) override;
  void MenuDrawItem(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuItemInfo& info,
                    const std::string& object_name) override;
  bool IsDockDefined(TteDockSubclass subclass, const std::string& object_name) override;
  void DockDraw(TteDockSubclass subclass, fw::TCanvas& canvas, const TteDockInfo& info,
                const std::string& object_name) override;
  bool IsToolDefined(TteToolSubclass subclass, const std::string& object_name) override;
  void ToolDraw(TteToolSubclass subclass, fw::TCanvas& canvas, const TteToolInfo& info,
                const std::string& object_name) override;
  void ToolDrawItem(TteToolSubclass subclass, fw::TCanvas& canvas, const TteToolItemInfo& info,
                    const std::string& object_name) override;
  bool IsBarDockDefined(TteBarDockSubclass subclass, const std::string& object_name) override;
  void BarDockDraw(TteBarDockSubclass subclass, fw::TCanvas& canvas, const TteBarDockInfo& info,
                   const std::string& object_name) override;
  bool IsBarDefined(TteBarSubclass subclass, const std::string& object_name) override;
  void BarDraw(TteBarSubclass subclass, fw::TCanvas& canvas, const TteBarInfo& info,
               const std::string& object_name) override;
  void BarDrawCaption(TteBarSubclass subclass, fw::TCanvas& canvas, const TteBarCaptionInfo& info,
                      const std::string& object_name) override;
  void BarDrawButton(TteBarSubclass subclass, fw::TCanvas& canvas, const TteBarButtonInfo& info,
                     const std::string& object_name) override;
  bool IsTabDefined(TteTabSubclass subclass, const std::string& object_name) override;
  void TabDraw(TteTabSubclass subclass, fw::TCanvas& canvas, const TteTabInfo& info,
               const std::string& object_name) override;
  void TabDrawItem(TteTabSubclass subclass, fw::TCanvas& canvas, const TteTabItemInfo& info,
                   const std::string& object_name) override;
  void TabDrawButton(TteTabSubclass subclass, fw::TCanvas& canvas, const TteTabButtonInfo& info,
                     const std::string& object_name) override;
  bool IsListDefined(TteListSubclass subclass, const std::string& object_name) override;
  void ListDraw(TteListSubclass subclass, fw::TCanvas& canvas, const TteListInfo& info,
                const std::string& object_name) override;
  void ListDrawItem(TteListSubclass subclass, fw::TCanvas& canvas, const TteListItemInfo& info,
                    const std::string& object_name) override;
  void ListDrawGlyph(TteListSubclass subclass, fw::TCanvas& canvas, const TteListItemInfo& info,
                     const TteListGlyphInfo& glyph_info, const std::string& object_name) override;
  bool IsTreeDefined(TteTreeSubclass subclass, const std::string& object_name) override;
  void TreeDraw(TteTreeSubclass subclass, fw::TCanvas& canvas, const TteTreeInfo& info,
                const std::string& object_name) override;
  void TreeDrawItem(TteTreeSubclass subclass, fw::TCanvas& canvas, const TteTreeItemInfo& info,
                    const std::string& object_name) override;
  bool IsGridDefined(TteGridSubclass subclass, const std::string& object_name) override;
  void GridDraw(TteGridSubclass subclass, fw::TCanvas& canvas, const TteGridInfo& info,
                const std::string& object_name) override;
  void GridDrawItem(TteGridSubclass subclass, fw::TCanvas& canvas, const TteGridItemInfo& info,
                    const std::string& object_name) override;

  // --- theme-wide answers
  RECT GetBounds(const std::string& object_name) override;
  fw::TColor CustomColor(const std::string& color_name) override;

 protected:
  // The working source's object of that name; null for "default" or a name it lacks.
  se::TSeSkinObject* Named(const std::string& object_name) const;
  // The named object, else the table entry.
  se::TSeSkinObject* NamedOr(const std::string& object_name, TSkinEntry entry) const {
    se::TSeSkinObject* named = Named(object_name);
    return named != nullptr ? named : Entry(entry);
  }
  // Frees the owned entries and empties the table.
  void FreeObjects();
  se::TSeSkinObject* ToolObject(const std::string& object_name) const;
  // Gives a window object the state, caption buttons and rectangle of `info` and lays it out.
  void Prepare(se::TSeSkinObject& object, const TteWindowInfo& info);

 private:
  // The window object's entries for one window kind, from its top-level object.
  void BuildWindowEntries(const char* name, TSkinEntry first);
  se::TSeSkinObject* Own(std::unique_ptr<se::TSeSkinObject> object);

  std::unique_ptr<se::TSeSkinSource> working_;
  std::unique_ptr<se::TSeSkinSource> loaded_;
  std::array<se::TSeSkinObject*, kSkinObjectTableSize> table_{};
  std::vector<std::unique_ptr<se::TSeSkinObject>> owned_;
  // The hit-test copy last prepared, and for what.
  struct Prepared {
    se::TSeSkinObject* object = nullptr;
    RECT rect{};
    TteWindowButtons buttons;
  } prepared_;
};

// Registers the skin theme kind with the theme manager; safe to call more than once.
void RegisterSkinFileTheme();

}  // namespace te

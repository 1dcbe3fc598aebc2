// TteTheme: the one drawing interface between skinned controls and whatever supplies their look.
//
// A control describes what it wants drawn (an element kind, the kind's subclass value, an Info
// record with the rectangle and state, an object name) and calls the theme. Every kind of theme
// derives from TteTheme and overrides the element operations it draws; the base class is itself a
// complete, plain theme that the others fall back on. The virtual members below are declared in
// the interface's fixed order: the life cycle and the colours/fonts members first, then the element
// operations grouped by kind (Window, Hint, Label, Panel, Button, Check, Splitter, Scroll,
// Progress, Track, Header, Status, Edit, Group, Memo, Box, Menu, Dock, Tool, BarDock, Bar, Tab,
// List, Tree, Grid), then GetBounds and CustomColor.
//
// Conventions of every element operation: the kind's subclass value first, the target canvas
// second for drawing operations, the Info record by constant reference, the object name last (a
// theme that knows no object of that name answers as for "default" or reports the element as not
// defined). Drawing operations draw into the Info rectangle; they neither clip nor fill what they
// leave out.
//
// A theme kind is a class derived from TteTheme that declares itself with Q88_THEME_KIND and
// redeclares the class operations GetThemeName, GetThemeConfig and CheckStream as static members;
// its TteThemeClass record (ThemeClass()) carries them, with a factory, to the registry of kinds.
#pragma once

#include <memory>
#include <string>

#include "framework/classes/colors.h"
#include "framework/classes/persistent.h"
#include "platform/core/types.h"
#include "skin/theme/te_theme_kinds.h"
#include "skin/theme/te_theme_names.h"
#include "skin/theme/te_theme_text.h"

namespace fw {
class TCanvas;
class TFont;
class TStream;
}  // namespace fw

namespace te {

class TteTheme;
class TteThemeColors;
class TteThemeSysColors;
class TteThemeFonts;
class TteThemeOptions;
class TteThemeDrawing;
class TteThemeMetrics;

struct TteThemeConfig {
  bool BuiltIn = false;  // needs no file and can be chosen by its name
  bool CanSave = false;  // can write itself to a stream or file
  bool CanLoad = false;  // loads from files: takes part in file-name lookup and the open-dialog filter
  std::string Filter;     // open-dialog filter: description and mask pairs separated by "|"
  std::string DefaultExt;
};

// The class record of a theme kind: the framework class record plus the kind's class operations
// and a factory, so the registry can ask a kind about itself without an instance.
class TteThemeClass {
 public:
  using NameProc = std::string (*)();
  using ConfigProc = TteThemeConfig (*)();
  using CheckProc = bool (*)(fw::TStream&);
  using Factory = std::unique_ptr<TteTheme> (*)();

  TteThemeClass(const fw::TClassInfo& info, NameProc name, ConfigProc config, CheckProc check, Factory factory)
      : info_(info), name_(name), config_(config), check_(check), factory_(factory) {}

  const fw::TClassInfo& Info() const { return info_; }
  const std::string& ClassName() const { return info_.Name(); }
  bool InheritsFrom(const TteThemeClass& other) const { return info_.InheritsFrom(other.info_); }

  std::string GetThemeName() const { return name_(); }
  TteThemeConfig GetThemeConfig() const { return config_(); }
  // Judges the bytes at the stream's current position; the caller restores the position.
  bool CheckStream(fw::TStream& stream) const { return check_(stream); }
  // A new instance, reset once it is complete (the base constructor can only reach the base
  // resets, so a kind's own ResetTheme overrides run here).
  std::unique_ptr<TteTheme> Create() const;

 private:
  const fw::TClassInfo& info_;
  NameProc name_;
  ConfigProc config_;
  CheckProc check_;
  Factory factory_;
};

template <class T>
TteThemeClass MakeThemeClass() {
  return TteThemeClass(T::StaticClass(), &T::GetThemeName, &T::GetThemeConfig, &T::CheckStream,
                       []() -> std::unique_ptr<TteTheme> { return std::make_unique<T>(); });
}

class TteTheme : public fw::TPersistent {
  Q88_CLASS(TteTheme, fw::TPersistent)
 public:
  // --- life cycle, copying, colours and fonts
  // From another theme: Name, Colors, SysColors, Fonts and Options; anything else raises the
  // framework's assignment error.
  void Assign(const fw::TPersistent* source) override;
  virtual void ResetThemeColors();
  virtual void ResetThemeSysColors();
  virtual void ResetThemeFonts();
  // Puts the theme font `font_index` (adjusted for the object, in kinds that do so) into `font`.
  virtual void SetFontForObject(fw::TFont* font, TteThemeFont font_index, const std::string& object_name);
  // Creates the owned containers, names the theme "Default theme" and resets it.
  TteTheme();
  ~TteTheme() override;

  // --- class operations of the kind
  static std::string GetThemeName();
  static TteThemeConfig GetThemeConfig();
  static bool CheckStream(fw::TStream& stream);
  static const TteThemeClass& ThemeClass();
  virtual const TteThemeClass& ThemeClassType() const { return ThemeClass(); }

  // --- loading and saving: the base theme keeps nothing and answers false
  virtual bool LoadFromStream(fw::TStream& stream);
  virtual bool SaveToStream(fw::TStream& stream);
  virtual bool LoadFromFile(const std::string& file_name);
  virtual bool SaveToFile(const std::string& file_name);
  // ResetThemeColors, ResetThemeSysColors, ResetThemeFonts, in that order.
  virtual void ResetTheme();
  virtual void DrawThemeText(fw::TCanvas& canvas, const TteTextInfo& text_info);

  // --- Window
  virtual bool IsWindowDefined(TteWindowSubclass subclass, const std::string& object_name);
  // A region handle the caller owns, or null: the window keeps its rectangle.
  virtual plat::HRGN WindowGetRegion(TteWindowSubclass subclass, const RECT& rect, const std::string& object_name);
  virtual TteWindowHitTest WindowGetHitTest(TteWindowSubclass subclass, const TteWindowInfo& info, int x, int y,
                                            const std::string& object_name);
  virtual RECT WindowGetClientRect(TteWindowSubclass subclass, const RECT& rect, const std::string& object_name);
  virtual RECT WindowGetTitleRect(TteWindowSubclass subclass, const TteWindowInfo& info,
                                  const std::string& object_name);
  virtual RECT WindowGetButtonRect(TteWindowSubclass subclass, const TteWindowInfo& info,
                                   TteWindowButtonClass button_class, const std::string& object_name);
  virtual void WindowDraw(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowInfo& info,
                          const std::string& object_name);
  virtual void WindowDrawClient(TteWindowSubclass subclass, fw::TCanvas& canvas, const RECT& rect,
                                const std::string& object_name);
  virtual void WindowDrawText(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowInfo& info,
                              const RECT& rect, const std::string& object_name);
  virtual void WindowDrawButton(TteWindowSubclass subclass, fw::TCanvas& canvas, const TteWindowButtonInfo& info,
                                const std::string& object_name);
  virtual void WindowDrawGripper(TteWindowSubclass subclass, fw::TCanvas& canvas,
                                 const TteWindowGripperInfo& info, const std::string& object_name);

  // --- Hint
  virtual bool IsHintDefined(TteHintSubclass subclass, const std::string& object_name);
  virtual RECT HintGetClientRect(TteHintSubclass subclass, fw::TCanvas& canvas, const TteHintInfo& info,
                                 const std::string& object_name);
  virtual void HintDraw(TteHintSubclass subclass, fw::TCanvas& canvas, const TteHintInfo& info,
                        const std::string& object_name);

  // --- Label
  virtual bool IsLabelDefined(TteLabelSubclass subclass, const std::string& object_name);
  virtual bool IsLabelTransparent(TteLabelSubclass subclass, const std::string& object_name);
  virtual void LabelDrawText(TteLabelSubclass subclass, fw::TCanvas& canvas, TteLabelInfo info,
                             const TteTextInfo& text_info, const std::string& object_name);

  // --- Panel
  virtual bool IsPanelDefined(TtePanelSubclass subclass, const std::string& object_name);
  virtual bool IsPanelTransparent(TtePanelSubclass subclass, const std::string& object_name);
  virtual RECT PanelGetClientRect(TtePanelSubclass subclass, const TtePanelInfo& info,
                                  const std::string& object_name);
  virtual void PanelDraw(TtePanelSubclass subclass, fw::TCanvas& canvas, const TtePanelInfo& info,
                         const std::string& object_name);
  virtual void PanelDrawButton(TtePanelSubclass subclass, fw::TCanvas& canvas, const TtePanelButtonInfo& info,
                               const std::string& object_name);
  virtual void PanelDrawText(TtePanelSubclass subclass, fw::TCanvas& canvas, const TtePanelInfo& info,
                             const TteTextInfo& text_info, const std::string& object_name);

  // --- Button
  virtual bool IsButtonDefined(TteButtonSubclass subclass, const std::string& object_name);
  virtual bool IsButtonTransparent(TteButtonSubclass subclass, const std::string& object_name);
  virtual void ButtonDraw(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                          const std::string& object_name);
  virtual void ButtonDrawText(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                              const TteTextInfo& text_info, const std::string& object_name);
  virtual void ButtonDrawGlyph(TteButtonSubclass subclass, fw::TCanvas& canvas, const TteButtonInfo& info,
                               const TteGlyphInfo& glyph_info, const std::string& object_name);

  // --- Check
  virtual bool IsCheckDefined(TteCheckSubclass subclass, const std::string& object_name);
  virtual bool IsCheckTransparent(TteCheckSubclass subclass, const std::string& object_name);
  virtual void CheckDraw(TteCheckSubclass subclass, fw::TCanvas& canvas, const TteCheckInfo& info,
                         const std::string& object_name);
  virtual void CheckDrawText(TteCheckSubclass subclass, fw::TCanvas& canvas, const TteCheckInfo& info,
                             const TteTextInfo& text_info, const std::string& object_name);
  virtual TteSize CheckGetSize(TteCheckSubclass subclass, const std::string& object_name);

  // --- Splitter
  virtual bool IsSplitterDefined(TteSplitterSubclass subclass, const std::string& object_name);
  virtual bool IsSplitterTransparent(TteSplitterSubclass subclass, const std::string& object_name);
  virtual void SplitterDraw(TteSplitterSubclass subclass, fw::TCanvas& canvas, const TteSplitterInfo& info,
                            const std::string& object_name);

  // --- Scroll
  virtual bool IsScrollDefined(TteScrollSubclass subclass, const std::string& object_name);
  virtual bool IsScrollTransparent(TteScrollSubclass subclass, const std::string& object_name);
  virtual void ScrollDraw(TteScrollSubclass subclass, fw::TCanvas& canvas, const TteScrollInfo& info,
                          const std::string& object_name);
  virtual void ScrollDrawButton(TteScrollSubclass subclass, fw::TCanvas& canvas, const TteScrollButtonInfo& info,
                                const std::string& object_name);
  virtual void ScrollDrawArea(TteScrollSubclass subclass, fw::TCanvas& canvas, const TteScrollAreaInfo& info,
                              const std::string& object_name);

  // --- Progress
  virtual bool IsProgressDefined(TteProgressSubclass subclass, const std::string& object_name);
  virtual bool IsProgressTransparent(TteProgressSubclass subclass, const std::string& object_name);
  virtual RECT ProgressGetClientRect(TteProgressSubclass subclass, const TteProgressInfo& info,
                                     const std::string& object_name);
  virtual void ProgressDraw(TteProgressSubclass subclass, fw::TCanvas& canvas, const TteProgressInfo& info,
                            const std::string& object_name);

  // --- Track
  virtual bool IsTrackDefined(TteTrackSubclass subclass, const std::string& object_name);
  virtual bool IsTrackTransparent(TteTrackSubclass subclass, const std::string& object_name);
  virtual void TrackDraw(TteTrackSubclass subclass, fw::TCanvas& canvas, const TteTrackInfo& info,
                         const std::string& object_name);
  virtual void TrackBarDraw(TteTrackSubclass subclass, fw::TCanvas& canvas, const TteTrackBarInfo& info,
                            const std::string& object_name);
  virtual void TrackDrawThumb(TteTrackSubclass subclass, fw::TCanvas& canvas, const TteTrackThumbInfo& info,
                              const std::string& object_name);
  virtual TteSize TrackGetThumbSize(TteTrackSubclass subclass, fw::TCanvas& canvas, const TteTrackThumbInfo& info,
                                    const std::string& object_name);

  // --- Header
  virtual bool IsHeaderDefined(TteHeaderSubclass subclass, const std::string& object_name);
  virtual bool IsHeaderTransparent(TteHeaderSubclass subclass, const std::string& object_name);
  virtual void HeaderDraw(TteHeaderSubclass subclass, fw::TCanvas& canvas, const TteHeaderInfo& info,
                          const std::string& object_name);
  virtual void HeaderDrawSection(TteHeaderSubclass subclass, fw::TCanvas& canvas, const TteHeaderSectionInfo& info,
                                 const std::string& object_name);
  virtual void HeaderDrawText(TteHeaderSubclass subclass, fw::TCanvas& canvas, const TteHeaderSectionInfo& info,
                              const TteTextInfo& text_info, const std::string& object_name);
  virtual void HeaderDrawGlyph(TteHeaderSubclass subclass, fw::TCanvas& canvas, const TteHeaderSectionInfo& info,
                               const TteGlyphInfo& glyph_info, const std::string& object_name);

  // --- Status
  virtual bool IsStatusDefined(TteStatusSubclass subclass, const std::string& object_name);
  virtual bool IsStatusTransparent(TteStatusSubclass subclass, const std::string& object_name);
  virtual RECT StatusGetClientRect(TteStatusSubclass subclass, const TteStatusInfo& info,
                                   const std::string& object_name);
  virtual void StatusDraw(TteStatusSubclass subclass, fw::TCanvas& canvas, const TteStatusInfo& info,
                          const std::string& object_name);
  virtual void StatusDrawPanel(TteStatusSubclass subclass, fw::TCanvas& canvas, const TteStatusPanelInfo& info,
                               const std::string& object_name);
  virtual void StatusDrawText(TteStatusSubclass subclass, fw::TCanvas& canvas, const TteStatusPanelInfo& info,
                              const TteTextInfo& text_info, const std::string& object_name);
  virtual void StatusDrawGlyph(TteStatusSubclass subclass, fw::TCanvas& canvas, const TteStatusPanelInfo& info,
                               const TteGlyphInfo& glyph_info, const std::string& object_name);

  // --- Edit
  virtual bool IsEditDefined(TteEditSubclass subclass, const std::string& object_name);
  virtual bool IsEditTransparent(TteEditSubclass subclass, const std::string& object_name);
  virtual RECT EditGetClientRect(TteEditSubclass subclass, fw::TCanvas& canvas, const TteEditInfo& info,
                                 const std::string& object_name);
  virtual void EditDraw(TteEditSubclass subclass, fw::TCanvas& canvas, const TteEditInfo& info,
                        const std::string& object_name);
  virtual void EditDrawButton(TteEditSubclass subclass, fw::TCanvas& canvas, const TteEditButtonInfo& info,
                              const std::string& object_name);

  // --- Group
  virtual bool IsGroupDefined(TteGroupSubclass subclass, const std::string& object_name);
  virtual bool IsGroupTransparent(TteGroupSubclass subclass, const std::string& object_name);
  virtual RECT GroupGetClientRect(TteGroupSubclass subclass, const TteGroupInfo& info,
                                  const std::string& object_name);
  virtual void GroupDraw(TteGroupSubclass subclass, fw::TCanvas& canvas, const TteGroupInfo& info,
                         const std::string& object_name);
  virtual void GroupDrawText(TteGroupSubclass subclass, fw::TCanvas& canvas, const TteGroupInfo& info,
                             const TteTextInfo& text_info, const std::string& object_name);

  // --- Memo
  virtual bool IsMemoDefined(TteMemoSubclass subclass, const std::string& object_name);
  virtual bool IsMemoTransparent(TteMemoSubclass subclass, const std::string& object_name);
  virtual RECT MemoGetClientRect(TteMemoSubclass subclass, fw::TCanvas& canvas, const TteMemoInfo& info,
                                 const std::string& object_name);
  virtual void MemoDraw(TteMemoSubclass subclass, fw::TCanvas& canvas, const TteMemoInfo& info,
                        const std::string& object_name);

  // --- Box
  virtual bool IsBoxDefined(TteBoxSubclass subclass, const std::string& object_name);
  virtual bool IsBoxTransparent(TteBoxSubclass subclass, const std::string& object_name);
  virtual RECT BoxGetClientRect(TteBoxSubclass subclass, fw::TCanvas& canvas, const TteBoxInfo& info,
                                const std::string& object_name);
  virtual void BoxDraw(TteBoxSubclass subclass, fw::TCanvas& canvas, const TteBoxInfo& info,
                       const std::string& object_name);

  // --- Menu
  virtual bool IsMenuDefined(TteMenuSubclass subclass, const std::string& object_name);
  virtual bool IsMenuTransparent(TteMenuSubclass subclass, const std::string& object_name);
  virtual RECT MenuGetClientRect(TteMenuSubclass subclass, const TteMenuInfo& info, const std::string& object_name);
  virtual void MenuDraw(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuInfo& info,
                        const std::string& object_name);
  virtual void MenuDrawItem(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuItemInfo& info,
                            const std::string& object_name);
  virtual void MenuDrawItemText(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuItemInfo& info,
                                const TteTextInfo& text_info, const std::string& object_name);
  virtual void MenuDrawItemGlyph(TteMenuSubclass subclass, fw::TCanvas& canvas, const TteMenuItemInfo& info,
                                 const TteMenuGlyphInfo& glyph_info, const std::string& object_name);

  // --- Dock
  virtual bool IsDockDefined(TteDockSubclass subclass, const std::string& object_name);
  virtual RECT DockGetClientRect(TteDockSubclass subclass, const TteDockInfo& info, const std::string& object_name);
  virtual void DockDraw(TteDockSubclass subclass, fw::TCanvas& canvas, const TteDockInfo& info,
                        const std::string& object_name);

  // --- Tool
  virtual bool IsToolDefined(TteToolSubclass subclass, const std::string& object_name);
  virtual RECT ToolGetClientRect(TteToolSubclass subclass, const TteToolInfo& info, const std::string& object_name);
  virtual void ToolDraw(TteToolSubclass subclass, fw::TCanvas& canvas, const TteToolInfo& info,
                        const std::string& object_name);
  virtual void ToolDrawItem(TteToolSubclass subclass, fw::TCanvas& canvas, const TteToolItemInfo& info,
                            const std::string& object_name);
  virtual void ToolDrawItemText(TteToolSubclass subclass, fw::TCanvas& canvas, const TteToolItemInfo& info,
                                const TteTextInfo& text_info, const std::string& object_name);
  virtual void ToolDrawItemGlyph(TteToolSubclass subclass, fw::TCanvas& canvas, const TteToolItemInfo& info,
                                 const TteToolGlyphInfo& glyph_info, const std::string& object_name);

  // --- BarDock
  virtual bool IsBarDockDefined(TteBarDockSubclass subclass, const std::string& object_name);
  virtual RECT BarDockGetClientRect(TteBarDockSubclass subclass, fw::TCanvas& canvas, const TteBarDockInfo& info,
                                    const std::string& object_name);
  virtual void BarDockDraw(TteBarDockSubclass subclass, fw::TCanvas& canvas, const TteBarDockInfo& info,
                           const std::string& object_name);

  // --- Bar
  virtual bool IsBarDefined(TteBarSubclass subclass, const std::string& object_name);
  virtual bool IsBarTransparent(TteBarSubclass subclass, const std::string& object_name);
  virtual RECT BarGetClientRect(TteBarSubclass subclass, fw::TCanvas& canvas, const TteBarInfo& info,
                                const std::string& object_name);
  virtual void BarDraw(TteBarSubclass subclass, fw::TCanvas& canvas, const TteBarInfo& info,
                       const std::string& object_name);
  virtual void BarDrawCaption(TteBarSubclass subclass, fw::TCanvas& canvas, const TteBarCaptionInfo& info,
                              const std::string& object_name);
  virtual void BarDrawButton(TteBarSubclass subclass, fw::TCanvas& canvas, const TteBarButtonInfo& info,
                             const std::string& object_name);
  virtual void BarDrawItem(TteBarSubclass subclass, fw::TCanvas& canvas, const TteBarItemInfo& info,
                           const std::string& object_name);
  virtual void BarDrawText(TteBarSubclass subclass, fw::TCanvas& canvas, const TteTextInfo& text_info,
                           const std::string& object_name);

  // --- Tab
  virtual bool IsTabDefined(TteTabSubclass subclass, const std::string& object_name);
  virtual bool IsTabTransparent(TteTabSubclass subclass, const std::string& object_name);
  virtual RECT TabGetClientRect(TteTabSubclass subclass, const TteTabInfo& info, const std::string& object_name);
  virtual void TabDraw(TteTabSubclass subclass, fw::TCanvas& canvas, const TteTabInfo& info,
                       const std::string& object_name);
  virtual void TabDrawItem(TteTabSubclass subclass, fw::TCanvas& canvas, const TteTabItemInfo& info,
                           const std::string& object_name);
  virtual void TabDrawButton(TteTabSubclass subclass, fw::TCanvas& canvas, const TteTabButtonInfo& info,
                             const std::string& object_name);
  virtual void TabDrawText(TteTabSubclass subclass, fw::TCanvas& canvas, const TteTabItemInfo& info,
                           const TteTextInfo& text_info, const std::string& object_name);
  virtual void TabDrawGlyph(TteTabSubclass subclass, fw::TCanvas& canvas, const TteTabItemInfo& info,
                            const TteGlyphInfo& glyph_info, const std::string& object_name);

  // --- List
  virtual bool IsListDefined(TteListSubclass subclass, const std::string& object_name);
  virtual bool IsListTransparent(TteListSubclass subclass, const std::string& object_name);
  virtual RECT ListGetClientRect(TteListSubclass subclass, const TteListInfo& info, const std::string& object_name);
  virtual void ListDraw(TteListSubclass subclass, fw::TCanvas& canvas, const TteListInfo& info,
                        const std::string& object_name);
  virtual void ListDrawColumn(TteListSubclass subclass, fw::TCanvas& canvas, const TteListColumnInfo& info,
                              const std::string& object_name);
  virtual void ListDrawItem(TteListSubclass subclass, fw::TCanvas& canvas, const TteListItemInfo& info,
                            const std::string& object_name);
  virtual void ListDrawText(TteListSubclass subclass, fw::TCanvas& canvas, const TteListItemInfo& info,
                            const TteTextInfo& text_info, const std::string& object_name);
  virtual void ListDrawGlyph(TteListSubclass subclass, fw::TCanvas& canvas, const TteListItemInfo& info,
                             const TteListGlyphInfo& glyph_info, const std::string& object_name);

  // --- Tree
  virtual bool IsTreeDefined(TteTreeSubclass subclass, const std::string& object_name);
  virtual bool IsTreeTransparent(TteTreeSubclass subclass, const std::string& object_name);
  virtual RECT TreeGetClientRect(TteTreeSubclass subclass, const TteTreeInfo& info, const std::string& object_name);
  virtual void TreeDraw(TteTreeSubclass subclass, fw::TCanvas& canvas, const TteTreeInfo& info,
                        const std::string& object_name);
  virtual void TreeDrawItem(TteTreeSubclass subclass, fw::TCanvas& canvas, const TteTreeItemInfo& info,
                            const std::string& object_name);
  virtual void TreeDrawText(TteTreeSubclass subclass, fw::TCanvas& canvas, const TteTreeItemInfo& info,
                            const TteTextInfo& text_info, const std::string& object_name);
  virtual void TreeDrawGlyph(TteTreeSubclass subclass, fw::TCanvas& canvas, const TteTreeItemInfo& info,
                             const TteGlyphInfo& glyph_info, const std::string& object_name);

  // --- Grid
  virtual bool IsGridDefined(TteGridSubclass subclass, const std::string& object_name);
  virtual bool IsGridTransparent(TteGridSubclass subclass, const std::string& object_name);
  virtual RECT GridGetClientRect(TteGridSubclass subclass, const TteGridInfo& info, const std::string& object_name);
  virtual void GridDraw(TteGridSubclass subclass, fw::TCanvas& canvas, const TteGridInfo& info,
                        const std::string& object_name);
  virtual void GridDrawItem(TteGridSubclass subclass, fw::TCanvas& canvas, const TteGridItemInfo& info,
                            const std::string& object_name);
  virtual void GridDrawText(TteGridSubclass subclass, fw::TCanvas& canvas, const TteGridItemInfo& info,
                            const TteTextInfo& text_info, const std::string& object_name);
  virtual void GridDrawGlyph(TteGridSubclass subclass, fw::TCanvas& canvas, const TteGridItemInfo& info,
                             const TteGlyphInfo& glyph_info, const std::string& object_name);

  // --- theme-wide answers
  // The bounds the theme imposes on a control of that object name; empty: none.
  virtual RECT GetBounds(const std::string& object_name);
  // A colour the theme defines under that name; clNone when it has none.
  virtual fw::TColor CustomColor(const std::string& color_name);

  // --- not virtual
  // A new instance of the same registered kind, assigned from this one; null when the kind is
  // not registered.
  std::unique_ptr<TteTheme> CreateCopy() const;
  // Each does nothing when the values are the current ones; otherwise stores them and rebuilds
  // colours and fonts from their defaults (ResetTheme), so a shift is never applied twice.
  void ChangeThemeHue(int delta_hue);
  void ChangeThemeBrightness(int delta_brightness);
  void ChangeThemeHueAndBrightness(int delta_hue, int delta_brightness);

  TteThemeColors* Colors() const { return colors_.get(); }
  TteThemeFonts* Fonts() const { return fonts_.get(); }
  TteThemeSysColors* SysColors() const { return sys_colors_.get(); }
  TteThemeDrawing* Drawing() const { return drawing_.get(); }
  TteThemeMetrics* Metrics() const { return metrics_.get(); }
  TteThemeOptions* Options() const { return options_.get(); }
  int DeltaHue() const { return delta_hue_; }
  int DeltaBrightness() const { return delta_brightness_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string file_name) { file_name_ = std::move(file_name); }

 private:
  std::unique_ptr<TteThemeColors> colors_;
  std::unique_ptr<TteThemeFonts> fonts_;
  int delta_hue_ = 0;
  int delta_brightness_ = 0;
  std::string name_;
  std::string file_name_;
  std::unique_ptr<TteThemeSysColors> sys_colors_;
  std::unique_ptr<TteThemeDrawing> drawing_;
  std::unique_ptr<TteThemeMetrics> metrics_;
  std::unique_ptr<TteThemeOptions> options_;
};

}  // namespace te

// In the class body of a theme kind derived (directly or not) from TteTheme: its framework class
// record and its kind record. Define both in the kind's .cpp with Q88_THEME_KIND_RECORD (which
// needs framework/classes/prop_list.h); the kind is then registered with RegisterTheme.
#define Q88_THEME_KIND(Class, Base)                                                          \
  Q88_CLASS(Class, Base)                                                                     \
 public:                                                                                     \
  static const ::te::TteThemeClass& ThemeClass();                                            \
  const ::te::TteThemeClass& ThemeClassType() const override { return Class::ThemeClass(); } \
                                                                                             \
 private:

#define Q88_THEME_KIND_RECORD(Class, ClassNameText)                                       \
  const ::fw::TClassInfo& Class::StaticClass() {                                           \
    static const auto info = ::fw::MakeClassInfo<Class>(ClassNameText);                   \
    return *info;                                                                          \
  }                                                                                        \
  const ::te::TteThemeClass& Class::ThemeClass() {                                         \
    static const ::te::TteThemeClass kind = ::te::MakeThemeClass<Class>();                 \
    return kind;                                                                           \
  }

// The vocabularies of a theme's colour, font, option and system-colour tables. Each is one list
// from which the index enumeration, the names written in streams and the defaults all come, so the
// readers, the writers and the code that indexes the tables can never disagree.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/classes/colors.h"

namespace te {

using fw::TColor;

// A default that tells the reset to leave the colour as it is.
inline constexpr TColor kKeepThemeColor = 0xFFFFFFFF;

// Theme colours: stream name and the base theme's default.
#define Q88_THEME_COLOR_TABLE(X)                                                                    \
  X(CaptionNormal, 0x00FF0000) X(CaptionInactive, 0x00C0C0C0) X(WindowBorder, 0x00808080)           \
  X(Window, 0x00C0C0C0) X(Border, kKeepThemeColor) X(PanelNormal, fw::clBtnFace)                    \
  X(PanelDisabled, fw::clBtnFace) X(ButtonNormal, fw::clBtnFace) X(ButtonHot, fw::clBtnFace)         \
  X(ButtonPressed, fw::clBtnFace) X(ButtonFocused, fw::clBtnFace) X(ButtonDisabled, fw::clBtnFace)   \
  X(EditNormal, fw::clWindow) X(EditHot, fw::clWindow) X(EditFocused, fw::clWindow)                 \
  X(EditDisabled, fw::clBtnFace) X(EditSelection, fw::clHighlight) X(Hint, fw::clInfoBk)            \
  X(List, fw::clWindow) X(Tree, fw::clWindow) X(Grid, fw::clWindow) X(BarDock, fw::clBtnFace)

#define Q88_THEME_COLOR_ENUM(name, value) ktc##name,
enum TteThemeColor : std::uint8_t { Q88_THEME_COLOR_TABLE(Q88_THEME_COLOR_ENUM) };
#undef Q88_THEME_COLOR_ENUM

#define Q88_THEME_COLOR_NAME(name, value) #name,
inline constexpr std::array<std::string_view, ktcBarDock + 1> ThemeColorNames = {
    Q88_THEME_COLOR_TABLE(Q88_THEME_COLOR_NAME)};
#undef Q88_THEME_COLOR_NAME

#define Q88_THEME_COLOR_DEFAULT(name, value) TColor{value},
inline constexpr std::array<TColor, ThemeColorNames.size()> ThemeColorDefaults = {
    Q88_THEME_COLOR_TABLE(Q88_THEME_COLOR_DEFAULT)};
#undef Q88_THEME_COLOR_DEFAULT

inline constexpr std::size_t kThemeColorCount = ThemeColorNames.size();

// Theme fonts; the stream name is the value name without its "ktf" prefix.
#define Q88_THEME_FONT_TABLE(X)                                                                      \
  X(CaptionTextNormal) X(CaptionTextInactive) X(SmCaptionTextNormal) X(SmCaptionTextInactive)        \
  X(StaticTextNormal) X(StaticTextHot) X(StaticTextFocused) X(StaticTextDisabled) X(PanelTextNormal)  \
  X(PanelTextDisabled) X(ButtonTextNormal) X(ButtonTextPressed) X(ButtonTextHot)                     \
  X(ButtonTextFocused) X(ButtonTextDisabled) X(CheckBoxTextNormal) X(CheckBoxTextPressed)            \
  X(CheckBoxTextHot) X(CheckBoxTextFocused) X(CheckBoxTextDisabled) X(RadioButtonTextNormal)         \
  X(RadioButtonTextPressed) X(RadioButtonTextHot) X(RadioButtonTextFocused)                          \
  X(RadioButtonTextDisabled) X(GroupBoxTextNormal) X(GroupBoxTextDisabled) X(WindowTextNormal)       \
  X(WindowTextDisabled) X(EditBoxTextNormal) X(EditBoxTextFocused) X(EditBoxTextHot)                 \
  X(EditBoxTextDisabled) X(EditBoxTextSelected) X(MenuItemTextNormal) X(MenuItemTextSelected)        \
  X(MenuItemTextHot) X(MenuItemTextDisabled) X(ToolItemTextNormal) X(ToolItemTextSelected)           \
  X(ToolItemTextHot) X(ToolItemTextDisabled) X(HeaderSectionTextNormal)                              \
  X(HeaderSectionTextPressed) X(HeaderSectionTextDraggedOut) X(HeaderSectionTextDragging)            \
  X(HeaderSectionTextHot) X(HeaderSectionTextUnderDrag) X(HeaderSectionTextDisabled)                 \
  X(StatusPanelTextNormal) X(StatusPanelTextDisabled) X(TabTextInactiveNormal)                       \
  X(TabTextInactiveHot) X(TabTextInactiveDisabled) X(TabTextActiveNormal) X(TabTextActiveHot)        \
  X(TabTextActiveDisabled) X(ListItemTextNormal) X(ListItemTextHot) X(ListItemTextSelected)          \
  X(ListItemTextFocused) X(ListItemTextDisabled) X(PopupMenuItemTextNormal)                          \
  X(PopupMenuItemTextSelected) X(PopupMenuItemTextHot) X(PopupMenuItemTextDisabled)

#define Q88_THEME_FONT_ENUM(name) ktf##name,
enum TteThemeFont : std::uint8_t { Q88_THEME_FONT_TABLE(Q88_THEME_FONT_ENUM) };
#undef Q88_THEME_FONT_ENUM

#define Q88_THEME_FONT_NAME(name) #name,
inline constexpr std::array<std::string_view, ktfPopupMenuItemTextDisabled + 1> ThemeFontNames = {
    Q88_THEME_FONT_TABLE(Q88_THEME_FONT_NAME)};
#undef Q88_THEME_FONT_NAME

inline constexpr std::size_t kThemeFontCount = ThemeFontNames.size();

// Theme options and their descriptions, which streams and editors show.
#define Q88_THEME_OPTION_TABLE(X)                                                                   \
  X(OneEdit, "One object for kescEditButtonLeft, kescEditButtonRight and kescEditButtonBoth")       \
  X(OneComboBox, "One object for kescComboBoxLeft, kescComboBoxRight")

#define Q88_THEME_OPTION_ENUM(name, text) ktopt##name,
enum TteThemeOption : std::uint8_t { Q88_THEME_OPTION_TABLE(Q88_THEME_OPTION_ENUM) };
#undef Q88_THEME_OPTION_ENUM

#define Q88_THEME_OPTION_NAME(name, text) std::string_view{text},
inline constexpr std::array<std::string_view, ktoptOneComboBox + 1> ThemeOptionNames = {
    Q88_THEME_OPTION_TABLE(Q88_THEME_OPTION_NAME)};
#undef Q88_THEME_OPTION_NAME

inline constexpr std::size_t kThemeOptionCount = ThemeOptionNames.size();

// The system colours a theme may replace, in stream order. Entry 10 repeats entry 1, so lookups by
// value (which take the first match) never reach it; entry 26 is kept for the names but lies
// outside the 26 entries that are stored, shifted and answered.
struct TteSysColorEntry {
  TColor value;
  std::string_view ident;
};

inline constexpr std::array<TteSysColorEntry, 27> SysColors = {{
    {fw::clActiveBorder, "clActiveBorder"},
    {fw::clActiveCaption, "clActiveCaption"},
    {fw::clAppWorkSpace, "clAppWorkSpace"},
    {fw::clBackground, "clBackground"},
    {fw::clBtnFace, "clBtnFace"},
    {fw::clBtnHighlight, "clBtnHighlight"},
    {fw::clBtnShadow, "clBtnShadow"},
    {fw::clBtnText, "clBtnText"},
    {fw::clCaptionText, "clCaptionText"},
    {fw::clDefault, "clDefault"},
    {fw::clActiveCaption, "clActiveCaption"},
    {fw::clGrayText, "clGrayText"},
    {fw::clHighlight, "clHighlight"},
    {fw::clHighlightText, "clHighlightText"},
    {fw::clInactiveBorder, "clInactiveBorder"},
    {fw::clInactiveCaption, "clInactiveCaption"},
    {fw::clInactiveCaptionText, "clInactiveCaptionText"},
    {fw::clInfoBk, "clInfoBk"},
    {fw::clInfoText, "clInfoText"},
    {fw::clMenu, "clMenu"},
    {fw::clMenuText, "clMenuText"},
    {fw::clScrollBar, "clScrollBar"},
    {fw::cl3DDkShadow, "cl3DDkShadow"},
    {fw::cl3DLight, "cl3DLight"},
    {fw::clWindow, "clWindow"},
    {fw::clWindowFrame, "clWindowFrame"},
    {fw::clWindowText, "clWindowText"},
}};

// How many of the map's entries are stored, shifted and answered.
inline constexpr std::size_t kSysColorCount = 26;

}  // namespace te

namespace te::rs {

// Texts of the program that users see in property editors and open dialogs.
inline constexpr const char* kNoTheme = "No theme";
inline constexpr const char* kAllFiles = "All";
inline constexpr const char* kEmptyThemeStore = "(empty)";

}  // namespace te::rs

#include "tools/aqua/aqua_tables.h"

#include <string_view>

#include "framework/classes/charsets.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_sys_colors.h"
#include "tools/aqua/aqua_builder.h"
#include "tools/aqua/aqua_palette.h"

namespace aqua {

namespace {

using namespace palette;

// Theme colours, in table order.
constexpr std::uint32_t kThemeColors[] = {
    kCaptionMiddle,   // CaptionNormal
    kInactiveBottom,  // CaptionInactive
    kFrameBorder,     // WindowBorder
    kWindow,          // Window
    kFaceBorder,      // Border
    kWindow,          // PanelNormal
    kWindow,          // PanelDisabled
    0xEEF1F4,         // ButtonNormal
    0xD6EAFB,         // ButtonHot
    kPressedTop,      // ButtonPressed
    0xEEF1F4,         // ButtonFocused
    kDisabledFace,    // ButtonDisabled
    kField,           // EditNormal
    kField,           // EditHot
    kField,           // EditFocused
    0xF2F3F5,         // EditDisabled
    kAccent,          // EditSelection
    kHint,            // Hint
    kField,           // List
    kField,           // Tree
    kField,           // Grid
    kWindow,          // BarDock
};
static_assert(std::size(kThemeColors) == te::kThemeColorCount);

// System colours, in table order (the 11th entry repeats the active caption).
constexpr std::uint32_t kSysColors[] = {
    kFrameBorder,          // clActiveBorder
    kCaptionMiddle,        // clActiveCaption
    0xC9CED6,              // clAppWorkSpace
    0x3B6E9E,              // clBackground
    kWindow,               // clBtnFace
    0xFFFFFF,              // clBtnHighlight
    0xA9B3BE,              // clBtnShadow
    kText,                 // clBtnText
    0xFFFFFF,              // clCaptionText
    kWindow,               // clDefault
    kCaptionMiddle,        // clActiveCaption
    kTextDisabled,         // clGrayText
    kAccent,               // clHighlight
    0xFFFFFF,              // clHighlightText
    kInactiveBorder,       // clInactiveBorder
    kInactiveBottom,       // clInactiveCaption
    kInactiveCaptionText,  // clInactiveCaptionText
    kHint,                 // clInfoBk
    kText,                 // clInfoText
    0xF7F8FA,              // clMenu
    kText,                 // clMenuText
    kTrack,                // clScrollBar
    0x5C6670,              // cl3DDkShadow
    0xF4F6F8,              // cl3DLight
    kField,                // clWindow
    kFrameBorder,          // clWindowFrame
};
static_assert(std::size(kSysColors) == te::kSysColorCount);

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Caption texts are white and bold on the blue caption and dark on the grey one; texts on the
// accent (selections, hot menu items) are white; disabled texts grey.
std::uint32_t FontColor(std::string_view name) {
  if (name == "CaptionTextNormal" || name == "SmCaptionTextNormal") return 0xFFFFFF;
  if (name == "CaptionTextInactive" || name == "SmCaptionTextInactive") return kInactiveCaptionText;
  if (EndsWith(name, "Disabled") || EndsWith(name, "DraggedOut")) return kTextDisabled;
  if (EndsWith(name, "Selected")) return 0xFFFFFF;
  if (name == "MenuItemTextHot" || name == "PopupMenuItemTextHot") return 0xFFFFFF;
  return kText;
}

}  // namespace

void FillAquaTables(se::TSeSkinSource& skin) {
  for (std::size_t i = 0; i < te::kThemeColorCount; ++i) {
    skin.Colors().SetColor(static_cast<te::TteThemeColor>(i), ObjectColor(kThemeColors[i]));
  }
  for (std::size_t i = 0; i < te::kSysColorCount; ++i) skin.SysColors().SetEntry(i, ObjectColor(kSysColors[i]));
  for (std::size_t i = 0; i < te::kThemeFontCount; ++i) {
    const std::string_view name = te::ThemeFontNames[i];
    fw::TFont* font = skin.Fonts().GetFont(static_cast<te::TteThemeFont>(i));
    SetFont(*font, FontColor(name), name.find("Caption") != std::string_view::npos);
    font->SetCharset(fw::charset::CHINESEBIG5_CHARSET);
  }
}

}  // namespace aqua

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

// Theme colours in table order (CaptionNormal ... BarDock).
constexpr std::uint32_t kThemeColors[] = {
    kCaptionMiddle, kInactiveBottom, kFrameBorder, kWindow,    kFaceBorder, kWindow,   kWindow, 0xEEF1F4,
    0xD6EAFB,       kPressedTop,     0xEEF1F4,     kDisabledFace, kField,   kField,    kField,  0xF2F3F5,
    kAccent,        kHint,           kField,       kField,      kField,      kWindow,
};
static_assert(std::size(kThemeColors) == te::kThemeColorCount);

// System colours in table order (clActiveBorder ... clWindowFrame; the 11th repeats the caption).
constexpr std::uint32_t kSysColors[] = {
    kFrameBorder,   kCaptionMiddle, 0xC9CED6, 0x3B6E9E, kWindow,  0xFFFFFF,      0xA9B3BE, kText,  0xFFFFFF,
    kWindow,        kCaptionMiddle, kTextDisabled, kAccent, 0xFFFFFF, kInactiveBorder, kInactiveBottom,
    kInactiveCaptionText, kHint,    kText,    0xF7F8FA, kText,    kTrack,        0x5C6670, 0xF4F6F8,
    kField,         kFrameBorder,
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

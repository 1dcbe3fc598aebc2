// The small pictures of the skinned form's system menu: six 16 x 16 bitmaps linked into the
// program as resources ("TE_FORM_CLOSE", "TE_FORM_MINIMIZE", "TE_FORM_MAXIMIZE",
// "TE_FORM_RESTORE", "TE_FORM_ROLLUP", "TE_FORM_TRAY") and the image list made from them, in that
// order (indexes 0 to 5).
#pragma once

#include <array>
#include <string_view>

namespace fw {
class TImageList;
}

namespace te {

inline constexpr std::array<std::string_view, 6> kSysMenuImageNames{
    "TE_FORM_CLOSE", "TE_FORM_MINIMIZE", "TE_FORM_MAXIMIZE", "TE_FORM_RESTORE", "TE_FORM_ROLLUP", "TE_FORM_TRAY"};

// Registers the six pictures as resources (once).
void RegisterSysMenuResources();
// The image list; empty until BuildSysMenuImages.
fw::TImageList& SysMenuImages();
// Fills the image list from the resources (registering them first when needed).
void BuildSysMenuImages();
void FreeSysMenuImages();

}  // namespace te

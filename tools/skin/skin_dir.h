// A skin as a folder that people can edit: one PNG per image (with its alpha) and skin.txt.
//
// skin.txt holds, one per line, the header texts ("skin_name: ..."), the images in order
// ("image: FILE transparent=0|1 alpha_blend=0|1 NAME", FILE "-" for an empty image), the three
// tables ("colors:", "sys_colors:", "fonts:", then "  Name: value" in stream order), and last
// "objects:" followed by every top-level object in the component text form, children nested as
// objects. Texts are UTF-8; bytes below 0x21, "%" and 0x7F in names and header texts are written
// as %XX (spaces too in image lines, so their fields stay apart).
#pragma once

#include <string>

#include "skin/skins/se_skin_source.h"

namespace q88skin {

void ExtractSkin(const se::TSeSkinSource& skin, const std::string& dir);
// Raises fw::Exception with the line in question for anything malformed.
std::unique_ptr<se::TSeSkinSource> PackSkin(const std::string& dir);

}  // namespace q88skin

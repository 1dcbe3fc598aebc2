// Pictures of the skin for people to look at: the windows in their states, and every part of every
// other element in the five control states, drawn through the skin objects themselves.
#pragma once

#include <string>

#include "skin/skins/se_skin_source.h"

namespace aqua {

// Writes windows.png, controls.png and updater.png into `dir`; raises fw::Exception on failure.
void WritePreview(se::TSeSkinSource& skin, const std::string& dir);

}  // namespace aqua

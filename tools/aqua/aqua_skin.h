// Aqua as a whole: the skin built in memory, and written as a folder that `q88-skin pack` reads
// (one PNG per image and skin.txt).
#pragma once

#include <memory>
#include <string>

#include "skin/skins/se_skin_source.h"

namespace aqua {

// The complete skin: header texts, every image and top-level object (links resolved), and the
// colour, system-colour and font tables. The same every time.
std::unique_ptr<se::TSeSkinSource> BuildAquaSkin();

// Writes BuildAquaSkin() into `dir` in the extract format; raises fw::Exception on failure.
void WriteAquaSkin(const std::string& dir);

}  // namespace aqua

// Aqua's theme colour, system-colour and font tables.
#pragma once

#include "skin/skins/se_skin_source.h"

namespace aqua {

// Sets every entry of the three tables (none is left to the machine's own system colours).
void FillAquaTables(se::TSeSkinSource& skin);

}  // namespace aqua

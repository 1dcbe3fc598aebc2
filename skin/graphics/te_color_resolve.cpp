// System-colour references resolve through the platform's current colour scheme.
#include "platform/gdi/gdi.h"
#include "skin/graphics/te_color.h"

namespace te {

TColor ResolveColor(TColor color) {
  if ((color & 0xFF000000u) == 0x80000000u) return plat::GetSysColor(static_cast<int>(color & 0xFF)) & 0x00FFFFFF;
  return color & 0x00FFFFFF;
}

}  // namespace te

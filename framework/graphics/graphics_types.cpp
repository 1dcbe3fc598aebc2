#include "framework/graphics/graphics_types.h"

#include "platform/gdi/sys_colors.h"

namespace fw {

// System colours are looked up by their low byte and other values keep their low 24 bits.
plat::COLORREF ColorToRGB(TColor color) {
  if ((color & kSystemColorFlag) != 0) return plat::GetSysColor(static_cast<int>(color & 0xFF));
  return color & 0x00FFFFFF;
}

std::uint32_t ColorToPixel(TColor color) {
  plat::COLORREF rgb = ColorToRGB(color);
  // For example 0x000000FF, red as a framework colour, becomes the pixel 0x00FF0000.
  return (static_cast<std::uint32_t>(plat::GetRValue(rgb)) << 16) |
         (static_cast<std::uint32_t>(plat::GetGValue(rgb)) << 8) | plat::GetBValue(rgb);
}

}  // namespace fw

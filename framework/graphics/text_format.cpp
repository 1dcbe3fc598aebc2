/*
 * Maps a text-format set to drawing-layer flags by ORing together the table entry for each member
 * of the set.
 */
#include "framework/graphics/text_format.h"

#include "platform/gdi/draw_text.h"

namespace fw {

plat::UINT TextFormatFlags(TTextFormat format) {
  // In the order of TTextFormats.
  static constexpr plat::UINT kFlags[] = {
      plat::DT_BOTTOM,       plat::DT_CALCRECT,       plat::DT_CENTER,       plat::DT_EDITCONTROL,
      plat::DT_END_ELLIPSIS, plat::DT_PATH_ELLIPSIS,  plat::DT_EXPANDTABS,   plat::DT_EXTERNALLEADING,
      plat::DT_LEFT,         plat::DT_MODIFYSTRING,   plat::DT_NOCLIP,       plat::DT_NOPREFIX,
      plat::DT_RIGHT,        plat::DT_RTLREADING,     plat::DT_SINGLELINE,   plat::DT_TOP,
      plat::DT_VCENTER,      plat::DT_WORDBREAK,      plat::DT_HIDEPREFIX,   plat::DT_PREFIXONLY,
      plat::DT_TABSTOP,      plat::DT_WORD_ELLIPSIS,
  };
  plat::UINT flags = 0;
  // Position i tests the enumeration value with ordinal i, so the table must keep the
  // enumeration's order; e.g. tfCenter and tfSingleLine, ordinals 2 and 14, give DT_CENTER |
  // DT_SINGLELINE.
  for (unsigned i = 0; i < sizeof kFlags / sizeof kFlags[0]; ++i) {
    if (format.Contains(static_cast<TTextFormats>(i))) flags |= kFlags[i];
  }
  return flags;
}

}  // namespace fw

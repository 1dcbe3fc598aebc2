/*
 * Holds the lookup tables that turn a bevel kind into an outer and an inner cut and a cut into
 * line colours, and computes the rectangle left inside a control's rings and bevels. DrawBevels
 * indexes the colour tables by the cut kept in a TTeBorder, and BorderRect reads the same
 * structure.
 */
#include "skin/controls/te_control_bevels.h"

namespace te {

// Indexed in TTeBevelKind order, both tables give kbkSingle, kbkTile and kbkSoft the same lowered
// cut; only kbkBorder and kbkFlat map to cuts of their own.
const std::array<TTeBevelCut, 6> OuterBevelKind{kbvNone, kbvLowered, kbvLowered, kbvLowered, kbvBorder, kbvFlatBorder};
const std::array<TTeBevelCut, 6> InnerBevelKind{kbvNone, kbvLowered, kbvLowered, kbvLowered, kbvBorder, kbvFlatBorder};

// Indexed by cut: none, lowered, raised, space, border, flat border. A cut of none is never drawn.
const std::array<fw::TColor, 6> OuterBevelRaisedColor{fw::clNone, 0x80000010, 0x80000014, 0x8000000F, 0x80000015,
                                                      0x80000010};
const std::array<fw::TColor, 6> OuterBevelSunkenColor{fw::clNone, 0x80000014, 0x80000015, 0x8000000F, 0x80000015,
                                                      0x80000010};
const std::array<fw::TColor, 6> InnerBevelRaisedColor{fw::clNone, 0x80000015, 0x80000010, 0x8000000F, 0x80000005,
                                                      0x8000000F};
const std::array<fw::TColor, 6> InnerBevelSunkenColor{fw::clNone, 0x8000000F, 0x80000010, 0x8000000F, 0x80000005,
                                                      0x8000000F};

const std::array<std::uint32_t, 2> WordWraps{0, 0x10};

// Example: width 100, height 50, BorderWidth 2, both bevels set, BevelWidth 1, all sides: the
// rings give {2,2,98,48} and the bevels add 2 more, so the result is {4,4,96,46}. Nothing is
// clamped, so widths larger than the size leave right below left.
plat::RECT BorderRect(int width, int height, const TTeBorder& b) {
  plat::RECT r{0, 0, width, height};
  r.left += b.BorderWidth;
  r.top += b.BorderWidth;
  r.right -= b.BorderWidth;
  r.bottom -= b.BorderWidth;
  int bevel = 0;
  // Each bevel that is not none adds a whole BevelWidth, so two bevels take twice the width on
  // each chosen side.
  if (b.BevelOuter != kbvNone) bevel += b.BevelWidth;
  if (b.BevelInner != kbvNone) bevel += b.BevelWidth;
  if (b.BevelSides.Contains(kbsLeft)) r.left += bevel;
  if (b.BevelSides.Contains(kbsTop)) r.top += bevel;
  if (b.BevelSides.Contains(kbsRight)) r.right -= bevel;
  if (b.BevelSides.Contains(kbsBottom)) r.bottom -= bevel;
  return r;
}

}  // namespace te

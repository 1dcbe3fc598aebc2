// The border of a skinned control: which cuts each bevel kind stands for, the colours of each cut,
// and the pure geometry of the rectangle left inside the bevels and rings.
#pragma once

#include <array>
#include <cstdint>

#include "framework/classes/colors.h"
#include "platform/core/types.h"
#include "skin/controls/te_control_types.h"

namespace te {

// By TTeBevelKind: the cut of the outer and of the inner bevel.
extern const std::array<TTeBevelCut, 6> OuterBevelKind;
extern const std::array<TTeBevelCut, 6> InnerBevelKind;

// By TTeBevelCut: the framework colour of the left/top (raised) and right/bottom (sunken) lines.
extern const std::array<fw::TColor, 6> OuterBevelRaisedColor;
extern const std::array<fw::TColor, 6> OuterBevelSunkenColor;
extern const std::array<fw::TColor, 6> InnerBevelRaisedColor;
extern const std::array<fw::TColor, 6> InnerBevelSunkenColor;

// Text flags by word-wrap switch: off, on (the word-break flag).
extern const std::array<std::uint32_t, 2> WordWraps;

struct TTeBorder {
  int BorderWidth = 0;
  TTeBevelCut BevelInner = kbvLowered;
  TTeBevelCut BevelOuter = kbvLowered;
  TTeBevelSides BevelSides = kAllBevelSides;
  int BevelWidth = 0;
};

// (0, 0, width, height) less the rings on every side and the bevels on the chosen sides.
plat::RECT BorderRect(int width, int height, const TTeBorder& border);

}  // namespace te

// Hue and brightness shifts of framework colours and font colours, as skin objects apply them: the
// colour is made an opaque skin colour, shifted, and turned back. "clNone" fonts stay unshifted.
#pragma once

#include "framework/classes/colors.h"
#include "framework/graphics/font.h"

namespace se {

fw::TColor HueShiftedColor(fw::TColor color, int delta);
fw::TColor BrightnessShiftedColor(fw::TColor color, int delta);
void ShiftFontHue(fw::TFont& font, int delta);
void ShiftFontBrightness(fw::TFont& font, int delta);

}  // namespace se

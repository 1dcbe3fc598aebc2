// Text as themes draw it: the TteTextInfo record, its builders (from explicit values or from the
// drawing layer's DT_ flags), the placement of aligned and vertical text, and SetFont.
#pragma once

#include <cstdint>
#include <string>

#include "framework/classes/enum_info.h"
#include "framework/classes/set.h"
#include "framework/graphics/font.h"
#include "platform/core/types.h"

namespace fw {
class TCanvas;
}

namespace te {

// Value = 3 * column + row.
Q88_ENUM(TteTextAlign, ktxaTopLeft, ktxaMiddleLeft, ktxaBottomLeft, ktxaTopCenter, ktxaMiddleCenter,
         ktxaBottomCenter, ktxaTopRight, ktxaMiddleRight, ktxaBottomRight)
Q88_ENUM(TteTextStyle, ktxsDropShadow, ktxsRTLReading, ktxsNoPrefix, ktxsWordBreak, ktxsSingleLine)
using TteTextStyles = fw::TSet<TteTextStyle>;
Q88_ENUM(TteTextOrientation, ktxoHorizontal, ktxoVerticalTop, ktxoVerticalBottom)

struct TteTextInfo {
  plat::RECT Rect{};
  std::u16string Text;
  TteTextAlign Align = ktxaTopLeft;
  TteTextStyles Style;
  TteTextOrientation Orientation = ktxoHorizontal;
};

TteTextInfo TextInfo(const plat::RECT& rect, const std::u16string& text, TteTextAlign align, TteTextStyles style,
                     TteTextOrientation orientation);
// From DT_ flags: DT_VCENTER / DT_BOTTOM pick the row, DT_CENTER / DT_RIGHT the column;
// DT_RTLREADING, DT_NOPREFIX, DT_SINGLELINE and DT_WORDBREAK become styles; always horizontal.
TteTextInfo TextInfo(const plat::RECT& rect, const std::u16string& text, plat::UINT platform_flags);

// The DT_ flags a text info draws with; right-to-left reading also moves left alignments to the
// right (`align` receives the alignment actually used).
plat::UINT ThemeTextFlags(const TteTextInfo& info, TteTextAlign& align);

// Where a measured box of `box_width` x `box_height` lands in `rect` for an alignment (the box
// starts at the rectangle's top-left corner and moves by whole pixels, halves rounded toward 0).
plat::RECT PlaceTextBox(const plat::RECT& rect, int box_width, int box_height, TteTextAlign align);

// The base theme's text drawing, in the canvas's present font.
void DrawThemeTextOn(fw::TCanvas& canvas, const TteTextInfo& info);

// Sets the name, size, style and colour, in that order.
void SetFont(fw::TFont* font, const std::string& name, int size, fw::TColor color, fw::TFontStyles style);

}  // namespace te

// Formatting flags of TCanvas::TextRect, as a set over one enumeration, and their drawing-layer
// equivalent.
#pragma once

#include "framework/classes/enum_info.h"
#include "framework/classes/set.h"
#include "platform/core/types.h"

namespace fw {

Q88_ENUM(TTextFormats, tfBottom, tfCalcRect, tfCenter, tfEditControl, tfEndEllipsis, tfPathEllipsis,
         tfExpandTabs, tfExternalLeading, tfLeft, tfModifyString, tfNoClip, tfNoPrefix, tfRight,
         tfRtlReading, tfSingleLine, tfTop, tfVerticalCenter, tfWordBreak, tfHidePrefix, tfPrefixOnly,
         tfTabStop, tfWordEllipsis)
using TTextFormat = TSet<TTextFormats>;

// The DT_ flags for a format.
plat::UINT TextFormatFlags(TTextFormat format);

}  // namespace fw

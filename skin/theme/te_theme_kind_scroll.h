// Element kinds of ranges and dividers: Scroll (scroll bars), Splitter, Progress (progress bars)
// and Track (track bars and range bars).
#pragma once

#include "framework/classes/enum_info.h"
#include "skin/theme/te_theme_records.h"

namespace te {

Q88_ENUM(TteScrollSubclass, zuscScrollBar)
// The page classes name the track between an arrow button and the slider; the slider classes the
// thumb.
Q88_ENUM(TteScrollButtonClass, zubcUp, zubcDown, zubcPageUp, zubcPageDown, zubcLeft, zubcRight, zubcPageLeft,
         zubcPageRight, zubcHorzSlider, zubcVertSlider, zubcPlus, zubcMinus, zubcCustom)
Q88_ENUM(TteScrollButtonDrawState, zubdsNormal, zubdsPressed, zubdsHot, zubdsDisabled)
Q88_ENUM(TteScrollAreaClass, zuacVertical, zuacHorizontal)
Q88_ENUM(TteScrollAreaDrawState, zuadsNormal, zuadsPressed, zuadsHot, zuadsDisabled)

struct TteScrollInfo {
  RECT Rect{};
};
struct TteScrollButtonInfo {
  RECT Rect{};
  TteScrollButtonClass ButtonClass = zubcUp;
  TteScrollButtonDrawState DrawState = zubdsNormal;
};
struct TteScrollAreaInfo {
  RECT Rect{};
  TteScrollAreaClass AreaClass = zuacVertical;
  TteScrollAreaDrawState DrawState = zuadsNormal;
};

TteScrollInfo ScrollInfo(const RECT& rect);
// The draw state comes before the class here, unlike the record.
TteScrollButtonInfo ScrollButtonInfo(const RECT& rect, TteScrollButtonDrawState draw_state,
                                     TteScrollButtonClass button_class);
TteScrollAreaInfo ScrollAreaInfo(const RECT& rect, TteScrollAreaDrawState draw_state,
                                 TteScrollAreaClass area_class);

Q88_ENUM(TteSplitterSubclass, zuscSplitter)
Q88_ENUM(TteSplitterButtonClass, zupbcLeft, zupbcUp, zupbcDown, zupbcRight)

struct TteSplitterInfo {
  RECT Rect{};
};
// Built for callers that track a splitter's buttons; no theme operation takes it.
struct TteSplitterButtonInfo {
  RECT Rect{};
  TteSplitterButtonClass ButtonClass = zupbcLeft;
};

TteSplitterInfo SplitterInfo(const RECT& rect);
TteSplitterButtonInfo SplitterButtonInfo(const RECT& rect, TteSplitterButtonClass button_class);

Q88_ENUM(TteProgressSubclass, kpscProgressBar, kpscSingleProgressBar)
Q88_ENUM(TteProgressPart, kppBarVert, kppBarHorz, kppChunkVert, kppChunkHorz, kppSolidVert, kppSolidHorz)
Q88_ENUM(TteProgressDrawState, kpdsNormal, kpdsDisabled)

struct TteProgressInfo {
  RECT Rect{};
  TteProgressPart Part = kppBarHorz;
  TteProgressDrawState DrawState = kpdsNormal;
};

TteProgressInfo ProgressInfo(const RECT& rect, TteProgressPart part, TteProgressDrawState draw_state);

Q88_ENUM(TteTrackSubclass, ktscTrackBar, ktscRangeBar)
Q88_ENUM(TteTrackBarClass, ktbcVertical, ktbcHorizontal)
Q88_ENUM(TteTrackBarDrawState, ktrbdsNormal, ktrbdsDisabled)
Q88_ENUM(TteTrackThumbClass, ktbmVertBoth, ktbmVertRight, ktbmVertLeft, ktbmHorzBoth, ktbmHorzBottom, ktbmHorzTop)
Q88_ENUM(TteTrackThumbDrawState, kttdsNormal, kttdsHot, kttdsPressed, kttdsFocused, kttdsDisabled)

struct TteTrackInfo {
  RECT Rect{};
};
struct TteTrackBarInfo {
  RECT Rect{};
  TteTrackBarClass BarClass = ktbcHorizontal;
  TteTrackBarDrawState DrawState = ktrbdsNormal;
};
struct TteTrackThumbInfo {
  RECT Rect{};
  TteTrackThumbClass ThumbClass = ktbmHorzBoth;
  TteTrackThumbDrawState DrawState = kttdsNormal;
};

TteTrackInfo TrackInfo(const RECT& rect);
TteTrackBarInfo TrackBarInfo(const RECT& rect, TteTrackBarClass bar_class, TteTrackBarDrawState draw_state);
TteTrackThumbInfo TrackThumbInfo(const RECT& rect, TteTrackThumbClass thumb_class,
                                 TteTrackThumbDrawState draw_state);

}  // namespace te

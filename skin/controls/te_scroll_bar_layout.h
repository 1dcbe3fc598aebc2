// The drawn scroll bar's arithmetic as pure functions: the layout of its buttons, track and thumb,
// the mapping between positions and thumb coordinates, and the target of each step. Every
// division that is rounded goes to the nearest integer with halves to the even neighbour.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/types.h"
#include "skin/controls/te_control_types.h"

namespace te {

// The bar's shape: its size, plain border, whether it runs vertically, whether it shows its arrow
// buttons, and the platform's vertical-thumb metric that sizes the buttons and the smallest thumb.
struct TTeScrollBarShape {
  int Width = 0;
  int Height = 0;
  int BorderWidth = 0;
  bool Vertical = false;
  bool ShowButtons = true;
  int ThumbMetric = 16;
};

struct TTeScrollRange {
  std::int32_t Min = 0;
  std::int32_t Max = 100;
  std::int32_t PageSize = 0;
  std::int32_t Position = 0;
};

// num / den to the nearest integer, halves to even; den must be positive.
std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den);

int ScrollButtonSize(const TTeScrollBarShape& shape);
plat::RECT ScrollLeftTopButtonRect(const TTeScrollBarShape& shape);
plat::RECT ScrollRightBottomButtonRect(const TTeScrollBarShape& shape);
// The track between the buttons (the whole inside when the buttons are not shown).
plat::RECT ScrollBackgroundRect(const TTeScrollBarShape& shape);
int ScrollTrackLength(const TTeScrollBarShape& shape);
// 0 when the thumb would fill the track (no thumb).
int ScrollSliderSize(const TTeScrollBarShape& shape, const TTeScrollRange& range);
// The thumb's leading edge for a position, and the position for a leading-edge coordinate.
std::int16_t PositionCoordinate(const TTeScrollBarShape& shape, const TTeScrollRange& range, std::int32_t position);
std::int32_t CoordinatePosition(const TTeScrollBarShape& shape, const TTeScrollRange& range, std::int16_t coordinate);
plat::RECT ScrollSliderRect(const TTeScrollBarShape& shape, const TTeScrollRange& range);
plat::RECT ScrollLeftTopTrackRect(const TTeScrollBarShape& shape, const TTeScrollRange& range);
plat::RECT ScrollRightBottomTrackRect(const TTeScrollBarShape& shape, const TTeScrollRange& range);
// Right and bottom edges excluded.
bool PointInRect(const plat::RECT& rect, int x, int y);

// What a navigation key does to the bar: the position it aims for (already limited to Min..Max)
// and the request reported with it. Nothing for keys other than page up (33) ... down (40).
struct TTeScrollStep {
  std::int32_t Position = 0;
  TTeScrollCode Code = zucLineUp;
};
std::optional<TTeScrollStep> ScrollStepForKey(unsigned key, const TTeScrollRange& range, int small_change,
                                              int large_change);

}  // namespace te

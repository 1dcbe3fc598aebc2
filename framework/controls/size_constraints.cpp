/*
 * Holds four size limits, where 0 means no limit. Each setter keeps its minimum at or below any
 * nonzero maximum, and every actual change is reported through OnChange. ConstrainWidth and
 * ConstrainHeight apply these limits to a proposed size.
 */
#include "framework/controls/size_constraints.h"

#include <algorithm>

#include "framework/classes/prop_list.h"

namespace fw {

const TClassInfo& TSizeConstraints::StaticClass() {
  static const auto info = MakeClassInfo<TSizeConstraints>("TSizeConstraints", [](auto& p) {
    p.Integer("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight).Default(0);
    p.Integer("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth).Default(0);
    p.Integer("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight).Default(0);
    p.Integer("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth).Default(0);
  });
  return *info;
}

void TSizeConstraints::SetMinWidth(int value) {
  // Negative values become 0. For example, with MaxWidth 100, SetMinWidth(150) raises MaxWidth to
  // 150; with MaxWidth 0 the maximum stays unlimited.
  value = std::max(value, 0);
  if (value == min_width_) return;
  min_width_ = value;
  if (max_width_ > 0 && max_width_ < value) max_width_ = value;
  Changed();
}

void TSizeConstraints::SetMaxWidth(int value) {
  value = std::max(value, 0);
  if (value == max_width_) return;
  max_width_ = value;
  // For example, with MinWidth 200, SetMaxWidth(120) lowers MinWidth to 120, while SetMaxWidth(0)
  // removes the limit and leaves the minimum alone.
  if (value > 0 && min_width_ > value) min_width_ = value;
  Changed();
}

void TSizeConstraints::SetMinHeight(int value) {
  value = std::max(value, 0);
  if (value == min_height_) return;
  min_height_ = value;
  if (max_height_ > 0 && max_height_ < value) max_height_ = value;
  Changed();
}

void TSizeConstraints::SetMaxHeight(int value) {
  value = std::max(value, 0);
  if (value == max_height_) return;
  max_height_ = value;
  if (value > 0 && min_height_ > value) min_height_ = value;
  Changed();
}

int TSizeConstraints::ConstrainWidth(int width) const {
  // The minimum is applied last, so it wins if the limits ever conflict; for example, width 500
  // with max 300 and min 50 gives 300.
  if (max_width_ > 0) width = std::min(width, max_width_);
  return std::max(width, min_width_);
}

int TSizeConstraints::ConstrainHeight(int height) const {
  if (max_height_ > 0) height = std::min(height, max_height_);
  return std::max(height, min_height_);
}

void TSizeConstraints::Assign(const TPersistent* source) {
  // Copies the fields directly, bypassing the setters' adjustments, and raises OnChange once; any
  // other source goes to the base class.
  if (const auto* other = As<TSizeConstraints>(source)) {
    min_width_ = other->min_width_;
    max_width_ = other->max_width_;
    min_height_ = other->min_height_;
    max_height_ = other->max_height_;
    Changed();
    return;
  }
  TPersistent::Assign(source);
}

}  // namespace fw

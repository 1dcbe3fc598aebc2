// TSizeConstraints: the smallest and largest size a control may take (0: no limit).
#pragma once

#include "framework/classes/method.h"
#include "framework/classes/persistent.h"

namespace fw {

class TSizeConstraints : public TPersistent {
  Q88_CLASS(TSizeConstraints, TPersistent)
 public:
  int MinWidth() const { return min_width_; }
  int MaxWidth() const { return max_width_; }
  int MinHeight() const { return min_height_; }
  int MaxHeight() const { return max_height_; }
  // The latest setting wins: a maximum below the minimum lowers the minimum to it, a minimum
  // above the maximum raises the maximum.
  void SetMinWidth(int value);
  void SetMaxWidth(int value);
  void SetMinHeight(int value);
  void SetMaxHeight(int value);

  // Limits a proposed size.
  int ConstrainWidth(int width) const;
  int ConstrainHeight(int height) const;

  void Assign(const TPersistent* source) override;

  TNotifyEvent OnChange;

 private:
  void Changed() { OnChange(this); }
  int min_width_ = 0;
  int max_width_ = 0;
  int min_height_ = 0;
  int max_height_ = 0;
};

}  // namespace fw

/*
 * Keeps range, position and step in fields and mirrors them to the platform progress bar whenever
 * a window exists. CreateHandle pushes all three after the window is made, so values set
 * beforehand take effect. Smooth and Orientation are window styles, so changing either rebuilds
 * the window.
 */
#include "framework/controls/progress_bar.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

const TClassInfo& TProgressBar::StaticClass() {
  static const auto info = MakeClassInfo<TProgressBar>("TProgressBar", [](auto& p) {
    p.Integer("Min", &TProgressBar::Min, &TProgressBar::SetMin).Default(0);
    p.Integer("Max", &TProgressBar::Max, &TProgressBar::SetMax).Default(100);
    p.Integer("Position", &TProgressBar::Position, &TProgressBar::SetPosition).Default(0);
    p.Integer("Step", &TProgressBar::Step, &TProgressBar::SetStep).Default(10);
    p.Boolean("Smooth", &TProgressBar::Smooth, &TProgressBar::SetSmooth).Default(false);
    p.Enumeration("Orientation", &TProgressBar::Orientation, &TProgressBar::SetOrientation).Default(pbHorizontal);
  });
  return *info;
}

TProgressBar::TProgressBar() {
  // The bar shows no caption and starts at 150 by 16.
  control_style_.Exclude(csSetCaption);
  SetBounds(0, 0, 150, 16);
}

void TProgressBar::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  p.win_class_name = "msctls_progress32";
  if (smooth_) p.style |= plat::PBS_SMOOTH;
  if (orientation_ == pbVertical) p.style |= plat::PBS_VERTICAL;
}

void TProgressBar::CreateHandle() {
  TWinControl::CreateHandle();
  // The range goes first so that the position sent after it is not limited by the window's
  // previous range.
  plat::SendMessage(WindowHandle(), plat::PBM_SETRANGE32, static_cast<plat::WPARAM>(min_), max_);
  plat::SendMessage(WindowHandle(), plat::PBM_SETSTEP, static_cast<plat::WPARAM>(step_), 0);
  plat::SendMessage(WindowHandle(), plat::PBM_SETPOS, static_cast<plat::WPARAM>(position_), 0);
}

void TProgressBar::SetRange(int min, int max) {
  // A maximum below the minimum is raised to it; for example, SetRange(10, 5) becomes 10..10.
  max = std::max(min, max);
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  if (HandleAllocated()) plat::SendMessage(WindowHandle(), plat::PBM_SETRANGE32, static_cast<plat::WPARAM>(min_), max_);
  // Re-clamps the stored position into the new range and sends it if it moved; for example,
  // position 80 becomes 50 when the range is set to 0..50.
  SetPosition(position_);
}

void TProgressBar::SetPosition(int value) {
  // StepIt and StepBy pass through here, so stepping past Max stops at Max; for example, position
  // 95 with step 10 gives 100.
  value = std::clamp(value, min_, max_);
  if (value == position_) return;
  position_ = value;
  if (HandleAllocated()) plat::SendMessage(WindowHandle(), plat::PBM_SETPOS, static_cast<plat::WPARAM>(value), 0);
}

void TProgressBar::SetStep(int value) {
  // The step is not checked, so a negative step makes StepIt move down toward Min.
  step_ = value;
  if (HandleAllocated()) plat::SendMessage(WindowHandle(), plat::PBM_SETSTEP, static_cast<plat::WPARAM>(value), 0);
}

void TProgressBar::SetSmooth(bool value) {
  if (value == smooth_) return;
  smooth_ = value;
  RecreateWnd();
}

void TProgressBar::SetOrientation(TProgressBarOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  RecreateWnd();
}

}  // namespace fw

// TTimer: fires OnTimer every Interval milliseconds while Enabled, through the message loop (the
// timer messages of a hidden window of its own).
#pragma once

#include "framework/classes/component.h"
#include "framework/classes/method.h"
#include "platform/core/types.h"

namespace fw {

class TTimer : public TComponent {
  Q88_CLASS(TTimer, TComponent)
 public:
  TTimer();
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // 0 stops the timer.
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned value);
  int IntervalProperty() const { return static_cast<int>(interval_); }
  void SetIntervalProperty(int value) { SetInterval(value < 0 ? 0u : static_cast<unsigned>(value)); }

  TNotifyEvent OnTimer;

  void Loaded() override;
  // Starts or stops the platform timer to match the settings (also after OnTimer is assigned).
  void UpdateTimer();

 protected:
  virtual void Timer() { OnTimer(this); }

 private:
  static plat::LRESULT WindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);

  bool enabled_ = true;
  unsigned interval_ = 1000;
  plat::HWND window_ = nullptr;
  bool running_ = false;
};

}  // namespace fw

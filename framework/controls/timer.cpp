/*
 * Drives OnTimer from platform timer messages sent to a hidden popup window that each instance
 * creates in its constructor, with a window property pointing back at the object. UpdateTimer is
 * the single place that starts or stops the platform timer, and every setter and Loaded call it.
 */
#include "framework/controls/timer.h"

#include "framework/classes/prop_list.h"
#include "framework/controls/application.h"
#include "platform/win/win.h"

namespace fw {

namespace {
constexpr const char* kTimerClass = "Q88TimerWindow";
constexpr const char* kTimerProp = "Q88.Timer";
constexpr plat::UINT_PTR kTimerId = 1;
}  // namespace

const TClassInfo& TTimer::StaticClass() {
  static const auto info = MakeClassInfo<TTimer>("TTimer", [](auto& p) {
    p.Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
    p.Integer("Interval", &TTimer::IntervalProperty, &TTimer::SetIntervalProperty).Default(1000);
    p.Event("OnTimer", &TTimer::OnTimer);
  });
  return *info;
}

TTimer::TTimer() {
  plat::WNDCLASSEX wc;
  // The window class is registered only when it is not found, so only the first timer created
  // registers it.
  if (!plat::GetClassInfoEx(nullptr, kTimerClass, &wc)) {
    plat::WNDCLASSEX reg;
    reg.lpfnWndProc = &TTimer::WindowProc;
    reg.lpszClassName = kTimerClass;
    plat::RegisterClassEx(&reg);
  }
  window_ = plat::CreateWindowEx(0, kTimerClass, "", plat::WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (window_ != nullptr) plat::SetProp(window_, kTimerProp, this);
}

TTimer::~TTimer() {
  if (window_ != nullptr) {
    if (running_) plat::KillTimer(window_, kTimerId);
    plat::RemoveProp(window_, kTimerProp);
    plat::DestroyWindow(window_);
  }
}

void TTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

void TTimer::SetInterval(unsigned value) {
  if (value == interval_) return;
  interval_ = value;
  UpdateTimer();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  if (window_ == nullptr) return;
  // Always stops the running timer first, so a changed interval restarts from zero; while loading
  // nothing starts until Loaded.
  if (running_) plat::KillTimer(window_, kTimerId);
  running_ = false;
  if (ComponentState().Contains(csLoading)) return;
  // No handler means no timer, so assigning OnTimer later needs another UpdateTimer call; running_
  // records whether SetTimer succeeded.
  if (enabled_ && interval_ > 0 && OnTimer) running_ = plat::SetTimer(window_, kTimerId, interval_, nullptr) != 0;
}

plat::LRESULT TTimer::WindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  if (msg == plat::WM_TIMER) {
    // The object is found through the window property, and exceptions from the handler are caught
    // here so they never unwind through the platform's message dispatch.
    if (auto* timer = static_cast<TTimer*>(plat::GetProp(hwnd, kTimerProp))) {
      try {
        timer->Timer();
      } catch (...) {
        HandleControlException(timer);
      }
    }
    return 0;
  }
  return plat::DefWindowProc(hwnd, msg, wparam, lparam);
}

}  // namespace fw

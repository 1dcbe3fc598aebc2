// Records the theme and link-changed messages a subscriber receives, as a plain object or as a
// framework control (which the manager reaches through Perform).
#pragma once

#include <tuple>
#include <vector>

#include "framework/controls/control.h"
#include "skin/theme/te_theme_manager.h"

namespace tt {

using Received = std::tuple<plat::UINT, plat::WPARAM, plat::LPARAM>;

// The theme codes among `received`, in order.
inline std::vector<int> ThemeCodes(const std::vector<Received>& received) {
  std::vector<int> codes;
  for (const auto& [msg, wparam, lparam] : received) {
    if (msg == te::kThemeMessage) codes.push_back(static_cast<int>(wparam));
  }
  return codes;
}

class Recorder : public fw::TObject, public te::TteThemeSubscriber {
 public:
  explicit Recorder(bool subscribe = true) {
    if (subscribe) te::AddThemeNotification(this);
  }
  ~Recorder() override { te::RemoveThemeNotification(this); }
  void DispatchThemeMessage(fw::TMessage& m) override { received.emplace_back(m.Msg, m.WParam, m.LParam); }
  std::vector<int> Codes() const { return ThemeCodes(received); }

  std::vector<Received> received;
};

class RecordingControl : public fw::TControl {
 public:
  RecordingControl() {
    WindowProc = [this](fw::TMessage& m) {
      if (m.Msg == te::kThemeMessage || m.Msg == te::kThemeLinkChanged) {
        received.emplace_back(m.Msg, m.WParam, m.LParam);
      }
    };
    te::AddThemeNotification(this);
  }
  ~RecordingControl() override { te::RemoveThemeNotification(this); }
  std::vector<int> Codes() const { return ThemeCodes(received); }

  std::vector<Received> received;
};

}  // namespace tt

// The headless notification area: icons kept in memory, clicks injected by tests.
#include "platform/display/headless/headless_backend.h"

namespace plat::display {

TrayIcon HeadlessBackend::AddTrayIcon(const IconImage& image, const std::string& tip) {
  if (!options_.tray_manager) return 0;
  TrayIcon id = next_tray_icon_++;
  tray_[id] = TrayIconRecord{image, tip};
  return id;
}

bool HeadlessBackend::UpdateTrayIcon(TrayIcon icon, const IconImage& image, const std::string& tip) {
  auto it = tray_.find(icon);
  if (it == tray_.end()) return false;
  it->second = TrayIconRecord{image, tip};
  return true;
}

bool HeadlessBackend::InjectTrayClick(TrayIcon icon, MouseButton button) {
  if (tray_.count(icon) == 0) return false;
  // Where the tray shows the icon is the manager's business; the pointer stays where it is.
  if (sink_ != nullptr) sink_->OnTrayIconButton(icon, button, true, pointer_, TickCount());
  if (sink_ != nullptr) sink_->OnTrayIconButton(icon, button, false, pointer_, TickCount());
  return true;
}

void HeadlessBackend::SetTrayManagerRunning(bool running) {
  if (running == options_.tray_manager) return;
  options_.tray_manager = running;
  if (!running) tray_.clear();
  if (sink_ != nullptr) sink_->OnTrayAvailability(running);
}

}  // namespace plat::display

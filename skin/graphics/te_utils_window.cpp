/*
 * Keeps one process-wide counter so that nested capture requests take and release the mouse only
 * once. Also reads a window's class name and text into fixed-size buffers.
 */
#include "skin/graphics/te_utils_window.h"

#include <algorithm>
#include <vector>

#include "platform/win/input.h"
#include "platform/win/window.h"

namespace te {

namespace {

int g_capture_count = 0;
plat::HWND g_capture_window = nullptr;

constexpr int kMaxText = 1000;

std::string FromBuffer(const std::vector<char>& buffer, int length) {
  if (length <= 0) return {};
  // Length counts the characters copied, so 0 (a failure or an empty name) gives an empty string;
  // longer answers are cut to kMaxText.
  return std::string(buffer.data(), static_cast<std::size_t>(std::min(length, kMaxText)));
}

}  // namespace

void CaptureMouse(plat::HWND window) {
  // A window passed while the count is above 0 is only counted; the first window keeps the
  // capture.
  if (g_capture_count++ == 0) {
    g_capture_window = window;
    plat::SetCapture(window);
  }
}

void EndCapture() {
  // An unmatched EndCapture is ignored rather than driving the count below 0.
  if (g_capture_count == 0) return;
  if (--g_capture_count == 0) {
    if (g_capture_window != nullptr && plat::GetCapture() == g_capture_window) plat::ReleaseCapture();
    g_capture_window = nullptr;
  }
}

plat::HWND CaptureHandle() { return g_capture_window; }

std::string GetWndClassName(plat::HWND window) {
  std::vector<char> buffer(kMaxText + 1, '\0');
  return FromBuffer(buffer, plat::GetClassName(window, buffer.data(), kMaxText + 1));
}

std::string GetWndText(plat::HWND window) {
  std::vector<char> buffer(kMaxText + 1, '\0');
  return FromBuffer(buffer, plat::GetWindowText(window, buffer.data(), kMaxText + 1));
}

}  // namespace te

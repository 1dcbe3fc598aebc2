// The headless screen: composing it, translucency, the drag outline and copies of the screen.
#include <algorithm>

#include "platform/display/headless/headless_backend.h"

namespace plat::display {

namespace {

std::uint32_t Blend(std::uint32_t over, std::uint32_t under, unsigned alpha) {
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    unsigned a = (over >> shift) & 0xFF;
    unsigned b = (under >> shift) & 0xFF;
    out |= ((a * alpha + b * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

// Fails for an unknown window, and without a compositor fails for any alpha below 255, leaving the
// stored opacity unchanged.
bool HeadlessBackend::SetNativeOpacity(NativeWindow window, BYTE alpha) {
  Window* w = Get(window);
  if (w == nullptr || (alpha != 255 && !options_.compositor)) return false;
  w->opacity = alpha;
  return true;
}

void HeadlessBackend::SetTaskbarHeight(int height) {
  options_.taskbar_height = height;
  if (sink_ != nullptr) sink_->OnScreenChange();
}

void HeadlessBackend::SetDragOutline(const RECT& screen_rect, int thickness) {
  // A zero-size or inverted rect, or a thickness of 0 or less, clears the outline: the rect
  // becomes all zeros and the thickness 0, which ComposeScreen reads as no outline.
  const bool empty = screen_rect.right <= screen_rect.left || screen_rect.bottom <= screen_rect.top || thickness <= 0;
  drag_outline_ = empty ? RECT{} : screen_rect;
  drag_thickness_ = empty ? 0 : thickness;
}

std::vector<std::uint32_t> HeadlessBackend::ComposeScreen() const {
  const int sw = options_.screen.cx;
  const int sh = options_.screen.cy;
  std::vector<std::uint32_t> screen(static_cast<std::size_t>(sw) * sh, options_.desktop_color | 0xFF000000u);
  // The walk runs from the end of stacking_ to its start, so the first entry is painted last and
  // covers all the others.
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    const Window& w = windows_.at(*it);
    if (!w.visible || w.iconic) continue;
    // Without a compositor, a stored opacity is ignored and every window is drawn opaque.
    const unsigned alpha = options_.compositor ? w.opacity : 255;
    const RECT& r = w.params.rect;
    // Both loops clip the window to the screen while local stays relative to the window; for
    // r.left = -5, x starts at 0 and local.x at 5.
    for (int y = std::max<LONG>(0, r.top); y < std::min<LONG>(sh, r.bottom); ++y) {
      for (int x = std::max<LONG>(0, r.left); x < std::min<LONG>(sw, r.right); ++x) {
        POINT local{x - r.left, y - r.top};
        if (!w.InShape(local)) continue;
        std::uint32_t& out = screen[static_cast<std::size_t>(y) * sw + x];
        // Window pixels drawn by GDI-style calls carry alpha 0; the screen shows them opaque.
        const std::uint32_t pixel = w.pixels[static_cast<std::size_t>(local.y) * w.width + local.x];
        // Blending mixes with whatever windows below have already put in out; for example, alpha
        // 128 over a black desktop roughly halves each channel.
        out = alpha == 255 ? (pixel | 0xFF000000u) : Blend(pixel, out, alpha);
      }
    }
  }
  if (drag_thickness_ > 0) {
    const RECT& o = drag_outline_;
    const int t = drag_thickness_;
    for (int y = std::max<LONG>(0, o.top); y < std::min<LONG>(sh, o.bottom); ++y) {
      for (int x = std::max<LONG>(0, o.left); x < std::min<LONG>(sw, o.right); ++x) {
        // A pixel is on the frame when it lies within t of any edge; for left 10, right 20 and t
        // 2, columns 10, 11, 18 and 19 qualify.
        const bool on_frame = x < o.left + t || x >= o.right - t || y < o.top + t || y >= o.bottom - t;
        // XOR inverts the three colour bytes and keeps the alpha byte, so the outline shows
        // against any colour.
        if (on_frame) screen[static_cast<std::size_t>(y) * sw + x] ^= 0x00FFFFFFu;
      }
    }
  }
  return screen;
}

bool HeadlessBackend::CopyScreen(const RECT& screen_rect, Surface& into) {
  const int width = screen_rect.right - screen_rect.left;
  const int height = screen_rect.bottom - screen_rect.top;
  // The surface must be at least as large as the rect, while the rect itself may reach past the
  // screen.
  if (width <= 0 || height <= 0 || into.width < width || into.height < height) return false;
  const std::vector<std::uint32_t> screen = ComposeScreen();
  const int sw = options_.screen.cx;
  const int sh = options_.screen.cy;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = into.Row(y);
    const int sy = screen_rect.top + y;
    for (int x = 0; x < width; ++x) {
      const int sx = screen_rect.left + x;
      const bool on_screen = sx >= 0 && sy >= 0 && sx < sw && sy < sh;
      // Parts of the rect that fall off the screen come out opaque black.
      row[x] = on_screen ? screen[static_cast<std::size_t>(sy) * sw + sx] : 0xFF000000u;
    }
  }
  return true;
}

}  // namespace plat::display

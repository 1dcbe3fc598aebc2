// Painting: update regions, WM_PAINT / WM_NCPAINT / WM_ERASEBKGND, the device contexts handed out
// for windows, and the top-level backing stores that are presented to the display.
//
// Each window's update region lives in its record (window coordinates; the parts outside the
// client area are the frame). The painter decides which window paints next and sends the paint
// messages; callers re-check handles afterwards, as any message may destroy windows.
#pragma once

#include <utility>
#include <vector>

#include "platform/display/backend.h"
#include "platform/gdi/region_value.h"
#include "platform/win/window_tree.h"

namespace plat::win {

class Painter {
 public:
  explicit Painter(WindowTree& tree) : tree_(tree) {}

  // `rgn` in window coordinates (null: the whole window or whole client), RDW_ flags.
  void Invalidate(HWND hwnd, const Region* rgn, UINT flags);
  // Invalidates the frame and repaints it at once (WM_NCPAINT).
  void RepaintFrame(HWND hwnd);
  bool NeedsPaint(const Window& w) const;
  // The next window that gets a WM_PAINT, parents first and windows on top first; a window whose
  // only invalid part is its frame gets WM_NCPAINT on the way instead.
  HWND FindWindowToPaint(HWND filter);
  // Sends WM_NCPAINT for the frame part of the update region, if any, and removes it.
  void SendNcPaint(HWND hwnd);
  void UpdateNow(HWND hwnd, bool all_children, bool erase_only);
  // Takes the update region of the client area for BeginPaint: returns it (window coordinates)
  // and whether the background still needs erasing, and leaves the window validated.
  std::pair<Region, bool> TakeClientUpdate(Window& w);

  // --- device contexts handed out for windows (null window: the screen DC)
  void AddDc(HDC dc, HWND hwnd) { dcs_.emplace_back(dc, hwnd); }
  // Frees a DC handed out earlier; false when it was not one of ours.
  bool ReleaseDc(HDC dc);
  void ReleaseWindowDcs(HWND hwnd);

  // --- backing stores of top-level windows
  void ResizeBacking(Window& w, bool copy_bits);
  // Gives the display the dirty parts of every top-level window's backing store.
  void Present(display::DisplayBackend& display);

 private:
  WindowTree& tree_;
  std::vector<std::pair<HDC, HWND>> dcs_;
};

}  // namespace plat::win

// TTeDefaultForm: the geometry of the theme-less frame, the rectangles of the window states and
// the size limits, and what the theme is told about the window.
#include "framework/controls/form.h"
#include "framework/controls/size_constraints.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/controls/te_control_metrics.h"
#include "skin/controls/te_default_form.h"
#include "skin/controls/te_form_frame_geometry.h"
#include "skin/controls/te_form_hit_test.h"

namespace te {

// Computes the skinned frame's rectangles from frame_width_, frame_height_ and a set of metrics
// that each method builds again from the Default* values: the client bounds, the caption buttons,
// the hit test and the window region. The maximised, minimised and roll-up rectangles are derived
// from the parent's client area or the nearest monitor. The track-size limits combine these with
// the form's size constraints. FormWindowInfo and ButtonDrawState pack the frame, window state and
// caption mouse state for drawing.
RECT TTeDefaultForm::DefaultClientBounds() const {
  const TTeFrameMetrics m{DefaultBorderWidth, DefaultCaptionHeight, DefaultToolCaptionHeight, DefaultButtonWidth,
                          DefaultButtonHeight};
  return ::te::DefaultClientBounds(border_style_, RECT{0, 0, frame_width_, frame_height_}, m);
}

// The other methods here call this rather than DefaultClientBounds.
RECT TTeDefaultForm::GetClientBounds() { return DefaultClientBounds(); }

RECT TTeDefaultForm::GetClientRect() {
  const RECT b = GetClientBounds();
  // Moves the client size to the origin: bounds 4,30,204,130 give 0,0,200,100.
  return RECT{0, 0, RectWidth(b), RectHeight(b)};
}

// Covers the frame only, so the shadow part of the full size is left out.
plat::HRGN TTeDefaultForm::GetRegion() { return plat::CreateRectRgn(0, 0, frame_width_, frame_height_); }

RECT TTeDefaultForm::GetCaptionButtonRect(TTeBorderIcon icon) {
  const TTeFrameMetrics m{DefaultBorderWidth, DefaultCaptionHeight, DefaultToolCaptionHeight, DefaultButtonWidth,
                          DefaultButtonHeight};
  return DefaultCaptionButtonRect(icon, border_icons_, border_style_, states_.state, GetClientBounds(), m);
}

// The point is in window coordinates. Each caption button's rectangle goes into buttons by its
// index, from kbiClose to kbiTray.
TteWindowHitTest TTeDefaultForm::DefaultGetHitTest(POINT point) {
  TTeDefaultFrame frame;
  frame.frame = RECT{0, 0, frame_width_, frame_height_};
  frame.client_bounds = GetClientBounds();
  const TTeFrameMetrics m{DefaultBorderWidth, DefaultCaptionHeight, DefaultToolCaptionHeight, DefaultButtonWidth,
                          DefaultButtonHeight};
  frame.caption_height = DefaultCaptionHeightOf(border_style_, m);
  frame.state = states_.state;
  for (int i = kbiClose; i <= kbiTray; ++i) frame.buttons[i] = GetCaptionButtonRect(static_cast<TTeBorderIcon>(i));
  return DefaultHitTest(frame, point);
}

TteWindowHitTest TTeDefaultForm::GetHitTest(POINT point) { return DefaultGetHitTest(point); }

// A child window is laid out in its parent's client rectangle. A top-level window uses its
// monitor, and if no monitor information is had, the work area from the system settings.
RECT TTeDefaultForm::GetParentRect() {
  fw::TCustomForm* form = Form();
  if (form != nullptr && form->HandleAllocated()) {
    plat::HWND parent = plat::GetParent(form->WindowHandle());
    if (parent != nullptr) {
      RECT r{};
      plat::GetClientRect(parent, &r);
      return r;
    }
  }
  // A top-level window's monitor: its work area, or the whole monitor for a topmost form.
  plat::MONITORINFO info;
  const plat::HMONITOR monitor = plat::MonitorFromWindow(GetHandle(), plat::MONITOR_DEFAULTTONEAREST);
  if (monitor != nullptr && plat::GetMonitorInfo(monitor, &info)) return stay_on_top_ ? info.rcMonitor : info.rcWork;
  RECT work{};
  plat::SystemParametersInfo(plat::SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

RECT TTeDefaultForm::GetMaximizedRect() { return DefaultMaximizedRect(GetParentRect(), GetClientBounds()); }

RECT TTeDefaultForm::GetMinimizedRect() {
  const int width = plat::GetSystemMetrics(plat::SM_CXMINIMIZED);
  // When the system reports no minimised width, 160 is used.
  return ::te::MinimizedRect(width > 0 ? width : 160, frame_height_, RectHeight(GetClientBounds()), GetParentRect());
}

RECT TTeDefaultForm::GetRollupRect() {
  fw::TCustomForm* form = Form();
  if (form == nullptr) return RECT{};
  // Keeps the form's current left and top and is built from the frame size and client height.
  return ::te::RollupRect(form->Left(), form->Top(), frame_width_, frame_height_, RectHeight(GetClientBounds()));
}

plat::SIZE TTeDefaultForm::GetMaxTrackSize() {
  const fw::TSizeConstraints* c = Constraints();
  return MaxTrackSize(GetMaximizedRect(), c->MaxWidth(), c->MaxHeight());
}

plat::SIZE TTeDefaultForm::GetMinTrackSize() {
  const fw::TSizeConstraints* c = Constraints();
  return MinTrackSize(frame_height_, GetClientBounds(), c->MinWidth(), c->MinHeight());
}

TteWindowInfo TTeDefaultForm::FormWindowInfo() {
  return WindowInfo(RECT{0, 0, frame_width_, frame_height_}, WindowStates(form_active_), RECT{-1, -1, -1, -1},
                    WindowButtons(border_style_, border_icons_, states_.state), GetCaption(), disabled_nc_area_);
}

TteWindowButtonDrawState TTeDefaultForm::ButtonDrawState(TteWindowHitTest button) const {
  // A button_state_ of 8 marks a left press in the frame; WMNCButton sets it.
  const TTeCaptionMouse mouse{pressed_, hover_, button_state_ == 8, drag_};
  return CaptionButtonDrawState(button, mouse, form_active_);
}

}  // namespace te

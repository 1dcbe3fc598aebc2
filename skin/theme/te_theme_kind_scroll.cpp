// The base theme's Scroll, Splitter, Progress and Track kinds.
#include "framework/graphics/canvas.h"
#include "platform/gdi/frame_control.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_kind_paint.h"

namespace te {

bool TteTheme::IsScrollDefined(TteScrollSubclass, const std::string&) { return false; }
bool TteTheme::IsScrollTransparent(TteScrollSubclass, const std::string&) { return false; }
// The scroll bar as a whole gets no background; its buttons and areas are drawn by the other
// operations.
void TteTheme::ScrollDraw(TteScrollSubclass, fw::TCanvas&, const TteScrollInfo&, const std::string&) {}

void TteTheme::ScrollDrawButton(TteScrollSubclass, fw::TCanvas& canvas, const TteScrollButtonInfo& info,
                                const std::string&) {
  const RECT& r = info.Rect;
  if (IsRectEmpty(r)) return;
  const bool pressed = info.DrawState == zubdsPressed;
  // Only the disabled state greys the mark; hot draws like normal.
  const bool enabled = info.DrawState != zubdsDisabled;
  // The symbol area is 2 pixels inside the button and shifts 1 pixel down and right while pressed,
  // so the mark looks pushed in.
  const RECT symbol = pressed ? OffsetRectBy(paint::Inset(r, 2, 2), 1, 1) : paint::Inset(r, 2, 2);
  switch (info.ButtonClass) {
    case zubcPageUp:
    case zubcPageDown:
    case zubcPageLeft:
    case zubcPageRight:
      // The track: the classic checker, darker while it is being pressed.
      FillHalftoneRect(canvas, r, pressed ? fw::cl3DDkShadow : fw::clBtnHighlight, fw::clBtnFace);
      // Page parts return here, before any button face is drawn.
      return;
    case zubcHorzSlider:
    // The thumb is always drawn raised, whatever its draw state.
    case zubcVertSlider: paint::ButtonFace(canvas, r, false); return;
    default: break;
  }
  // Arrow, plus, minus and custom buttons share a face that is flat-framed while pressed; custom
  // buttons get no mark.
  paint::ButtonFace(canvas, r, pressed);
  switch (info.ButtonClass) {
    case zubcUp: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLUP, enabled); break;
    case zubcDown: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLDOWN, enabled); break;
    case zubcLeft: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLLEFT, enabled); break;
    case zubcRight: paint::Arrow(canvas, symbol, plat::DFCS_SCROLLRIGHT, enabled); break;
    case zubcPlus:
    case zubcMinus:
      paint::Sign(canvas, symbol, info.ButtonClass == zubcPlus, enabled ? fw::clBtnText : fw::clGrayText);
      break;
    default: break;
  }
}

void TteTheme::ScrollDrawArea(TteScrollSubclass, fw::TCanvas& canvas, const TteScrollAreaInfo& info,
                              const std::string&) {
  if (IsRectEmpty(info.Rect)) return;
  // A checker of highlight and face, or of dark shadow and face while pressed. A one-pixel
  // face-coloured frame then covers the outer ring.
  FillHalftoneRect(canvas, info.Rect, info.DrawState == zuadsPressed ? fw::cl3DDkShadow : fw::clBtnHighlight,
                   fw::clBtnFace);
  DrawRect(canvas, info.Rect, fw::clBtnFace);
}

bool TteTheme::IsSplitterDefined(TteSplitterSubclass, const std::string&) { return false; }
bool TteTheme::IsSplitterTransparent(TteSplitterSubclass, const std::string&) { return false; }

void TteTheme::SplitterDraw(TteSplitterSubclass, fw::TCanvas& canvas, const TteSplitterInfo& info,
                            const std::string&) {
  if (IsRectEmpty(info.Rect)) return;
  paint::Fill(canvas, info.Rect, fw::clBtnFace);
  // A one-pixel raised edge on the button-face fill.
  DrawEdge(canvas, info.Rect, fw::clBtnHighlight, fw::clBtnShadow);
}

bool TteTheme::IsProgressDefined(TteProgressSubclass, const std::string&) { return false; }
bool TteTheme::IsProgressTransparent(TteProgressSubclass, const std::string&) { return false; }

RECT TteTheme::ProgressGetClientRect(TteProgressSubclass, const TteProgressInfo& info, const std::string&) {
  // Progress bars keep the whole rectangle as their client area and get no drawing from the base
  // theme.
  return info.Rect;
}

void TteTheme::ProgressDraw(TteProgressSubclass, fw::TCanvas&, const TteProgressInfo&, const std::string&) {}

bool TteTheme::IsTrackDefined(TteTrackSubclass, const std::string&) { return false; }
// Track is the only kind in this file that reports itself transparent.
bool TteTheme::IsTrackTransparent(TteTrackSubclass, const std::string&) { return true; }

void TteTheme::TrackDraw(TteTrackSubclass, fw::TCanvas& canvas, const TteTrackInfo& info, const std::string&) {
  // The track is a sunken well in button face, and Well skips an empty rectangle.
  paint::Well(canvas, info.Rect, fw::clBtnFace);
}

void TteTheme::TrackBarDraw(TteTrackSubclass, fw::TCanvas&, const TteTrackBarInfo&, const std::string&) {}

void TteTheme::TrackDrawThumb(TteTrackSubclass, fw::TCanvas& canvas, const TteTrackThumbInfo& info,
                              const std::string&) {
  // The thumb is raised except in the pressed state, where ButtonFace frames it flat.
  paint::ButtonFace(canvas, info.Rect, info.DrawState == kttdsPressed);
}

TteSize TteTheme::TrackGetThumbSize(TteTrackSubclass, fw::TCanvas&, const TteTrackThumbInfo&, const std::string&) {
  // A zero size, so the base theme proposes no thumb dimensions.
  return TteSize{0, 0};
}

}  // namespace te

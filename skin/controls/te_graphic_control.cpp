/*
 * Registers the Performance property and the mouse enter and leave events, and runs the paint
 * path. Paint locks the canvas and builds a TTePaintTarget for the chosen performance mode. It
 * then refreshes PaintFont from Font, calls the virtual PaintBuffer, and copies the target back.
 * Dispatch lets the base class handle mouse enter and leave first, then sets the hot flag and
 * fires the matching event.
 */
#include "skin/controls/te_graphic_control.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_paint_target.h"
#include "skin/graphics/te_utils_canvas.h"

namespace te {

const fw::TClassInfo& TTeGraphicControl::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeGraphicControl>("TTeGraphicControl", [](auto& p) {
    // The default matches the initial value of performance_.
    p.Enumeration("Performance", &TTeGraphicControl::Performance, &TTeGraphicControl::SetPerformance)
        .Default(zupNoBuffer);
    p.Event("OnMouseEnter", &TTeGraphicControl::OnMouseEnter);
    p.Event("OnMouseLeave", &TTeGraphicControl::OnMouseLeave);
  });
  return *info;
}

// The paint font is made here, so PaintFont is not null once the control is built.
TTeGraphicControl::TTeGraphicControl() : paint_font_(std::make_unique<fw::TFont>()) {
  InitSkinControls();
  SetColor(fw::clBtnFace);
  // Opaque, because the default PaintBuffer fills the whole client rectangle.
  control_style_.Include(fw::csOpaque);
  // Keeps the current position and gives a 100 by 30 default size.
  SetBounds(Left(), Top(), 100, 30);
}

TTeGraphicControl::~TTeGraphicControl() = default;

void TTeGraphicControl::SetPerformance(TTePerformance performance) {
  if (performance == performance_) return;
  performance_ = performance;
  // Only a real change repaints, in the new mode.
  Invalidate();
}

void TTeGraphicControl::Loaded() {
  fw::TGraphicControl::Loaded();
  // Repaints once loading has set every property.
  Invalidate();
}

void TTeGraphicControl::Paint() {
  // An empty control paints nothing and builds no target.
  if (Width() <= 0 || Height() <= 0) return;
  fw::TCanvas& canvas = *Canvas();
  canvas.Lock();
  // The canvas is unlocked even when PaintBuffer throws; CopyBack is then skipped.
  fw::ScopeExit unlock([&] { canvas.Unlock(); });
  // Built before PaintBuffer, so painting goes into the target that CopyBack then puts on the
  // canvas.
  TTePaintTarget target(canvas, performance_, Width(), Height(), false);
  paint_font_->Assign(Font());
  PaintBuffer();
  target.CopyBack();
}

void TTeGraphicControl::PaintBuffer() { FillRect(*Canvas(), ClientRect(), Color()); }

void TTeGraphicControl::MouseEnter() {
  hot_ = true;
  OnMouseEnter(this);
}

void TTeGraphicControl::MouseLeave() {
  hot_ = false;
  OnMouseLeave(this);
}

void TTeGraphicControl::Dispatch(fw::TMessage& m) {
  switch (m.Msg) {
    case fw::CM_MOUSEENTER:
      // The base class runs first, so the flag and the event handlers see the framework's state
      // already updated.
      fw::TGraphicControl::Dispatch(m);
      MouseEnter();
      return;
    case fw::CM_MOUSELEAVE:
      fw::TGraphicControl::Dispatch(m);
      MouseLeave();
      return;
    default:
      fw::TGraphicControl::Dispatch(m);
  }
}

}  // namespace te

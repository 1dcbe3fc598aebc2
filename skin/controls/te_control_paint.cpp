// How a TTeControl paints: the protocol around the border and content steps, painting into a
// context handed over by an erase request, and the default border of bevels and rings.
#include "framework/classes/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_control.h"
#include "skin/controls/te_paint_target.h"
#include "skin/graphics/te_utils_canvas.h"

namespace te {

namespace {

// The square between two built-in bars.
constexpr int kCornerSize = 20;

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

void TTeControl::Paint() {
  // Both the framework's size and the size tracked ahead of it must be positive; a control with
  // zero width or height paints nothing.
  if (Width() <= 0 || Height() <= 0 || current_width_ <= 0 || current_height_ <= 0) return;
  fw::TCanvas& canvas = *Canvas();
  TTePaintTarget target(canvas, performance_, current_width_, current_height_, true);
  // PaintFont is refreshed from Font at the start of every paint.
  paint_font_->Assign(Font());

  const RECT client = ClientRect();
  RECT inside = GetBorderRect();
  // Example: border rectangle {2,2,98,48} with both bars 16 thick gives a client rectangle
  // {2,2,82,32}, and inside shrinks to it, so the bar strips and the corner become frame.
  if (BothBars()) {
    // The bars' strips and the corner between them count as frame.
    inside.right = client.right;
    inside.bottom = client.bottom;
  }
  {
    TTeSavedCanvasState saved(canvas);
    // Excluding the inside from the clip keeps PaintBorder off the content, whatever it fills.
    plat::ExcludeClipRect(canvas.Handle(), inside.left, inside.top, inside.right, inside.bottom);
    PaintBorder();
  }
  {
    TTeSavedCanvasState saved(canvas);
    // Only with both bars is the content clipped to the client rectangle, which keeps PaintBuffer
    // and the children off the corner square.
    if (BothBars()) plat::IntersectClipRect(canvas.Handle(), client.left, client.top, client.right, client.bottom);
    PaintBuffer();
    PaintControls(canvas.Handle());
  }
  target.CopyBack();
}

void TTeControl::EraseInto(plat::HDC dc) {
  fw::TCanvas& canvas = *Canvas();
  // The canvas stays locked while its context is swapped; give_back restores the control's own
  // context, or none, and unlocks on every exit, including an exception from the paint steps.
  canvas.Lock();
  const plat::HDC own = canvas.HandleAllocated() ? canvas.Handle() : nullptr;
  fw::ScopeExit give_back([&] {
    canvas.SetHandle(own);
    canvas.Unlock();
  });
  canvas.SetHandle(dc);
  // Unlike Paint, nothing clips the border away from the content here; the content is painted
  // after it and covers what the border drew inside.
  PaintBorder();
  // Declared after give_back, so it is destroyed first and the clip is restored before the context
  // is handed back.
  TTeSavedCanvasState saved(canvas);
  if (BothBars()) {
    const RECT client = ClientRect();
    plat::IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  }
  PaintBuffer();
}

void TTeControl::PaintBuffer() { FillRect(*Canvas(), GetBorderRect(), Color()); }

void TTeControl::PaintBorder() {
  fw::TCanvas& canvas = *Canvas();
  const RECT whole{0, 0, current_width_, current_height_};
  // With both bars the content is clipped off the corner, so this fill is the only thing that
  // paints it.
  if (BothBars()) {
    FillRect(canvas, RECT{whole.right - kCornerSize, whole.bottom - kCornerSize, whole.right, whole.bottom}, Color());
  }
  // A border rectangle equal to the whole control means there are no rings or bevels to draw.
  if (SameRect(GetBorderRect(), whole)) return;
  // This platform has no visual-style renderer, so the border is always the classic one.
  DrawBevels();
}

void TTeControl::DrawBevels() {
  fw::TCanvas& canvas = *Canvas();
  RECT r{0, 0, current_width_, current_height_};
  const TTeBevelSides sides = border_.BevelSides;
  // Each call draws one-pixel lines on the chosen sides, left and top in the raised colour and
  // right and bottom in the sunken one, then moves r in by one on those sides.
  auto frame = [&](fw::TColor raised, fw::TColor sunken) {
    if (sides.Contains(kbsLeft)) FillRect(canvas, RECT{r.left, r.top, r.left + 1, r.bottom}, raised);
    if (sides.Contains(kbsTop)) FillRect(canvas, RECT{r.left, r.top, r.right, r.top + 1}, raised);
    if (sides.Contains(kbsRight)) FillRect(canvas, RECT{r.right - 1, r.top, r.right, r.bottom}, sunken);
    if (sides.Contains(kbsBottom)) FillRect(canvas, RECT{r.left, r.bottom - 1, r.right, r.bottom}, sunken);
    if (sides.Contains(kbsLeft)) ++r.left;
    if (sides.Contains(kbsTop)) ++r.top;
    if (sides.Contains(kbsRight)) --r.right;
    if (sides.Contains(kbsBottom)) --r.bottom;
  };
  // Example: BevelWidth 2 with both bevels set on all sides draws four nested one-pixel frames,
  // outer ones first, leaving r inset by 4.
  if (border_.BevelWidth > 0) {
    const auto outer = static_cast<std::size_t>(border_.BevelOuter);
    const auto inner = static_cast<std::size_t>(border_.BevelInner);
    if (border_.BevelOuter != kbvNone) {
      for (int i = 0; i < border_.BevelWidth; ++i) frame(OuterBevelRaisedColor[outer], OuterBevelSunkenColor[outer]);
    }
    if (border_.BevelInner != kbvNone) {
      for (int i = 0; i < border_.BevelWidth; ++i) frame(InnerBevelRaisedColor[inner], InnerBevelSunkenColor[inner]);
    }
  }
  // The rings follow inside the bevels, one Color outline per pixel of BorderWidth on every side,
  // whatever BevelSides holds.
  for (int i = 0; i < border_.BorderWidth; ++i) {
    DrawRect(canvas, r, Color());
    r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
}

}  // namespace te

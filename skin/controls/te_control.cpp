/*
 * Base of the skinned controls. It keeps the border settings, a paint font and the size the
 * control is being laid out at, and it answers window messages. Border setters go through
 * BorderPropertyChanged to recompute and repaint. SetBounds and WM_WINDOWPOSCHANGING both refresh
 * current_width_ and current_height_ and the scroll bars, so geometry follows a size change that
 * is still in progress. Hover and focus are tracked in hot_ and focused_ from the framework's
 * enter, leave and focus messages.
 */
#include "skin/controls/te_control.h"

#include "framework/classes/prop_list.h"
#include "platform/gdi/gdi.h"
#include "skin/controls/te_controls_unit.h"
#include "platform/win/win.h"
#include "skin/controls/te_scroll_bar.h"

namespace te {

namespace {

// The platform's visual style changed.
constexpr plat::UINT kThemeChanged = 0x031A;

}  // namespace

const fw::TClassInfo& TTeControl::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeControl>("TTeControl", [](auto& p) {
    // Registers Performance, with zupNoBuffer as its default, and the two hover events.
    p.Enumeration("Performance", &TTeControl::Performance, &TTeControl::SetPerformance).Default(zupNoBuffer);
    p.Event("OnMouseEnter", &TTeControl::OnMouseEnter);
    p.Event("OnMouseLeave", &TTeControl::OnMouseLeave);
  });
  return *info;
}

TTeControl::TTeControl() : paint_font_(std::make_unique<fw::TFont>()) {
  InitSkinControls();
  SetColor(fw::clBtnFace);
  // Opaque tells the framework that the control paints its whole area.
  control_style_.Include(fw::csOpaque);
  SetBounds(Left(), Top(), 100, 30);
}

TTeControl::~TTeControl() = default;

// --- properties

void TTeControl::SetPerformance(TTePerformance performance) {
  if (performance == performance_) return;
  performance_ = performance;
  Invalidate();
}

void TTeControl::BorderPropertyChanged() {
  BorderChanged();
  Invalidate();
}

void TTeControl::SetBevelInner(TTeBevelCut cut) {
  // Setting either cut by hand drops the bevel-kind preset, even when the cut itself is unchanged.
  bevel_kind_ = kbkNone;
  if (cut == border_.BevelInner) return;
  border_.BevelInner = cut;
  BorderPropertyChanged();
}

void TTeControl::SetBevelOuter(TTeBevelCut cut) {
  bevel_kind_ = kbkNone;
  if (cut == border_.BevelOuter) return;
  border_.BevelOuter = cut;
  BorderPropertyChanged();
}

void TTeControl::SetBevelSides(TTeBevelSides sides) {
  if (sides == border_.BevelSides) return;
  border_.BevelSides = sides;
  BorderPropertyChanged();
}

void TTeControl::SetBevelKind(TTeBevelKind kind) {
  if (kind == bevel_kind_) return;
  bevel_kind_ = kind;
  // kbkNone keeps the current cuts. Any other kind loads its preset pair from the two tables,
  // indexed by the kind.
  if (kind != kbkNone) {
    border_.BevelInner = InnerBevelKind[static_cast<std::size_t>(kind)];
    border_.BevelOuter = OuterBevelKind[static_cast<std::size_t>(kind)];
  }
  BorderPropertyChanged();
}

void TTeControl::SetBevelWidth(int width) {
  if (width == border_.BevelWidth) return;
  border_.BevelWidth = width;
  BorderPropertyChanged();
}

void TTeControl::SetBorderWidth(int width) {
  if (width == border_.BorderWidth) return;
  border_.BorderWidth = width;
  BorderPropertyChanged();
}

void TTeControl::SetScrollBars(fw::TScrollStyle style) {
  if (style == scroll_bars_) return;
  scroll_bars_ = style;
  // A new scroll style needs a new window, because the bars are made in CreateWnd.
  RecreateWnd();
}

// --- geometry and size

RECT TTeControl::GetBorderRect() const { return BorderRect(current_width_, current_height_, border_); }

fw::TRect TTeControl::ClientRect() const {
  RECT r = GetBorderRect();
  if (vert_bar_ != nullptr) r.right -= vert_bar_->Width();
  // The client area is the border rectangle less the space taken by the control's own scroll bars.
  if (horz_bar_ != nullptr) r.bottom -= horz_bar_->Height();
  return r;
}

void TTeControl::SetBounds(int left, int top, int width, int height) {
  fw::TCustomControl::SetBounds(left, top, width, height);
  current_width_ = Width();
  current_height_ = Height();
  UpdateScrollBars();
}

void TTeControl::Loaded() {
  fw::TCustomControl::Loaded();
  UpdateScrollBars();
}

void TTeControl::CreateParams(fw::TCreateParams& params) {
  fw::TCustomControl::CreateParams(params);
  // The native scroll bars are removed; the control's own bars take their place.
  params.style &= ~(plat::WS_HSCROLL | plat::WS_VSCROLL);
}

void TTeControl::CreateWnd() {
  fw::TCustomControl::CreateWnd();
  if (Parent() != nullptr) MakeScrollBars();
}

// --- invalidation

void TTeControl::InvalidateRect(const RECT& rect) {
  // Repaints without erasing the background, and does nothing before the window exists.
  if (HandleAllocated()) plat::InvalidateRect(WindowHandle(), &rect, FALSE);
}

void TTeControl::InvalidateNow() {
  if (!HandleAllocated()) return;
  const RECT client = ClientRect();
  plat::InvalidateRect(WindowHandle(), &client, FALSE);
  plat::MSG msg;
  // Only paint messages are pumped, so the repaint happens before this returns. A quit message
  // found on the way is posted again so that the main loop still ends.
  while (plat::PeekMessage(&msg, nullptr, plat::WM_PAINT, plat::WM_PAINT, plat::PM_REMOVE)) {
    if (msg.message == plat::WM_QUIT) {
      plat::PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    plat::DispatchMessage(&msg);
  }
}

void TTeControl::InvalidateBorder() {
  const RECT b = GetBorderRect();
  const RECT whole{0, 0, current_width_, current_height_};
  // A border rectangle equal to the whole control means there is no border, so nothing is
  // invalidated.
  if (b.left == whole.left && b.top == whole.top && b.right == whole.right && b.bottom == whole.bottom) return;
  InvalidateRect(RECT{0, 0, b.left, whole.bottom});
  InvalidateRect(RECT{0, 0, whole.right, b.top});
  InvalidateRect(RECT{b.right, 0, whole.right, whole.bottom});
  InvalidateRect(RECT{0, b.bottom, whole.right, whole.bottom});
  // With both bars present, the 20-pixel corner square between them is repainted too.
  if (BothBars()) InvalidateRect(RECT{b.right - 20, b.bottom - 20, b.right, b.bottom});
}

// --- hover, focus and the messages the control answers

void TTeControl::MouseEnter() {
  hot_ = true;
  OnMouseEnter(this);
}

void TTeControl::MouseLeave() {
  hot_ = false;
  OnMouseLeave(this);
}

void TTeControl::HasFocus() {
  focused_ = true;
  Invalidate();
}

void TTeControl::KillFocus() {
  focused_ = false;
  Invalidate();
}

void TTeControl::Dispatch(fw::TMessage& m) {
  switch (m.Msg) {
    case plat::WM_ERASEBKGND:
      // Erasing happens only when WParam and LParam are both non-zero. Either way, Result 1
      // reports the background as erased and the base handler is not called.
      if (m.WParam != 0 && m.LParam != 0) EraseInto(reinterpret_cast<plat::HDC>(m.WParam));
      m.Result = 1;
      return;
    case fw::CM_MOUSEENTER:
      // The base handler runs first, then hot_ and the event change.
      fw::TCustomControl::Dispatch(m);
      MouseEnter();
      return;
    case fw::CM_MOUSELEAVE:
      fw::TCustomControl::Dispatch(m);
      MouseLeave();
      return;
    case fw::CM_ENTER:
      HasFocus();
      break;
    case fw::CM_EXIT:
      KillFocus();
      break;
    case fw::CM_VISIBLECHANGED:
      // Hiding the control (WParam 0) clears the focus flag without a repaint.
      if (m.WParam == 0) focused_ = false;
      break;
    case fw::CM_FONTCHANGED:
      paint_font_->Assign(Font());
      break;
    case kThemeChanged:
      Invalidate();
      break;
    case plat::WM_WINDOWPOSCHANGING: {
      const auto* pos = reinterpret_cast<const plat::WINDOWPOS*>(m.LParam);
      // A move without SWP_NOSIZE carries the coming size, so the layout uses it before SetBounds
      // runs.
      if (pos != nullptr && (pos->flags & plat::SWP_NOSIZE) == 0) {
        current_width_ = pos->cx;
        current_height_ = pos->cy;
        UpdateScrollBars();
      }
      break;
    }
    default:
      break;
  }
  fw::TCustomControl::Dispatch(m);
}

}  // namespace te

// The built-in drawn scroll bars of a TTeControl: making them with the window, placing them in the
// border rectangle, passing their movements on as scroll messages, and the scroll access for
// descendants.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/controls/te_control.h"
#include "skin/controls/te_scroll_bar.h"

namespace te {

std::unique_ptr<TTeScrollBar> TTeControl::CreateScrollBar() { return std::make_unique<TTeScrollBar>(); }

int TTeControl::GetScrollBarHeight() const { return plat::GetSystemMetrics(plat::SM_CYVTHUMB); }

void TTeControl::MakeScrollBars() {
  // Existing bars are dropped first, so calling this again gives exactly the bars the current
  // style names.
  horz_bar_.reset();
  vert_bar_.reset();
  // Only the thickness is set here; length and place come from UpdateScrollBars at the end.
  const int thickness = GetScrollBarHeight();
  auto make = [&](TTeScrollOrientation orientation) {
    std::unique_ptr<TTeScrollBar> bar = CreateScrollBar();
    TTeScrollBar* raw = bar.get();
    raw->SetBorderWidth(0);
    raw->SetOrientation(orientation);
    raw->SetParent(this);
    if (orientation == zuoHorizontal) {
      raw->SetHeight(thickness);
    } else {
      raw->SetWidth(thickness);
    }
    raw->SetVisible(true);
    // The lambda keeps the raw pointer, which stays valid while horz_bar_ or vert_bar_ owns the
    // bar.
    raw->OnScroll = [this, raw](fw::TObject*, TTeScrollCode code, std::int32_t& position) {
      BarScrolled(raw, code, position);
    };
    return bar;
  };
  if (scroll_bars_ == fw::ssHorizontal || scroll_bars_ == fw::ssBoth) horz_bar_ = make(zuoHorizontal);
  if (scroll_bars_ == fw::ssVertical || scroll_bars_ == fw::ssBoth) vert_bar_ = make(zuoVertical);
  UpdateScrollBars();
}

void TTeControl::UpdateScrollBars() {
  if (current_width_ < 0 || current_height_ < 0) return;
  if (horz_bar_ == nullptr && vert_bar_ == nullptr) return;
  // Without a parent the bars are laid out over the whole (0, 0, current size) rectangle instead
  // of the border rectangle.
  const RECT area = Parent() != nullptr ? GetBorderRect() : RECT{0, 0, current_width_, current_height_};
  const int vert_width = vert_bar_ != nullptr ? vert_bar_->Width() : 0;
  const int horz_height = horz_bar_ != nullptr ? horz_bar_->Height() : 0;
  if (horz_bar_ != nullptr) {
    // Example: area {2,2,98,48} and both bars 16 thick put the horizontal bar at (2,32) 80 wide
    // and the vertical one at (82,2) 30 high, leaving a free corner at (82,32); max keeps lengths
    // at 0 or more when the control is smaller than the bars.
    horz_bar_->SetBounds(area.left, area.bottom - horz_height, std::max(0, area.right - vert_width - area.left),
                         horz_height);
  }
  if (vert_bar_ != nullptr) {
    vert_bar_->SetBounds(area.right - vert_width, area.top, vert_width,
                         std::max(0, area.bottom - horz_height - area.top));
  }
}

void TTeControl::BarScrolled(TTeScrollBar* bar, TTeScrollCode code, std::int32_t& position) {
  // Set while the scroll setters move a bar, so changes made in code send no scroll message back
  // to the control.
  if (scroll_report_guard_) return;
  // Any bar other than horz_bar_ reports as vertical.
  const plat::UINT msg = bar == horz_bar_.get() ? plat::WM_HSCROLL : plat::WM_VSCROLL;
  const std::weak_ptr<const void> alive = bar->Lifetime();
  // The scroll code goes as the WPARAM unchanged, since its numbers match the platform's scroll
  // requests.
  Perform(msg, static_cast<plat::WPARAM>(code), static_cast<plat::LPARAM>(position));
  // The handler may destroy the bar, so its position is read back only while it still exists; the
  // position written back is the bar's current one, so a handler that moves the bar decides where
  // it ends.
  if (!alive.expired()) position = bar->Position();
}

TTeScrollBar* TTeControl::Bar(int bar) const {
  if (bar == 0) return horz_bar_.get();
  if (bar == 1) return vert_bar_.get();
  return nullptr;
}

int TTeControl::GetScrollPos(int bar) const {
  const TTeScrollBar* b = Bar(bar);
  // A missing bar reads as position 0; GetScrollRange instead leaves min and max untouched.
  return b != nullptr ? b->Position() : 0;
}

bool TTeControl::GetScrollInfo(int bar, TTeScrollRange& info) const {
  const TTeScrollBar* b = Bar(bar);
  if (b == nullptr) return false;
  info = TTeScrollRange{b->Min(), b->Max(), b->PageSize(), b->Position()};
  return true;
}

void TTeControl::GetScrollRange(int bar, int& min, int& max) const {
  if (const TTeScrollBar* b = Bar(bar)) {
    min = b->Min();
    max = b->Max();
  }
}

void TTeControl::SetScrollPos(int bar, int position, bool redraw) {
  TTeScrollBar* b = Bar(bar);
  if (b == nullptr) return;
  // Saving and restoring rather than clearing keeps the guard set when these calls run inside
  // another guarded change.
  const bool saved = scroll_report_guard_;
  scroll_report_guard_ = true;
  b->SetPosition(position);
  scroll_report_guard_ = saved;
  // redraw invalidates the whole control, not only the bar.
  if (redraw) Invalidate();
}

void TTeControl::SetScrollInfo(int bar, const TTeScrollRange& info, bool redraw) {
  TTeScrollBar* b = Bar(bar);
  if (b == nullptr) return;
  const bool saved = scroll_report_guard_;
  scroll_report_guard_ = true;
  b->SetMin(info.Min);
  b->SetMax(info.Max);
  b->SetPageSize(info.PageSize);
  // The position is set last, after the range and page it belongs to.
  b->SetPosition(info.Position);
  scroll_report_guard_ = saved;
  if (redraw) Invalidate();
}

void TTeControl::SetScrollRange(int bar, int min, int max, bool redraw) {
  TTeScrollBar* b = Bar(bar);
  if (b == nullptr) return;
  const bool saved = scroll_report_guard_;
  scroll_report_guard_ = true;
  b->SetMin(min);
  b->SetMax(max);
  scroll_report_guard_ = saved;
  if (redraw) Invalidate();
}

}  // namespace te

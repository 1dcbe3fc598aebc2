/*
 * A TWinControl keeps its child controls, a separate tab list holding only the windowed children,
 * and an optional platform window handle. InsertControl and RemoveControl link children and create
 * or destroy child windows to match the parent. Focus moves through a flattened, depth-first tab
 * order. Geometry queries prefer the live window and fall back to the stored bounds. AlignControls
 * lays out aligned children, then moves anchored ones by how much the client area changed.
 */
#include "framework/controls/win_control.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "framework/controls/application.h"
#include "framework/controls/capture.h"
#include "framework/controls/control_errors.h"
#include "framework/controls/form.h"
#include "framework/controls/layout.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

const TClassInfo& TWinControl::StaticClass() {
  static const auto info = MakeClassInfo<TWinControl>("TWinControl", [](auto& p) {
    p.Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    p.Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
    p.Event("OnEnter", &TWinControl::OnEnter);
    p.Event("OnExit", &TWinControl::OnExit);
    p.Event("OnKeyDown", &TWinControl::OnKeyDown);
    p.Event("OnKeyUp", &TWinControl::OnKeyUp);
    p.Event("OnKeyPress", &TWinControl::OnKeyPress);
  });
  return *info;
}

// The background brush starts in the control's colour, and BrushFollowColor updates it later.
TWinControl::TWinControl() : brush_(std::make_unique<TBrush>()) { brush_->SetColor(Color()); }

TWinControl::~TWinControl() {
  // Leave the parent while we are still a window control to it (its tab list holds us).
  if (Parent() != nullptr) Parent()->RemoveControl(this);
  // Children owned elsewhere outlive this part of us: let them go first.
  for (TControl* c : std::vector<TControl*>(controls_)) RemoveControl(c);
  // The handle is destroyed last, after RemoveControl has already destroyed each windowed child's
  // own window.
  DestroyHandle();
}

// --- children

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  control->parent_ = this;
  if (auto* w = As<TWinControl>(control)) {
    tab_list_.push_back(w);
    // A child's window is created at once only if this control already has one; a non-windowed
    // child is repainted instead.
    if (handle_ != nullptr) w->CreateHandle();
  } else {
    control->Invalidate();
  }
  // Inherited font and colour are taken only after linking, since they are read from the new
  // parent.
  if (control->ParentFont()) control->TakeParentFont();
  if (control->ParentColor()) control->TakeParentColor();
}

void TWinControl::RemoveControl(TControl* control) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  // A control that is not a child here is ignored.
  if (it == controls_.end()) return;
  // The form is told of the removal first, while the control is still linked here.
  if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(control);
  if (auto* w = As<TWinControl>(control)) {
    w->DestroyHandle();
  } else {
    control->Invalidate();
  }
  tab_list_.erase(std::remove_if(tab_list_.begin(), tab_list_.end(),
                                 [control](TWinControl* w) { return static_cast<TControl*>(w) == control; }),
                  tab_list_.end());
  // Releases mouse capture if the departing control holds it.
  if (CaptureControl() == control) control->SetMouseCapture(false);
  controls_.erase(std::find(controls_.begin(), controls_.end(), control));
  control->parent_ = nullptr;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allow_disabled) const {
  // Searches from the last-inserted child backward and skips windowed children. Bounds are
  // half-open, so a point exactly on the right or bottom edge misses.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->Is<TWinControl>() || !c->Visible() || (!c->Enabled() && !allow_disabled)) continue;
    if (p.x >= c->Left() && p.y >= c->Top() && p.x < c->Left() + c->Width() && p.y < c->Top() + c->Height()) return c;
  }
  return nullptr;
}

void TWinControl::Broadcast(TMessage& m) {
  // Iterates a copy so that handlers may add or remove children; the first non-zero Result stops
  // the broadcast.
  for (TControl* c : std::vector<TControl*>(controls_)) {
    c->WindowProc(m);
    if (m.Result != 0) return;
  }
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TControl* c : controls_) {
    // Only children whose owner is root are reported.
    if (c->Owner() == root) proc(c);
  }
}

// --- focus and tab order

int TWinControl::TabOrder() const {
  // Returns the position in the parent's tab list, or -1 when there is no parent or the control is
  // absent from it.
  if (Parent() == nullptr) return -1;
  const auto& list = Parent()->tab_list_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (Parent() == nullptr || order < 0) return;
  auto& list = Parent()->tab_list_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // An order past the end is clamped; for example, order 9 with three other entries puts the
  // control at index 3. A negative order is ignored.
  const auto at = std::min<std::size_t>(static_cast<std::size_t>(order), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void TWinControl::SetTabStop(bool stop) {
  if (stop == tab_stop_) return;
  tab_stop_ = stop;
  // Without a window, the flag is only stored.
  if (handle_ != nullptr) {
    auto style = static_cast<plat::DWORD>(plat::GetWindowLong(handle_, plat::GWL_STYLE));
    style = stop ? (style | plat::WS_TABSTOP) : (style & ~plat::WS_TABSTOP);
    plat::SetWindowLong(handle_, plat::GWL_STYLE, static_cast<plat::LONG>(style));
  }
}

bool TWinControl::CanFocus() const {
  // Every ancestor up to the top must also be visible and enabled.
  for (const TControl* c = this; c != nullptr; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  return true;
}

bool TWinControl::Focused() const { return handle_ != nullptr && plat::GetFocus() == handle_; }

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm(this);
  // Inside a form, focusing goes through the form's FocusControl. A form itself, or a control with
  // no form, focuses its own window through Handle().
  if (form != nullptr && form != this) {
    form->FocusControl(this);
    return;
  }
  plat::SetFocus(Handle());
}

std::vector<TWinControl*> TWinControl::TabOrderList() const {
  std::vector<TWinControl*> list;
  for (TWinControl* w : tab_list_) {
    list.push_back(w);
    // Each windowed child is followed immediately by its own descendants; for example, panel P
    // holding edits A and B, then button C, gives P, A, B, C.
    std::vector<TWinControl*> nested = w->TabOrderList();
    list.insert(list.end(), nested.begin(), nested.end());
  }
  return list;
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool forward, bool check_tab_stop) const {
  const std::vector<TWinControl*> list = TabOrderList();
  if (list.empty()) return nullptr;
  const auto n = static_cast<int>(list.size());
  int start = -1;
  for (int i = 0; i < n; ++i) {
    if (list[static_cast<std::size_t>(i)] == current) start = i;
  }
  // When current is not in the list, a forward search begins at index 0 and a backward one at the
  // last entry.
  if (start < 0) start = forward ? n - 1 : 0;
  for (int step = 1; step <= n; ++step) {
    // The double modulo keeps the index non-negative going backward; for example, with n 4, start
    // 1 and step 2 backward, ((-1 % 4) + 4) % 4 = 3.
    const int i = ((forward ? start + step : start - step) % n + n) % n;
    TWinControl* c = list[static_cast<std::size_t>(i)];
    // Each entry is tried at most once, and null comes back when nothing else qualifies.
    if (c == current) continue;
    if (!c->CanFocus() || (check_tab_stop && !c->TabStop())) continue;
    // Containers that hold focusable children pass the focus on to them instead.
    if (c->control_style_.Contains(csAcceptsControls) && !c->tab_list_.empty()) continue;
    return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool forward, bool check_tab_stop) {
  if (TWinControl* next = FindNextControl(current, forward, check_tab_stop)) next->SetFocus();
}

// --- geometry

TRect TWinControl::ClientRect() const {
  // With a window this is the live client area; otherwise it is the base class's computed one.
  if (handle_ != nullptr) {
    plat::RECT r;
    plat::GetClientRect(handle_, &r);
    return r;
  }
  return TControl::ClientRect();
}

TPoint TWinControl::ClientOrigin() const {
  if (handle_ != nullptr) {
    plat::POINT p{0, 0};
    plat::ClientToScreen(handle_, &p);
    return p;
  }
  return TControl::ClientOrigin();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  // The client rect is read before moving, so that without a window the children are realigned
  // against the old size.
  const TRect before = ClientRect();
  const int old_l = Left(), old_t = Top(), old_w = Width(), old_h = Height();
  TControl::SetBounds(left, top, width, height);
  if (Left() == old_l && Top() == old_t && Width() == old_w && Height() == old_h) return;
  // A live window is moved through SetWindowPos; without one, the children are realigned here at
  // once.
  if (handle_ != nullptr) {
    plat::SetWindowPos(handle_, nullptr, Left(), Top(), Width(), Height(), plat::SWP_NOZORDER | plat::SWP_NOACTIVATE);
  } else {
    AlignControls(plat::SIZE{before.right, before.bottom});
  }
}

void TWinControl::AlignControls(plat::SIZE old_size) {
  const TRect client = ClientRect();
  const plat::SIZE new_size{client.right, client.bottom};
  // Recorded before the loading check, so it stays current during loading as well.
  last_client_size_ = new_size;
  if (ComponentState().Contains(csLoading)) return;
  std::vector<TAlignItem> items;
  std::vector<TControl*> aligned;
  for (TControl* c : controls_) {
    // alNone, alCustom and hidden children stay where they are; AlignBounds returns one rect per
    // item, in the same order.
    if (c->Align() == alNone || c->Align() == alCustom || !c->Visible()) continue;
    items.push_back(TAlignItem{c->Align(), c->BoundsRect()});
    aligned.push_back(c);
  }
  const std::vector<TRect> placed = AlignBounds(client, items);
  for (std::size_t i = 0; i < aligned.size(); ++i) aligned[i]->SetBoundsRect(placed[i]);
  // Anchoring needs a positive old size that differs from the new one; otherwise it is skipped.
  if (old_size.cx <= 0 || old_size.cy <= 0 || (old_size.cx == new_size.cx && old_size.cy == new_size.cy)) return;
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (c->Align() != alNone || c->ComponentState().Contains(csLoading)) continue;
    // Left and top anchors keep the position unchanged, so such children need no move.
    if (c->Anchors() == TAnchors{akLeft, akTop}) continue;
    c->SetBoundsRect(AnchoredBounds(c->BoundsRect(), c->Anchors(), old_size, new_size));
  }
}

bool TWinControl::Showing() const { return handle_ != nullptr && plat::IsWindowVisible(handle_); }

void TWinControl::SetVisible(bool visible) {
  if (visible == Visible()) return;
  TControl::SetVisible(visible);
  UpdateShowing();
}

void TWinControl::UpdateShowing() {
  if (handle_ == nullptr) {
    // A window is created only when the control should show and its parent already has one;
    // SW_SHOWNA shows it without activating it.
    if (!Visible() || Parent() == nullptr || !Parent()->HandleAllocated()) return;
    Handle();
  }
  plat::ShowWindow(handle_, Visible() ? plat::SW_SHOWNA : plat::SW_HIDE);
}

void TWinControl::SetEnabled(bool enabled) { TControl::SetEnabled(enabled); }

void TWinControl::SetParent(TWinControl* parent) { TControl::SetParent(parent); }

void TWinControl::Invalidate() {
  // Opaque controls are invalidated without erasing the background.
  if (handle_ != nullptr) plat::InvalidateRect(handle_, nullptr, control_style_.Contains(csOpaque) ? FALSE : TRUE);
}

void TWinControl::Update() {
  if (handle_ != nullptr) plat::UpdateWindow(handle_);
}

void TWinControl::BrushFollowColor() { brush_->SetColor(Color()); }

}  // namespace fw

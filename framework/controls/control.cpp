/*
 * TControl is the base of windowed and window-less controls. It holds bounds, visibility, color
 * and font (inherited from the parent while the Parent flags are set), caption and popup menu.
 * Messages go from Perform through the replaceable WindowProc to WndProc, then Dispatch, then
 * DefaultHandler. Mouse button messages become DblClick, MouseDown, MouseUp and Click calls, and
 * the lifetime token is checked after each of them. Mouse capture goes through the one shared
 * CaptureControl slot. Helper functions cover accelerator matching, finding the parent form and
 * reading shift states.
 */
#include "framework/controls/control.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "framework/controls/capture.h"
#include "framework/controls/control_errors.h"
#include "framework/controls/form.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/win_control.h"
#include "platform/win/win.h"

namespace fw {

// One slot for the whole program: SetMouseCapture writes it, and the destructor clears it when it
// points at the dying control.
TControl*& CaptureControl() {
  static TControl* control = nullptr;
  return control;
}

const TClassInfo& TControl::StaticClass() {
  static const auto info = MakeClassInfo<TControl>("TControl", [](auto& p) {
    p.Integer("Left", &TControl::Left, &TControl::SetLeft);
    p.Integer("Top", &TControl::Top, &TControl::SetTop);
    p.Integer("Width", &TControl::Width, &TControl::SetWidth);
    p.Integer("Height", &TControl::Height, &TControl::SetHeight);
    p.Enumeration("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    p.Set("Anchors", &TControl::Anchors, &TControl::SetAnchors).Default(TAnchors{akLeft, akTop});
    p.Object("Constraints", &TControl::Constraints);
    p.Enumeration("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode).Default(bdLeftToRight);
    p.Ignored("ParentBiDiMode");
    p.Ignored("Cursor");
    p.Ignored("DragCursor");
    p.Ignored("DragKind");
    p.Ignored("DragMode");
    p.Ignored("ParentShowHint");
    p.Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    p.Boolean("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    // Color and Font are stored only when not inherited, and Caption only for controls whose style
    // includes csSetCaption.
    p.Color("Color", &TControl::Color, &TControl::SetColor).StoredIf([](const TControl& c) { return !c.ParentColor(); });
    p.Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
    p.Object("Font", &TControl::Font, &TControl::SetFont).StoredIf([](const TControl& c) { return !c.ParentFont(); });
    p.Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    p.String("Caption", &TControl::Caption, &TControl::SetCaption)
        .StoredIf([](const TControl& c) { return c.ControlStyle().Contains(csSetCaption); });
    p.String("Hint", &TControl::Hint, &TControl::SetHint);
    p.Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Default(false);
    p.Component("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    p.Event("OnClick", &TControl::OnClick);
    p.Event("OnDblClick", &TControl::OnDblClick);
    p.Event("OnMouseDown", &TControl::OnMouseDown);
    p.Event("OnMouseMove", &TControl::OnMouseMove);
    p.Event("OnMouseUp", &TControl::OnMouseUp);
    p.Event("OnResize", &TControl::OnResize);
  });
  return *info;
}

TControl::TControl()
    : control_style_{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks},
      constraints_(std::make_unique<TSizeConstraints>()),
      font_(std::make_unique<TFont>()) {
  // Perform always goes through WindowProc, so replacing it intercepts every message before
  // WndProc sees it.
  WindowProc = [this](TMessage& m) { WndProc(m); };
  font_->OnChange = [this](TObject*) { FontChanged(); };
  // A constraint change reapplies the current bounds, so they are clamped to the new limits.
  constraints_->OnChange = [this](TObject*) { SetBounds(left_, top_, width_, height_); };
}

TControl::~TControl() {
  if (CaptureControl() == this) CaptureControl() = nullptr;
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

TComponent* TControl::GetParentComponent() const { return parent_; }

void TControl::SetParentComponent(TComponent* parent) {
  // Only a TWinControl can become the parent; any other component is ignored.
  if (auto* w = As<TWinControl>(parent)) SetParent(w);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Walks up from the new parent; meeting this control would create a cycle. Example: A contains
  // B, so A->SetParent(B) finds A as B's parent and throws.
  for (TControl* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) throw EInvalidOperation("A control cannot have itself as its parent");
  }
  if (parent_ != nullptr) parent_->RemoveControl(this);
  if (parent != nullptr) parent->InsertControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes become 0 before the constraints are applied, so a width of -5 ends as whatever
  // ConstrainWidth returns for 0.
  width = constraints_->ConstrainWidth(width < 0 ? 0 : width);
  height = constraints_->ConstrainHeight(height < 0 ? 0 : height);
  // An unchanged rectangle causes no invalidation, BoundsChanged or Resize.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // The old rectangle is invalidated before the fields change and the new one after, so the parent
  // repaints both places.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
  BoundsChanged();
  Resize();
}

void TControl::SetClientSize(int width, int height) { SetBounds(left_, top_, width, height); }

TPoint TControl::ClientOrigin() const {
  if (parent_ == nullptr) return Point(left_, top_);
  // Adds the offsets of every ancestor: a parent origin of (100, 50) with Left 10 and Top 20 gives
  // (110, 70); a control without a parent uses its own Left and Top.
  TPoint p = parent_->ClientOrigin();
  return Point(p.x + left_, p.y + top_);
}

TPoint TControl::ClientToScreen(TPoint p) const {
  const TPoint o = ClientOrigin();
  return Point(p.x + o.x, p.y + o.y);
}

TPoint TControl::ScreenToClient(TPoint p) const {
  const TPoint o = ClientOrigin();
  return Point(p.x - o.x, p.y - o.y);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_ != nullptr) {
    const TRect r = parent_->ClientRect();
    // The parent realigns its children, using its client rectangle's right and bottom as the size.
    parent_->AlignControls(plat::SIZE{r.right, r.bottom});
  }
}

void TControl::SetAnchors(TAnchors anchors) { anchors_ = anchors; }

bool TControl::Showing() const { return visible_ && parent_ != nullptr && parent_->Showing(); }

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Perform(CM_VISIBLECHANGED, visible ? 1 : 0, 0);
  // A hidden control is still in its parent's update region until the parent repaints.
  if (!visible && parent_ != nullptr && parent_->HandleAllocated() && !Is<TWinControl>()) {
    const TRect r = BoundsRect();
    plat::InvalidateRect(parent_->WindowHandle(), &r, TRUE);
  }
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TControl::SetColor(TColor color) {
  // Setting any color, even an equal one, stops inheriting the parent's color.
  parent_color_ = false;
  if (color == color_) return;
  color_ = color;
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool value) {
  parent_color_ = value;
  if (value) TakeParentColor();
}

void TControl::TakeParentColor() {
  // An equal color sends no CM_COLORCHANGED.
  if (parent_ == nullptr || parent_->Color() == color_) return;
  color_ = parent_->Color();
  Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentFont(bool value) {
  parent_font_ = value;
  if (value) TakeParentFont();
}

void TControl::TakeParentFont() {
  if (parent_ == nullptr) return;
  // setting_font_ stays true during Assign, so the OnChange that calls FontChanged does not clear
  // parent_font_; ScopedValue restores it afterwards.
  ScopedValue<bool> setting(setting_font_, true);
  font_->Assign(parent_->Font());
}

void TControl::FontChanged() {
  // A font change not made by TakeParentFont stops inheriting the parent's font.
  if (!setting_font_) parent_font_ = false;
  Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetText(const std::string& text) {
  if (text == Text()) return;
  text_ = text;
  TextChanged();
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  popup_menu_ = menu;
  // FreeNotification makes Notification clear popup_menu_ when the menu is removed.
  if (menu != nullptr) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == popup_menu_) popup_menu_ = nullptr;
}

void TControl::Loaded() {
  TComponent::Loaded();
  // Inherited color and font are taken once loading ends, for the Parent flags that are still set.
  if (parent_color_) TakeParentColor();
  if (parent_font_) TakeParentFont();
}

plat::LRESULT TControl::Perform(plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  // Result starts at 0 and is what Perform returns unless a handler sets it.
  TMessage m{msg, wparam, lparam, 0};
  WindowProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& m) {
  switch (m.Msg) {
    case plat::WM_LBUTTONDOWN:
    case plat::WM_LBUTTONDBLCLK:
      // These steps run before Dispatch: capture starts on a left press, and csClicked marks a
      // press whose release may become a Click.
      if (control_style_.Contains(csCaptureMouse)) SetMouseCapture(true);
      if (control_style_.Contains(csClickEvents)) control_state_.Include(csClicked);
      control_state_.Include(csLButtonDown);
      break;
    case plat::WM_LBUTTONUP:
      control_state_.Exclude(csLButtonDown);
      break;
    default:
      break;
  }
  Dispatch(m);
}

void TControl::MouseButtonMessage(TMessage& m, TMouseButton button, bool down, bool dbl) {
  const int x = plat::GET_X_LPARAM(m.LParam);
  const int y = plat::GET_Y_LPARAM(m.LParam);
  TShiftState shift = MouseShiftState(m.WParam);
  // Any handler may destroy the control, so the weak lifetime pointer is checked after each call
  // into user code before the object is touched again.
  std::weak_ptr<const void> alive = Lifetime();
  if (down) {
    if (dbl) {
      shift.Include(ssDouble);
      // A double-click runs DblClick first, then MouseDown with ssDouble added.
      if (control_style_.Contains(csDoubleClicks)) DblClick();
      if (alive.expired()) return;
    }
    MouseDown(button, shift, x, y);
  } else {
    if (button == mbLeft) {
      if (control_style_.Contains(csCaptureMouse)) SetMouseCapture(false);
      if (control_state_.Contains(csClicked)) {
        control_state_.Exclude(csClicked);
        // Click fires only for a release inside the client area: with ClientWidth 75, x = 74
        // clicks and x = 75 does not.
        if (x >= 0 && y >= 0 && x < ClientWidth() && y < ClientHeight()) Click();
        if (alive.expired()) return;
      }
    }
    MouseUp(button, shift, x, y);
    if (alive.expired()) return;
    // A right release on a control whose popup menu has AutoPopup shows the menu at the screen
    // point and skips DefaultHandler.
    if (button == mbRight && popup_menu_ != nullptr && popup_menu_->AutoPopup()) {
      const TPoint p = ClientToScreen(Point(x, y));
      popup_menu_->SetPopupComponent(this);
      popup_menu_->Popup(p.x, p.y);
      return;
    }
  }
  if (!alive.expired()) DefaultHandler(m);
}

void TControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case plat::WM_LBUTTONDOWN: MouseButtonMessage(m, mbLeft, true, false); return;
    case plat::WM_LBUTTONDBLCLK: MouseButtonMessage(m, mbLeft, true, true); return;
    case plat::WM_LBUTTONUP: MouseButtonMessage(m, mbLeft, false, false); return;
    case plat::WM_RBUTTONDOWN: MouseButtonMessage(m, mbRight, true, false); return;
    case plat::WM_RBUTTONDBLCLK: MouseButtonMessage(m, mbRight, true, true); return;
    case plat::WM_RBUTTONUP: MouseButtonMessage(m, mbRight, false, false); return;
    case plat::WM_MBUTTONDOWN: MouseButtonMessage(m, mbMiddle, true, false); return;
    case plat::WM_MBUTTONDBLCLK: MouseButtonMessage(m, mbMiddle, true, true); return;
    case plat::WM_MBUTTONUP: MouseButtonMessage(m, mbMiddle, false, false); return;
    case plat::WM_MOUSEMOVE: {
      std::weak_ptr<const void> alive = Lifetime();
      MouseMove(MouseShiftState(m.WParam), plat::GET_X_LPARAM(m.LParam), plat::GET_Y_LPARAM(m.LParam));
      if (!alive.expired()) DefaultHandler(m);
      return;
    }
    case plat::WM_CANCELMODE:
      // A cancelled mode drops the capture and any pending click, so the next release fires no
      // Click.
      if (MouseCapture()) SetMouseCapture(false);
      control_state_.Exclude(csClicked);
      DefaultHandler(m);
      return;
    case CM_TEXTCHANGED:
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
    case CM_COLORCHANGED:
    case CM_FONTCHANGED:
      // Each of these changes only needs a repaint of the control's rectangle.
      Invalidate();
      return;
    case CM_PARENTFONTCHANGED:
      if (parent_font_) TakeParentFont();
      return;
    case CM_PARENTCOLORCHANGED:
      if (parent_color_) TakeParentColor();
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED:
      // These are swallowed here; TButton handles several of them in its own Dispatch.
      return;
    default:
      DefaultHandler(m);
  }
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::Invalidate() {
  if (parent_ == nullptr || !parent_->HandleAllocated() || !visible_) return;
  const TRect r = BoundsRect();
  // Opaque controls skip erasing the background.
  plat::InvalidateRect(parent_->WindowHandle(), &r, control_style_.Contains(csOpaque) ? FALSE : TRUE);
}

void TControl::Update() {
  // A control draws inside its parent's window, so Update is passed on to the parent.
  if (parent_ != nullptr) parent_->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

bool TControl::MouseCapture() const {
  if (CaptureControl() != this) return false;
  const auto* self = As<TWinControl>(this);
  // A windowed control captures through its own window and others through the parent's; both the
  // shared slot and the system capture must point here.
  plat::HWND window = self != nullptr ? self->WindowHandle() : (parent_ ? parent_->WindowHandle() : nullptr);
  return window != nullptr && plat::GetCapture() == window;
}

void TControl::SetMouseCapture(bool capture) {
  if (capture) {
    auto* self = As<TWinControl>(this);
    plat::HWND window = self != nullptr ? self->WindowHandle() : (parent_ ? parent_->WindowHandle() : nullptr);
    // Without a window no capture is taken, and the slot is left unchanged.
    if (window == nullptr) return;
    CaptureControl() = this;
    plat::SetCapture(window);
  } else if (CaptureControl() == this) {
    CaptureControl() = nullptr;
    plat::ReleaseCapture();
  }
}

void TControl::Click() { OnClick(this); }
void TControl::DblClick() { OnDblClick(this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) { OnMouseDown(this, button, shift, x, y); }
void TControl::MouseMove(TShiftState shift, int x, int y) { OnMouseMove(this, shift, x, y); }
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) { OnMouseUp(this, button, shift, x, y); }

bool IsAccel(plat::WPARAM c, std::string_view caption) {
  auto lower = [](unsigned v) { return v >= 'A' && v <= 'Z' ? v + ('a' - 'A') : v; };
  // The loop stops one byte short of the end, so a trailing '&' is never an accelerator, and "&&"
  // is a literal ampersand that is skipped. Only the first accelerator counts: "Save &As" matches
  // 'a' or 'A', and "R&&D" matches nothing.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return lower(static_cast<unsigned char>(caption[i + 1])) == lower(static_cast<unsigned>(c));
  }
  return false;
}

TCustomForm* GetParentForm(const TControl* control) {
  if (control == nullptr) return nullptr;
  // Climbs to the topmost control and returns it only if it is a form, so a control whose top
  // ancestor is not a form gets null.
  const TControl* top = control;
  while (top->Parent() != nullptr) top = top->Parent();
  return As<TCustomForm>(const_cast<TControl*>(top));
}

TShiftState MouseShiftState(plat::WPARAM key_flags) {
  TShiftState s;
  if (key_flags & plat::MK_SHIFT) s.Include(ssShift);
  if (key_flags & plat::MK_CONTROL) s.Include(ssCtrl);
  if (key_flags & plat::MK_LBUTTON) s.Include(ssLeft);
  if (key_flags & plat::MK_RBUTTON) s.Include(ssRight);
  if (key_flags & plat::MK_MBUTTON) s.Include(ssMiddle);
  // GetKeyState returns a negative value while the key is down; Alt is not among the mouse key
  // flags, so it is read from the keyboard.
  if (plat::GetKeyState(static_cast<int>(plat::VK_MENU)) < 0) s.Include(ssAlt);
  return s;
}

TShiftState KeyboardShiftState() {
  TShiftState s;
  if (plat::GetKeyState(static_cast<int>(plat::VK_SHIFT)) < 0) s.Include(ssShift);
  if (plat::GetKeyState(static_cast<int>(plat::VK_CONTROL)) < 0) s.Include(ssCtrl);
  if (plat::GetKeyState(static_cast<int>(plat::VK_MENU)) < 0) s.Include(ssAlt);
  return s;
}

}  // namespace fw

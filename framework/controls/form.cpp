/*
 * Builds top-level forms from a resource description named after the class, then positions and
 * shows them through UpdateShowing. Closing runs CloseQuery and DoClose, whose action hides the
 * form, minimizes it, frees it or ends the application. ShowModal disables the other visible forms
 * and pumps messages until modal_result_ is set and the close is accepted. Release posts
 * CM_RELEASE, so the form is freed later by FreeSelf rather than during the handler that asked for
 * it. Client sizes set while loading are held back until Loaded, and the active and focused
 * controls are cleared when they or a parent go away.
 */
#include "framework/controls/form.h"

#include <algorithm>
#include <cctype>

#include "framework/classes/prop_list.h"
#include "framework/controls/application.h"
#include "framework/controls/control_errors.h"
#include "framework/resources/resource_registry.h"
#include "framework/streaming/component_io.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

const TClassInfo& TCustomForm::StaticClass() {
  static const auto info = MakeClassInfo<TCustomForm>("TCustomForm", [](auto& p) {
    p.Component("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    p.Boolean("AutoScroll", &TCustomForm::AutoScroll, &TCustomForm::SetAutoScroll).Default(false);
    p.Boolean("AutoSize", &TCustomForm::AutoSize, &TCustomForm::SetAutoSize).Default(false);
    p.Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    p.Enumeration("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable);
    p.Integer("ClientWidth", &TCustomForm::FormClientWidth, &TCustomForm::SetClientWidth);
    p.Integer("ClientHeight", &TCustomForm::FormClientHeight, &TCustomForm::SetClientHeight);
    p.Object("Icon", &TCustomForm::Icon, &TCustomForm::SetIcon);
    p.Enumeration("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
    p.Enumeration("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState).Default(wsNormal);
    p.Boolean("Visible", &TCustomForm::Visible, &TCustomForm::SetVisible).Default(false);
    p.Event("OnCreate", &TCustomForm::OnCreate);
    p.Event("OnShow", &TCustomForm::OnShow);
    p.Event("OnHide", &TCustomForm::OnHide);
    p.Event("OnActivate", &TCustomForm::OnActivate);
    p.Event("OnDeactivate", &TCustomForm::OnDeactivate);
    p.Event("OnClose", &TCustomForm::OnClose);
    p.Event("OnCloseQuery", &TCustomForm::OnCloseQuery);
    // Design-time records that a running form has no use for.
    p.Ignored("OldCreateOrder");
    p.Ignored("PixelsPerInch");
    p.Ignored("TextHeight");
    p.Ignored("Scaled");
    p.Ignored("DesignSize");
  });
  return *info;
}

const TClassInfo& TForm::StaticClass() {
  static const auto info = MakeClassInfo<TForm>("TForm");
  return *info;
}

TCustomForm::TCustomForm() : icon_(std::make_unique<TIcon>()) {
  control_style_ = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  // Forms start hidden; UpdateShowing makes them appear once they are made visible.
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentColor(false);
  SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() {
  // The controls go while the form is still whole: they talk to it on their way out.
  DestroyComponents();
  // The application is told only when one exists.
  if (TApplication* app = Application(); app != nullptr) app->FormDestroyed(this);
}

void TCustomForm::CreateFromResource() {
  // The resource name is the class name in upper case, so a class named TMainForm reads
  // "TMAINFORM".
  std::string name = ClassName();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (FindResourceStream(name).has_value()) {
    ReadComponentResource(*this, name);
  } else if (ClassType().Name() != "TForm") {
    throw EResNotFound("Resource " + name + " not found");
  }
  // DoCreate runs after the description has been read, whether or not there was one.
  DoCreate();
  // A description that says Visible shows the form once it is made.
  if (Visible()) UpdateShowing();
}

// --- appearance

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (value == border_style_) return;
  border_style_ = value;
  // Border style and icons are creation styles of the window, so the window has to be made again
  // for a change to show.
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (value == border_icons_) return;
  border_icons_ = value;
  RecreateWnd();
}

void TCustomForm::SetAutoSize(bool value) {
  if (value == auto_size_) return;
  auto_size_ = value;
  if (value) ApplyAutoSize();
}

void TCustomForm::ApplyAutoSize() {
  // This does nothing while loading; Loaded calls it again at the end.
  if (!auto_size_ || ComponentState().Contains(csLoading)) return;
  int right = 0, bottom = 0;
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    right = std::max(right, c->Left() + c->Width());
    bottom = std::max(bottom, c->Top() + c->Height());
  }
  // The client area grows or shrinks to the furthest right and bottom edges of the visible
  // children: children at (10,10) sized 100x20 and at (10,40) sized 50x30 give 110x70. With no
  // visible child the size stays as it is.
  if (right > 0 && bottom > 0) SetClientSize(right, bottom);
}

void TCustomForm::SetWindowState(TWindowState state) {
  if (state == window_state_) return;
  window_state_ = state;
  // Without a visible window the state is only recorded; UpdateShowing uses it to pick the show
  // command.
  if (!HandleAllocated() || !Visible()) return;
  switch (state) {
    case wsMinimized: plat::ShowWindow(WindowHandle(), plat::SW_MINIMIZE); break;
    case wsMaximized: plat::ShowWindow(WindowHandle(), plat::SW_MAXIMIZE); break;
    default: plat::ShowWindow(WindowHandle(), plat::SW_RESTORE); break;
  }
}

plat::SIZE TCustomForm::FrameSize() const {
  if (HandleAllocated()) {
    plat::RECT w, c;
    plat::GetWindowRect(WindowHandle(), &w);
    plat::GetClientRect(WindowHandle(), &c);
    // With a window, the frame is the window size minus the client size: a 336x279 window with a
    // 320x240 client area has a 16x39 frame.
    return plat::SIZE{(w.right - w.left) - c.right, (w.bottom - w.top) - c.bottom};
  }
  TCreateParams p;
  const_cast<TCustomForm*>(this)->CreateParams(p);
  plat::RECT r{0, 0, 0, 0};
  // Without a window, the frame comes from the creation styles: an empty rectangle grown by
  // AdjustWindowRectEx.
  plat::AdjustWindowRectEx(&r, p.style, FALSE, p.ex_style);
  return plat::SIZE{r.right - r.left, r.bottom - r.top};
}

TRect TCustomForm::ClientRect() const {
  // While loading, the deferred client size is reported, so that setting ClientWidth alone keeps
  // the ClientHeight read before it.
  if (pending_client_size_) return Rect(0, 0, pending_client_width_, pending_client_height_);
  if (HandleAllocated()) return TWinControl::ClientRect();
  const plat::SIZE frame = FrameSize();
  // Without a window, the client size is the bounds minus the estimated frame, never below zero.
  return Rect(0, 0, std::max(0, Width() - static_cast<int>(frame.cx)), std::max(0, Height() - static_cast<int>(frame.cy)));
}

void TCustomForm::SetClientSize(int width, int height) {
  // The frame depends on BorderStyle and BorderIcons, which may be read after the client size, so
  // the size is only recorded until Loaded.
  if (ComponentState().Contains(csLoading)) {
    pending_client_size_ = true;
    pending_client_width_ = width;
    pending_client_height_ = height;
    return;
  }
  const plat::SIZE frame = FrameSize();
  SetBounds(Left(), Top(), width + static_cast<int>(frame.cx), height + static_cast<int>(frame.cy));
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  if (pending_client_size_) {
    pending_client_size_ = false;
    SetClientSize(pending_client_width_, pending_client_height_);
  }
  ApplyAutoSize();
}

// For the root, components whose HasParent is false are listed first, then the controls that
// TWinControl lists.
void TCustomForm::GetChildren(const TGetChildProc& proc, TComponent* root) {
  if (root == this) {
    for (int i = 0; i < ComponentCount(); ++i) {
      if (!Components(i)->HasParent()) proc(Components(i));
    }
  }
  TWinControl::GetChildren(proc, root);
}

void TCustomForm::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  // The style inherited from the base is replaced whole; the application's window, when there is
  // one, becomes the owner.
  p.style = plat::WS_CLIPCHILDREN | plat::WS_CLIPSIBLINGS;
  if (!Enabled()) p.style |= plat::WS_DISABLED;
  p.ex_style = 0;
  TApplication* app = Application();
  p.wnd_parent = app != nullptr ? app->Handle() : nullptr;
  switch (border_style_) {
    case bsNone: p.style |= plat::WS_POPUP; break;
    case bsSingle:
    case bsToolWindow: p.style |= plat::WS_CAPTION | plat::WS_BORDER; break;
    case bsSizeable:
    case bsSizeToolWin: p.style |= plat::WS_CAPTION | plat::WS_THICKFRAME; break;
    case bsDialog:
      p.style |= plat::WS_POPUP | plat::WS_CAPTION;
      p.ex_style |= plat::WS_EX_DLGMODALFRAME;
      break;
  }
  if (border_style_ == bsToolWindow || border_style_ == bsSizeToolWin) p.ex_style |= plat::WS_EX_TOOLWINDOW;
  // The system menu needs a border, and minimize and maximize boxes appear only on single and
  // sizeable frames: a bsDialog form with all icons gets the system menu without boxes.
  if (border_style_ != bsNone && border_icons_.Contains(biSystemMenu)) {
    p.style |= plat::WS_SYSMENU;
    if (border_style_ != bsDialog && border_style_ != bsToolWindow && border_style_ != bsSizeToolWin) {
      if (border_icons_.Contains(biMinimize)) p.style |= plat::WS_MINIMIZEBOX;
      if (border_icons_.Contains(biMaximize)) p.style |= plat::WS_MAXIMIZEBOX;
    }
  }
  // Without CS_DBLCLKS the window receives no double-click messages.
  p.window_class_style = plat::CS_DBLCLKS;
}

void TCustomForm::CreateHandle() {
  TWinControl::CreateHandle();
  plat::HICON icon = icon_->Handle();
  // A form without its own icon uses the application's.
  if (icon == nullptr && Application() != nullptr) icon = Application()->Icon()->Handle();
  if (icon != nullptr) plat::SendMessage(WindowHandle(), plat::WM_SETICON, plat::ICON_BIG, reinterpret_cast<plat::LPARAM>(icon));
}

void TCustomForm::ApplyPosition() {
  // Positioning happens once per form, on its first showing.
  if (positioned_) return;
  positioned_ = true;
  TCustomForm* centre_on = nullptr;
  switch (position_) {
    case poMainFormCenter:
    case poOwnerFormCenter:
      // Both owner and main-form centring centre on the main form, and only when it is another
      // form with a window; otherwise they fall through to centring on the screen.
      if (Application() != nullptr && Application()->MainForm() != this) centre_on = Application()->MainForm();
      [[fallthrough]];
    case poScreenCenter:
    case poDesktopCenter: {
      TRect area = Rect(0, 0, plat::GetSystemMetrics(plat::SM_CXSCREEN), plat::GetSystemMetrics(plat::SM_CYSCREEN));
      if (centre_on != nullptr && centre_on->HandleAllocated()) area = centre_on->BoundsRect();
      const int x = area.left + ((area.right - area.left) - Width()) / 2;
      const int y = area.top + ((area.bottom - area.top) - Height()) / 2;
      // A 320x240 form on a 1920x1080 screen goes to (800,420); a form larger than the area is
      // kept at 0 instead of going negative.
      SetBounds(std::max(x, 0), std::max(y, 0), Width(), Height());
      break;
    }
    default:
      break;
  }
}

void TCustomForm::UpdateShowing() {
  if (ComponentState().Contains(csLoading)) return;
  if (!Visible()) {
    // OnHide fires only when a shown window is really hidden.
    if (HandleAllocated() && plat::IsWindowVisible(WindowHandle())) {
      plat::ShowWindow(WindowHandle(), plat::SW_HIDE);
      OnHide(this);
    }
    return;
  }
  ApplyPosition();
  plat::HWND h = Handle();
  int cmd = plat::SW_SHOWNORMAL;
  if (window_state_ == wsMinimized) cmd = plat::SW_SHOWMINIMIZED;
  if (window_state_ == wsMaximized) cmd = plat::SW_SHOWMAXIMIZED;
  // OnShow runs before the window appears.
  OnShow(this);
  plat::ShowWindow(h, cmd);
  plat::SetActiveWindow(h);
  if (active_control_ == nullptr) {
    // Without an active control, the first control FindNextControl returns from the start of the
    // order becomes active.
    if (TWinControl* first = FindNextControl(nullptr, true, true)) active_control_ = first;
  }
  if (active_control_ != nullptr && active_control_->CanFocus()) plat::SetFocus(active_control_->Handle());
}

// --- closing

bool TCustomForm::CloseQuery() {
  bool can_close = true;
  OnCloseQuery(this, can_close);
  return can_close;
}

void TCustomForm::Close() {
  if (modal_) {
    // The modal loop closes the form when it sees the result.
    modal_result_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TApplication* app = Application();
  const bool main = app != nullptr && app->MainForm() == this;
  // The main form's default action is caFree; any other form's is caHide.
  TCloseAction action = main ? caFree : caHide;
  std::weak_ptr<const void> alive = Lifetime();
  DoClose(action);
  // An OnClose handler may have freed the form, and then nothing more may touch it.
  if (alive.expired()) return;
  switch (action) {
    case caNone:
      return;
    case caMinimize:
      // Minimizing does not end the program, whichever form asks for it.
      SetWindowState(wsMinimized);
      return;
    case caHide:
      if (main) {
        app->Terminate();
      }
      Hide();
      return;
    case caFree:
      // The main form ends the application and is hidden, not released; any other form is freed
      // later through Release.
      if (main) {
        app->Terminate();
        Hide();
        return;
      }
      Release();
      return;
  }
}

TModalResult TCustomForm::ShowModal() {
  // Only a hidden, enabled form that is not already modal can be shown modally.
  if (Visible() || !Enabled() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
  TApplication* app = Application();
  if (app == nullptr) throw EInvalidOperation("A modal form needs the application");
  std::vector<plat::HWND> disabled;
  for (TCustomForm* form : app->Forms()) {
    if (form == this || !form->HandleAllocated()) continue;
    plat::HWND h = form->WindowHandle();
    // Only forms that are visible and enabled now are disabled, so restoring re-enables just
    // those, skipping windows destroyed meanwhile.
    if (plat::IsWindowVisible(h) && plat::IsWindowEnabled(h)) {
      plat::EnableWindow(h, FALSE);
      disabled.push_back(h);
    }
  }
  auto restore = [&disabled]() {
    for (plat::HWND h : disabled) {
      if (plat::IsWindow(h)) plat::EnableWindow(h, TRUE);
    }
  };
  std::weak_ptr<const void> alive = Lifetime();
  modal_ = true;
  modal_result_ = mrNone;
  try {
    Show();
    for (;;) {
      // One message is handled per turn, then the exit conditions are checked.
      app->HandleMessage();
      if (alive.expired()) break;
      if (app->Terminated()) {
        // Ending the application ends the modal run, with mrCancel unless a result was already
        // set.
        if (modal_result_ == mrNone) modal_result_ = mrCancel;
        break;
      }
      if (modal_result_ == mrNone) continue;
      // Closing may still be refused.
      if (!CloseQuery()) {
        // A refused close clears the result so the loop waits for another.
        modal_result_ = mrNone;
        continue;
      }
      TCloseAction action = caHide;
      DoClose(action);
      if (alive.expired()) break;
      if (action == caNone) {
        modal_result_ = mrNone;
        continue;
      }
      if (action == caFree) Release();
      break;
    }
  } catch (...) {
    // On an exception the other forms are enabled again and modal_ cleared, if the form still
    // exists, before it propagates.
    restore();
    if (!alive.expired()) modal_ = false;
    throw;
  }
  restore();
  // A form freed during the run answers mrCancel without its fields being touched.
  if (alive.expired()) return mrCancel;
  modal_ = false;
  Hide();
  return modal_result_;
}

// Freeing is posted so it happens after the current message; Handle is asked for the window the
// message goes to.
void TCustomForm::Release() { plat::PostMessage(Handle(), CM_RELEASE, 0, 0); }

void TCustomForm::FreeSelf() {
  // An owned form is freed.
  if (Owner() != nullptr) {
    Free();
  } else {
    // A form its creator holds is only closed; the holder frees it.
    Hide();
    DestroyHandle();
  }
}

// --- focus

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control == active_control_) return;
  // Only a control whose parent form is this form may become active.
  if (control != nullptr && GetParentForm(control) != this) {
    throw EInvalidOperation("Invalid active control: not a control of this form");
  }
  active_control_ = control;
  // FreeNotification makes Notification clear the pointer when the control is removed.
  if (control != nullptr) control->FreeNotification(this);
  // While loading, the control is only recorded; focus is not moved.
  if (!ComponentState().Contains(csLoading) && control != nullptr) FocusControl(control);
}

void TCustomForm::FocusControl(TWinControl* control) {
  if (control == nullptr || control == this) return;
  // The control is recorded even when focus cannot move now, so it gets focus when the form is
  // activated.
  active_control_ = control;
  if (!HandleAllocated() || !plat::IsWindowVisible(WindowHandle()) || !control->CanFocus()) return;
  // Focus is set only while this form is the active window.
  if (plat::GetActiveWindow() == WindowHandle()) plat::SetFocus(control->Handle());
}

void TCustomForm::SetFocusedControl(TWinControl* control) {
  if (control == focused_control_) return;
  TWinControl* previous = focused_control_;
  focused_control_ = control;
  active_control_ = control;
  // The previous control gets CM_EXIT before the new one gets CM_ENTER; then the form gets
  // CM_FOCUSCHANGED with the new control, possibly null, in lparam.
  if (previous != nullptr) previous->Perform(CM_EXIT, 0, 0);
  if (control != nullptr) control->Perform(CM_ENTER, 0, 0);
  Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<plat::LPARAM>(control));
}

void TCustomForm::ControlRemoved(TControl* control) {
  // The parent chain is walked, so removing a container also clears an active control inside it.
  for (TControl* c = active_control_; c != nullptr; c = c->Parent()) {
    if (c == control) {
      active_control_ = nullptr;
      break;
    }
  }
  for (TControl* c = focused_control_; c != nullptr; c = c->Parent()) {
    if (c == control) {
      focused_control_ = nullptr;
      break;
    }
  }
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == active_control_) active_control_ = nullptr;
  if (component == focused_control_) focused_control_ = nullptr;
}

// --- messages

void TCustomForm::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case plat::WM_CLOSE:
      Close();
      return;
    case CM_RELEASE:
      FreeSelf();
      return;
    case plat::WM_ACTIVATE:
      TWinControl::Dispatch(m);
      // Base handling runs first; on activation the active control gets focus back before
      // OnActivate.
      if (plat::LOWORD(static_cast<plat::DWORD_PTR>(m.WParam)) != plat::WA_INACTIVE) {
        if (active_control_ != nullptr && active_control_->CanFocus()) plat::SetFocus(active_control_->Handle());
        OnActivate(this);
      } else {
        OnDeactivate(this);
      }
      return;
    case plat::WM_SYSCOMMAND: {
      TApplication* app = Application();
      // The low four bits of the command are masked off before comparing it with SC_MINIMIZE and
      // SC_RESTORE.
      const plat::WPARAM cmd = m.WParam & 0xFFF0;
      // Minimizing the main form, or restoring it while the application is minimized, is handed to
      // the application.
      if (app != nullptr && app->MainForm() == this && cmd == plat::SC_MINIMIZE) {
        app->Minimize();
        return;
      }
      if (app != nullptr && app->MainForm() == this && cmd == plat::SC_RESTORE && app->Minimized()) {
        app->Restore();
        return;
      }
      break;
    }
    case plat::WM_SIZE:
      // The window state is kept in step with the window, then the message goes on to the base
      // class.
      switch (m.WParam) {
        case plat::SIZE_MINIMIZED: window_state_ = wsMinimized; break;
        case plat::SIZE_MAXIMIZED: window_state_ = wsMaximized; break;
        default: window_state_ = wsNormal; break;
      }
      break;
    case CM_DIALOGKEY: {
      const auto key = static_cast<plat::UINT>(m.WParam);
      const TShiftState shift = KeyboardShiftState();
      // Tab without Ctrl or Alt moves to the next control, and Shift+Tab to the previous one;
      // Result 1 marks the key as used.
      if (key == plat::VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
        SelectNext(active_control_, !shift.Contains(ssShift), true);
        m.Result = 1;
        return;
      }
      if (key == plat::VK_LEFT || key == plat::VK_UP || key == plat::VK_RIGHT || key == plat::VK_DOWN) {
        // Right and Down move forward, Left and Up move back.
        SelectNext(active_control_, key == plat::VK_RIGHT || key == plat::VK_DOWN, false);
        m.Result = 1;
        return;
      }
      break;
    }
    default:
      break;
  }
  TWinControl::Dispatch(m);
}

}  // namespace fw

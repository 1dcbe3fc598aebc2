// TTeDefaultForm: its class record, construction and settings, attaching to the form, and the
// frame geometry of the theme-less look.
#include "skin/controls/te_default_form.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/size_constraints.h"
#include "framework/controls/timer.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/icon.h"
#include "platform/core/utf.h"
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "skin/controls/te_control_metrics.h"
#include "skin/controls/te_form_frame_geometry.h"
#include "skin/controls/te_form_hit_test.h"
#include "skin/controls/te_form_registration.h"

namespace te {

// Builds the class record once, on first call, as a function-local static, and returns the same
// record afterwards. Each property is bound to its getter and setter. Caption is read and written
// through GetCaption and SetCaption, which go to the owning form's caption whenever a form is
// found.
const fw::TClassInfo& TTeDefaultForm::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeDefaultForm>("TTeDefaultForm", [](auto& p) {
    p.Object("Animation", &TTeDefaultForm::Animation, &TTeDefaultForm::SetAnimation);
    p.Object("Blending", &TTeDefaultForm::Blending, &TTeDefaultForm::SetBlending);
    p.Set("BorderIcons", &TTeDefaultForm::BorderIcons, &TTeDefaultForm::SetBorderIcons).Default(kDefaultBorderIcons);
    p.Enumeration("BorderStyle", &TTeDefaultForm::BorderStyle, &TTeDefaultForm::SetBorderStyle).Default(kbsStandard);
    p.WideString("Caption", &TTeDefaultForm::GetCaption, &TTeDefaultForm::SetCaption).Stored(false);
    p.Object("Constraints", &TTeDefaultForm::Constraints, &TTeDefaultForm::SetConstraints);
    p.Object("Dragging", &TTeDefaultForm::Dragging, &TTeDefaultForm::SetDragging);
    p.Object("Gravitation", &TTeDefaultForm::Gravitation, &TTeDefaultForm::SetGravitation);
    p.Object("SystemMenuOptions", &TTeDefaultForm::SystemMenuOptions, &TTeDefaultForm::SetSystemMenuOptions);
    p.Object("TrayMenuOptions", &TTeDefaultForm::TrayMenuOptions, &TTeDefaultForm::SetTrayMenuOptions);
    p.Component("SystemMenuLink", &TTeDefaultForm::SystemMenuLink, &TTeDefaultForm::SetSystemMenuLink);
    p.Component("TrayMenuLink", &TTeDefaultForm::TrayMenuLink, &TTeDefaultForm::SetTrayMenuLink);
    p.Boolean("SystemMenuLinkMerge", &TTeDefaultForm::SystemMenuLinkMerge, &TTeDefaultForm::SetSystemMenuLinkMerge)
        .Default(false);
    p.Boolean("SystemMenuLinkMergeAtFirst", &TTeDefaultForm::SystemMenuLinkMergeAtFirst,
              &TTeDefaultForm::SetSystemMenuLinkMergeAtFirst)
        .Default(false);
    p.Boolean("MinimizeApplication", &TTeDefaultForm::MinimizeApplication, &TTeDefaultForm::SetMinimizeApplication)
        .Default(true);
    p.Enumeration("Performance", &TTeDefaultForm::Performance, &TTeDefaultForm::SetPerformance).Default(zufpNoBuffer);
    p.Object("Shadow", &TTeDefaultForm::Shadow, &TTeDefaultForm::SetShadow);
    p.Boolean("StayOnTop", &TTeDefaultForm::StayOnTop, &TTeDefaultForm::SetStayOnTop).Default(false);
    p.Boolean("StretchBackground", &TTeDefaultForm::StretchBackground, &TTeDefaultForm::SetStretchBackground)
        .Default(false);
    p.Enumeration("WindowState", &TTeDefaultForm::WindowState, &TTeDefaultForm::SetWindowState).Default(kwsNormal);
    p.Boolean("DisabledNCArea", &TTeDefaultForm::DisabledNCArea, &TTeDefaultForm::SetDisabledNCArea).Default(false);
    p.Event("OnFormShown", &TTeDefaultForm::OnFormShown);
    p.Event("OnCreate", &TTeDefaultForm::OnCreate);
    p.Event("OnPaint", &TTeDefaultForm::OnPaint);
    p.Event("OnClose", &TTeDefaultForm::OnClose);
    p.Event("OnMinimize", &TTeDefaultForm::OnMinimize);
    p.Event("OnMaximize", &TTeDefaultForm::OnMaximize);
    p.Event("OnRollup", &TTeDefaultForm::OnRollup);
    p.Event("OnMinToTray", &TTeDefaultForm::OnMinToTray);
    p.Event("OnResize", &TTeDefaultForm::OnResize);
    p.Event("OnPaintBackground", &TTeDefaultForm::OnPaintBackground);
  });
  return *info;
}

// Every option object, the canvas, the screen copy and the icon are created here, so their
// accessors never return null. Blending and shadow changes both go to OptionChanged, which
// re-applies the layered style and the frame.
TTeDefaultForm::TTeDefaultForm()
    : animation_(std::make_unique<TTeAnimation>()),
      blending_(std::make_unique<TTeBlending>()),
      shadow_(std::make_unique<TTeShadow>()),
      gravitation_(std::make_unique<TTeGravitation>()),
      dragging_(std::make_unique<TTeDragging>()),
      system_menu_options_(std::make_unique<TTePopupMenuOptions>()),
      tray_menu_options_(std::make_unique<TTePopupMenuOptions>()),
      own_constraints_(std::make_unique<fw::TSizeConstraints>()),
      canvas_(std::make_unique<fw::TCanvas>()),
      screen_copy_(std::make_unique<TteBitmap>()),
      icon_(std::make_unique<fw::TIcon>()) {
  RegisterFormSkinner();
  blending_->OnChange = [this](fw::TObject* sender) { OptionChanged(sender); };
  shadow_->OnChange = [this](fw::TObject* sender) { OptionChanged(sender); };
  // The hover timer starts disabled and ticks every 400 ms. Only Loaded enables it, once the form
  // is hooked, so HoverTimer never runs on an unattached skinner.
  hover_timer_ = std::make_unique<fw::TTimer>();
  hover_timer_->SetEnabled(false);
  hover_timer_->SetInterval(400);
  hover_timer_->OnTimer = [this](fw::TObject* sender) { HoverTimer(sender); };
}

// destroying_ is set first so that Destroying() already answers true for anything reached during
// teardown. The timer goes next so no tick lands on a half-freed object. The client device context
// is released last, through DoBeforeDestruction.
TTeDefaultForm::~TTeDefaultForm() {
  destroying_ = true;
  hover_timer_.reset();
  // The application's minimize and restore handlers are put back only when this skinner had
  // chained them.
  if (app_events_chained_ && fw::Application() != nullptr) {
    fw::Application()->OnMinimize = previous_app_minimize_;
    fw::Application()->OnRestore = previous_app_restore_;
  }
  RemoveTrayIcon();
  if (tray_window_ != nullptr && plat::IsWindow(tray_window_)) plat::DestroyWindow(tray_window_);
  SetActive(false);
  DoBeforeDestruction();
}

// --- settings

void TTeDefaultForm::SetActive(bool active) {
  // Setting the same value does nothing. At design time the frame is re-applied and repainted at
  // once so the designer shows the change.
  if (active == Active()) return;
  TTeHook::SetActive(active);
  if (Designing()) {
    Update();
    InvalidateNow();
  }
}

void TTeDefaultForm::SetBorderIcons(TTeBorderIcons value) {
  if (value == border_icons_) return;
  border_icons_ = value;
  // While loading, nothing is repainted here; Loaded re-applies the frame once all properties are
  // read.
  if (!Loading()) UpdateNonClientArea();
}

void TTeDefaultForm::SetBorderStyle(TTeBorderStyle value) {
  if (value == border_style_) return;
  border_style_ = value;
  if (!Loading()) Update();
}

std::u16string TTeDefaultForm::GetCaption() const {
  // The form keeps its caption as UTF-8, while this property is UTF-16, so the caption is
  // converted both ways.
  if (fw::TCustomForm* form = Form()) return plat::Utf8ToUtf16(form->Caption());
  return loaded_caption_;
}

void TTeDefaultForm::SetCaption(const std::u16string& value) {
  // The copy is kept even when a form exists, so that Loaded can hand it to a form whose caption
  // is still empty.
  loaded_caption_ = value;
  if (fw::TCustomForm* form = Form()) form->SetCaption(plat::Utf16ToUtf8(value));
  // The skin draws the caption itself, so the non-client area must be repainted to show the new
  // text.
  UpdateNonClientArea();
}

fw::TSizeConstraints* TTeDefaultForm::Constraints() const {
  // Before a form is found, reads and writes go to the skinner's own constraints object.
  if (fw::TCustomForm* form = Form()) return form->Constraints();
  return own_constraints_.get();
}

void TTeDefaultForm::SetConstraints(const fw::TSizeConstraints* value) { Constraints()->Assign(value); }

void TTeDefaultForm::SetSystemMenuLink(fw::TPopupMenu* value) {
  if (value == system_menu_link_) return;
  system_menu_link_ = value;
  // FreeNotification makes the menu report its destruction through Notification with opRemove,
  // which then clears the link.
  if (value != nullptr) value->FreeNotification(this);
}

void TTeDefaultForm::SetTrayMenuLink(fw::TPopupMenu* value) {
  if (value == tray_menu_link_) return;
  tray_menu_link_ = value;
  if (value != nullptr) value->FreeNotification(this);
}

void TTeDefaultForm::SetPerformance(TTeFormPerformance value) {
  if (value == performance_) return;
  performance_ = value;
  // Leaving persistent mode drops the buffer; ChangeSize creates it again lazily when persistent
  // mode returns.
  if (value != zufpPersistentBuffer) persistent_buffer_.reset();
  UpdateNonClientArea();
}

void TTeDefaultForm::SetStayOnTop(bool value) {
  if (value == stay_on_top_) return;
  stay_on_top_ = value;
  ApplyStayOnTop();
}

void TTeDefaultForm::SetDisabledNCArea(bool value) {
  if (value == disabled_nc_area_) return;
  disabled_nc_area_ = value;
  if (!Loading()) Update();
}

void TTeDefaultForm::SetWindowState(TTeWindowState value) {
  // At design time only the recorded state changes. While loading, the value becomes start_state,
  // which Loaded turns into a posted kStartActionMessage. At run time, asking for the current
  // state does nothing; any other value runs the matching action.
  if (Designing()) {
    states_.state = value;
    return;
  }
  if (Loading()) {
    states_.start_state = value;
    return;
  }
  if (value == states_.state) return;
  switch (value) {
    case kwsNormal: Restore(); break;
    case kwsMaximized: Maximize(); break;
    case kwsMinimized: Minimize(); break;
    case kwsRollup: Rollup(); break;
    case kwsTray: MinToTray(); break;
  }
}

void TTeDefaultForm::OptionChanged(fw::TObject*) {
  // Changes that arrive while loading are ignored; Loaded calls ApplyBlending itself.
  if (Loading()) return;
  ApplyBlending();
  Update();
}

void TTeDefaultForm::ApplyBlending() {
  fw::TCustomForm* form = Form();
  // This needs a real window, so it does nothing before the form's handle exists or at design
  // time.
  if (form == nullptr || !form->HandleAllocated() || Designing()) return;
  const plat::HWND hwnd = form->WindowHandle();
  const plat::LONG ex_style = plat::GetWindowLong(hwnd, plat::GWL_EXSTYLE);
  if (blending_->Enabled() && !BlendsOverScreenCopy()) {
    plat::SetWindowLong(hwnd, plat::GWL_EXSTYLE, ex_style | static_cast<plat::LONG>(plat::WS_EX_LAYERED));
    // The blending value is cast to a byte and used as the alpha: for example, 200 leaves the
    // window about 78% opaque (200/255).
    plat::SetLayeredWindowAttributes(hwnd, 0, static_cast<plat::BYTE>(blending_->Value()), plat::LWA_ALPHA);
  } else if ((ex_style & static_cast<plat::LONG>(plat::WS_EX_LAYERED)) != 0) {
    plat::SetWindowLong(hwnd, plat::GWL_EXSTYLE, ex_style & ~static_cast<plat::LONG>(plat::WS_EX_LAYERED));
  }
}

void TTeDefaultForm::Notification(fw::TComponent* component, fw::TOperation operation) {
  TTeHook::Notification(component, operation);
  if (operation != fw::opRemove) return;
  if (component == system_menu_link_) system_menu_link_ = nullptr;
  if (component == tray_menu_link_) tray_menu_link_ = nullptr;
}

// --- state of the component

fw::TCustomForm* TTeDefaultForm::Form() const {
  // The hooked form comes first. Before hooking, the owner is used, which gives null when the
  // owner is not a form.
  if (fw::TCustomForm* hooked = GetForm()) return hooked;
  return fw::As<fw::TCustomForm>(Owner());
}

bool TTeDefaultForm::Loading() const { return ComponentState().Contains(fw::csLoading); }
bool TTeDefaultForm::Designing() const { return ComponentState().Contains(fw::csDesigning); }
// The component state is checked as well as the own flag, so this also holds during the base
// class's destruction.
bool TTeDefaultForm::Destroying() const { return destroying_ || ComponentState().Contains(fw::csDestroying); }

// A shadow of size 0 counts as no shadow even when it is enabled, so neither the region nor
// ShadowSize widens.
bool TTeDefaultForm::ShadowShown() const { return shadow_->Enabled() && shadow_->Size() > 0; }

// --- attaching

void TTeDefaultForm::Loaded() {
  TTeHook::Loaded();
  // Only a skinner owned directly by a form attaches; any other owner leaves it inert.
  fw::TCustomForm* form = fw::As<fw::TCustomForm>(Owner());
  if (form == nullptr) return;
  if (!Designing()) {
    // The form keeps its own settings out of the way: the skin draws every caption button it
    // offers, and the form's window always has a sizing frame the skin replaces.
    form->SetBorderIcons(fw::TBorderIcons{fw::biMinimize, fw::biMaximize});
    form->SetBorderStyle(fw::bsSizeable);
    form->SetAutoScroll(false);
    if (!loaded_caption_.empty() && form->Caption().empty()) form->SetCaption(plat::Utf16ToUtf8(loaded_caption_));
    // The form is hooked here, and its client device context is held until DoBeforeDestruction
    // releases it.
    SetWinControl(form);
    plat::HWND hwnd = form->Handle();
    client_dc_ = plat::GetDC(hwnd);
    client_dc_window_ = hwnd;
    canvas_->SetHandle(client_dc_);
  }
  // The frame and full sizes start as the form's whole size, before any frame is applied.
  frame_width_ = full_width_ = form->Width();
  frame_height_ = full_height_ = form->Height();
  // The system-settings drag mode is replaced with full dragging.
  if (dragging_->DragMode() == kfdmSystemSettings) dragging_->SetDragMode(kfdmFullDrag);
  // The system-menu icon is forced on only for forms with no owner window or owned by the
  // application window.
  if (plat::GetWindow(form->Handle(), plat::GW_OWNER) == nullptr ||
      plat::GetWindow(form->Handle(), plat::GW_OWNER) == fw::Application()->Handle()) {
    border_icons_.Include(kbiSystemMenu);
  }
  if (Designing()) return;
  UpdateTrayIcon();
  if (states_.start_state != kwsNormal) {
    // The normal bounds are remembered for the posted start action. Every start state except
    // rollup moves the form below the screen's bottom edge, so it is not seen in its normal place
    // before that action runs.
    states_.restore_bounds = form->BoundsRect();
    if (states_.start_state != kwsRollup) {
      form->SetBounds(form->Left(), plat::GetSystemMetrics(plat::SM_CYSCREEN), form->Width(), form->Height());
    }
    plat::PostMessage(form->Handle(), kStartActionMessage, static_cast<plat::WPARAM>(states_.start_state), 0);
  } else {
    // The form's OnResize handler is silenced while Update nudges the size. ScopeExit puts it back
    // even if Update leaves early.
    const fw::TNotifyEvent saved = form->OnResize;
    form->OnResize = nullptr;
    fw::ScopeExit restore([&] { form->OnResize = saved; });
    Update();
  }
  OnCreate(this);
  ApplyBlending();
  ApplyStayOnTop();
  // The timer is enabled last, after the window, blending and topmost state are ready.
  hover_timer_->SetEnabled(true);
  GetIconFast();
}

void TTeDefaultForm::DoBeforeDestruction() {
  // The canvas lets go of the context before it is released. The context is released only while
  // its window still exists. Both fields are cleared, so a second call does nothing.
  if (client_dc_ != nullptr) {
    canvas_->SetHandle(nullptr);
    if (plat::IsWindow(client_dc_window_)) plat::ReleaseDC(client_dc_window_, client_dc_);
    client_dc_ = nullptr;
    client_dc_window_ = nullptr;
  }
}

// --- applying the frame

void TTeDefaultForm::ChangeSize() {
  if (performance_ == zufpPersistentBuffer) {
    if (!persistent_buffer_) persistent_buffer_ = std::make_unique<TteBitmap>();
    // The buffer is at least 1×1: a full size of 0×300 gives 1×300.
    persistent_buffer_->SetSize(std::max(full_width_, 1), std::max(full_height_, 1));
  }
  fw::TCustomForm* form = Form();
  if (form != nullptr && form->HandleAllocated()) {
    // Drawing stays off while the region changes, and ScopeExit turns it back on on every path
    // out.
    drawing_enabled_ = false;
    fw::ScopeExit enable([this] { drawing_enabled_ = true; });
    plat::HRGN region = GetRegion();
    // The shadow widens the region by a copy of it shifted by the shadow size both ways; a size of
    // 5 adds the same shape 5 pixels right and down. A maximised window gets no shadow area.
    if (ShadowShown() && states_.state != kwsMaximized) {
      plat::HRGN moved = GetRegion();
      plat::OffsetRgn(moved, shadow_->Size(), shadow_->Size());
      plat::CombineRgn(region, region, moved, plat::RGN_OR);
      plat::DeleteObject(moved);
    }
    // The system owns the region after SetWindowRgn, so only the shifted copy is deleted here.
    plat::SetWindowRgn(form->WindowHandle(), region, TRUE);
  }
  OnResize(this);
}

void TTeDefaultForm::Update() {
  fw::TCustomForm* form = Form();
  // in_update_ blocks re-entry from the resize messages that the SetBounds calls below cause.
  if (form == nullptr || in_update_) return;
  in_update_ = true;
  fw::ScopeExit done([this] { in_update_ = false; });
  fw::TSizeConstraints* c = form->Constraints();
  const int min_width = c->MinWidth();
  const int min_height = c->MinHeight();
  // A fixed size (minimum equal to maximum) would refuse the one-pixel nudge below.
  const bool fixed = (min_width != 0 && min_width == c->MaxWidth()) || (min_height != 0 && min_height == c->MaxHeight());
  auto relax = [&] {
    if (fixed) {
      c->SetMinWidth(std::min(min_width, 10));
      c->SetMinHeight(std::min(min_height, 10));
    }
  };
  auto restore = [&] {
    if (fixed) {
      c->SetMinWidth(min_width);
      c->SetMinHeight(min_height);
    }
  };
  const int client_width = form->ClientWidth();
  const int client_height = form->ClientHeight();
  relax();
  fw::ScopeExit restore_limits(restore);
  // Changing the height makes the platform ask for the client rectangle again.
  form->SetBounds(form->Left(), form->Top(), form->Width(), form->Height() + 1);
  form->SetBounds(form->Left(), form->Top(), form->Width(), form->Height() - 1);
  // The new frame changes the client size, and the window grows by the difference to keep it. For
  // example, a client of 400×300 that becomes 392×290 gives dw 8 and dh 10, so the window grows 8
  // wide and 10 high. This applies only in the normal state and when the client had an area.
  const int dw = client_width - form->ClientWidth();
  const int dh = client_height - form->ClientHeight();
  if (client_width > 0 && client_height > 0 && (dw != 0 || dh != 0) && states_.state == kwsNormal) {
    form->SetBounds(form->Left(), form->Top(), form->Width() + dw, form->Height() + dh);
  }
  if (form->HandleAllocated()) {
    // The whole window is invalidated, frame and children included, at the full size.
    RECT all{0, 0, full_width_, full_height_};
    plat::RedrawWindow(form->WindowHandle(), &all, nullptr,
                       plat::RDW_INVALIDATE | plat::RDW_ERASE | plat::RDW_FRAME | plat::RDW_ALLCHILDREN);
  }
}

void TTeDefaultForm::MoveWindow(const RECT& bounds) {
  fw::TCustomForm* form = Form();
  if (form == nullptr) return;
  int width = RectWidth(bounds);
  int height = RectHeight(bounds);
  if (form->HandleAllocated()) {
    // The limits start zeroed, so a zero field counts as no limit. For example, a minimum track
    // width of 200 turns a requested width of 150 into 200. The left and top edges are kept, so
    // clamping moves only the right and bottom edges.
    plat::MINMAXINFO limits{};
    plat::SendMessage(form->WindowHandle(), plat::WM_GETMINMAXINFO, 0, reinterpret_cast<plat::LPARAM>(&limits));
    if (limits.ptMinTrackSize.x != 0) width = std::max(width, static_cast<int>(limits.ptMinTrackSize.x));
    if (limits.ptMinTrackSize.y != 0) height = std::max(height, static_cast<int>(limits.ptMinTrackSize.y));
    if (limits.ptMaxTrackSize.x != 0) width = std::min(width, static_cast<int>(limits.ptMaxTrackSize.x));
    if (limits.ptMaxTrackSize.y != 0) height = std::min(height, static_cast<int>(limits.ptMaxTrackSize.y));
  }
  form->SetBounds(bounds.left, bounds.top, width, height);
  // Pending paint messages of any window of this thread are dispatched at once, so the screen
  // keeps up during a drag.
  if (pump_paints_) {
    plat::MSG msg;
    while (plat::PeekMessage(&msg, nullptr, plat::WM_PAINT, plat::WM_PAINT, plat::PM_REMOVE)) {
      plat::DispatchMessage(&msg);
    }
  }
}

void TTeDefaultForm::MoveWindow(int dx, int dy) {
  fw::TCustomForm* form = Form();
  if (form == nullptr) return;
  // A relative move goes through the same clamping as an absolute one.
  MoveWindow(OffsetRectBy(form->BoundsRect(), dx, dy));
}

fw::TIcon* TTeDefaultForm::GetIconFast() {
  // Once filled, the cached icon is never refreshed from the form or the application.
  if (!icon_->Empty()) return icon_.get();
  fw::TCustomForm* form = Form();
  if (form != nullptr && form->Icon() != nullptr && !form->Icon()->Empty()) {
    icon_->Assign(form->Icon());
  } else if (fw::Application() != nullptr && !fw::Application()->Icon()->Empty()) {
    icon_->Assign(fw::Application()->Icon());
  } else {
    // The stock application icon is copied, so icon_ holds its own handle rather than the shared
    // stock one.
    icon_->SetHandle(static_cast<plat::HICON>(
        plat::CopyImage(plat::LoadIcon(nullptr, plat::IDI_APPLICATION), plat::IMAGE_ICON, 0, 0, 0)));
  }
  return icon_.get();
}

}  // namespace te

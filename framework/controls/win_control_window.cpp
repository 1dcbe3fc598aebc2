// The window of a control: making it from CreateParams, binding it to the control (our own classes
// at their first message, standard classes by replacing their window procedure afterwards), and
// taking it down again.
#include "framework/controls/win_control.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "framework/controls/application.h"
#include "framework/controls/capture.h"
#include "framework/controls/control_errors.h"
#include "framework/controls/form.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

namespace {

// Each bound window stores its control under this property name, and FromHandle reads it back.
constexpr const char* kControlProp = "Q88.Control";

// The control whose CreateWindowEx is running: our own classes bind it at their first message.
TWinControl*& CreatingControl() {
  // Set by CreateWnd only while CreateWindowEx runs, then restored to its previous value, so a
  // window made during another window's creation leaves the outer control in place.
  static TWinControl* control = nullptr;
  return control;
}

// Registers a class of ours for `params` unless one of that name exists; answers whether the
// class is a standard (foreign) class that has to be subclassed after creation.
bool PrepareClass(const TCreateParams& params) {
  // An existing class counts as ours exactly when its procedure is ControlWindowProc; a standard
  // class such as "EDIT" returns true. A new name is registered with ControlWindowProc as its
  // procedure, and a failed registration throws.
  plat::WNDCLASSEX existing;
  if (plat::GetClassInfoEx(nullptr, params.win_class_name.c_str(), &existing)) {
    return existing.lpfnWndProc != &ControlWindowProc;
  }
  plat::WNDCLASSEX wc;
  wc.style = params.window_class_style;
  wc.lpfnWndProc = &ControlWindowProc;
  wc.hCursor = plat::LoadCursor(nullptr, plat::IDC_ARROW);
  wc.lpszClassName = params.win_class_name.c_str();
  if (plat::RegisterClassEx(&wc) == 0) throw EOutOfResources("Cannot register window class " + params.win_class_name);
  return false;
}

}  // namespace

// A window of our class sends its first messages before any property is set. They bind it to
// CreatingControl, with DefWindowProc as the fallback and painting owned. With no creating
// control, or one that already has a window, DefWindowProc answers instead.
plat::LRESULT ControlWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  TWinControl* control = TWinControl::FromHandle(hwnd);
  if (control == nullptr) {
    TWinControl* creating = CreatingControl();
    if (creating == nullptr || creating->handle_ != nullptr) return plat::DefWindowProc(hwnd, msg, wparam, lparam);
    creating->Bind(hwnd, &plat::DefWindowProc, true);
    control = creating;
  }
  TMessage m{msg, wparam, lparam, 0};
  std::weak_ptr<const void> alive = control->Lifetime();
  try {
    // An exception never leaves through the window system; it goes to HandleControlException,
    // which receives null when the control died meanwhile.
    control->WindowProc(m);
  } catch (...) {
    HandleControlException(alive.expired() ? nullptr : control);
  }
  // On WM_NCDESTROY the window is unbound, so handle_ never names a window that is gone. This
  // happens only while the control is alive and still bound to this window.
  if (msg == plat::WM_NCDESTROY && !alive.expired() && control->handle_ == hwnd) control->Unbind();
  return m.Result;
}

TWinControl* TWinControl::FromHandle(plat::HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  return static_cast<TWinControl*>(plat::GetProp(hwnd, kControlProp));
}

// Walks up the parent windows and returns the first one that has a control.
TWinControl* TWinControl::FindControl(plat::HWND hwnd) {
  for (plat::HWND h = hwnd; h != nullptr; h = plat::GetParent(h)) {
    if (TWinControl* c = FromHandle(h)) return c;
  }
  return nullptr;
}

// owns_painting is false for subclassed standard classes, whose class procedure paints and erases.
void TWinControl::Bind(plat::HWND hwnd, plat::WNDPROC default_proc, bool owns_painting) {
  handle_ = hwnd;
  default_proc_ = default_proc;
  owns_painting_ = owns_painting;
  plat::SetProp(hwnd, kControlProp, this);
}

void TWinControl::Unbind() {
  if (handle_ == nullptr) return;
  plat::RemoveProp(handle_, kControlProp);
  handle_ = nullptr;
  default_proc_ = nullptr;
}

plat::HWND TWinControl::Handle() {
  // The parents' windows come first because CreateParams needs Parent()->Handle(). Creating the
  // parent's window also creates its children's windows, this one included, which is why handle_
  // is checked again.
  if (handle_ == nullptr && Parent() != nullptr) Parent()->HandleNeeded();
  if (handle_ == nullptr) CreateHandle();
  return handle_;
}

// The caption comes from text_, and WS_CLIPCHILDREN is set only for controls that accept children.
// The window class is named after ClassName, so each control class gets its own class unless an
// override names a standard one.
void TWinControl::CreateParams(TCreateParams& p) {
  p.caption = text_;
  p.style = plat::WS_CHILD | plat::WS_CLIPSIBLINGS;
  if (control_style_.Contains(csAcceptsControls)) p.style |= plat::WS_CLIPCHILDREN;
  if (Visible()) p.style |= plat::WS_VISIBLE;
  if (!Enabled()) p.style |= plat::WS_DISABLED;
  if (tab_stop_) p.style |= plat::WS_TABSTOP;
  p.x = Left();
  p.y = Top();
  p.width = Width();
  p.height = Height();
  p.wnd_parent = Parent() != nullptr ? Parent()->Handle() : nullptr;
  p.win_class_name = ClassName();
  p.window_class_style = plat::CS_VREDRAW | plat::CS_HREDRAW | plat::CS_DBLCLKS;
}

void TWinControl::CreateWnd() {
  TCreateParams p;
  CreateParams(p);
  // A child-style window needs a parent window, so one without it throws before anything is
  // registered.
  if ((p.style & plat::WS_CHILD) && p.wnd_parent == nullptr) {
    throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  }
  const bool foreign = PrepareClass(p);
  TWinControl* previous = CreatingControl();
  CreatingControl() = this;
  plat::HWND h = plat::CreateWindowEx(p.ex_style, p.win_class_name.c_str(), p.caption.c_str(), p.style, p.x, p.y,
                                      p.width, p.height, p.wnd_parent, nullptr, nullptr, nullptr);
  CreatingControl() = previous;
  if (h == nullptr) throw EOutOfResources("Error creating window for '" + Name() + "'");
  // For a standard class, the procedure read after creation is the class's own and becomes
  // default_proc_. Putting ControlWindowProc in its place routes every later message through the
  // control. Messages sent during creation went straight to the class procedure.
  if (foreign && handle_ == nullptr) {
    auto proc = reinterpret_cast<plat::WNDPROC>(plat::GetWindowLongPtr(h, plat::GWLP_WNDPROC));
    Bind(h, proc, false);
    plat::SetWindowLongPtr(h, plat::GWLP_WNDPROC, reinterpret_cast<plat::LONG_PTR>(&ControlWindowProc));
  }
}

void TWinControl::CreateHandle() {
  if (handle_ != nullptr) return;
  {
    // csCreating stays set only while CreateWnd runs, and ScopeExit clears it even when creation
    // throws.
    control_state_.Include(csCreating);
    ScopeExit created([this] { control_state_.Exclude(csCreating); });
    CreateWnd();
  }
  // The font is sent without a redraw. The client size kept here is the baseline that WM_SIZE
  // aligns children from.
  plat::SendMessage(handle_, plat::WM_SETFONT, reinterpret_cast<plat::WPARAM>(Font()->Handle()), 0);
  plat::RECT r;
  plat::GetClientRect(handle_, &r);
  last_client_size_ = plat::SIZE{r.right, r.bottom};
  for (TControl* c : std::vector<TControl*>(controls_)) {
    if (auto* w = As<TWinControl>(c)) w->CreateHandle();
  }
}

void TWinControl::DestroyWnd() {
  plat::HWND h = handle_;
  plat::DestroyWindow(h);
  // DestroyWindow normally unbinds through WM_NCDESTROY; the check unbinds only if the control is
  // still bound to the old window.
  if (handle_ == h) Unbind();
}

void TWinControl::DestroyHandle() {
  if (handle_ == nullptr) return;
  control_state_.Include(csDestroyingHandle);
  // The window text is saved into text_ before the window goes, so Text() and a recreated window
  // keep it. Children's windows are destroyed before this one.
  SyncWindowText();
  for (TControl* c : controls_) {
    if (auto* w = As<TWinControl>(c)) w->DestroyHandle();
  }
  if (CaptureControl() != nullptr && CaptureControl()->Parent() == this) CaptureControl() = nullptr;
  DestroyWnd();
  control_state_.Exclude(csDestroyingHandle);
}

void TWinControl::RecreateWnd() {
  if (handle_ == nullptr) return;
  // The focus is put back only if the control had it and can still take it.
  const bool had_focus = Focused();
  DestroyHandle();
  Handle();
  if (Visible()) UpdateShowing();
  if (had_focus && CanFocus()) SetFocus();
}

void TWinControl::SyncWindowText() {
  if (handle_ != nullptr) text_ = plat::GetWindowTextString(handle_);
}

std::string TWinControl::Text() const {
  // While a window exists, its text is the current one; text_ holds it only when there is no
  // window.
  return handle_ != nullptr ? plat::GetWindowTextString(handle_) : text_;
}

void TWinControl::TextChanged() {
  if (handle_ != nullptr) plat::SetWindowText(handle_, text_.c_str());
}

}  // namespace fw

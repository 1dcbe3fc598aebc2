/*
 * TApplication keeps one global application pointer and owns its forms as components. It runs the
 * message loop through ProcessMessage and Idle. ProcessMessage sends key messages to controls
 * first, dispatches the rest and tracks the control under the mouse. Idle runs OnIdle and then
 * blocks in WaitMessage. A hidden popup window stores the application as a window property, so
 * ApplicationWindowProc can turn minimize, restore and close requests into calls on it. Exceptions
 * from dispatch and OnIdle are rethrown inside HandleException and go to OnException or to a
 * message box.
 */
#include "framework/controls/application.h"

#include <cstdio>

#include "framework/classes/class_registry.h"
#include "framework/classes/prop_list.h"
#include "framework/controls/button.h"
#include "framework/controls/form.h"
#include "framework/controls/label.h"
#include "framework/controls/memo.h"
#include "framework/controls/popup_menu.h"
#include "framework/controls/progress_bar.h"
#include "framework/controls/timer.h"
#include "framework/graphics/register_graphics.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

namespace {

// A function-local static slot; the constructor fills it only when it is empty, so a second
// application does not replace the first.
TApplication*& CurrentApplication() {
  static TApplication* app = nullptr;
  return app;
}

constexpr const char* kApplicationClass = "Q88Application";
constexpr const char* kApplicationProp = "Q88.Application";

plat::LRESULT ApplicationWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  auto* app = static_cast<TApplication*>(plat::GetProp(hwnd, kApplicationProp));
  if (app != nullptr && msg == plat::WM_SYSCOMMAND) {
    // The low four bits of a WM_SYSCOMMAND code are used by the system, so they are masked off
    // before the comparison with SC_MINIMIZE and SC_RESTORE.
    const plat::WPARAM cmd = wparam & 0xFFF0;
    if (cmd == plat::SC_MINIMIZE) {
      app->Minimize();
      return 0;
    }
    if (cmd == plat::SC_RESTORE) {
      app->Restore();
      return 0;
    }
  }
  // The hidden window is never closed by a request; the main form decides.
  if (msg == plat::WM_CLOSE) {
    if (app != nullptr && app->MainForm() != nullptr) app->MainForm()->Close();
    return 0;
  }
  return plat::DefWindowProc(hwnd, msg, wparam, lparam);
}

}  // namespace

TApplication* Application() { return CurrentApplication(); }

// Rethrows the exception in flight, so it must only be called from inside a catch handler.
void HandleControlException(TObject* sender) {
  if (TApplication* app = Application()) {
    app->HandleException(sender);
    return;
  }
  try {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "unknown exception\n");
  }
}

void RegisterControlClasses() {
  RegisterGraphicsClasses();
  RegisterClassesOf<TForm, TLabel, TButton, TMemo, TProgressBar, TTimer, TPopupMenu, TMenuItem>();
}

const TClassInfo& TApplication::StaticClass() {
  static const auto info = MakeClassInfo<TApplication>("TApplication", [](auto& p) {
    p.String("Title", &TApplication::Title, &TApplication::SetTitle);
  });
  return *info;
}

TApplication::TApplication() : icon_(std::make_unique<TIcon>()) {
  if (CurrentApplication() == nullptr) CurrentApplication() = this;
}

TApplication::~TApplication() {
  // The forms go first, while their owner window still exists.
  DestroyComponents();
  if (handle_ != nullptr) {
    // With the property removed first, ApplicationWindowProc sees a null application for any
    // message the window still gets while it is destroyed.
    plat::RemoveProp(handle_, kApplicationProp);
    plat::DestroyWindow(handle_);
  }
  if (CurrentApplication() == this) CurrentApplication() = nullptr;
}

void TApplication::Initialize() {
  // Class registration runs on every call; only the hidden window is guarded against a second
  // creation.
  plat::RegisterStandardControls();
  RegisterControlClasses();
  if (handle_ != nullptr) return;
  plat::WNDCLASSEX wc;
  // The window class is registered only once per process, so a later application reuses it.
  if (!plat::GetClassInfoEx(nullptr, kApplicationClass, &wc)) {
    plat::WNDCLASSEX reg;
    reg.lpfnWndProc = &ApplicationWindowProc;
    reg.lpszClassName = kApplicationClass;
    plat::RegisterClassEx(&reg);
  }
  handle_ = plat::CreateWindowEx(0, kApplicationClass, title_.c_str(), plat::WS_POPUP | plat::WS_CAPTION | plat::WS_SYSMENU |
                                     plat::WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  // The property is how ApplicationWindowProc finds this object from the window handle.
  if (handle_ != nullptr) plat::SetProp(handle_, kApplicationProp, this);
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (handle_ != nullptr) plat::SetWindowText(handle_, title.c_str());
}

void TApplication::AdoptForm(TCustomForm* form) {
  // The form may destroy itself while reading its description, so its lifetime token decides
  // whether Free may still be called on failure. The main-form pointer is undone before the
  // exception goes on to the caller.
  std::weak_ptr<const void> alive = form->Lifetime();
  try {
    // The first form adopted becomes the main form, before its description is read.
    if (main_form_ == nullptr) main_form_ = form;
    form->CreateFromResource();
  } catch (...) {
    if (main_form_ == form) main_form_ = nullptr;
    if (!alive.expired()) form->Free();
    throw;
  }
}

std::vector<TCustomForm*> TApplication::Forms() const {
  std::vector<TCustomForm*> forms;
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* f = As<TCustomForm>(Components(i))) forms.push_back(f);
  }
  return forms;
}

TCustomForm* TApplication::ActiveForm() const {
  TWinControl* c = TWinControl::FindControl(plat::GetActiveWindow());
  return As<TCustomForm>(c);
}

void TApplication::FormDestroyed(TCustomForm* form) {
  if (form == main_form_) main_form_ = nullptr;
  if (form == mouse_control_) mouse_control_ = nullptr;
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == main_form_) main_form_ = nullptr;
}

// --- the message loop

void TApplication::Run() {
  // After a Terminate that comes before Run, the main form is never shown.
  if (main_form_ != nullptr && !terminated_) main_form_->Show();
  while (!terminated_) {
    HandleMessage();
    // Once the main form is gone (cleared by FormDestroyed or Notification), the loop ends without
    // waiting for WM_QUIT.
    if (main_form_ == nullptr) terminated_ = true;
  }
}

// This only posts WM_QUIT; terminated_ is set when ProcessMessage takes it from the queue, so
// messages queued earlier are still handled.
void TApplication::Terminate() { plat::PostQuitMessage(0); }

bool TApplication::IsKeyMsg(const plat::MSG& msg) {
  if (msg.message != plat::WM_KEYDOWN && msg.message != plat::WM_SYSKEYDOWN && msg.message != plat::WM_CHAR) return false;
  TWinControl* control = TWinControl::FindControl(msg.hwnd);
  if (control == nullptr) return false;
  const plat::UINT reflected = msg.message == plat::WM_CHAR ? CN_CHAR : CN_KEYDOWN;
  // A nonzero result means the control used the key, and ProcessMessage then skips
  // TranslateMessage and DispatchMessage.
  return control->Perform(reflected, msg.wParam, msg.lParam) != 0;
}

bool TApplication::ProcessMessage(plat::MSG& msg) {
  // Returns false only when the queue is empty; WM_QUIT counts as a handled message.
  if (!plat::PeekMessage(&msg, nullptr, 0, 0, plat::PM_REMOVE)) return false;
  if (msg.message == plat::WM_QUIT) {
    terminated_ = true;
    return true;
  }
  try {
    if (!IsKeyMsg(msg)) {
      plat::TranslateMessage(&msg);
      plat::DispatchMessage(&msg);
    }
    if (msg.message >= plat::WM_MOUSEFIRST && msg.message <= plat::WM_MOUSELAST) TrackMouseControl();
  } catch (...) {
    // The application itself is the sender for exceptions that escape dispatch.
    HandleException(this);
  }
  return true;
}

void TApplication::ProcessMessages() {
  plat::MSG msg;
  while (ProcessMessage(msg)) {
  }
  plat::FlushWindowDrawing();
}

void TApplication::HandleMessage() {
  plat::MSG msg;
  // With an empty queue, Idle runs and blocks until the next message arrives.
  if (!ProcessMessage(msg)) Idle();
}

void TApplication::Idle() {
  TrackMouseControl();
  try {
    OnIdle(this);
  } catch (...) {
    HandleException(this);
  }
  plat::FlushWindowDrawing();
  // Skipping the wait after termination lets Run's loop see terminated_ and end instead of
  // blocking.
  if (!terminated_) plat::WaitMessage();
}

void TApplication::TrackMouseControl() {
  plat::POINT p;
  TControl* now = nullptr;
  if (plat::GetCursorPos(&p)) {
    if (TWinControl* w = TWinControl::FindControl(plat::WindowFromPoint(p))) {
      now = w;
      if (TControl* inner = w->ControlAtPos(w->ScreenToClient(p), true)) now = inner;
    }
  }
  // The weak lifetime pointer shows whether the remembered control was destroyed; if it was, the
  // control counts as null and gets no CM_MOUSELEAVE.
  TControl* before = mouse_control_alive_.expired() ? nullptr : mouse_control_;
  if (now == before) return;
  mouse_control_ = now;
  mouse_control_alive_ = now != nullptr ? now->Lifetime() : std::weak_ptr<const void>();
  if (before != nullptr) before->Perform(CM_MOUSELEAVE, 0, reinterpret_cast<plat::LPARAM>(before));
  // The leave handler may destroy the new control, so its lifetime is checked again before
  // CM_MOUSEENTER.
  if (now != nullptr && !mouse_control_alive_.expired()) now->Perform(CM_MOUSEENTER, 0, reinterpret_cast<plat::LPARAM>(now));
}

// --- exceptions and message boxes

void TApplication::HandleException(TObject* sender) {
  try {
    // Rethrowing sorts the exception in flight into std::exception or anything else; anything else
    // is reported as "Unknown exception".
    throw;
  } catch (const std::exception& e) {
    if (OnException) {
      OnException(sender, e);
    } else {
      ShowException(e);
    }
  } catch (...) {
    const std::runtime_error unknown("Unknown exception");
    if (OnException) {
      OnException(sender, unknown);
    } else {
      ShowException(unknown);
    }
  }
}

void TApplication::ShowException(const std::exception& e) {
  std::string text = e.what();
  // A period is added only when the last character sorts after '.': "Disk full" becomes "Disk
  // full.", while text ending in '!' or ')' is kept as is.
  if (!text.empty() && text.back() > '.') text += '.';
  MessageBox(text, title_, plat::MB_OK | plat::MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, plat::UINT flags) {
  plat::HWND owner = handle_;
  // The owner is the active form, else the main form if it has a window, else the hidden window.
  if (TCustomForm* active = ActiveForm()) {
    owner = active->WindowHandle();
  } else if (main_form_ != nullptr && main_form_->HandleAllocated()) {
    owner = main_form_->WindowHandle();
  }
  return plat::MessageBox(owner, text.c_str(), caption.c_str(), flags);
}

// --- minimize and restore

void TApplication::Minimize() {
  // The flag makes a repeated minimize request do nothing; OnMinimize fires even when there is no
  // main form window to minimize.
  if (minimized_) return;
  minimized_ = true;
  if (main_form_ != nullptr && main_form_->HandleAllocated()) plat::ShowWindow(main_form_->WindowHandle(), plat::SW_MINIMIZE);
  OnMinimize(this);
}

void TApplication::Restore() {
  if (!minimized_) return;
  minimized_ = false;
  if (main_form_ != nullptr && main_form_->HandleAllocated()) plat::ShowWindow(main_form_->WindowHandle(), plat::SW_RESTORE);
  OnRestore(this);
}

}  // namespace fw

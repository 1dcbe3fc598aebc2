// TApplication: the program's message loop, its forms, its hidden window (the owner of every
// top-level form) and the display of exceptions that escape an event handler.
//
// One application exists at a time; Application() finds it (null when there is none). It owns the
// forms CreateForm makes; the first becomes the main form, and closing that ends Run.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/classes/component.h"
#include "framework/controls/control_types.h"
#include "framework/graphics/icon.h"
#include "platform/core/types.h"
#include "platform/win/win_types.h"

namespace fw {

class TCustomForm;
class TControl;
class TWinControl;

using TExceptionEvent = TEvent<TObject*, const std::exception&>;

class TApplication : public TComponent {
  Q88_CLASS(TApplication, TComponent)
 public:
  TApplication();
  ~TApplication() override;

  // Registers the standard window classes and the control classes and makes the hidden window.
  void Initialize();

  // Makes a form of class T owned by the application, sets `*reference` to it before it is read
  // (so its OnCreate may use it), reads its window description and runs OnCreate.
  template <class T>
  T* CreateForm(T** reference = nullptr) {
    auto form = std::make_unique<T>();
    T* raw = form.get();
    InsertComponent(std::move(form));
    if (reference != nullptr) *reference = raw;
    AdoptForm(raw);
    return raw;
  }

  // Shows the main form and handles messages until the application is told to end.
  void Run();
  // Handles every message waiting now and returns; returns at once when there is none.
  void ProcessMessages();
  // Handles one message, waiting for one when none is there.
  void HandleMessage();
  // Ends Run once the messages before it are handled.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Reports the exception being handled: to OnException when assigned, else with ShowException.
  void HandleException(TObject* sender);
  // The standard display: a message box with the exception's text and the application's title.
  void ShowException(const std::exception& e);
  // A message box owned by the active form (else the main form, else the hidden window).
  int MessageBox(const std::string& text, const std::string& caption, plat::UINT flags = 0);

  TCustomForm* MainForm() const { return main_form_; }
  // The forms the application owns, in creation order.
  std::vector<TCustomForm*> Forms() const;
  // The form whose window is active, or null.
  TCustomForm* ActiveForm() const;
  plat::HWND Handle() const { return handle_; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  TIcon* Icon() const { return icon_.get(); }

  // Minimizes the main form (the program's window); Restore brings it back.
  void Minimize();
  void Restore();
  bool Minimized() const { return minimized_; }

  TNotifyEvent OnMinimize;
  TNotifyEvent OnRestore;
  TNotifyEvent OnIdle;
  TExceptionEvent OnException;

  // Told by a form that goes away.
  void FormDestroyed(TCustomForm* form);
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void AdoptForm(TCustomForm* form);
  bool ProcessMessage(plat::MSG& msg);
  // Hands keys that concern dialog navigation to the focused control first (CN_KEYDOWN / CN_CHAR).
  bool IsKeyMsg(const plat::MSG& msg);
  void Idle();
  // Sends CM_MOUSEENTER / CM_MOUSELEAVE when the control under the mouse changed.
  void TrackMouseControl();

  plat::HWND handle_ = nullptr;
  std::string title_;
  std::unique_ptr<TIcon> icon_;
  TCustomForm* main_form_ = nullptr;
  bool terminated_ = false;
  bool minimized_ = false;
  TControl* mouse_control_ = nullptr;
  std::weak_ptr<const void> mouse_control_alive_;
};

// The application, or null.
TApplication* Application();

// Reports the exception being handled from a window procedure or timer: through the application
// when there is one, else on standard error.
void HandleControlException(TObject* sender);

// Makes the control classes known to the stream reader. Safe to call more than once.
void RegisterControlClasses();

}  // namespace fw

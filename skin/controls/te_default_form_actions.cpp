// TTeDefaultForm: the window-state actions and what they do to the window, closing, help, the
// system menu, the tray icon, the application's minimise and restore, and staying on top.
#include <algorithm>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "framework/controls/popup_menu.h"
#include "framework/graphics/icon.h"
#include "platform/core/utf.h"
#include "platform/win/notify_icon.h"
#include "platform/win/win.h"
#include "skin/controls/te_default_form.h"
#include "skin/controls/te_form_platform.h"
#include "skin/controls/te_system_menu.h"

namespace te {

namespace {

// Turns requests to maximise, minimise, roll up, send to the tray, restore, close and get help
// into work on the skinned form, and builds and shows its system or tray menu. Each window action
// goes through RunAction, which passes the shared states_ and this object to RunWindowAction and
// then clears the hot caption button if this object still lives. MayRun and FireAction give the
// user's events a veto. HideToTray and ShowFromTray work with the tray icon functions through
// tray_window_ and tray_icon_shown_. ChainApplicationEvents puts this object's handlers in place
// of the application's minimise and restore handlers, and these call the saved ones in turn.
constexpr std::size_t kTipLength = 63;

// A tray tip holds at most 63 bytes and never a partial character.
std::string TrayTip(const std::string& text) { return text.substr(0, plat::Utf8PrefixLength(text, kTipLength)); }

}  // namespace

// Scans the form's owned components and returns the first one that is a TTeDefaultForm and active,
// passing over inactive ones. A null form, or no match, gives null.
TTeDefaultForm* TTeDefaultForm::FindOn(fw::TCustomForm* form) {
  if (form == nullptr) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* skinner = fw::As<TTeDefaultForm>(form->Components(i));
    if (skinner != nullptr && skinner->Active()) return skinner;
  }
  return nullptr;
}

// --- the actions

void TTeDefaultForm::RunAction(TTeWindowAction action) {
  if (Form() == nullptr) return;
  // Taken before the action because the action may destroy this object; ActionStarting runs only
  // if it still lives afterwards.
  const auto alive = Lifetime();
  RunWindowAction(action, states_, *this);
  if (!alive.expired()) ActionStarting();
}

void TTeDefaultForm::Maximize() { RunAction(TTeWindowAction::kMaximize); }
void TTeDefaultForm::Minimize() { RunAction(TTeWindowAction::kMinimize); }
void TTeDefaultForm::Rollup() { RunAction(TTeWindowAction::kRollup); }
void TTeDefaultForm::MinToTray() { RunAction(TTeWindowAction::kMinToTray); }
void TTeDefaultForm::Restore() { RunAction(TTeWindowAction::kRestore); }

// The handler gets this object and may set allow to false. Since allow starts true, a handler that
// leaves it alone lets the action run.
bool TTeDefaultForm::FireAction(const TTeFormActionEvent& event) {
  bool allow = true;
  event(this, allow);
  return allow;
}

void TTeDefaultForm::ActionStarting() {
  // No caption button stays hot after its action.
  if (hover_ == kwhtNonClient) return;
  hover_ = kwhtNonClient;
}

// A null form refuses everything. Restore is always allowed and fires no event, and maximise only
// asks OnMaximize. Minimise, roll-up and tray are refused at design time. Minimise is also refused
// for a modal form unless the whole application minimises, and the tray is refused for any modal
// form.
bool TTeDefaultForm::MayRun(TTeWindowAction action) {
  fw::TCustomForm* form = Form();
  if (form == nullptr) return false;
  switch (action) {
    case TTeWindowAction::kMaximize: return FireAction(OnMaximize);
    case TTeWindowAction::kMinimize:
      if (Designing() || (!minimize_application_ && form->Modal())) return false;
      return FireAction(OnMinimize);
    case TTeWindowAction::kRollup:
      if (Designing()) return false;
      return FireAction(OnRollup);
    case TTeWindowAction::kMinToTray:
      if (Designing() || form->Modal()) return false;
      // A window that answers the query message with 1 refuses the tray; any other answer leaves
      // the decision to OnMinToTray.
      if (plat::SendMessage(form->Handle(), kMinToTrayQueryMessage, reinterpret_cast<plat::WPARAM>(form->Handle()),
                            0) == 1) {
        return false;
      }
      return FireAction(OnMinToTray);
    case TTeWindowAction::kRestore: return true;
  }
  // Reached only for a value outside the listed actions.
  return false;
}

RECT TTeDefaultForm::Bounds() {
  fw::TCustomForm* form = Form();
  // An empty rectangle when no form is attached.
  return form != nullptr ? form->BoundsRect() : RECT{};
}

bool TTeDefaultForm::HasOwnerWindow() {
  const plat::HWND hwnd = GetHandle();
  if (hwnd == nullptr) return false;
  const plat::HWND owner = plat::GetWindow(hwnd, plat::GW_OWNER);
  // Forms are owned by the application's hidden window, which no one sees: that is no owner.
  return owner != nullptr && (fw::Application() == nullptr || owner != fw::Application()->Handle());
}

void TTeDefaultForm::PostMinimizeCommand() {
  // Posted rather than sent, so the minimise command is handled after the current message has
  // finished.
  plat::PostMessage(GetHandle(), plat::WM_SYSCOMMAND, plat::SC_MINIMIZE, 0);
}

void TTeDefaultForm::MinimizeWholeApplication() {
  if (fw::Application() != nullptr) fw::Application()->Minimize();
}

void TTeDefaultForm::UnminimizeWindow() {
  const plat::HWND hwnd = GetHandle();
  if (hwnd != nullptr && plat::IsIconic(hwnd)) plat::ShowWindow(hwnd, plat::SW_RESTORE);
}

// When the whole application minimises, the tip is the application title and the main form hides
// too. Otherwise only this form hides and the tip is its caption. In both cases tray_icon_shown_
// records whether the icon was added.
void TTeDefaultForm::HideToTray() {
  fw::TCustomForm* form = Form();
  fw::TApplication* app = fw::Application();
  if (minimize_application_ && app != nullptr) {
    // A 70-byte title keeps its first 63 bytes, or fewer when byte 63 falls inside a multi-byte
    // character.
    tray_tip_ = TrayTip(app->Title());
    app->Minimize();
    if (app->MainForm() != nullptr) app->MainForm()->Hide();
  } else {
    tray_tip_ = TrayTip(form->Caption());
    form->Hide();
  }
  tray_icon_shown_ = AddTrayIcon(tray_window_, GetIconFast(), tray_tip_);
  // Without a tray to come back from, the window stays reachable as a minimised window.
  if (!tray_icon_shown_) {
    form->Show();
    if (form->HandleAllocated()) plat::ShowWindow(form->WindowHandle(), plat::SW_MINIMIZE);
  }
}

// Undoes HideToTray. It restores the application and brings its main form to the front, or this
// form if there is no main form, or it just shows this form. It then removes the icon.
void TTeDefaultForm::ShowFromTray() {
  fw::TCustomForm* form = Form();
  fw::TApplication* app = fw::Application();
  if (minimize_application_ && app != nullptr) {
    app->Restore();
    fw::TCustomForm* main = app->MainForm() != nullptr ? app->MainForm() : form;
    main->Show();
    if (main->HandleAllocated()) plat::SetForegroundWindow(main->WindowHandle());
  } else {
    form->Show();
    if (form->HandleAllocated()) plat::SetForegroundWindow(form->WindowHandle());
  }
  // Covers the case where HideToTray could not add the icon and left the form minimised.
  if (form->HandleAllocated() && plat::IsIconic(form->WindowHandle())) {
    plat::ShowWindow(form->WindowHandle(), plat::SW_RESTORE);
  }
  RemoveTrayIcon();
}

void TTeDefaultForm::Repaint() {
  if (fw::TCustomForm* form = Form()) form->Invalidate();
  UpdateNonClientArea();
}

// Closing a non-modal form is done by hand. The skinner's OnClose may veto first, then the form's
// CloseQuery, and then the form's OnClose picks the action, which starts as hide. A form at design
// time or shown modally uses its own Close instead.
void TTeDefaultForm::Close() {
  if (!FireAction(OnClose)) return;
  fw::TCustomForm* form = Form();
  if (form == nullptr) return;
  if (Designing() || form->Modal()) {
    form->Close();
    return;
  }
  if (!form->CloseQuery()) return;
  fw::TCloseAction action = fw::caHide;
  // The form's OnClose handler may free the form, and this handle stops the method before it
  // touches a freed form.
  const auto alive = form->Lifetime();
  form->OnClose(form, action);
  if (alive.expired() || action == fw::caNone) return;
  fw::TApplication* app = fw::Application();
  // Closing the main form ends the application whatever action was chosen, unless that action is
  // caNone.
  if (app != nullptr && app->MainForm() == form) {
    app->Terminate();
    return;
  }
  switch (action) {
    case fw::caHide: form->Hide(); break;
    // caMinimize goes through the skinned minimise, so the frame state follows.
    case fw::caMinimize: Minimize(); break;
    case fw::caFree: form->Release(); break;
    case fw::caNone: break;
  }
}

void TTeDefaultForm::Help() {
  if (Designing() || GetHandle() == nullptr) return;
  // DoAfterMessage redraws the frame when it sees this command come back.
  plat::SendMessage(GetHandle(), plat::WM_SYSCOMMAND, plat::SC_CONTEXTHELP, 0);
}

// --- the system menu

void TTeDefaultForm::BuildSystemMenu(fw::TPopupMenu& menu) {
  // Adds one item for each item of the linked menu, copying its caption and checked state. A click
  // is forwarded to the source item, so the linked menu has to outlive the built one.
  auto add_copies = [&](fw::TPopupMenu* link) {
    if (link == nullptr) return;
    for (int i = 0; i < link->Items()->Count(); ++i) {
      const fw::TMenuItem* source = link->Items()->Items(i);
      auto* copy = menu.CreateOwned<fw::TMenuItem>();
      copy->SetCaption(source->Caption());
      copy->SetChecked(source->Checked());
      copy->OnClick = [source](fw::TObject*) { const_cast<fw::TMenuItem*>(source)->Click(); };
      menu.Items()->Add(copy);
    }
  };
  // Merging is off in the tray state. merge_at_first_ decides whether the linked items come before
  // or after the built-in ones.
  const bool merge = states_.state != kwsTray && merge_;
  if (merge && merge_at_first_) add_copies(system_menu_link_);
  for (const TTeSystemMenuItem& entry : BuiltInSystemMenu(states_.state, border_icons_)) {
    auto* item = menu.CreateOwned<fw::TMenuItem>();
    // The short-cut is shown after a tab, at the menu's right edge.
    item->SetCaption(entry.shortcut.empty() ? entry.caption : entry.caption + "\t" + entry.shortcut);
    item->OnClick = [this](fw::TObject* sender) { SystemMenuItemClick(sender); };
    menu.Items()->Add(item);
  }
  if (merge && !merge_at_first_) add_copies(system_menu_link_);
}

// Finds the command from the caption with everything from the first tab dropped: "A\tB" becomes
// "A", and a caption with no tab is used whole. A caption that matches no command does nothing.
void TTeDefaultForm::SystemMenuItemClick(fw::TObject* sender) {
  const auto* item = fw::As<fw::TMenuItem>(sender);
  if (item == nullptr) return;
  const std::string& caption = item->Caption();
  const auto command = SystemMenuCommandOf(caption.substr(0, caption.find('\t')));
  if (!command) return;
  switch (*command) {
    case TTeSystemMenuCommand::kClose: Close(); break;
    case TTeSystemMenuCommand::kMaximize: Maximize(); break;
    case TTeSystemMenuCommand::kMinimize: Minimize(); break;
    case TTeSystemMenuCommand::kRollup: Rollup(); break;
    case TTeSystemMenuCommand::kMinToTray: MinToTray(); break;
    case TTeSystemMenuCommand::kRestore: Restore(); break;
  }
}

// The menu opens at the cursor in the tray state. Otherwise it opens at popup_point_, or at the
// form's client origin while that point is still (0,0).
void TTeDefaultForm::SysMenu() {
  fw::TCustomForm* form = Form();
  if (Designing() || form == nullptr) return;
  POINT at = popup_point_;
  if (states_.state == kwsTray) {
    plat::GetCursorPos(&at);
  } else if (at.x == 0 && at.y == 0) {
    const fw::TPoint origin = form->ClientOrigin();
    at = POINT{origin.x, origin.y};
  }
  // A linked tray menu in the tray state, or a linked system menu that is not merged, is shown as
  // it is. Every other case shows the built menu.
  if (states_.state == kwsTray && tray_menu_link_ != nullptr) {
    tray_menu_link_->Popup(at.x, at.y);
    return;
  }
  if (states_.state != kwsTray && system_menu_link_ != nullptr && !merge_) {
    system_menu_link_->Popup(at.x, at.y);
    return;
  }
  // Rebuilt each time: the items depend on the state. The menu lives until the next one, as an
  // item's click may run after the popup loop returned.
  auto menu = std::make_unique<fw::TPopupMenu>();
  BuildSystemMenu(*menu);
  // After the swap, system_menu_ holds the new menu, and the previous one is destroyed when menu
  // goes out of scope.
  std::swap(system_menu_, menu);
  const auto alive = Lifetime();
  fw::TPopupMenu* shown = system_menu_.get();
  shown->Popup(at.x, at.y);
  if (alive.expired()) return;
}

// --- the tray icon

void TTeDefaultForm::UpdateTrayIcon() {
  // The callback window is made on first use and is kept for the later add, modify and delete
  // calls.
  if (tray_window_ == nullptr) tray_window_ = CreateTrayCallbackWindow(this);
  fw::TApplication* app = fw::Application();
  // The tip follows the application title and is empty without an application. The icon itself is
  // only updated while it is shown.
  tray_tip_ = TrayTip(app != nullptr ? app->Title() : std::string());
  if (tray_icon_shown_) ModifyTrayIcon(tray_window_, GetIconFast(), tray_tip_);
}

void TTeDefaultForm::RemoveTrayIcon() {
  if (!tray_icon_shown_) return;
  // The flag is cleared before the delete, so a second call does nothing.
  tray_icon_shown_ = false;
  DeleteTrayIcon(tray_window_);
}

void TTeDefaultForm::TrayCallback(plat::LPARAM mouse_message) {
  // A tray that goes away takes the icon with it; a form hidden behind that icon would be lost.
  if (mouse_message == plat::NIN_TRAYLOST) {
    if (states_.state == kwsTray) Restore();
    return;
  }
  // A double click restores the window. A right-button release opens the menu, which in the tray
  // state appears at the cursor.
  if (mouse_message == plat::WM_LBUTTONDBLCLK) {
    Restore();
  } else if (mouse_message == plat::WM_RBUTTONUP) {
    SysMenu();
  }
}

void TTeDefaultForm::TrayLogOff() { RemoveTrayIcon(); }

// --- the application and the z-order

void TTeDefaultForm::ChainApplicationEvents() {
  fw::TApplication* app = fw::Application();
  if (app == nullptr || app_events_chained_) return;
  app_events_chained_ = true;
  previous_app_minimize_ = app->OnMinimize;
  previous_app_restore_ = app->OnRestore;
  app->OnMinimize = [this](fw::TObject* sender) { ApplicationMinimize(sender); };
  app->OnRestore = [this](fw::TObject* sender) { ApplicationRestore(sender); };
}

void TTeDefaultForm::ApplicationMinimize(fw::TObject* sender) {
  fw::TApplication* app = fw::Application();
  // Unhooked while it runs: Minimize may minimise the application again.
  app->OnMinimize = previous_app_minimize_;
  // The form follows the application down unless it is already minimised or in the tray. The saved
  // handler then runs, and this handler is put back.
  if (minimize_application_ && states_.state != kwsMinimized && states_.state != kwsTray) Minimize();
  previous_app_minimize_(sender);
  app->OnMinimize = [this](fw::TObject* s) { ApplicationMinimize(s); };
}

void TTeDefaultForm::ApplicationRestore(fw::TObject* sender) {
  fw::TApplication* app = fw::Application();
  app->OnRestore = previous_app_restore_;
  // Only a skinned-minimised form is restored with the application, and its frame is redrawn.
  if (minimize_application_ && states_.state == kwsMinimized) {
    Restore();
    UpdateNonClientArea();
  }
  previous_app_restore_(sender);
  app->OnRestore = [this](fw::TObject* s) { ApplicationRestore(s); };
}

// Does nothing at design time, while loading or before the window exists, so the setting takes
// effect only on a call made once the handle exists.
void TTeDefaultForm::ApplyStayOnTop() {
  fw::TCustomForm* form = Form();
  if (Designing() || form == nullptr || !form->HandleAllocated() || Loading()) return;
  // Only the z-order changes: position and size are kept, and the window is not activated.
  plat::SetWindowPos(form->WindowHandle(), stay_on_top_ ? plat::HWND_TOPMOST : plat::HWND_NOTOPMOST, 0, 0, 0, 0,
                     plat::SWP_NOMOVE | plat::SWP_NOSIZE | plat::SWP_NOACTIVATE);
}

}  // namespace te

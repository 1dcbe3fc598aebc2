/*
 * Runs a form skinned by a TTeForm on whichever display back end the caller hands in. Start swaps
 * that back end in and keeps the old one, builds the application, registers the skin controls and
 * the form skinner, and sets a TallCaptionTheme. It then streams a form that holds a TTeForm named
 * Skin out of object text and shows it. Every query and command forwards to that form or skin
 * through Parts. Stop needs a prior Start: it frees the application, drops the hook list and
 * theme, and puts the old back end back.
 */
#include "skinned_form_run.h"

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "platform/display/display.h"
#include "platform/win/win.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_form.h"
#include "skin/controls/te_form_registration.h"
#include "skin/controls/te_hook_list.h"
#include "skin/theme/te_theme_manager.h"
#include "tests/skin/controls/form_skin_fixture.h"

namespace formtest {

// Stop resets only app; form and skin are raw pointers taken during Start. previous holds whatever
// back end was installed before Start until Stop reinstalls it.
struct SkinnedFormRun::Parts {
  std::unique_ptr<plat::display::DisplayBackend> previous;
  std::unique_ptr<fw::TApplication> app;
  fw::TForm* form = nullptr;
  te::TTeForm* skin = nullptr;
};

SkinnedFormRun::SkinnedFormRun() : parts_(std::make_unique<Parts>()) {}
SkinnedFormRun::~SkinnedFormRun() = default;

void SkinnedFormRun::Start(std::unique_ptr<plat::display::DisplayBackend> backend) {
  // InstallBackend hands back the back end it replaces, which Stop needs to restore.
  parts_->previous = plat::display::InstallBackend(std::move(backend));
  parts_->app = std::make_unique<fw::TApplication>();
  parts_->app->Initialize();
  te::InitSkinControls();
  te::RegisterFormSkinner();
  te::ThemeManager()->ChangeTheme(std::make_unique<TallCaptionTheme>());
  // kCaption is placed between the quotes as it is, so it must not contain a single quote of its
  // own.
  const std::string text = std::string("object SkinnedForm: TForm\n  Left = 100\n  Top = 80\n") +
                           "  ClientWidth = 300\n  ClientHeight = 200\n  Caption = '" + kCaption +
                           "'\n  Color = clBtnFace\n  object Skin: TTeForm\n  end\nend\n";
  parts_->form = parts_->app->CreateOwned<fw::TForm>();
  // The object text is converted to the binary stream form before being read into the empty form,
  // which creates the Skin child.
  fw::ReadComponentFromBytes(*parts_->form, fw::ObjectTextToBinary(text));
  parts_->skin = fw::As<te::TTeForm>(parts_->form->FindComponent("Skin"));
  parts_->form->Show();
}

std::unique_ptr<plat::display::DisplayBackend> SkinnedFormRun::Stop() {
  // After this the form and skin pointers are stale, so no accessor may be called until the next
  // Start.
  parts_->app.reset();
  te::FreeHookList();
  te::ThemeManager()->ChangeTheme(std::unique_ptr<te::TteTheme>());
  // The back end handed back is the one given to Start, now replaced by the earlier one.
  return plat::display::InstallBackend(std::move(parts_->previous));
}

void SkinnedFormRun::ProcessMessages() { parts_->app->ProcessMessages(); }
int SkinnedFormRun::FrameWidth() const { return parts_->skin->FrameWidth(); }
int SkinnedFormRun::FrameHeight() const { return parts_->skin->FrameHeight(); }
int SkinnedFormRun::Left() const { return parts_->form->Left(); }
int SkinnedFormRun::ClientWidth() const { return parts_->form->ClientWidth(); }
int SkinnedFormRun::ClientHeight() const { return parts_->form->ClientHeight(); }
void SkinnedFormRun::Minimize() { parts_->skin->Minimize(); }
void SkinnedFormRun::Restore() { parts_->skin->Restore(); }
bool SkinnedFormRun::Normal() const { return parts_->skin->WindowState() == te::kwsNormal; }

}  // namespace formtest

namespace formtest {
// Asks the platform about the form's window, whereas Normal asks the skin, so a test can check
// that the two agree.
bool SkinnedFormRun::Iconic() const { return plat::IsIconic(parts_->form->WindowHandle()) != FALSE; }
}  // namespace formtest

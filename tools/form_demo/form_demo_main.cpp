// q88-form-demo: two skinned test forms with every caption button, one active and one inactive,
// drawn by the theme-less frame or by a skin file.
//
// Usage: q88-form-demo [--skin FILE] [--png OUT] [--headless]
// With the headless display (the default without $DISPLAY) it writes a PNG of the screen (OUT,
// or form-demo.png) and exits. On a real display the forms stay up until both are closed; with
// --png the screen is also written once the forms have painted.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/sys/system_time.h"
#include "platform/win/win.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_form.h"
#include "skin/controls/te_form_registration.h"
#include "skin/skins/theme_se3.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"

namespace {

struct Options {
  std::string skin;
  std::string png;
  bool headless = false;
};

bool ParseArguments(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--skin" && i + 1 < argc) {
      options.skin = argv[++i];
    } else if (arg == "--png" && i + 1 < argc) {
      options.png = argv[++i];
    } else if (arg == "--headless") {
      options.headless = true;
    } else {
      return false;
    }
  }
  return true;
}

// A form with every caption button the skinner offers, help included.
std::string FormText(const std::string& name, int left, int top, const std::string& caption) {
  return "object " + name + ": TForm\n  Left = " + std::to_string(left) + "\n  Top = " + std::to_string(top) +
         "\n  ClientWidth = 360\n  ClientHeight = 150\n  Caption = '" + caption +
         "'\n  Color = clBtnFace\n  object Skin: TTeForm\n"
         "    BorderIcons = [kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray]\n"
         "  end\nend\n";
}

fw::TForm* MakeForm(fw::TApplication& app, const std::string& text) {
  // The first form made this way is the main form: closing it ends the program.
  auto* form = app.CreateForm<fw::TForm>();
  fw::ReadComponentFromBytes(*form, fw::ObjectTextToBinary(text));
  form->Show();
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArguments(argc, argv, options)) {
    std::fprintf(stderr, "usage: q88-form-demo [--skin FILE] [--png OUT] [--headless]\n");
    return 2;
  }
  plat::display::HeadlessBackend* headless = nullptr;
  if (options.headless || std::getenv("DISPLAY") == nullptr) {
    plat::display::HeadlessBackend::Options display_options;
    display_options.screen = plat::SIZE{900, 440};
    auto backend = std::make_unique<plat::display::HeadlessBackend>(display_options);
    headless = backend.get();
    plat::display::InstallBackend(std::move(backend));
    if (options.png.empty()) options.png = "form-demo.png";
  }
  fw::TApplication app;
  app.Initialize();
  te::InitSkinControls();
  te::RegisterFormSkinner();
  te::RegisterSkinFileTheme();
  if (!options.skin.empty()) {
    std::unique_ptr<te::TteTheme> theme = te::ThemeManager()->LoadFromFile(options.skin);
    if (!theme) {
      std::fprintf(stderr, "q88-form-demo: %s is no skin this program can read\n", options.skin.c_str());
      return 1;
    }
    te::ThemeManager()->ChangeTheme(std::move(theme));
  }
  fw::TForm* active = MakeForm(app, FormText("ActiveForm", 40, 40, "Active form: every caption button"));
  MakeForm(app, FormText("InactiveForm", 460, 40, "Inactive form"));
  // A real display hands the focus to the window shown last once it is mapped; take it back after
  // that has happened.
  for (int i = 0; i < 20; ++i) {
    app.ProcessMessages();
    plat::Sleep(headless != nullptr ? 0 : 10);
  }
  plat::SetActiveWindow(active->Handle());
  plat::SetFocus(active->Handle());
  for (int i = 0; i < 20; ++i) {
    app.ProcessMessages();
    plat::Sleep(headless != nullptr ? 0 : 10);
  }
  if (!options.png.empty()) {
    plat::FlushWindowDrawing();
    std::string error;
    if (!plat::display::Backend().SaveScreenPng(options.png, &error)) {
      std::fprintf(stderr, "q88-form-demo: %s\n", error.empty() ? "this display cannot save pictures" : error.c_str());
      return 1;
    }
    std::printf("wrote %s\n", options.png.c_str());
  }
  if (headless != nullptr) return 0;
  app.Run();
  return 0;
}

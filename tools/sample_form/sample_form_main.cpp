// q88-sample-form: a form read from its embedded window description (sample_form.dfm) with a label,
// a progress bar, a read-only memo and two buttons. The start button appends a line to the memo and
// runs the progress bar on a timer; the exit button (or Esc) closes the form.
//
// Usage: q88-sample-form [--headless] [--png PATH] [--start]
// On a real display (X11 when $DISPLAY answers) it runs until the form is closed. With the
// headless display (the default without $DISPLAY, or with --headless) it shows the form, writes a
// PNG of the screen and exits; --start presses the start button first.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "framework/classes/prop_list.h"
#include "framework/controls/application.h"
#include "framework/controls/button.h"
#include "framework/controls/form.h"
#include "framework/controls/memo.h"
#include "framework/controls/progress_bar.h"
#include "framework/controls/timer.h"
#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win/win.h"

namespace {

class TSampleForm : public fw::TForm {
  Q88_CLASS(TSampleForm, fw::TForm)
 public:
  void FormCreate(fw::TObject*) { Memo()->Lines()->Add("Ready."); }
  void FormClose(fw::TObject*, fw::TCloseAction& action) { action = fw::caFree; }
  void Button_StartClick(fw::TObject*) {
    Memo()->Lines()->Add("Start pressed: the bar runs to the end.");
    Bar()->SetPosition(0);
    Timer()->SetEnabled(true);
  }
  void Button_ExitClick(fw::TObject*) { Close(); }
  void Timer1Timer(fw::TObject*) {
    Bar()->StepBy(5);
    if (Bar()->Position() >= Bar()->Max()) {
      Timer()->SetEnabled(false);
      Memo()->Lines()->Add("Done.");
    }
  }

  fw::TMemo* Memo() const { return fw::As<fw::TMemo>(FindComponent("mReceive")); }
  fw::TProgressBar* Bar() const { return fw::As<fw::TProgressBar>(FindComponent("ProgressBar1")); }
  fw::TTimer* Timer() const { return fw::As<fw::TTimer>(FindComponent("Timer1")); }
  fw::TButton* StartButton() const { return fw::As<fw::TButton>(FindComponent("Button_Start")); }
};

const fw::TClassInfo& TSampleForm::StaticClass() {
  static const auto info = fw::MakeClassInfo<TSampleForm>("TSampleForm", [](auto& p) {
    p.Method("FormCreate", &TSampleForm::FormCreate);
    p.Method("FormClose", &TSampleForm::FormClose);
    p.Method("Button_StartClick", &TSampleForm::Button_StartClick);
    p.Method("Button_ExitClick", &TSampleForm::Button_ExitClick);
    p.Method("Timer1Timer", &TSampleForm::Timer1Timer);
  });
  return *info;
}

struct Options {
  bool headless = false;
  bool start = false;
  std::string png = "sample-form.png";
};

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) {
      o.headless = true;
    } else if (std::strcmp(argv[i], "--start") == 0) {
      o.start = true;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      o.png = argv[++i];
    } else {
      std::fprintf(stderr, "usage: q88-sample-form [--headless] [--png PATH] [--start]\n");
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) return 2;
  // Without a real display the headless one runs on virtual time, so that the timer's steps can
  // be shown without waiting for them.
  if (options.headless || std::strcmp(plat::display::Backend().Name(), "headless") == 0) {
    plat::display::HeadlessBackend::Options headless_options;
    headless_options.virtual_time = true;
    plat::display::InstallBackend(std::make_unique<plat::display::HeadlessBackend>(headless_options));
  }
  auto* headless = dynamic_cast<plat::display::HeadlessBackend*>(&plat::display::Backend());

  fw::TApplication app;
  try {
    app.Initialize();
    app.SetTitle("Q88 sample form");
    TSampleForm* form = app.CreateForm<TSampleForm>();
    if (headless == nullptr) {
      app.Run();
      return 0;
    }
    form->Show();
    app.ProcessMessages();
    if (options.start) {
      form->StartButton()->Click();
      // Let the timer run the bar half way.
      for (int i = 0; i < 10; ++i) {
        headless->AdvanceTime(100);
        app.ProcessMessages();
      }
    }
    plat::FlushWindowDrawing();
    std::string error;
    if (!headless->SaveScreenPng(options.png, &error)) {
      std::fprintf(stderr, "q88-sample-form: %s\n", error.c_str());
      return 1;
    }
    std::printf("wrote %s\n", options.png.c_str());
  } catch (const std::exception& e) {
    app.ShowException(e);
  }
  return 0;
}

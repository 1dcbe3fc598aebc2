// q88-updater: flashes the phone's firmware from the image file in the current folder.
//
// Usage: q88-updater [--auto-start] [--png PATH]
// Both options are demonstration and test aids. --auto-start presses the start button once the
// window is up, dismisses the program's message boxes by themselves (after a short look on a real
// display) and ends the program when the run is over. --png writes a picture of the screen with
// the last message box to PATH (headless display only). Without a display nobody could press a
// button, so the program runs there only with --auto-start: started by accident, say over a remote
// shell on a machine with a phone attached, it must not erase that phone by itself.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "framework/controls/application.h"
#include "platform/display/display.h"
#include "platform/sys/process.h"
#include "platform/win/controls/control_styles.h"
#include "platform/win/controls/message_box.h"
#include "platform/win/win.h"
#include "updater/unit1_form.h"

namespace {

struct Options {
  bool auto_start = false;
  std::string png;
};

bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--auto-start") == 0) {
      o.auto_start = true;
    } else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
      o.png = argv[++i];
    } else {
      std::fprintf(stderr, "usage: q88-updater [--auto-start] [--png PATH]\n");
      return false;
    }
  }
  return true;
}

// The unattended run's hands: answers every message box with OK, after a picture when one is
// wanted and after a pause that lets a person read it on a real display.
struct BoxAnswerer {
  std::string png;
  int ticks_to_wait = 0;
  int ticks_seen = 0;
};
BoxAnswerer g_answerer;

plat::HWND ActiveMessageBox() {
  plat::HWND box = plat::GetActiveWindow();
  char cls[16] = {};
  if (box == nullptr || plat::GetClassName(box, cls, sizeof cls) == 0) return nullptr;
  return std::strcmp(cls, "#32770") == 0 ? box : nullptr;
}

void AnswerBoxes(plat::HWND, plat::UINT, plat::UINT_PTR, plat::DWORD) {
  plat::HWND box = ActiveMessageBox();
  if (box == nullptr) {
    g_answerer.ticks_seen = 0;
    return;
  }
  if (g_answerer.ticks_seen++ < g_answerer.ticks_to_wait) return;
  if (!g_answerer.png.empty()) {
    plat::FlushWindowDrawing();
    std::string error;
    if (!plat::display::Backend().SaveScreenPng(g_answerer.png, &error)) {
      std::fprintf(stderr, "q88-updater: %s\n", error.c_str());
    }
  }
  char text[256] = {};
  plat::GetWindowText(plat::GetDlgItem(box, plat::kMessageBoxTextId), text, sizeof text);
  std::printf("message box: %s\n", text);
  std::fflush(stdout);
  plat::SendMessage(plat::GetDlgItem(box, plat::IDOK), plat::BM_CLICK, 0, 0);
  g_answerer.ticks_seen = 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) plat::ExitProcess(0);
  const bool headless = std::strcmp(plat::display::Backend().Name(), "headless") == 0;
  if (headless && !options.auto_start) {
    std::fprintf(stderr,
                 "q88-updater: no display to show the window on (set DISPLAY to an X11 display, or run "
                 "'q88-updater --auto-start' to flash the attached phone unattended)\n");
    plat::ExitProcess(0);
  }

  fw::TApplication app;
  try {
    app.Initialize();
    app.SetTitle("Q88");
    if (options.auto_start) {
      g_answerer.png = options.png;
      g_answerer.ticks_to_wait = headless ? 0 : 20;
      // Answering starts before the window is made: a missing or wrong image is told in a box
      // while the window is being made, and the program ends only once that box is answered.
      plat::SetTimer(app.Handle(), 1, 100, AnswerBoxes);
    }
    q88::TForm1* form = app.CreateForm<q88::TForm1>();
    if (!options.auto_start) {
      app.Run();
      plat::ExitProcess(0);
    }
    form->Show();
    app.ProcessMessages();
    form->Button_Download()->Click();
    app.ProcessMessages();
    std::printf("%s", form->mReceive()->Text().c_str());
    std::fflush(stdout);
    form->Close();
  } catch (const std::exception& e) {
    app.ShowException(e);
  }
  plat::ExitProcess(0);
}

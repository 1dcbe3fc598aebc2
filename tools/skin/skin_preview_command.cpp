// `q88-skin preview FILE`: the preview window on the display, with a timer that looks for a newly
// written FILE a few times a second.
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "framework/controls/timer.h"
#include "platform/display/display.h"
#include "tools/skin/skin_preview.h"

namespace q88skin {

namespace {

constexpr unsigned kPollMs = 150;

void PrintError(const std::string& file, std::string reason) {
  for (char& c : reason) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  std::fprintf(stderr, "q88-skin: %s: %s\n", file.c_str(), reason.c_str());
  std::fflush(stderr);
}

}  // namespace

int RunSkinPreview(int argc, char** argv, const char* usage) {
  if (argc != 3 || argv[2][0] == '-') {
    std::fputs(usage, stderr);
    return 2;
  }
  const std::string file = argv[2];
  if (std::strcmp(plat::display::Backend().Name(), "headless") == 0) {
    PrintError(file, "the preview needs a display (set DISPLAY to an X11 display)");
    return 1;
  }
  fw::TApplication app;
  app.Initialize();
  app.SetTitle("q88-skin preview");
  fw::TForm* form = app.CreateForm<fw::TForm>();
  SkinPreview preview(*form, file);
  // Without a good skin at the start the window comes up theme-less, and the first good write of
  // the file brings the skin in.
  if (std::optional<std::string> failed = preview.Reload()) PrintError(file, *failed);
  std::string error;
  if (!preview.Watch(error)) PrintError(file, error + "; the skin is not read again");
  fw::TTimer* poll = form->CreateOwned<fw::TTimer>();
  poll->OnTimer = [&preview, &file](fw::TObject*) {
    std::string reason;
    switch (preview.CheckFile(reason)) {
      case SkinPreview::Poll::kReloaded:
        std::printf("q88-skin: %s: reloaded\n", file.c_str());
        std::fflush(stdout);
        break;
      case SkinPreview::Poll::kFailed: PrintError(file, reason + " (the last good skin stays)"); break;
      case SkinPreview::Poll::kUnchanged: break;
    }
  };
  // The timer starts once it has a handler and an interval that differs from the default.
  poll->SetInterval(kPollMs);
  app.Run();
  return 0;
}

}  // namespace q88skin

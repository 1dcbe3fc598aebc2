// Appending a line to the updater's message area and painting it, the skinned memo against the
// framework's plain memo in the same run: 22 lines of Traditional Chinese in a 353 x 273
// read-only memo with a vertical scroll bar, text = text + line + CR LF, then the messages that
// follow (the repaint, the scroll bars) are handled. The skinned memo draws through a theme that
// defines the Memo and Scroll elements with flat fills, so the figure is the memo's own work
// (off-screen composition, drawn bar updates) rather than a skin's pictures.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "framework/controls/memo.h"
#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "skin/controls/te_memo.h"
#include "skin/graphics/te_utils_canvas.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"

namespace {

class TFlatTheme : public te::TteTheme {
 public:
  bool IsMemoDefined(te::TteMemoSubclass, const std::string&) override { return true; }
  void MemoDraw(te::TteMemoSubclass, fw::TCanvas& canvas, const te::TteMemoInfo& info, const std::string&) override {
    te::FillRect(canvas, info.Rect, 0x009AA5B1);
    te::FillRect(canvas, plat::RECT{info.Rect.left + 1, info.Rect.top + 1, info.Rect.right - 1, info.Rect.bottom - 1},
                 0x00FFFFFF);
  }
  bool IsScrollDefined(te::TteScrollSubclass, const std::string&) override { return true; }
  void ScrollDrawButton(te::TteScrollSubclass, fw::TCanvas& canvas, const te::TteScrollButtonInfo& info,
                        const std::string&) override {
    te::FillRect(canvas, info.Rect, 0x00D0862F);
  }
  void ScrollDrawArea(te::TteScrollSubclass, fw::TCanvas& canvas, const te::TteScrollAreaInfo& info,
                      const std::string&) override {
    te::FillRect(canvas, info.Rect, 0x00F4F1EE);
  }
};

struct Window {
  Window() {
    plat::display::InstallBackend(std::make_unique<plat::display::HeadlessBackend>());
    app = std::make_unique<fw::TApplication>();
    app->Initialize();
    form = std::make_unique<fw::TForm>();
    form->SetBounds(10, 10, 420, 360);
    form->Show();
    te::ChangeTheme(std::make_unique<TFlatTheme>());
    app->ProcessMessages();
  }
  std::unique_ptr<fw::TApplication> app;
  std::unique_ptr<fw::TForm> form;
};

Window& TheWindow() {
  static Window window;
  return window;
}

std::string Line(int i) {
  return std::to_string(i) + ". \xE8\xAB\x8B\xE6\x8C\x89\xE4\xB8\x8B Download \xE6\x8C\x89\xE9\x8D\xB5\xEF\xBC\x8C"
                             "\xE5\x81\x9A\xE5\xBB\xBA\xE7\xAB\x8B\xE9\x80\xA3\xE7\xB7\x9A\xE3\x80\x82";
}

template <class Memo>
void AppendLine(benchmark::State& state) {
  Window& window = TheWindow();
  auto memo = std::make_unique<Memo>();
  memo->SetBounds(1, 17, 353, 273);
  memo->SetReadOnly(true);
  memo->SetScrollBars(fw::ssVertical);
  memo->SetParent(window.form.get());
  std::string base;
  for (int i = 0; i < 21; ++i) base += Line(i) + "\r\n";
  const std::string texts[2] = {base + Line(21) + "\r\n", base + Line(22) + "\r\n"};
  memo->SetText(base);
  window.app->ProcessMessages();
  int which = 0;
  for (auto _ : state) {
    memo->SetText(texts[which]);
    which ^= 1;
    window.app->ProcessMessages();
  }
  memo.reset();
  window.app->ProcessMessages();
}

BENCHMARK(AppendLine<te::TTeMemo>)->Name("append_line/skinned")->Unit(benchmark::kMicrosecond);
BENCHMARK(AppendLine<fw::TMemo>)->Name("append_line/plain")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return q88::bench::RunWithRatios(argc, argv, "ratio (skinned memo / plain memo):",
                                   {{"append_line", "append_line/skinned", "append_line/plain"}});
}

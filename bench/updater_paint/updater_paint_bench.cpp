// A full repaint of the updater's window as the Aqua skin draws it, against memcpy of the window's
// pixel bytes in the same run. The window is the program's own, read from its embedded description
// on the headless display: the skinned frame with its caption and caption buttons, the client
// background, both push buttons, the memo with its 22 instruction lines and its drawn scroll bar.
//   repaint/window        the whole window invalidated (frame, client, every child) and painted
//                         at once, then shown on the display
//   repaint/frame         the frame alone (caption, borders, caption buttons), for the breakdown
//   repaint/memo          the memo alone (its frame, text and drawn scroll bar)
//   memcpy/window_bytes   memcpy of 362 x 398 x 4 bytes
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "framework/controls/application.h"
#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win/paint.h"
#include "platform/win/styles.h"
#include "platform/win/win.h"
#include "tools/mkimage/image_maker.h"
#include "updater/image_sums.h"
#include "updater/unit1_form.h"

namespace {

namespace fs = std::filesystem;

// The window checks the image file in the working folder when it is made, so it is made in a
// private folder that holds a passing image.
struct Window {
  Window() {
    char name[] = "/tmp/q88-bench-updater-XXXXXX";
    folder = mkdtemp(name);
    const auto plan = q88::PlanImage(5'000'000, 7);
    if (!plan) {
      std::fprintf(stderr, "no passing image could be planned\n");
      std::exit(1);
    }
    const std::vector<std::uint8_t> image = q88::FillImage(5'000'000, *plan, 7);
    std::ofstream(fs::path(folder) / q88::kImageFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    fs::current_path(folder);
    plat::display::InstallBackend(std::make_unique<plat::display::HeadlessBackend>());
    app = std::make_unique<fw::TApplication>();
    app->Initialize();
    form = app->CreateForm<q88::TForm1>();
    form->Show();
    app->ProcessMessages();
    plat::FlushWindowDrawing();
    plat::RECT rect{};
    plat::GetWindowRect(form->WindowHandle(), &rect);
    bytes = static_cast<std::size_t>(rect.right - rect.left) * (rect.bottom - rect.top) * 4;
  }
  std::string folder;
  std::unique_ptr<fw::TApplication> app;
  q88::TForm1* form = nullptr;
  std::size_t bytes = 0;
};

// Made once and never taken down: closing the updater's window ends the process.
Window* g_window = nullptr;

Window& TheWindow() {
  if (g_window == nullptr) g_window = new Window();
  return *g_window;
}

constexpr plat::UINT kEverything =
    plat::RDW_INVALIDATE | plat::RDW_ERASE | plat::RDW_FRAME | plat::RDW_ALLCHILDREN | plat::RDW_UPDATENOW;
constexpr plat::UINT kFrameOnly = plat::RDW_INVALIDATE | plat::RDW_FRAME | plat::RDW_NOCHILDREN | plat::RDW_UPDATENOW;

plat::HWND WholeWindow(Window& window) { return window.form->WindowHandle(); }
plat::HWND Memo(Window& window) { return window.form->mReceive()->WindowHandle(); }

template <plat::HWND (*Target)(Window&), plat::UINT kFlags>
void Repaint(benchmark::State& state) {
  Window& window = TheWindow();
  const plat::HWND hwnd = Target(window);
  for (auto _ : state) {
    plat::RedrawWindow(hwnd, nullptr, nullptr, kFlags);
    // What the paint left for later (the memo's off-screen pass, the drawn bars) is part of it.
    window.app->ProcessMessages();
    plat::FlushWindowDrawing();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * window.bytes));
}

void CopyWindowBytes(benchmark::State& state) {
  const std::size_t bytes = TheWindow().bytes;
  std::vector<std::uint8_t> from(bytes, 0x5A);
  std::vector<std::uint8_t> to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

BENCHMARK(Repaint<WholeWindow, kEverything>)->Name("repaint/window")->Unit(benchmark::kMicrosecond);
BENCHMARK(Repaint<WholeWindow, kFrameOnly>)->Name("repaint/frame")->Unit(benchmark::kMicrosecond);
BENCHMARK(Repaint<Memo, kEverything>)->Name("repaint/memo")->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyWindowBytes)->Name("memcpy/window_bytes")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int status = q88::bench::RunWithRatios(argc, argv, "ratio (full repaint of the updater's window / memcpy of its pixel bytes):",
                                               {{"repaint/window", "repaint/window", "memcpy/window_bytes"},
                                                {"  of it the frame", "repaint/frame", "memcpy/window_bytes"},
                                                {"  of it the memo", "repaint/memo", "memcpy/window_bytes"}});
  if (g_window != nullptr) {
    std::printf("window: %zu pixel bytes\n", g_window->bytes);
    fs::current_path("/");
    fs::remove_all(g_window->folder);
  }
  return status;
}

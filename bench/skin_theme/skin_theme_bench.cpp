// The skin theme's two costs that the user waits on, against memcpy of the same bytes, in one run:
//   frame/ours     a 362 x 398 window's whole frame as a form skinner paints it: WindowDraw, the
//                  title rectangle and WindowDrawText, and the rectangle and WindowDrawButton of
//                  the close, maximise and minimise buttons
//   frame/memcpy   memcpy of the window's pixel bytes (362 x 398 x 4)
//   reset/ours     ResetTheme with a hue shift (a fresh working copy of the skin, shifted, and the
//                  object table rebuilt), by changing the hue between two values
//   reset/memcpy   memcpy of the skin's pixel bytes
// The skin is Aqua as the build packs it (build/skins/aqua.mskn); without it, the tests' small
// skin with 40 extra 64 x 64 pictures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "framework/classes/stream.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/skins/theme_se3.h"
#include "tests/skin/skins/st_test_skin.h"

namespace {

constexpr int kWidth = 362, kHeight = 398;

struct Fixture {
  Fixture() {
    std::ifstream in(std::string(Q88_BINARY_DIR) + "/skins/aqua.mskn", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string stored = bytes.str();
    skin_name = "Aqua";
    if (stored.empty()) {
      stored = st_test::ThemeSkinBytes(40);
      skin_name = "test skin";
    }
    fw::TMemoryStream stream(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()));
    if (!theme.LoadFromStream(stream)) std::fprintf(stderr, "the skin did not load\n");
    const te::TteBitmapList& images = theme.LoadedSource().Bitmaps();
    for (int i = 0; i < images.Count(); ++i) {
      pixel_bytes += static_cast<std::size_t>(images.GetImage(i)->Width()) * images.GetImage(i)->Height() * 4;
    }
    target.SetSize(kWidth, kHeight);
  }
  te::TTeSkinFile theme;
  te::TteBitmap target;
  std::string skin_name;
  std::size_t pixel_bytes = 0;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

void FrameOurs(benchmark::State& state) {
  using namespace te;
  Fixture& f = Shared();
  fw::TCanvas& canvas = *f.target.GetCanvas();
  const TteWindowButtons buttons{kwbClose, kwbMax, kwbMin};
  const TteWindowInfo info = WindowInfo(RECT{0, 0, kWidth, kHeight}, TteWindowDrawStates{kwdsActive}, RECT{}, buttons,
                                        u"Q88 韌體更新程式", false);
  for (auto _ : state) {
    f.theme.WindowDraw(kwscStandard, canvas, info, "default");
    const RECT title = f.theme.WindowGetTitleRect(kwscStandard, info, "default");
    f.theme.WindowDrawText(kwscStandard, canvas, info, title, "default");
    for (TteWindowButtonClass button : {kwbClose, kwbMax, kwbMin}) {
      const RECT r = f.theme.WindowGetButtonRect(kwscStandard, info, button, "default");
      f.theme.WindowDrawButton(kwscStandard, canvas, WindowButtonInfo(r, button, kwbdsNormal, nullptr), "default");
    }
    benchmark::DoNotOptimize(f.target.Bits());
    benchmark::ClobberMemory();
  }
}

void Memcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void FrameMemcpy(benchmark::State& state) { Memcpy(state, std::size_t{kWidth} * kHeight * 4); }

void ResetOurs(benchmark::State& state) {
  Fixture& f = Shared();
  int hue = 30;
  for (auto _ : state) {
    hue = hue == 30 ? 60 : 30;
    f.theme.ChangeThemeHue(hue);  // a new value: ResetTheme
    benchmark::DoNotOptimize(f.theme.Entry(te::kseForm));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.pixel_bytes));
}

void ResetMemcpy(benchmark::State& state) { Memcpy(state, Shared().pixel_bytes); }

BENCHMARK(FrameOurs)->Name("frame/ours");
BENCHMARK(FrameMemcpy)->Name("frame/memcpy");
BENCHMARK(ResetOurs)->Name("reset/ours");
BENCHMARK(ResetMemcpy)->Name("reset/memcpy");

}  // namespace

int main(int argc, char** argv) {
  Fixture& f = Shared();
  std::printf("Skin: %s, %d images, %zu pixel bytes\n", f.skin_name.c_str(), f.theme.LoadedSource().Bitmaps().Count(),
              f.pixel_bytes);
  return q88::bench::RunWithRatios(argc, argv, "Ratios (time of ours / time of memcpy):",
                                   {{"window frame / memcpy (goal 2)", "frame/ours", "frame/memcpy"},
                                    {"ResetTheme with hue / memcpy (goal 50)", "reset/ours", "reset/memcpy"}});
}

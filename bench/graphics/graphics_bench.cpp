// Bitmap drawing against memcpy and pixman on the same pixel counts, in one run; the ratios are
// printed at the end. Pairs share a case name: "<case>/ours" against "<case>/<baseline>".
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_adjust.h"
#include "skin/graphics/te_bitmap_rows.h"

namespace {

constexpr int kW = 512;
constexpr int kH = 512;
// 512 x 512 x 4 = 1,048,576 bytes, the count every case here reports, the stretch cases included,
// since each writes the full destination.
constexpr std::size_t kBytes = std::size_t{kW} * kH * 4;

// The fixed seed gives the same pixels on every run.
void FillRandom(te::TteBitmap& b, std::uint32_t seed, bool keyed) {
  std::mt19937 rng(seed);
  for (int i = 0; i < b.Width() * b.Height(); ++i) {
    // When keyed, one draw decides transparency (about one pixel in four) and a second draw gives
    // the colour; unkeyed, the short circuit skips the first draw.
    b.Bits()[i] = keyed && rng() % 4 == 0 ? te::teTransparent : rng();
  }
}

// Like a skin image: flat areas and gradients of a few dozen colours, see-through corners.
void FillSkinLike(te::TteBitmap& b) {
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      // Red steps by 4 every 16 rows (40 at row 0, 164 at row 511), green by 8 every 64 columns
      // (80 to 136), blue stays 200 and alpha is opaque.
      const te::TteColor c = 0xFF000000u | (static_cast<te::TteColor>(40 + (y / 16) * 4) << 16) |
                             (static_cast<te::TteColor>(80 + (x / 64) * 8) << 8) | 200u;
      // The top-left 8 x 8 block is the see-through corner.
      b.Bits()[y * b.Width() + x] = (x < 8 && y < 8) ? te::teTransparent : c;
    }
  }
}

struct Images {
  Images() {
    src.SetSize(kW, kH);
    dst.SetSize(kW, kH);
    FillRandom(src, 1, true);
    // Different seeds keep source and destination distinct; only the source carries transparent
    // pixels.
    FillRandom(dst, 2, false);
  }
  te::TteBitmap src, dst;
};

// Built on first use; DrawMode, BlendPixman and both stretch cases all write into the same dst, so
// its contents depend on which cases ran before.
Images& Shared() {
  static Images images;
  return images;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void Memcpy(benchmark::State& state) {
  std::vector<char> a(kBytes, 1), b(kBytes, 2);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), kBytes);
    // DoNotOptimize and ClobberMemory together keep the copy from being dropped as unused.
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  SetBytes(state, kBytes);
}

// Draws the shared source onto the shared destination with the given flags; arg 0 = fast rows.
void DrawMode(benchmark::State& state, bool alpha, bool transparent) {
  te::SetFastRowRoutines(state.range(0) != 0);
  Images& im = Shared();
  // These flags stay on the shared source after the case ends; each DrawMode case sets both, so
  // their order does not matter.
  im.src.AlphaBlend = alpha;
  im.src.Transparent = transparent;
  for (auto _ : state) {
    im.src.Draw(im.dst, 0, 0);
    benchmark::ClobberMemory();
  }
  te::SetFastRowRoutines(true);
  SetBytes(state, kBytes);
}

void OpaqueOurs(benchmark::State& state) { DrawMode(state, false, false); }
void KeyOurs(benchmark::State& state) { DrawMode(state, false, true); }
void BlendOurs(benchmark::State& state) { DrawMode(state, true, false); }

pixman_image_t* Wrap(te::TteBitmap& b) {
  // The pixman image points at the bitmap's own pixels with a stride of width x 4 bytes, so
  // compositing writes straight into the TteBitmap.
  return pixman_image_create_bits(PIXMAN_a8r8g8b8, b.Width(), b.Height(), reinterpret_cast<std::uint32_t*>(b.Bits()),
                                  b.Width() * 4);
}

void BlendPixman(benchmark::State& state) {
  Images& im = Shared();
  pixman_image_t* s = Wrap(im.src);
  pixman_image_t* d = Wrap(im.dst);
  for (auto _ : state) {
    // OVER blends the whole 512 x 512 source onto the destination, the baseline for BlendOurs.
    pixman_image_composite32(PIXMAN_OP_OVER, s, nullptr, d, 0, 0, 0, 0, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(s);
  pixman_image_unref(d);
  SetBytes(state, kBytes);
}

// Nearest-neighbour scaling of a 300 x 200 picture up to the full 512 x 512.
constexpr int kSmallW = 300;
constexpr int kSmallH = 200;

void StretchOurs(benchmark::State& state) {
  te::SetFastRowRoutines(state.range(0) != 0);
  te::TteBitmap small;
  small.SetSize(kSmallW, kSmallH);
  FillRandom(small, 3, false);
  Images& im = Shared();
  for (auto _ : state) {
    // Drawing into a 512 x 512 rectangle scales the 300 x 200 picture to fill it.
    small.Draw(im.dst, te::RECT{0, 0, kW, kH});
    benchmark::ClobberMemory();
  }
  te::SetFastRowRoutines(true);
  SetBytes(state, kBytes);
}

void StretchPixman(benchmark::State& state) {
  te::TteBitmap small;
  small.SetSize(kSmallW, kSmallH);
  FillRandom(small, 3, false);
  Images& im = Shared();
  pixman_image_t* s = Wrap(small);
  pixman_image_t* d = Wrap(im.dst);
  pixman_transform_t t;
  // pixman's transform maps destination coordinates to source ones: x scales by 300/512 ≈ 0.586,
  // so destination column 511 samples about 299.4, and nearest picks column 299.
  pixman_transform_init_scale(&t, pixman_double_to_fixed(double(kSmallW) / kW), pixman_double_to_fixed(double(kSmallH) / kH));
  pixman_image_set_transform(s, &t);
  pixman_image_set_filter(s, PIXMAN_FILTER_NEAREST, nullptr, 0);
  for (auto _ : state) {
    // SRC replaces destination pixels without blending, like the opaque stretch it is compared
    // with.
    pixman_image_composite32(PIXMAN_OP_SRC, s, nullptr, d, 0, 0, 0, 0, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(s);
  pixman_image_unref(d);
  SetBytes(state, kBytes);
}

// arg 0: cache on (1) or off (0); arg 1: skin-like (1) or noise (0).
void HueOurs(benchmark::State& state) {
  te::SetFastColorAdjust(state.range(0) != 0);
  te::TteBitmap b;
  b.SetSize(kW, kH);
  if (state.range(1) != 0) {
    FillSkinLike(b);
  } else {
    FillRandom(b, 4, true);
  }
  for (auto _ : state) {
    // The same bitmap is shifted by 7 again on every iteration.
    b.ChangeBitmapHue(7);
    benchmark::ClobberMemory();
  }
  te::SetFastColorAdjust(true);
  SetBytes(state, kBytes);
}

BENCHMARK(Memcpy)->Name("memcpy");
// Each Arg appends "/1" or "/0" to the name and Args appends both values, giving the
// "opaque/ours/1" and "hue/ours/0/1" strings main pairs up.
BENCHMARK(OpaqueOurs)->Name("opaque/ours")->Arg(1)->Arg(0);
BENCHMARK(KeyOurs)->Name("key/ours")->Arg(1)->Arg(0);
BENCHMARK(BlendOurs)->Name("blend/ours")->Arg(1)->Arg(0);
BENCHMARK(BlendPixman)->Name("blend/pixman_over");
BENCHMARK(StretchOurs)->Name("stretch/ours")->Arg(1)->Arg(0);
BENCHMARK(StretchPixman)->Name("stretch/pixman_nearest");
BENCHMARK(HueOurs)->Name("hue/ours")->Args({1, 1})->Args({0, 1})->Args({1, 0})->Args({0, 0});

}  // namespace

int main(int argc, char** argv) {
  // ActiveRowRoutines is read before any case runs, so the title names the routines active at
  // startup.
  const std::string title =
      std::string("Ratios (time of ours / time of baseline; below 1 is faster), rows: ") + te::ActiveRowRoutines();
  return q88::bench::RunWithRatios(argc, argv, title,
                                   {{"opaque copy", "opaque/ours/1", "memcpy"},
                                    {"opaque copy, plain rows", "opaque/ours/0", "memcpy"},
                                    {"key-colour copy", "key/ours/1", "memcpy"},
                                    {"key-colour copy, plain rows", "key/ours/0", "memcpy"},
                                    {"alpha blend", "blend/ours/1", "blend/pixman_over"},
                                    {"alpha blend, plain rows", "blend/ours/0", "blend/pixman_over"},
                                    {"nearest stretch", "stretch/ours/1", "stretch/pixman_nearest"},
                                    {"hue shift, skin-like, cached", "hue/ours/1/1", "memcpy"},
                                    {"hue shift, skin-like, per pixel", "hue/ours/0/1", "memcpy"},
                                    {"hue shift, noise, cached", "hue/ours/1/0", "memcpy"},
                                    {"hue shift, noise, per pixel", "hue/ours/0/0", "memcpy"}});
}

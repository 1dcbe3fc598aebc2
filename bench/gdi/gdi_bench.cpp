// DrawText of a memo line and StretchBlt, each against memcpy of the bytes it writes, measured
// in the same run. Pairs share a case name: "<case>/gdi" against "<case>/memcpy"; the ratios
// (gdi time / memcpy time) are printed at the end.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/gdi/gdi.h"

namespace {

using namespace plat;

// Owns a DIB section of w x h pixels selected into its own memory DC; bits points at the section's
// pixels, so GDI drawing into dc and direct writes through bits touch the same memory.
struct Canvas {
  Canvas(int w, int h) : width(w), height(h) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = w;
    // A negative height asks GDI for a top-down DIB, so bits[0] is the top-left pixel and row y
    // starts at bits[y * w].
    info.bmiHeader.biHeight = -h;
    void* p = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = static_cast<std::uint32_t*>(p);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    // Every pixel gets a value derived from its index, so the blits work on varied pixels rather
    // than a flat fill.
    for (int i = 0; i < w * h; ++i) bits[i] = 0x00FFFFFF ^ static_cast<std::uint32_t>(i * 2654435761u);
  }
  // Four bytes per pixel: the 353 x 16 line box gives 22,592 bytes.
  std::size_t Bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
  int width, height;
  HBITMAP bitmap;
  HDC dc;
  std::uint32_t* bits;
};

// The memo's line box: 353 pixels wide, one 16-pixel line of 12-pixel Big5 text.
constexpr int kLineW = 353, kLineH = 16;
const char* const kMemoLine = "1. 確認手機在關機狀態，而且USB Cable沒插在手機上。";

void MemoLineDrawText(benchmark::State& state) {
  // Built on the first run and kept for every later run and repetition of this case.
  static Canvas canvas(kLineW, kLineH);
  LOGFONTA lf;
  lf.lfHeight = 12;
  lf.lfCharSet = CHINESEBIG5_CHARSET;
  std::strcpy(lf.lfFaceName, "華康細圓體");
  HFONT font = CreateFontIndirect(&lf);
  SelectObject(canvas.dc, font);
  SetBkMode(canvas.dc, TRANSPARENT);
  RECT r{0, 0, kLineW, kLineH};
  DrawText(canvas.dc, kMemoLine, -1, &r, DT_SINGLELINE | DT_NOPREFIX);  // warm the glyph cache
  for (auto _ : state) {
    // Without DT_CALCRECT DrawText leaves r as it is, so every iteration draws into the same line
    // box.
    benchmark::DoNotOptimize(DrawText(canvas.dc, kMemoLine, -1, &r, DT_SINGLELINE | DT_NOPREFIX));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * canvas.Bytes()));
  // The stock font is selected back before DeleteObject, because a GDI object should not be
  // deleted while a DC still has it selected.
  SelectObject(canvas.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(font);
}

void MemcpyBytes(benchmark::State& state, std::size_t bytes) {
  // Source and destination hold different bytes and live across all iterations; ClobberMemory
  // keeps the copy from being dropped as unused.
  std::vector<char> a(bytes, 1), b(bytes, 2);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// 353 x 16 x 4 = 22,592 bytes, the same count MemoLineDrawText reports.
void MemoLineMemcpy(benchmark::State& state) { MemcpyBytes(state, std::size_t{kLineW} * kLineH * 4); }

template <int SrcSize, int DstSize>
void Stretch(benchmark::State& state) {
  // Each template instantiation has its own static pair, so 256->512 and 512->256 keep separate
  // canvases.
  static Canvas src(SrcSize, SrcSize), dst(DstSize, DstSize);
  // COLORONCOLOR drops surplus pixels instead of combining them, so each destination pixel comes
  // from one source pixel.
  SetStretchBltMode(dst.dc, COLORONCOLOR);
  for (auto _ : state) {
    StretchBlt(dst.dc, 0, 0, DstSize, DstSize, src.dc, 0, 0, SrcSize, SrcSize, SRCCOPY);
    benchmark::ClobberMemory();
  }
  // The destination's bytes are counted because that is what the memcpy partner copies: 1,048,576
  // for 512 x 512, 262,144 for 256 x 256.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dst.Bytes()));
}

template <int DstSize>
void StretchMemcpy(benchmark::State& state) {
  MemcpyBytes(state, std::size_t{DstSize} * DstSize * 4);
}

// These names must match the strings in main's pair list; a pair with a run missing is skipped
// when the ratios are printed.
BENCHMARK(MemoLineDrawText)->Name("memo_line_drawtext/gdi");
BENCHMARK(MemoLineMemcpy)->Name("memo_line_drawtext/memcpy");
BENCHMARK(Stretch<256, 512>)->Name("stretchblt_256_to_512/gdi");
BENCHMARK(StretchMemcpy<512>)->Name("stretchblt_256_to_512/memcpy");
BENCHMARK(Stretch<512, 256>)->Name("stretchblt_512_to_256/gdi");
BENCHMARK(StretchMemcpy<256>)->Name("stretchblt_512_to_256/memcpy");

}  // namespace

int main(int argc, char** argv) {
  return q88::bench::RunWithRatios(argc, argv, "ratio (gdi / memcpy of the same bytes):",
                                   {{"memo_line_drawtext", "memo_line_drawtext/gdi", "memo_line_drawtext/memcpy"},
                                    {"stretchblt_256_to_512", "stretchblt_256_to_512/gdi", "stretchblt_256_to_512/memcpy"},
                                    {"stretchblt_512_to_256", "stretchblt_512_to_256/gdi", "stretchblt_512_to_256/memcpy"}});
}

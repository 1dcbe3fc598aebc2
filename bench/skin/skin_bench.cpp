// Skin loading and copying against their floors, in one run; the ratios are printed at the end.
// The skin is the size of a real one: 43 images (about 400 KB of pixels) and 110 objects (28 at
// the top level), stored in the maximum layout like the program's own skin, about 9:1 compressed.
//   load/ours      TSeSkinSource::LoadFromStream of the stored bytes, from memory
//   load/inflate   zlib's inflate of the same compressed bytes alone, into a ready buffer
//   assign/ours/1  TSeSkinSource::Assign from the loaded skin into a new source
//   assign/ours/0  the same into a source that already holds a copy
//   assign/memcpy  memcpy of all of its pixel bytes
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "skin/skins/se_byte_stream.h"
#include "skin/skins/se_skin_filter.h"
#include "skin/skins/te_compress.h"
#include "tests/skin/skins/sf_sample_skin.h"

namespace {

struct Fixture {
  Fixture() {
    sf_test::BuildSampleSkin(skin, 40, 25);
    std::ostringstream out;
    se::TSeSkinFilterMaxCompression filter;
    filter.SetSkinSource(&skin);
    filter.WriteSkin(out);
    stored = out.str();
    for (int i = 0; i < skin.Bitmaps().Count(); ++i) {
      const te::TteBitmap& image = *skin.Bitmaps().GetImage(i);
      pixel_bytes += static_cast<std::size_t>(image.Width()) * image.Height() * 4;
    }
    // The inflated size, for the inflate baseline's buffer.
    std::istringstream in(stored.substr(9));
    payload_size = te::InflateAll(in, se::kMaxInflatedSkin).size();
  }
  se::TSeSkinSource skin;
  std::string stored;
  std::size_t pixel_bytes = 0;
  std::size_t payload_size = 0;
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

void LoadOurs(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    se::TSeSkinSource skin;
    se::TSeByteInStream in(Bytes(f.stored));
    skin.LoadFromStream(in);
    benchmark::DoNotOptimize(skin.GetCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.payload_size));
}

void LoadInflate(benchmark::State& state) {
  Fixture& f = Shared();
  std::vector<std::uint8_t> out(f.payload_size + 1);
  const std::span<const std::uint8_t> packed = Bytes(f.stored).subspan(9);
  for (auto _ : state) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    if (inflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("inflate failed");
    inflateEnd(&z);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.payload_size));
}

// Into a new source each time (made and freed in the loop) and into the same source again, as
// the skin theme does with its working copy after each colour change.
void AssignOurs(benchmark::State& state) {
  Fixture& f = Shared();
  se::TSeSkinSource again;
  for (auto _ : state) {
    if (state.range(0) != 0) {
      se::TSeSkinSource fresh;
      fresh.Assign(&f.skin);
      benchmark::DoNotOptimize(fresh.GetCount());
    } else {
      again.Assign(&f.skin);
      benchmark::DoNotOptimize(again.GetCount());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.pixel_bytes));
}

void AssignMemcpy(benchmark::State& state) {
  Fixture& f = Shared();
  std::vector<char> from(f.pixel_bytes, 1), to(f.pixel_bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), f.pixel_bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.pixel_bytes));
}

BENCHMARK(LoadOurs)->Name("load/ours");
BENCHMARK(LoadInflate)->Name("load/inflate");
BENCHMARK(AssignOurs)->Name("assign/ours")->Arg(1)->Arg(0);
BENCHMARK(AssignMemcpy)->Name("assign/memcpy");

// Prints each case's CPU time against its baseline (medians when repeated).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.str()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const Fixture& f = Shared();
    std::printf("\nSkin: %d images, %zu pixel bytes, %d top-level objects; stored %zu bytes, inflated %zu\n",
                f.skin.Bitmaps().Count(), f.pixel_bytes, f.skin.GetCount(), f.stored.size(), f.payload_size);
    std::printf("Ratios (time of ours / time of baseline):\n");
    Ratio("load from memory / inflate alone (goal 3)", "load/ours", "load/inflate");
    Ratio("Assign into a new source / memcpy (goal 2)", "assign/ours/1", "assign/memcpy");
    Ratio("Assign into the same source / memcpy", "assign/ours/0", "assign/memcpy");
  }

 private:
  void Ratio(const char* label, const std::string& ours, const std::string& base) {
    if (!times_.count(ours) || !times_.count(base)) return;
    std::printf("  %-44s %8.2f\n", label, times_[ours] / times_[base]);
  }
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

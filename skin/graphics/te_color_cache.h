// A direct-mapped cache from the low 24 bits of a colour to the low 24 bits of its converted
// colour, for the whole-image colour changes. The cache remembers which conversion (a kind and
// its parameter) its entries belong to, so one instance can serve image after image: the pictures
// of one skin share most of their colours, and a colour change of the whole skin then converts
// each of them once instead of once per picture.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "skin/graphics/te_color.h"

namespace te {

enum class TteColorConversion : std::uint8_t { kNone, kHue, kSat, kSetHue, kBrightness };

class TteColorCache {
 public:
  // Keeps the entries when they belong to the same conversion, otherwise empties the cache.
  void Use(TteColorConversion kind, int param) {
    if (kind == kind_ && param == param_) return;
    entries_.fill(Entry{});
    kind_ = kind;
    param_ = param;
  }

  // `convert` maps a 24-bit colour to its converted 24-bit colour; `misses` counts its calls.
  template <class Convert>
  TteColor Get(TteColor rgb, Convert&& convert, int& misses) {
    Entry& e = entries_[Slot(rgb)];
    if (e.key != (rgb | kValid)) {
      e.key = rgb | kValid;
      e.value = convert(rgb);
      ++misses;
    }
    return e.value;
  }

 private:
  static constexpr TteColor kValid = 0x80000000;
  static constexpr std::size_t kSize = 4096;
  struct Entry {
    TteColor key = 0;
    TteColor value = 0;
  };
  static std::size_t Slot(TteColor rgb) { return ((rgb * 0x9E3779B1u) >> 20) & (kSize - 1); }
  std::array<Entry, kSize> entries_{};
  TteColorConversion kind_ = TteColorConversion::kNone;
  int param_ = 0;
};

// One cache per thread, so that images changed on different threads never share entries.
inline TteColorCache& ThreadColorCache() {
  static thread_local TteColorCache cache;
  return cache;
}

}  // namespace te

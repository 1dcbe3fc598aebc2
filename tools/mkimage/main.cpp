// q88-mkimage: writes a pseudo-random firmware image that passes the updater's start-up test, or
// checks an existing file.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/mkimage/image_maker.h"
#include "updater/image_sums.h"

namespace {

// Printed on stdout for --help, and on stderr after a bad argument or when --size or -o is
// missing.
constexpr char kUsage[] =
    "usage: q88-mkimage --size BYTES [--seed N] -o FILE\n"
    "       q88-mkimage --check FILE\n"
    "\n"
    "Writes a pseudo-random firmware image of exactly BYTES bytes that passes the updater's\n"
    "start-up test (U XOR S == 0x45438D00), or prints U, S and U XOR S of FILE and whether it\n"
    "passes. The test needs roughly 3.9 to 4.5 million bytes of 0x80 or more, so images start\n"
    "at about 5 MB; the largest image the updater takes is 16 MiB (16777216 bytes).\n";

// Base 0 lets strtoull read decimal, 0x hex or leading-0 octal. The value is refused when the text
// is null or empty, when anything follows the digits, when errno reports overflow, or when its
// first character is '-', which strtoull would otherwise accept and negate.
bool ParseNumber(const char* text, unsigned long long& out) {
  if (!text || !*text) return false;
  errno = 0;
  char* end = nullptr;
  out = std::strtoull(text, &end, 0);
  return errno == 0 && *end == '\0' && text[0] != '-';
}

// Exit status is 0 when the file passes, 1 when it fails, and 2 when SumImageFile returns nothing;
// in that last case the text for errno is printed as the reason.
int Check(const std::string& path) {
  std::optional<q88::ImageSums> sums = q88::SumImageFile(path);
  if (!sums) {
    std::fprintf(stderr, "q88-mkimage: cannot read %s: %s\n", path.c_str(), std::strerror(errno));
    return 2;
  }
  std::printf("U        0x%08X\nS        0x%08X\nU XOR S  0x%08X\n%s\n", sums->unsigned_sum,
              sums->signed_sum, sums->Key(), sums->Passes() ? "passes" : "fails");
  return sums->Passes() ? 0 : 1;
}

// Exit status is 2 for a bad size, for no plan or for a write error, and otherwise 0 or 1
// depending on whether the image passes. 1 << 24 is the 16777216-byte limit given in the usage
// text.
int Make(unsigned long long size, unsigned long long seed, const std::string& path) {
  if (size == 0 || size > (1ull << 24)) {
    std::fprintf(stderr, "q88-mkimage: size must be 1 to 16777216 bytes\n");
    return 2;
  }
  std::optional<q88::ImagePlan> plan = q88::PlanImage(static_cast<std::uint32_t>(size), seed);
  if (!plan) {
    std::fprintf(stderr,
                 "q88-mkimage: no image of %llu bytes can pass the start-up test; it needs roughly "
                 "3.9 to 4.5 million bytes of 0x80 or more, so use about 5 MB or more\n",
                 size);
    return 2;
  }
  std::vector<std::uint8_t> image = q88::FillImage(static_cast<std::uint32_t>(size), *plan, seed);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    std::fprintf(stderr, "q88-mkimage: cannot create %s: %s\n", path.c_str(), std::strerror(errno));
    return 2;
  }
  bool ok = std::fwrite(image.data(), 1, image.size(), out) == image.size();
  // fclose is placed first in the && so that the file is closed even when fwrite already fell
  // short.
  ok = std::fclose(out) == 0 && ok;
  if (!ok) {
    std::fprintf(stderr, "q88-mkimage: cannot write %s\n", path.c_str());
    // The incomplete file is deleted, so no partial image is left at the path.
    std::remove(path.c_str());
    return 2;
  }
  // The check runs on the bytes still in memory; the file is not read back.
  q88::ImageSums sums = q88::SumImageBytes(image);
  std::printf("wrote %s: %llu bytes, U XOR S 0x%08X (%s)\n", path.c_str(), size, sums.Key(),
              sums.Passes() ? "passes" : "FAILS");
  return sums.Passes() ? 0 : 1;
}

}  // namespace

// Flags may come in any order, and a later copy overrides an earlier one. Each flag that takes a
// value uses the next argument, and a flag whose value is missing or is not a number is reported
// as a bad argument. --seed defaults to 1.
int main(int argc, char** argv) {
  unsigned long long size = 0;
  unsigned long long seed = 1;
  std::string out_path;
  std::string check_path;
  bool have_size = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--size" && ParseNumber(value, size)) {
      have_size = true;
      ++i;
    } else if (arg == "--seed" && ParseNumber(value, seed)) {
      ++i;
    } else if ((arg == "-o" || arg == "--output") && value) {
      out_path = value;
      ++i;
    } else if (arg == "--check" && value) {
      check_path = value;
      ++i;
    } else {
      std::fprintf(stderr, "q88-mkimage: bad argument '%s'\n\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  // --check wins over --size and -o when both are given.
  if (!check_path.empty()) return Check(check_path);
  if (!have_size || out_path.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return Make(size, seed, out_path);
}

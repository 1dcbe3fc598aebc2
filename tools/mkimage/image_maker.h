// Makes pseudo-random firmware images that pass the updater's start-up test.
//
// The test wants U XOR S == 0x45438D00, where U sums the bytes unsigned and S = U - 256 k, with k
// the number of bytes of 0x80 or more. Writing u = U >> 8 (the low byte of U never matters), the
// condition becomes u XOR (u - k) == 0x45438D over 24 bits. Working through that subtraction bit by
// bit, the borrow into every bit is fixed by k and the key alone; where the key has a 1 bit, the
// bit of u is forced, and where it has a 0 bit, u is free but the borrow must carry on unchanged.
// So for each k the valid u form a set with some bits fixed, and we look for one whose byte total is
// reachable with k high bytes among `size` bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace q88 {

struct ImagePlan {
  std::uint32_t high_bytes = 0;  // k
  std::uint32_t total = 0;       // U
};

// A byte count and total that pass the test for an image of `size` bytes, or nothing when no such
// image exists. `seed` picks among the many solutions.
std::optional<ImagePlan> PlanImage(std::uint32_t size, std::uint64_t seed);

// Fills an image according to the plan with pseudo-random bytes.
std::vector<std::uint8_t> FillImage(std::uint32_t size, const ImagePlan& plan, std::uint64_t seed);

}  // namespace q88

/*
 * Checks the image maker end to end. PlanImage picks a plan for a size and seed, or returns none
 * when no image of that size can pass. FillImage builds exactly that many bytes from the plan and
 * the same seed. SumImageBytes must then report a passing image whose unsigned sum equals the
 * plan's total.
 */
#include "tools/mkimage/image_maker.h"

#include <gtest/gtest.h>

#include "updater/image_sums.h"

namespace q88 {
namespace {

TEST(ImageMaker, ImagesOfManySizesAndSeedsPassTheStartUpTest) {
  const std::uint32_t sizes[] = {5'000'000, 6'543'211, 16'777'216};
  for (std::uint32_t size : sizes) {
    for (std::uint64_t seed : {1u, 99u}) {
      std::optional<ImagePlan> plan = PlanImage(size, seed);
      ASSERT_TRUE(plan.has_value()) << size;
      std::vector<std::uint8_t> image = FillImage(size, *plan, seed);
      ASSERT_EQ(image.size(), size);
      ImageSums sums = SumImageBytes(image);
      // The key is printed in hex so a failing size and seed can be looked at by hand.
      EXPECT_TRUE(sums.Passes()) << "size " << size << " seed " << seed << " key " << std::hex
                                 << sums.Key();
      EXPECT_EQ(sums.unsigned_sum, plan->total);
    }
  }
}

TEST(ImageMaker, SmallSizesHaveNoSolution) {
  // Passing needs millions of high bytes; a small image cannot carry them.
  for (std::uint32_t size : {0u, 1u, 1000u, 1'000'000u}) {
    EXPECT_FALSE(PlanImage(size, 1).has_value()) << size;
  }
  // One past 1 << 24 has no plan either, although 16'777'216 itself is planned in the first test.
  EXPECT_FALSE(PlanImage((1u << 24) + 1, 1).has_value());
}

TEST(ImageMaker, SeedsGiveDifferentImages) {
  std::optional<ImagePlan> a = PlanImage(5'000'000, 1);
  std::optional<ImagePlan> b = PlanImage(5'000'000, 2);
  ASSERT_TRUE(a && b);
  EXPECT_NE(FillImage(5'000'000, *a, 1), FillImage(5'000'000, *b, 2));
}

}  // namespace
}  // namespace q88

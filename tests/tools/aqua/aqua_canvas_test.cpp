// The generator's painting: curves are anti-aliased (partly covered pixels get partial alpha),
// pictures cut by the key colour have no half-transparent pixels, and blending is source-over.
#include "tools/aqua/aqua_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/aqua/aqua_shapes.h"

namespace aqua {
namespace {

std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

TEST(AquaCanvas, RoundedCornersAreSmoothWithAlphaAndCleanWithTheKey) {
  TAquaCanvas canvas(20, 20);
  canvas.Fill(RoundRect(0, 0, 20, 20, 6), Hex(0x3B8FD6));

  const std::vector<std::uint32_t> alpha = canvas.Pixels();
  EXPECT_EQ(Alpha(alpha[0]), 0u);               // outside the curve
  EXPECT_EQ(alpha[10 * 20 + 10], 0xFF3B8FD6u);  // inside, exactly the colour
  EXPECT_EQ(alpha[0 * 20 + 10], 0xFF3B8FD6u);   // a straight edge on a pixel edge is crisp
  int partial = 0;
  for (std::uint32_t p : alpha) partial += Alpha(p) > 0 && Alpha(p) < 255;
  EXPECT_GE(partial, 8) << "the four corners have soft edge pixels";

  const std::vector<std::uint32_t> keyed = canvas.KeyedPixels(Hex(0x000000));
  EXPECT_EQ(keyed[0], kKeyPixel);
  EXPECT_EQ(keyed[10 * 20 + 10], 0xFF3B8FD6u);
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    EXPECT_TRUE(keyed[i] == kKeyPixel || Alpha(keyed[i]) == 255) << "pixel " << i;
  }
}

TEST(AquaCanvas, BlendsSourceOver) {
  TAquaCanvas canvas(2, 1);
  canvas.Set(0, 0, Hex(0x000000));
  canvas.Blend(0, 0, Hex(0xFFFFFF, 0.5), 1.0);  // half white over black: mid grey, opaque
  canvas.Blend(1, 0, Hex(0x2F86D0), 0.25);      // a quarter-covered pixel over nothing
  const std::vector<std::uint32_t> pixels = canvas.Pixels();
  EXPECT_EQ(pixels[0], 0xFF808080u);
  EXPECT_EQ(pixels[1], 0x402F86D0u);
}

}  // namespace
}  // namespace aqua

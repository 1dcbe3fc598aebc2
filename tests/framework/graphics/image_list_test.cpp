/*
 * Tests TImageList splitting, masking, alpha, icons and copying out, then a brush's hatch and
 * pattern fills, then clipboard text. Each drawing check draws onto a white bitmap from
 * WhiteTarget and reads pixels back through At, which drops the alpha byte so only colour is
 * compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/classes/exceptions.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/brush.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/clipboard.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/image_list.h"
#include "platform/gdi/gdi.h"

namespace fw {
namespace {

std::uint32_t At(const TBitmap& b, int x, int y) { return b.ScanLine(y)[x] & 0x00FFFFFF; }

// A white target for drawing list images onto.
std::unique_ptr<TBitmap> WhiteTarget(int w, int h) {
  auto b = std::make_unique<TBitmap>(w, h);
  b->Canvas()->Brush()->SetColor(clWhite);
  b->Canvas()->FillRect(Rect(0, 0, w, h));
  return b;
}

TEST(ImageList, SplitsStripsAndDrawsThroughMasks) {
  // A 4 x 2 strip of two 2 x 2 images: red, green, blue, black in the first columns.
  TBitmap strip(4, 2);
  // Row 0 is red, green, blue, black and row 1 is black, blue, green, red. Image 0 takes the first
  // two columns of each row and image 1 the last two.
  const std::uint32_t px[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x000000, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
  for (int i = 0; i < 8; ++i) strip.ScanLine(i / 4)[i % 4] = px[i];
  TBitmap mask(4, 2);
  mask.ScanLine(0)[1] = 0xFFFFFF;  // see-through: the green of the first image
  mask.ScanLine(1)[3] = 0xFFFFFF;  // and the red of the second

  TImageList list(2, 2);
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  // One Add of a two-image strip returns the first new index, 0, and fires OnChange once.
  EXPECT_EQ(list.Add(&strip, &mask), 0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(changes, 1);

  auto target = WhiteTarget(4, 2);
  list.Draw(*target->Canvas(), 0, 0, 0);
  list.Draw(*target->Canvas(), 2, 0, 1);
  EXPECT_EQ(At(*target, 0, 0), 0xFF0000u);
  EXPECT_EQ(At(*target, 1, 0), 0xFFFFFFu);
  // Black at (0, 1) stays black, because only the mask, not the colour, makes a pixel see-through.
  EXPECT_EQ(At(*target, 0, 1), 0x000000u);
  EXPECT_EQ(At(*target, 1, 1), 0x0000FFu);
  // Image 1 is drawn at x 2, so its green at local (0, 1) lands at (2, 1) and its masked red at
  // (3, 1) shows white.
  EXPECT_EQ(At(*target, 2, 1), 0x00FF00u);
  EXPECT_EQ(At(*target, 3, 1), 0xFFFFFFu);

  // Bad indexes draw nothing.
  auto untouched = WhiteTarget(2, 2);
  list.Draw(*untouched->Canvas(), 0, 0, 2);
  list.Draw(*untouched->Canvas(), 0, 0, -1);
  EXPECT_EQ(At(*untouched, 0, 0), 0xFFFFFFu);

  // Disabled images come out grey.
  list.Draw(*untouched->Canvas(), 0, 0, 0, false);
  // Disabled drawing of image 0's red top-left pixel must give equal red, green and blue bytes.
  std::uint32_t grey = At(*untouched, 0, 0);
  EXPECT_EQ(grey >> 16, grey & 0xFF);
  EXPECT_EQ((grey >> 8) & 0xFF, grey & 0xFF);

  TBitmap copy;
  ASSERT_TRUE(list.GetBitmap(1, &copy));
  // The masked pixel of image 1 comes back as 0 in colour and alpha, while its opaque black at (1,
  // 0) keeps alpha 0xFF.
  EXPECT_EQ(copy.ScanLine(1)[1], 0u) << "see-through pixels have alpha 0";
  EXPECT_EQ(copy.ScanLine(0)[1], 0xFF000000u);
  EXPECT_FALSE(list.GetBitmap(5, &copy));

  list.Delete(0);
  EXPECT_EQ(list.Count(), 1);
  // Index 3 is past the end of a one-image list, so Delete throws. Changing the width then drops
  // every image.
  EXPECT_THROW(list.Delete(3), EListError);
  list.SetWidth(8);
  EXPECT_EQ(list.Count(), 0) << "a new size empties the list";
}

TEST(ImageList, MaskColourAlphaAndIcons) {
  TImageList list;  // 16 x 16
  TBitmap image(16, 16);
  image.Canvas()->Brush()->SetColor(clFuchsia);
  image.Canvas()->FillRect(Rect(0, 0, 16, 16));
  image.Canvas()->Brush()->SetColor(clNavy);
  image.Canvas()->FillRect(Rect(4, 4, 8, 8));
  // Every fuchsia pixel becomes see-through, so (0, 0) later draws white while the navy square
  // covering 4 to 7 shows.
  EXPECT_EQ(list.AddMasked(&image, clFuchsia), 0);

  TBitmap alpha(16, 16);
  alpha.SetPixelFormat(pf32bit);
  alpha.ScanLine(0)[0] = 0x80FFFFFF;
  // A 32-bit bitmap added without a mask keeps its own alpha: pixel (0, 0) holds 0x80 and
  // untouched pixels stay 0.
  EXPECT_EQ(list.Add(&alpha, nullptr), 1);

  const std::uint32_t icon_px[] = {0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00};
  TIcon icon;
  icon.SetHandle(plat::CreateIconFromArgb(2, 2, icon_px));
  EXPECT_EQ(list.AddIcon(&icon), 2);

  auto target = WhiteTarget(16, 16);
  list.Draw(*target->Canvas(), 0, 0, 0);
  EXPECT_EQ(At(*target, 0, 0), 0xFFFFFFu);
  EXPECT_EQ(At(*target, 5, 5), 0x000080u);
  list.Draw(*target->Canvas(), 0, 0, 2);
  // The 2 x 2 icon is stretched to 16 x 16, so the far corner (15, 15) comes out green.
  EXPECT_EQ(At(*target, 15, 15), 0x00FF00u) << "the icon is scaled to the list size";

  TBitmap kept;
  list.GetBitmap(1, &kept);
  EXPECT_EQ(kept.ScanLine(0)[0], 0x80FFFFFFu) << "a 32-bit image keeps its alpha";
  EXPECT_EQ(kept.ScanLine(0)[1], 0u);

  // With Masked off, AddMasked ignores the mask colour, so the fuchsia corner of index 3 reads
  // back fully opaque.
  list.SetMasked(false);
  list.AddMasked(&image, clFuchsia);
  TBitmap opaque;
  list.GetBitmap(3, &opaque);
  EXPECT_EQ(opaque.ScanLine(0)[0], 0xFFFF00FFu) << "without Masked every pixel is opaque";

  EXPECT_THROW(list.SetHeight(0), Exception);
}

TEST(Brush, PatternsHatchesAndAForgottenBitmap) {
  TBitmap target(8, 8);
  TCanvas& c = *target.Canvas();
  c.Brush()->SetColor(clRed);
  c.Brush()->SetStyle(bsHorizontal);
  c.FillRect(Rect(0, 0, 8, 8));
  // The horizontal hatch paints row 3 red and leaves row 2 white.
  EXPECT_EQ(At(target, 0, 3), 0xFF0000u);
  EXPECT_EQ(At(target, 0, 2), 0xFFFFFFu);

  {
    // The 2 x 2 pattern has blue on its diagonal and black elsewhere. Tiled across the target, (3,
    // 3) maps to pattern (1, 1) and (1, 0) maps to pattern (1, 0).
    TBitmap pattern(2, 2);
    pattern.ScanLine(0)[0] = 0x0000FF;
    pattern.ScanLine(1)[1] = 0x0000FF;
    c.Brush()->SetBitmap(&pattern);
    EXPECT_EQ(c.Brush()->Bitmap(), &pattern);
    c.FillRect(Rect(0, 0, 8, 8));
    EXPECT_EQ(At(target, 0, 0), 0x0000FFu);
    EXPECT_EQ(At(target, 3, 3), 0x0000FFu);
    EXPECT_EQ(At(target, 1, 0), 0u);
  }
  // The brush drops its pointer once the pattern bitmap is destroyed at the end of the block.
  EXPECT_EQ(c.Brush()->Bitmap(), nullptr) << "a destroyed pattern is forgotten";
  c.Brush()->SetBitmap(nullptr);
  c.Brush()->SetStyle(bsSolid);
  c.FillRect(Rect(0, 0, 8, 8));
  // Back in solid style, the brush still paints the red set before the pattern, so (1, 0) turns
  // red.
  EXPECT_EQ(At(target, 1, 0), 0xFF0000u);
}

TEST(Clipboard, TextGoesThroughTheWindowSystem) {
  // Text with non-ASCII characters must come back from the clipboard unchanged.
  Clipboard().SetAsText("Q88 更新");
  EXPECT_TRUE(Clipboard().HasText());
  EXPECT_EQ(Clipboard().AsText(), "Q88 更新");
  Clipboard().Clear();
  EXPECT_FALSE(Clipboard().HasText());
}

}  // namespace
}  // namespace fw

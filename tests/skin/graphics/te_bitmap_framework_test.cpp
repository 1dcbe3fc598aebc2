// TteBitmap and TteBitmapLink as framework persistent objects: assignment with framework bitmaps,
// pictures, icons and the clipboard, the bitmap's canvas, and the canvas forms of drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/graphics/graphics.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_draw.h"
#include "skin/graphics/te_bitmap_link.h"

namespace te {
namespace {

// Reads w * h values from pixels in row order, so the vector must hold at least that many.
void Fill(TteBitmap& b, int w, int h, const std::vector<TteColor>& pixels) {
  b.SetSize(w, h);
  for (int i = 0; i < w * h; ++i) b.Bits()[i] = pixels[static_cast<std::size_t>(i)];
}

// Assumes the bitmap's rows lie back to back with no padding, Width() * Height() values in all.
std::vector<TteColor> PixelsOf(const TteBitmap& b) { return {b.Bits(), b.Bits() + b.Width() * b.Height()}; }

// Framework rows are joined one ScanLine at a time, top to bottom, so no layout of the rows in
// memory is assumed.
std::vector<std::uint32_t> PixelsOf(const fw::TBitmap& b) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < b.Height(); ++y) out.insert(out.end(), b.ScanLine(y), b.ScanLine(y) + b.Width());
  return out;
}

// Passes only when assign throws an EConvertError with exactly this text; any other exception type
// escapes and fails the test.
void ExpectAssignError(const std::function<void()>& assign, const std::string& message) {
  try {
    assign();
    ADD_FAILURE() << "no error; expected: " << message;
  } catch (const fw::EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

// Going through a TPersistent pointer makes the copy take the generic Assign path, which must
// still carry the pixels, the name and AlphaBlend.
TEST(TeBitmapAssign, FromAnotherTeBitmapThroughThePersistentInterface) {
  TteBitmap source;
  Fill(source, 2, 1, {0x80112233, 0xFF445566});
  source.SetName("Frame");
  source.AlphaBlend = true;
  TteBitmap copy;
  const fw::TPersistent* as_persistent = &source;
  copy.Assign(as_persistent);
  EXPECT_EQ(copy.Width(), 2);
  EXPECT_EQ(PixelsOf(copy), PixelsOf(source));
  EXPECT_EQ(copy.Name(), "Frame");
  EXPECT_TRUE(copy.AlphaBlend);
  EXPECT_EQ(copy.ClassName(), "TteBitmap");
}

TEST(TeBitmapAssign, UnknownPartnersRaiseTheFrameworkError) {
  TteBitmap bitmap;
  fw::TFont font;
  ExpectAssignError([&] { bitmap.Assign(&font); }, "Cannot assign a TFont to a TteBitmap");
  // A null partner is named "nil" in the message.
  ExpectAssignError([&] { bitmap.Assign(static_cast<const fw::TPersistent*>(nullptr)); },
                    "Cannot assign a nil to a TteBitmap");
  ExpectAssignError([&] { font.Assign(&bitmap); }, "Cannot assign a TteBitmap to a TFont");
}

// A 32-bit framework image keeps its alpha; any other format is made opaque.
TEST(TeBitmapAssign, FromFrameworkBitmapByPixelFormat) {
  struct Case {
    fw::TPixelFormat format;
    std::vector<std::uint32_t> expected;
    bool alpha_blend;
  };
  const std::vector<std::uint32_t> source_pixels{0x80102030, 0x00405060, 0xFF708090};
  // Only pf32bit keeps the source alpha; in the other formats every pixel's alpha byte becomes
  // 0xFF and AlphaBlend stays false.
  const Case cases[] = {
      {fw::pf32bit, {0x80102030, 0x00405060, 0xFF708090}, true},
      {fw::pf24bit, {0xFF102030, 0xFF405060, 0xFF708090}, false},
      {fw::pfDevice, {0xFF102030, 0xFF405060, 0xFF708090}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    fw::TBitmap source(3, 1);
    source.SetPixelFormat(c.format);
    std::copy(source_pixels.begin(), source_pixels.end(), source.ScanLine(0));
    TteBitmap target;
    target.Assign(&source);
    ASSERT_EQ(target.Width(), 3);
    ASSERT_EQ(target.Height(), 1);
    EXPECT_EQ(PixelsOf(target), c.expected);
    EXPECT_EQ(target.AlphaBlend, c.alpha_blend);
  }
  // An opaque 32-bit image clears the flag again.
  fw::TBitmap opaque(1, 1);
  opaque.SetPixelFormat(fw::pf32bit);
  opaque.ScanLine(0)[0] = 0xFF000000;
  TteBitmap target;
  target.AlphaBlend = true;
  target.Assign(&opaque);
  EXPECT_FALSE(target.AlphaBlend);
}

TEST(TeBitmapAssign, FromPicturesAndEmptySources) {
  fw::TPicture picture;
  picture.Bitmap()->SetSize(2, 2);
  picture.Bitmap()->SetPixelFormat(fw::pf32bit);
  picture.Bitmap()->ScanLine(1)[1] = 0xFFABCDEF;
  TteBitmap target;
  target.Assign(&picture);
  ASSERT_EQ(target.Width(), 2);
  EXPECT_EQ(target.GetPixel(1, 1), 0xFFABCDEFu);

  // Nothing to copy: the target keeps its image.
  fw::TPicture empty_picture;
  fw::TBitmap empty_bitmap;
  fw::TIcon empty_icon;
  target.Assign(&empty_picture);
  target.Assign(&empty_bitmap);
  target.Assign(&empty_icon);
  EXPECT_EQ(target.Width(), 2);
  EXPECT_EQ(target.GetPixel(1, 1), 0xFFABCDEFu);
}

TEST(TeBitmapAssign, FromAnIconRendersItOpaque) {
  // Opaque red, then a see-through pixel.
  const std::uint32_t argb[] = {0xFFFF0000, 0x00000000};
  fw::TIcon icon;
  icon.SetHandle(plat::CreateIconFromArgb(2, 1, argb));
  ASSERT_FALSE(icon.Empty());
  // Same size as before, so no fresh storage: the earlier white must not show through.
  TteBitmap target;
  target.SetSize(2, 1);
  target.Clear(0xFFFFFFFF);
  target.Assign(&icon);
  EXPECT_EQ(target.GetPixel(0, 0), 0xFFFF0000u);
  // The icon's alpha-0 pixel becomes opaque black, not the white that filled the storage before.
  EXPECT_EQ(target.GetPixel(1, 0), 0xFF000000u);

  fw::TPicture picture;
  picture.Icon()->SetHandle(plat::CreateIconFromArgb(2, 1, argb));
  TteBitmap from_picture;
  from_picture.Assign(&picture);
  // An icon inside a picture must give the same pixels as the icon assigned directly.
  EXPECT_EQ(PixelsOf(from_picture), PixelsOf(target));
}

TEST(TeBitmapDrawGraphic, UnpaintedPixelsKeepTheirValue) {
  fw::TBitmap graphic(2, 2);
  graphic.SetPixelFormat(fw::pf32bit);
  for (int y = 0; y < 2; ++y) {
    graphic.ScanLine(y)[0] = 0xFF0000FF;  // blue column
    graphic.ScanLine(y)[1] = 0xFF00FF00;  // green column, made see-through
  }
  graphic.SetTransparentColor(0x0000FF00);  // the framework's 0x00BBGGRR green
  graphic.SetTransparent(true);
  TteBitmap target;
  target.SetSize(4, 2);
  target.Clear(0x11223344);
  target.DrawGraphic(&graphic, RECT{1, 0, 3, 2});
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(target.GetPixel(0, y), 0x11223344u);
    // Only the colour bytes are checked, because the alpha left by drawing through the graphic is
    // not fixed by this test.
    EXPECT_EQ(target.GetPixel(1, y) & 0x00FFFFFF, 0x0000FFu);
    // Column 2 gets the graphic's green column, which is the transparent colour, so it keeps the
    // cleared value.
    EXPECT_EQ(target.GetPixel(2, y), 0x11223344u);
    EXPECT_EQ(target.GetPixel(3, y), 0x11223344u);
  }
  // Nothing to draw, or nowhere to draw it.
  target.DrawGraphic(nullptr, RECT{0, 0, 4, 2});
  TteBitmap empty;
  // An empty target has no pixels to draw into, so the call does nothing and the bitmap stays
  // empty.
  empty.DrawGraphic(&graphic, RECT{0, 0, 2, 2});
  EXPECT_TRUE(empty.Empty());
}

TEST(TeBitmapAssignTo, FrameworkBitmapDrawnByTheFlags) {
  struct Case {
    const char* name;
    bool transparent;
    bool alpha_blend;
    std::vector<std::uint32_t> expected;
  };
  // Source: opaque red, the key colour, half-transparent white.
  const std::vector<TteColor> source_pixels{0xFFFF0000, 0x007F007F, 0x80FFFFFF};
  const Case cases[] = {
      {"opaque", false, false, {0xFFFF0000, 0x007F007F, 0x80FFFFFF}},
      // The destination starts cleared: skipped key pixels read 0 whatever it held before. The
      // platform's key-colour blit copies the other pixels as they are, the software path makes
      // them opaque.
      {"transparent", true, false, {0xFFFF0000, 0x00000000, UseTransparentBltForDC() ? 0x80FFFFFF : 0xFFFFFFFF}},
      // Blended over 0: (255 * 128) >> 8 = 127 per colour, (0 * 128 + 128 * 128) >> 8 = 64 alpha.
      {"alpha", false, true, {0xFFFF0000, 0x00000000, 0x407F7F7F}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TteBitmap source;
    Fill(source, 3, 1, source_pixels);
    source.Transparent = c.transparent;
    source.AlphaBlend = c.alpha_blend;
    fw::TBitmap dest(3, 1);
    // The destination starts green so that any skipped pixel reading 0 proves it was cleared
    // first.
    std::fill(dest.ScanLine(0), dest.ScanLine(0) + 3, 0xFF00FF00);
    dest.Assign(&source);
    EXPECT_EQ(dest.PixelFormat(), fw::pf32bit);
    ASSERT_EQ(dest.Width(), 3);
    ASSERT_EQ(dest.Height(), 1);
    EXPECT_EQ(PixelsOf(dest), c.expected);
  }
}

TEST(TeBitmapAssignTo, PictureAndRoundTrip) {
  TteBitmap source;
  Fill(source, 2, 2, {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C});
  fw::TPicture picture;
  picture.Assign(&source);
  // A picture given a TteBitmap stores a framework TBitmap, which is then read back and must match
  // the source pixel for pixel.
  ASSERT_NE(fw::As<fw::TBitmap>(picture.Graphic()), nullptr);
  TteBitmap back;
  back.Assign(&picture);
  EXPECT_EQ(PixelsOf(back), PixelsOf(source));

  // An empty image empties the destination.
  TteBitmap empty;
  fw::TBitmap dest(4, 4);
  dest.Assign(&empty);
  // Assigning an empty TteBitmap empties the 4x4 destination instead of leaving it unchanged.
  EXPECT_TRUE(dest.Empty());
}

TEST(TeBitmapAssignTo, ClipboardTakesNoImages) {
  TteBitmap source;
  Fill(source, 1, 1, {0xFF000000});
  // The expected message names TBitmap as the source class, not TteBitmap.
  ExpectAssignError([&] { fw::Clipboard().Assign(&source); }, "Cannot assign a TBitmap to a TClipboard");
}

TEST(TeBitmapCanvas, DrawsIntoThePixelsAcrossSizeChanges) {
  TteBitmap b;
  // A canvas exists even with no pixels, but drawing on it before SetSize throws.
  EXPECT_THROW(b.GetCanvas()->FillRect(RECT{0, 0, 1, 1}), fw::EInvalidGraphicOperation);
  b.SetSize(3, 2);
  fw::TCanvas* canvas = b.GetCanvas();
  // GetCanvas returns the same object on every call, so a canvas kept from before a resize stays
  // usable.
  EXPECT_EQ(canvas, b.GetCanvas());
  canvas->Brush()->SetColor(plat::RGB(0x12, 0x34, 0x56));
  canvas->FillRect(RECT{0, 0, 2, 1});
  EXPECT_EQ(b.GetPixel(1, 0) & 0x00FFFFFF, 0x123456u);
  EXPECT_EQ(b.GetPixel(2, 0), 0u);
  // New storage: the same canvas now draws into the new pixels.
  b.SetSize(5, 5);
  canvas->FillRect(RECT{4, 4, 5, 5});
  EXPECT_EQ(b.GetPixel(4, 4) & 0x00FFFFFF, 0x123456u);
  // The new 5x5 storage starts at 0, so the fill drawn at size 3x2 is gone.
  EXPECT_EQ(b.GetPixel(0, 0), 0u);
}

TEST(TeBitmapCanvas, DrawAndTileOntoCanvases) {
  TteBitmap tile;
  Fill(tile, 2, 1, {0xFF0000FF, 0xFF00FF00});

  // Another TteBitmap's canvas is recognised and drawn into directly (the alpha bytes stay).
  TteBitmap target;
  target.SetSize(5, 2);
  tile.Tile(*target.GetCanvas(), RECT{0, 0, 5, 1}, RECT{0, 0, 2, 1});
  // The 2-wide tile repeats over 5 columns as blue, green, blue, green, blue; row 1 is not
  // touched.
  EXPECT_EQ(PixelsOf(target), (std::vector<TteColor>{0xFF0000FF, 0xFF00FF00, 0xFF0000FF, 0xFF00FF00, 0xFF0000FF, 0,
                                                     0, 0, 0, 0}));
  tile.Draw(*target.GetCanvas(), RECT{0, 1, 4, 2});  // scaled: columns trunc(i / 3) = 0, 0, 0, 1
  EXPECT_EQ(target.GetPixel(2, 1), 0xFF0000FFu);
  EXPECT_EQ(target.GetPixel(3, 1), 0xFF00FF00u);

  // A framework bitmap's canvas goes through its device context.
  fw::TBitmap fb(4, 1);
  tile.Draw(*fb.Canvas(), 1, 0);
  // The source rectangle {1,0,2,1} picks only the green pixel, so x = 3 turns green while x = 1
  // and 2 keep the whole tile drawn by the previous call.
  tile.Draw(*fb.Canvas(), 3, 0, RECT{1, 0, 2, 1});
  EXPECT_EQ(fb.ScanLine(0)[0], 0u);
  EXPECT_EQ(fb.ScanLine(0)[1] & 0x00FFFFFF, 0x0000FFu);
  EXPECT_EQ(fb.ScanLine(0)[2] & 0x00FFFFFF, 0x00FF00u);
  EXPECT_EQ(fb.ScanLine(0)[3] & 0x00FFFFFF, 0x00FF00u);

  fw::TBitmap clipped(6, 1);
  // The clip covers only x = 2, but tiles that meet the clip are drawn whole, so the tile at x =
  // 2..3 paints blue and green while x = 1 and 4 stay 0.
  tile.TileClip(*clipped.Canvas(), RECT{0, 0, 6, 1}, RECT{0, 0, 2, 1}, RECT{2, 0, 3, 1});
  EXPECT_EQ(clipped.ScanLine(0)[1], 0u);
  EXPECT_EQ(clipped.ScanLine(0)[2] & 0x00FFFFFF, 0x0000FFu);
  EXPECT_EQ(clipped.ScanLine(0)[3] & 0x00FFFFFF, 0x00FF00u);
  EXPECT_EQ(clipped.ScanLine(0)[4], 0u);
}

TEST(TeBitmapLinkPersistent, AssignAndPublishedRectangle) {
  TteBitmap image;
  image.SetSize(4, 4);
  TteBitmapLink source;
  source.Bitmap = &image;
  source.SetRect(RECT{1, 2, 3, 4});
  source.Name = "Caption";
  source.Masked = true;
  TteBitmapLink copy;
  copy.Assign(static_cast<const fw::TPersistent*>(&source));
  EXPECT_EQ(copy.Bitmap, &image);
  EXPECT_EQ(copy.Right, 3);
  EXPECT_EQ(copy.Name, "Caption");
  EXPECT_TRUE(copy.Masked);
  ExpectAssignError([&] { copy.Assign(&image); }, "Cannot assign a TteBitmap to a TteBitmapLink");

  std::vector<std::string> names;
  // The published properties come out in declaration order; Bitmap and Masked are not among them.
  for (const fw::TPropInfo* p : TteBitmapLink::StaticClass().Properties()) names.push_back(p->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Left", "Top", "Right", "Bottom"}));
  // The lowercase name still finds Bottom, so the property lookup ignores case.
  const fw::TPropInfo* bottom = TteBitmapLink::StaticClass().FindProperty("bottom");
  ASSERT_NE(bottom, nullptr);
  // set_ordinal writes straight to the link's Bottom field.
  bottom->set_ordinal(copy, 9);
  EXPECT_EQ(copy.Bottom, 9);
  EXPECT_EQ(TteBitmapLink::StaticClass().FindProperty("Name")->get_string(copy), "Caption");
}

TEST(TeBitmapLinkPersistent, DrawsOntoACanvas) {
  TteBitmap image;
  Fill(image, 2, 1, {0xFF111111, 0xFF222222});
  // The link covers only column 1 of the image, the 0xFF222222 pixel.
  std::unique_ptr<TteBitmapLink> link = image.GetBitmapLink(RECT{1, 0, 2, 1});
  TteBitmap target;
  target.SetSize(2, 1);
  link->Draw(*target.GetCanvas(), 0, 0);
  EXPECT_EQ(target.GetPixel(0, 0), 0xFF222222u);
  // The link is one pixel wide, so column 1 of the target stays at its initial 0.
  EXPECT_EQ(target.GetPixel(1, 0), 0u);
}

}  // namespace
}  // namespace te

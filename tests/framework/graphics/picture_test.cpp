/*
 * Tests TBitmap copying, resizing and streaming, then TPicture as the holder of one graphic that
 * it creates on demand, copies on Assign and streams under its class name. Paint sets each pixel
 * to seed plus y * 16 + x, so every pixel of a small bitmap differs. PixelsOf flattens the rows,
 * top first, for comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/classes/exceptions.h"
#include "framework/classes/stream.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/picture.h"
#include "framework/streaming/component_io.h"
#include "graphics_holder.h"
#include "image_fixtures.h"

namespace fw {
namespace {

void Paint(TBitmap& b, std::uint32_t seed) {
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) b.ScanLine(y)[x] = seed + static_cast<std::uint32_t>(y * 16 + x);
  }
}

std::vector<std::uint32_t> PixelsOf(const TBitmap& b) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < b.Height(); ++y) out.insert(out.end(), b.ScanLine(y), b.ScanLine(y) + b.Width());
  return out;
}

TEST(Bitmap, AssignCopiesPixelsAndFlags) {
  TBitmap a(3, 2);
  a.SetPixelFormat(pf32bit);
  Paint(a, 0x80000000);
  a.SetTransparent(true);
  a.SetTransparentColor(clFuchsia);
  TBitmap b(1, 1);
  int changes = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  // Assign copies everything in one step and raises OnChange once.
  b.Assign(&a);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(PixelsOf(b), PixelsOf(a));
  EXPECT_EQ(b.PixelFormat(), pf32bit);
  EXPECT_TRUE(b.Transparent());
  EXPECT_EQ(b.TransparentColor(), clFuchsia);
  a.ScanLine(0)[0] = 0;
  // b holds 0x80000000 at (0, 0) from Paint, so the zero written into a could only show there if
  // the pixels were shared.
  EXPECT_NE(b.ScanLine(0)[0], 0u) << "a copy, not a share";

  b.Assign(nullptr);
  EXPECT_TRUE(b.Empty());
  // Assigning nullptr empties the bitmap, and ScanLine on an empty bitmap throws.
  EXPECT_THROW(b.ScanLine(0), EInvalidGraphicOperation);

  TFont font;
  // A font cannot be converted into a bitmap.
  EXPECT_THROW(b.Assign(&font), EConvertError);
}

TEST(Bitmap, ResizeKeepsTheSharedAreaAndRefusesNonsense) {
  TBitmap b(2, 2);
  Paint(b, 1);
  b.SetSize(3, 1);
  // The 2 x 2 paint is 1, 2 over 17, 18. Resizing to 3 x 1 keeps the shared top row and fills the
  // new column with 0.
  EXPECT_EQ(PixelsOf(b), (std::vector<std::uint32_t>{1, 2, 0}));
  b.SetHeight(0);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Handle(), nullptr);
  EXPECT_EQ(b.Width(), 3) << "the other side is remembered";
  b.SetHeight(2);
  EXPECT_FALSE(b.Empty());
  // Restoring a height brings back the remembered width 3 with all six pixels zeroed, not the
  // earlier contents.
  EXPECT_EQ(PixelsOf(b), std::vector<std::uint32_t>(6, 0));
  // Negative sizes, a width of 40000 and a 20000 x 20000 area are all refused.
  EXPECT_THROW(b.SetSize(-1, 4), EInvalidGraphicOperation);
  EXPECT_THROW(b.SetSize(40000, 1), EInvalidGraphicOperation);
  EXPECT_THROW(b.SetSize(20000, 20000), EInvalidGraphicOperation);
  // The canvas keeps working across size changes and on an empty bitmap.
  b.Canvas()->FillRect(Rect(0, 0, 1, 1));
  b.SetSize(2, 2);
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(Rect(1, 1, 2, 2));
  EXPECT_EQ(b.ScanLine(1)[1] & 0xFFFFFF, 0xFF0000u);
}

TEST(Bitmap, StreamsAsBitmapData) {
  fwtest::TGraphicsHolder holder;
  holder.Glyph()->SetSize(4, 3);
  holder.Glyph()->SetPixelFormat(pf32bit);
  Paint(*holder.Glyph(), 0xFF000000);
  std::string text = fwtest::StreamText(holder);
  EXPECT_NE(text.find("Glyph.Data = {"), std::string::npos) << text;
  auto copy = fwtest::RoundTrip(holder);
  EXPECT_EQ(PixelsOf(*copy->Glyph()), PixelsOf(*holder.Glyph()));

  // The data is the byte count and the bitmap file.
  TMemoryStream data;
  holder.Glyph()->SaveToStream(data);
  std::vector<std::uint8_t> bytes = WriteComponentToBytes(holder);
  // The count is built as one low byte and three zeros, so the search matches only while the saved
  // 4 x 3 file is under 256 bytes.
  std::vector<std::uint8_t> size_and_file = {static_cast<std::uint8_t>(data.Bytes().size()), 0, 0, 0};
  size_and_file.insert(size_and_file.end(), data.Bytes().begin(), data.Bytes().end());
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), size_and_file.begin(), size_and_file.end()), bytes.end());

  // A count larger than the data is an error, not a read past its end.
  auto at = std::search(bytes.begin(), bytes.end(), size_and_file.begin(), size_and_file.end());
  *at = 0xFF;
  // The count's low byte was overwritten with 0xFF, which claims more bytes than follow, so the
  // read must throw.
  fwtest::TGraphicsHolder broken;
  EXPECT_THROW(ReadComponentFromBytes(broken, bytes), Exception);

  fwtest::TGraphicsHolder empty;
  // An empty glyph writes no Data property.
  EXPECT_EQ(fwtest::StreamText(empty).find("Glyph.Data"), std::string::npos);
}

TEST(Picture, HoldsOneGraphicAndCopiesOnAssign) {
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(picture.Graphic(), nullptr);
  EXPECT_EQ(picture.Width(), 0);

  TBitmap* bitmap = picture.Bitmap();
  // The first Bitmap call creates the graphic and fires one change. The count of 2 after SetSize
  // shows that the second Bitmap call fired none.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(picture.Bitmap(), bitmap) << "asking again keeps the bitmap";
  bitmap->SetSize(2, 3);
  EXPECT_EQ(changes, 2) << "changes of the graphic reach the picture";
  EXPECT_EQ(picture.Height(), 3);

  // Asking for an icon replaces the bitmap with a new, empty icon.
  TIcon* icon = picture.Icon();
  EXPECT_EQ(As<TIcon>(picture.Graphic()), icon);
  EXPECT_TRUE(icon->Empty());

  TBitmap source(5, 1);
  Paint(source, 7);
  picture.Assign(&source);
  ASSERT_NE(As<TBitmap>(picture.Graphic()), nullptr);
  // Assign copies the source into the picture's own bitmap rather than holding the source.
  EXPECT_NE(picture.Graphic(), &source);
  EXPECT_EQ(PixelsOf(*picture.Bitmap()), PixelsOf(source));

  TPicture other;
  other.Assign(&picture);
  EXPECT_EQ(PixelsOf(*other.Bitmap()), PixelsOf(source));

  // A picture assigns its graphic to a bitmap.
  TBitmap target;
  // A bitmap can take a picture's graphic through Assign.
  target.Assign(&other);
  EXPECT_EQ(PixelsOf(target), PixelsOf(source));

  picture.Assign(nullptr);
  EXPECT_EQ(picture.Graphic(), nullptr);
}

TEST(Picture, StreamsItsGraphicWithItsClassName) {
  fwtest::TGraphicsHolder holder;
  holder.Picture()->Bitmap()->SetSize(2, 2);
  Paint(*holder.Picture()->Bitmap(), 0x10);
  auto copy = fwtest::RoundTrip(holder);
  ASSERT_NE(As<TBitmap>(copy->Picture()->Graphic()), nullptr);
  EXPECT_EQ(PixelsOf(*copy->Picture()->Bitmap()), PixelsOf(*holder.Picture()->Bitmap()));

  std::vector<std::uint8_t> bytes = WriteComponentToBytes(holder);
  // The class name is written after a length byte, which is 7 for TBitmap.
  const std::string tag = "\x07TBitmap";
  auto at = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
  ASSERT_NE(at, bytes.end());

  // An unknown class name in the data is refused.
  at[1] = 'X';
  // The name's first letter is now X, a class the picture does not know, and reading rejects it as
  // an invalid graphic.
  fwtest::TGraphicsHolder broken;
  EXPECT_THROW(ReadComponentFromBytes(broken, bytes), EInvalidGraphic);

  fwtest::TGraphicsHolder with_icon;
  with_icon.Picture()->Icon()->LoadFromBytes(
      fwtest::IcoFile({{1, 1, 32, [] {
                          fwtest::Bytes d = fwtest::InfoHeader(1, 2, 32);
                          fwtest::Append(d, {1, 2, 3, 0xFF});
                          return d;
                        }()}}));
  auto icon_copy = fwtest::RoundTrip(with_icon);
  ASSERT_NE(As<TIcon>(icon_copy->Picture()->Graphic()), nullptr);
  // The single 32-bit pixel's bytes 1, 2, 3, 0xFF read as blue, green, red, alpha after the round
  // trip.
  EXPECT_EQ(icon_copy->Picture()->Icon()->Pixels(), (std::vector<std::uint32_t>{0xFF030201}));
}

}  // namespace
}  // namespace fw

/*
 * Tests the icon reader and TIcon against hand-built icon files from the fixture writers. The
 * first group calls ReadIconDirectory, ReadIconImage and ChooseIconEntry directly. It checks pixel
 * decoding with masks and alpha, the choice of entry, and the refusal of malformed files. The
 * second group loads files into TIcon and checks drawing, byte-exact saving, copying into a bitmap
 * and streaming as a property of the shared graphics holder. Decoded pixels are 32-bit ARGB values
 * listed top row first, and masked pixels read as 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/classes/stream.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/ico_file.h"
#include "graphics_holder.h"
#include "image_fixtures.h"
#include "platform/gdi/gdi.h"

namespace fw {
namespace {

using fwtest::Append;
using fwtest::Bytes;
using fwtest::IcoFile;
using fwtest::IconImage;
using fwtest::InfoHeader;

// 2 x 2 at 4 bits: red, (masked) lime / blue, red.
IconImage FourBitImage() {
  // The header height is twice the picture height, 4 for 2 rows, because colour rows and mask rows
  // are stacked. The 64-byte table holds 16 four-byte entries in blue, green, red, reserved order.
  Bytes d = InfoHeader(2, 4, 4);
  Bytes table(64, 0);
  table[4 * 1 + 2] = 0xFF;  // 1: red
  table[4 * 2 + 1] = 0xFF;  // 2: lime
  table[4 * 3 + 0] = 0xFF;  // 3: blue
  Append(d, table);
  // Each row is one byte of two 4-bit indexes, high nibble first, padded to four bytes. So 0x12 is
  // the top row red, lime and 0x31 the bottom row blue, red.
  Append(d, {0x31, 0, 0, 0, 0x12, 0, 0, 0});  // rows, bottom first
  // The mask has one bit per pixel, leftmost in bit 7, with rows padded to four bytes. 0x40 sets
  // the second pixel of the top row, which then decodes to 0.
  Append(d, {0x00, 0, 0, 0, 0x40, 0, 0, 0});  // mask, bottom first: top-right see-through
  return {2, 2, 4, d};
}

// 1 x 1 at 32 bits with alpha and no mask.
IconImage AlphaImage(int size_in_directory = 1) {
  // The four bytes are blue, green, red, alpha, so the decoded pixel is 0x80302010. The directory
  // size passed in can differ from the header's 1 x 1.
  Bytes d = InfoHeader(1, 2, 32);
  Append(d, {0x10, 0x20, 0x30, 0x80});
  return {size_in_directory, size_in_directory, 32, d};
}

// 1 x 2 at 24 bits: the bottom pixel masked.
IconImage TwentyFourBitImage() {
  Bytes d = InfoHeader(1, 4, 24);
  // Rows are three colour bytes padded to four: the bottom row is 1, 2, 3 and the top row 4, 5, 6.
  Append(d, {1, 2, 3, 0, 4, 5, 6, 0});
  // Mask bit 7 of the bottom row hides that pixel, giving 0xFF060504 on top and 0 below.
  Append(d, {0x80, 0, 0, 0, 0x00, 0, 0, 0});
  return {1, 2, 24, d};
}

// Reads the directory and decodes its first entry; at throws if the directory comes back empty.
std::vector<std::uint32_t> Decode(const Bytes& file) {
  std::vector<TIconEntry> entries = ReadIconDirectory(file);
  return ReadIconImage(file, entries.at(0)).pixels;
}

TEST(IconReader, DecodesMasksAndAlpha) {
  EXPECT_EQ(Decode(IcoFile({FourBitImage()})),
            (std::vector<std::uint32_t>{0xFFFF0000, 0x00000000, 0xFF0000FF, 0xFFFF0000}));
  EXPECT_EQ(Decode(IcoFile({AlphaImage()})), (std::vector<std::uint32_t>{0x80302010}));
  EXPECT_EQ(Decode(IcoFile({TwentyFourBitImage()})), (std::vector<std::uint32_t>{0xFF060504, 0x00000000}));
}

TEST(IconReader, ChoosesTheSystemSizeThenTheLargest) {
  auto entry = [](int size, int bits, bool png = false) {
    TIconEntry e;
    e.width = e.height = size;
    e.bits_per_pixel = bits;
    e.png = png;
    return e;
  };
  struct {
    std::vector<TIconEntry> entries;
    int chosen;
  } cases[] = {
      {{entry(16, 32), entry(32, 4), entry(48, 8)}, 1},
      {{entry(32, 4), entry(32, 32), entry(32, 8)}, 1},
      {{entry(16, 32), entry(48, 4), entry(24, 8)}, 1},
      {{entry(256, 32, true), entry(16, 8)}, 1},
      {{entry(32, 32, true)}, -1},
  };
  // With 32 x 32 asked for, a 32-pixel entry beats a larger 48-pixel one. Among three 32-pixel
  // entries the 32-bit one wins. With none at 32, the 48-pixel 4-bit entry beats deeper, smaller
  // ones. PNG entries are passed over, so a file with only PNG gives -1.
  for (const auto& c : cases) EXPECT_EQ(ChooseIconEntry(c.entries, 32, 32), c.chosen);
}

TEST(IconReader, RejectsMalformedFiles) {
  Bytes good = IcoFile({FourBitImage()});
  // The good file is a 6-byte header, one 16-byte entry whose last four bytes are the image
  // offset, then the image. Bytes 0, 2 and 4 start the reserved word, the type and the count.
  // Patching 6 + 15 sets the offset's top byte so it points past the end. cut(10) stops inside the
  // directory, and cutting 9 removes the 8 mask bytes and one row byte.
  auto patched = [&](std::size_t at, std::uint8_t value) {
    Bytes b = good;
    b[at] = value;
    return b;
  };
  auto cut = [&](std::size_t size) { return Bytes(good.begin(), good.begin() + static_cast<long>(size)); };
  Bytes png = IcoFile({{16, 16, 32, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0}}});
  Bytes huge = IcoFile({{1, 1, 32, InfoHeader(40000, 2, 32)}});
  Bytes odd_bits = IcoFile({{1, 1, 32, InfoHeader(1, 2, 7)}});
  Bytes no_mask = IcoFile({{1, 2, 24, [] { Bytes d = InfoHeader(1, 4, 24); Append(d, {1, 2, 3, 0, 4, 5, 6, 0}); return d; }()}});
  struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"reserved word set", patched(0, 1)},
      {"cursor type", patched(2, 2)},
      {"no images", patched(4, 0)},
      {"directory cut short", cut(10)},
      {"entry past the end", patched(6 + 15, 0x7F)},
      {"image cut short", cut(good.size() - 9)},
      {"only PNG images", png},
      {"absurd width", huge},
      {"odd bit count", odd_bits},
      {"mask missing", no_mask},
  };
  // Each case starts from a good 1 x 1 icon, so the width check after the throw shows that a
  // failed load keeps the earlier picture.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TIcon icon;
    icon.LoadFromBytes(IcoFile({AlphaImage()}));
    EXPECT_THROW(icon.LoadFromBytes(c.file), EInvalidGraphic);
    EXPECT_EQ(icon.Width(), 1) << "the icon keeps its picture";
  }
}

TEST(Icon, LoadsDrawsAndSavesItsFileUnchanged) {
  Bytes file = IcoFile({AlphaImage(16), FourBitImage()});
  TIcon icon;
  int changes = 0;
  icon.OnChange = [&](TObject*) { ++changes; };
  TMemoryStream in(file);
  icon.LoadFromStream(in);
  EXPECT_EQ(changes, 1);
  ASSERT_FALSE(icon.Empty());
  // The first entry claims 16 x 16 over a 1 x 1 header, yet width 2 and the four-bit pixels show
  // the second image is the one taken.
  EXPECT_EQ(icon.Width(), 2) << "the larger image wins when none has the system size";
  EXPECT_EQ(icon.Pixels(), (std::vector<std::uint32_t>{0xFFFF0000, 0x00000000, 0xFF0000FF, 0xFFFF0000}));
  EXPECT_THROW(icon.SetWidth(5), EInvalidGraphicOperation);

  TBitmap target(4, 3);
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect(Rect(0, 0, 4, 3));
  // Drawn at (1, 1), the icon's top row lands on target row 1. The masked top-right pixel leaves
  // the white fill, and the bottom-left blue lands at (1, 2).
  target.Canvas()->Draw(1, 1, &icon);
  EXPECT_EQ(target.ScanLine(1)[1] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(target.ScanLine(1)[2] & 0xFFFFFF, 0xFFFFFFu) << "masked pixel shows the background";
  EXPECT_EQ(target.ScanLine(2)[1] & 0xFFFFFF, 0x0000FFu);

  TMemoryStream out;
  icon.SaveToStream(out);
  // Saving writes back the loaded file byte for byte, both images included, not just the one on
  // show.
  EXPECT_EQ(out.Bytes(), file);

  // An icon made from a handle saves as a 32-bit icon file with the same pixels.
  const std::uint32_t px[] = {0xFF112233, 0x00000000, 0x80FFFFFF, 0xFF000000};
  TIcon made;
  made.SetHandle(plat::CreateIconFromArgb(2, 2, px));
  EXPECT_EQ(made.Width(), 2);
  TMemoryStream saved;
  made.SaveToStream(saved);
  TIcon reloaded;
  reloaded.LoadFromBytes(saved.Bytes());
  // The round trip keeps the half alpha 0x80 and the fully clear pixel as well as the opaque ones.
  EXPECT_EQ(reloaded.Pixels(), std::vector<std::uint32_t>(px, px + 4));
}

TEST(Icon, AssignsAndStreamsAsIconData) {
  fwtest::TGraphicsHolder holder;
  holder.Icon()->LoadFromBytes(IcoFile({FourBitImage()}));
  // The holder writes the icon as binary Data under its Icon property, and RoundTrip reads that
  // into a new holder.
  EXPECT_NE(fwtest::StreamText(holder).find("Icon.Data = {"), std::string::npos);
  auto copy = fwtest::RoundTrip(holder);
  EXPECT_EQ(copy->Icon()->Pixels(), holder.Icon()->Pixels());
  TMemoryStream a, b;
  holder.Icon()->SaveToStream(a);
  copy->Icon()->SaveToStream(b);
  EXPECT_EQ(a.Bytes(), b.Bytes());

  TIcon assigned;
  assigned.Assign(holder.Icon());
  // Assign gives the copy its own handle but the same pixels.
  EXPECT_NE(assigned.Handle(), holder.Icon()->Handle());
  EXPECT_EQ(assigned.Pixels(), holder.Icon()->Pixels());

  TBitmap bitmap;
  bitmap.Assign(&assigned);
  // Copying into a bitmap gives a 32-bit bitmap whose masked pixel is 0, alpha included.
  EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
  ASSERT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.ScanLine(0)[0], 0xFFFF0000u);
  EXPECT_EQ(bitmap.ScanLine(0)[1], 0x00000000u);

  fwtest::TGraphicsHolder empty;
  // An empty icon writes no Data property at all.
  EXPECT_EQ(fwtest::StreamText(empty).find("Icon.Data"), std::string::npos);
}

}  // namespace
}  // namespace fw

/*
 * Tests BMP reading and writing through TBitmap, using files built byte by byte with the
 * image_fixtures helpers. One table holds valid files, one for each header kind, bit depth,
 * compression and row order; each is decoded and compared pixel by pixel in top-down order.
 * Another table holds malformed files; each must throw EInvalidGraphic and leave the bitmap that
 * was already loaded unchanged. The remaining tests save and load again through bytes, a memory
 * stream and a file, and check how far a stream read advances.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/classes/stream.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/bmp_file.h"
#include "framework/graphics/graphics_errors.h"
#include "image_fixtures.h"

namespace fw {
namespace {

using fwtest::Append;
using fwtest::Bytes;
using fwtest::BmpFile;
using fwtest::InfoHeader;
using fwtest::Put16;
using fwtest::Put32;

// Rows are gathered from y = 0 downward, so expected vectors are written in screen order whatever
// order the rows have in the file.
std::vector<std::uint32_t> PixelsOf(const TBitmap& b) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint32_t* row = b.ScanLine(y);
    out.insert(out.end(), row, row + b.Width());
  }
  return out;
}

// Takes `a` by value, so the caller's header stays unchanged when a colour table is appended to
// the copy.
Bytes Concat(Bytes a, const Bytes& b) {
  Append(a, b);
  return a;
}

struct GoodCase {
  const char* name;
  Bytes file;
  int width;
  int height;
  TPixelFormat format;
  std::vector<std::uint32_t> pixels;  // top-down
};

std::vector<GoodCase> GoodCases() {
  std::vector<GoodCase> cases;
  // 1 bit, bottom-up, rows padded to 4 bytes; index 0 red, index 1 blue.
  cases.push_back({"1bit", BmpFile(Concat(InfoHeader(3, 2, 1), {0, 0, 0xFF, 0, 0xFF, 0, 0, 0}),
                                   {0x60, 0, 0, 0, 0xA0, 0, 0, 0}),
                   3, 2, pf1bit, {0xFF, 0xFF0000, 0xFF, 0xFF0000, 0xFF, 0xFF}});
  // 4 bits with a 3-entry table: index 15 lies past the table and reads black.
  cases.push_back({"4bit short table",
                   BmpFile(Concat(InfoHeader(3, 1, 4, 0, 3), {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0}),
                           {0x2F, 0x00, 0, 0}),
                   3, 1, pf4bit, {0x090807, 0, 0x030201}});
  // 8 bits, top-down (negative height).
  cases.push_back({"8bit top-down", BmpFile(Concat(InfoHeader(2, -2, 8, 0, 2), {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0}),
                                            {0, 1, 0, 0, 1, 1, 0, 0}),
                   2, 2, pf8bit, {0x302010, 0x605040, 0x605040, 0x605040}});
  // 24 bits, bottom-up, 2 padding bytes per row.
  cases.push_back({"24bit", BmpFile(InfoHeader(2, 2, 24), {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}), 2, 2,
                   pf24bit, {0x090807, 0x0C0B0A, 0x030201, 0x060504}});
  // 32 bits keep the fourth byte as alpha.
  cases.push_back({"32bit alpha", BmpFile(InfoHeader(1, 1, 32), {0x11, 0x22, 0x33, 0x80}), 1, 1, pf32bit, {0x80332211}});
  // 16 bits with 5-6-5 masks after the info header.
  {
    // The masks follow the 40-byte info header, in the order red, green, blue.
    Bytes dib = InfoHeader(2, 1, 16, 3);
    Put32(dib, 0xF800);
    Put32(dib, 0x07E0);
    Put32(dib, 0x001F);
    // Each pixel is two little-endian bytes. 0x00,0xF8 reads as 0xF800, the full red mask, giving
    // 0xFF0000. 0x1F,0x00 reads as 0x001F, the full blue mask, giving 0x0000FF.
    cases.push_back({"16bit 565", BmpFile(dib, {0x00, 0xF8, 0x1F, 0x00}), 2, 1, pf16bit, {0xFF0000, 0x0000FF}});
  }
  // Core header: 12 bytes, 3-byte table entries.
  {
    // The 12-byte header stores width, height, planes and bit count as 16-bit fields, in that
    // order.
    Bytes dib;
    Put32(dib, 12);
    Put16(dib, 2);
    Put16(dib, 1);
    Put16(dib, 1);
    Put16(dib, 1);
    Append(dib, {0xAA, 0xBB, 0xCC, 0x01, 0x02, 0x03});
    // The row byte 0x40 holds index 0 then index 1 in its top two bits. Table bytes AA BB CC read
    // as 0xCCBBAA, and 01 02 03 read as 0x030201.
    cases.push_back({"core header", BmpFile(dib, {0x40, 0, 0, 0}), 2, 1, pf1bit, {0xCCBBAA, 0x030201}});
  }
  // Run-length rows at 8 bits: a run, a literal cut at the right edge, a move, the end marker.
  cases.push_back({"rle8",
                   BmpFile(Concat(InfoHeader(4, 2, 8, 1, 3), {0x0C, 0x0B, 0x0A, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}),
                           {2, 1, 0, 3, 2, 0, 1, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1}),
                   4, 2, pf8bit, {0, 0xFF, 0, 0, 0xFF0000, 0xFF0000, 0xFF, 0x0A0B0C}});
  // Run-length rows at 4 bits: one run alternating two indexes.
  cases.push_back({"rle4", BmpFile(Concat(InfoHeader(3, 1, 4, 2, 3), {0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}),
                                   {3, 0x12, 0, 1}),
                   3, 1, pf4bit, {0xFF0000, 0xFF, 0xFF0000}});
  // A pixel offset past a gap after the table.
  {
    Bytes dib = InfoHeader(1, 1, 24);
    Bytes rows = {0, 0, 0, 0, 0xAB, 0xCD, 0xEF, 0};
    // The pixel offset is 58: a 14-byte file header, a 40-byte info header and 4 gap bytes. The
    // pixel is therefore AB CD EF, read as 0xEFCDAB, and the last zero pads the row to 4 bytes.
    Bytes file = BmpFile(dib, rows, 14 + 40 + 4);
    cases.push_back({"gap before rows", file, 1, 1, pf24bit, {0xEFCDAB}});
  }
  return cases;
}

// ASSERT ends the whole test at the first size mismatch, so pixel vectors of different lengths are
// never compared.
TEST(BmpReader, DecodesEachLayout) {
  for (const GoodCase& c : GoodCases()) {
    SCOPED_TRACE(c.name);
    TBitmap b;
    b.LoadFromBytes(c.file);
    ASSERT_EQ(b.Width(), c.width);
    ASSERT_EQ(b.Height(), c.height);
    EXPECT_EQ(b.PixelFormat(), c.format);
    EXPECT_EQ(PixelsOf(b), c.pixels);
  }
}

TEST(BmpReader, RejectsMalformedFilesAndKeepsTheBitmap) {
  const Bytes ok_rows = {1, 2, 3, 0};
  // A core header with width 0, height 1, 1 plane and 24 bits per pixel.
  Bytes huge_core;
  Put32(huge_core, 12);
  Put16(huge_core, 0);
  Put16(huge_core, 1);
  Put16(huge_core, 1);
  Put16(huge_core, 24);
  // Among these cases, "last row cut short" gives a 2x2 image at 24 bits, which needs two 8-byte
  // rows (16 bytes), only 11 bytes. "rows missing" needs 1,000,000 bytes for 1000x1000 at 8 bits
  // and gets 4.
  struct BadCase {
    const char* name;
    Bytes file;
  } cases[] = {
      {"only the signature", {'B', 'M'}},
      {"wrong signature", BmpFile(InfoHeader(1, 1, 24), ok_rows, -1)},
      {"header cut short", [&] { Bytes f = BmpFile(InfoHeader(1, 1, 24), ok_rows); f.resize(30); return f; }()},
      {"unknown header size", [] { Bytes d = InfoHeader(1, 1, 24); d[0] = 7; return BmpFile(d, {1, 2, 3, 0}); }()},
      {"zero width", BmpFile(InfoHeader(0, 1, 24), ok_rows)},
      {"zero-width core header", BmpFile(huge_core, ok_rows)},
      {"side beyond the limit", BmpFile(InfoHeader(100000, 1, 24), ok_rows)},
      {"area beyond the limit", BmpFile(InfoHeader(30000, 30000, 32), ok_rows)},
      {"most negative height", BmpFile(InfoHeader(1, INT_MIN, 24), ok_rows)},
      {"rows missing", BmpFile(InfoHeader(1000, 1000, 8), ok_rows)},
      {"last row cut short", BmpFile(InfoHeader(2, 2, 24), {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9})},
      {"offset past the end", BmpFile(InfoHeader(1, 1, 24), ok_rows, 1000000)},
      {"offset inside the header", BmpFile(InfoHeader(1, 1, 24), ok_rows, 20)},
      {"run-length at 24 bits", BmpFile(InfoHeader(1, 1, 24, 1), ok_rows)},
      {"run-length top-down", BmpFile(InfoHeader(1, -1, 8, 1), ok_rows)},
      {"run-length image far larger than its data", BmpFile(InfoHeader(8192, 8192, 8, 1), {0, 1})},
      {"JPEG compression", BmpFile(InfoHeader(1, 1, 24, 4), ok_rows)},
      {"3 bits per pixel", BmpFile(InfoHeader(1, 1, 3), ok_rows)},
      {"masks on 24 bits", BmpFile(InfoHeader(1, 1, 24, 3), ok_rows)},
      {"masks missing", BmpFile(InfoHeader(1, 1, 32, 3), {})},
      {"direct colours with a huge table", BmpFile(InfoHeader(1, 1, 24, 0, 0x7FFFFFFF), ok_rows)},
  };
  // Changing the second signature byte turns "BM" into "BX" while the rest of the file stays
  // valid.
  cases[1].file[1] = 'X';
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The marker pixel lets each failed load be checked against the size and content the bitmap
    // had before.
    TBitmap b(1, 1);
    b.ScanLine(0)[0] = 0x12345678;
    EXPECT_THROW(b.LoadFromBytes(c.file), EInvalidGraphic);
    ASSERT_EQ(b.Width(), 1);
    EXPECT_EQ(b.ScanLine(0)[0], 0x12345678u);
  }
}

TEST(BmpWriter, RoundTripsAt32And24Bits) {
  TBitmap b(3, 2);
  b.SetPixelFormat(pf32bit);
  const std::uint32_t px[] = {0x80102030, 0xFF405060, 0x00708090, 0x01A0B0C0, 0x7FD0E0F0, 0xFF000000};
  for (int i = 0; i < 6; ++i) b.ScanLine(i / 3)[i % 3] = px[i];

  Bytes file32 = b.SaveToBytes();
  // At 32 bits a row is 3 pixels x 4 bytes = 12 bytes, already a multiple of 4. The file is 14 +
  // 40 + 24 = 78 bytes.
  EXPECT_EQ(file32.size(), 14u + 40 + 3 * 4 * 2);
  // Offset 28 is the bit-count field: 14 bytes of file header, plus the size (4), width (4),
  // height (4) and planes (2) fields of the info header.
  EXPECT_EQ(file32[28], 32);
  TBitmap again;
  again.LoadFromBytes(file32);
  EXPECT_EQ(again.PixelFormat(), pf32bit);
  EXPECT_EQ(PixelsOf(again), PixelsOf(b));

  b.SetPixelFormat(pf24bit);
  Bytes file24 = b.SaveToBytes();
  EXPECT_EQ(file24.size(), 14u + 40 + 12 * 2) << "9 bytes of pixels padded to 12 per row";
  EXPECT_EQ(file24[28], 24);
  TBitmap back;
  back.LoadFromBytes(file24);
  ASSERT_EQ(back.Width(), 3);
  // The alpha byte is not written at 24 bits, so only the low three bytes come back.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(back.ScanLine(i / 3)[i % 3], px[i] & 0x00FFFFFF);

  // An empty bitmap saves as nothing and loads back empty.
  TBitmap empty;
  // An empty bitmap writes no bytes, and loading no bytes gives an empty bitmap rather than an
  // error.
  EXPECT_TRUE(empty.SaveToBytes().empty());
  again.LoadFromBytes({});
  EXPECT_TRUE(again.Empty());
}

TEST(BmpReader, StreamReadsOneFileAndStopsAfterIt) {
  // The file is 58 bytes: a 14-byte file header, a 40-byte info header and one 4-byte row.
  Bytes file = BmpFile(InfoHeader(1, 1, 24), {1, 2, 3, 0});
  Bytes data = {0xEE};
  Append(data, file);
  Append(data, {'t', 'a', 'i', 'l'});
  TMemoryStream stream(data);
  stream.SetPosition(1);
  TBitmap b;
  b.LoadFromStream(stream);
  EXPECT_EQ(b.ScanLine(0)[0], 0x030201u);
  // The read must consume exactly the file's bytes. It starts after the 0xEE byte and must stop
  // before "tail", leaving the position at 1 + 58 = 59.
  EXPECT_EQ(stream.Position(), static_cast<std::int64_t>(1 + file.size()));

  TMemoryStream out;
  b.SaveToStream(out);
  TBitmap copy;
  // The stream is rewound to 0, where the fresh stream began receiving the bitmap.
  out.SetPosition(0);
  copy.LoadFromStream(out);
  EXPECT_EQ(PixelsOf(copy), PixelsOf(b));
}

TEST(BmpReader, FilesGoThroughTheStreamForms) {
  const std::string path = testing::TempDir() + "fw_graphics_round_trip.bmp";
  TBitmap b(2, 1);
  b.ScanLine(0)[1] = 0x00ABCDEF;
  b.SaveToFile(path);
  TBitmap again;
  again.LoadFromFile(path);
  EXPECT_EQ(PixelsOf(again), PixelsOf(b));
  std::remove(path.c_str());
  // A missing file fails as a stream error, not a graphics error, and the bitmap keeps its
  // previous width of 2.
  EXPECT_THROW(again.LoadFromFile(path), EStreamError);
  EXPECT_EQ(again.Width(), 2);
}

}  // namespace
}  // namespace fw

/*
 * Covers the TteBitmap image class and the helpers it uses. The tests go from sizing and soft
 * pixel access through fills, alpha, the checking flags and the stream record format, to drawing
 * in each mode onto another TteBitmap, onto its own context and onto foreign device bitmaps made
 * through the plat layer. Further tests cover links, the bitmap list and the colour adjustments,
 * comparing the cached path with the plain one. PixelsOf and Fill read and write Bits() directly,
 * row by row with the top row first. Record builds a stream record by hand so that loading can be
 * fed exact bytes.
 */
#include "skin/graphics/te_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "skin/graphics/te_bitmap_adjust.h"
#include "skin/graphics/te_bitmap_draw.h"
#include "skin/graphics/te_bitmap_link.h"
#include "skin/graphics/te_bitmap_list.h"
#include "skin/graphics/te_stream_string.h"

namespace te {
namespace {

// Bits() holds Width() * Height() pixels with no row padding, top row first.
std::vector<TteColor> PixelsOf(const TteBitmap& b) {
  return std::vector<TteColor>(b.Bits(), b.Bits() + b.Width() * b.Height());
}

// The assertion returns from Fill only, so a wrong-sized list stops the pixel copy and leaves the
// test marked failed.
void Fill(TteBitmap& b, const std::vector<TteColor>& pixels) {
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(b.Width() * b.Height()));
  std::copy(pixels.begin(), pixels.end(), b.Bits());
}

TEST(TeBitmap, SetSizeKeepsOrReplacesStorage) {
  TteBitmap b;
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Width(), 0);
  b.SetSize(5, 5);
  ASSERT_FALSE(b.Empty());
  EXPECT_EQ(PixelsOf(b), std::vector<TteColor>(25, 0u));
  EXPECT_EQ(b.Header().biWidth, 5);
  // A negative header height marks the rows as stored top-down, matching the order PixelsOf reads.
  EXPECT_EQ(b.Header().biHeight, -5);
  b.Clear(0xFF112233);
  b.SetSize(0, 10);  // a zero side changes nothing
  b.SetSize(5, -5);  // neither does the same size
  EXPECT_EQ(b.Width(), 5);
  EXPECT_EQ(PixelsOf(b), std::vector<TteColor>(25, 0xFF112233u));
  // A negative side counts by its absolute value. A new size gets fresh storage cleared to 0, so
  // the earlier Clear colour is gone.
  b.SetSize(-4, 3);
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.Height(), 3);
  EXPECT_EQ(PixelsOf(b), std::vector<TteColor>(12, 0u));
}

// 65536 by 65536 pixels of 4 bytes each is 2^34 bytes.
TEST(TeBitmap, SizeBeyondWhatCanBeAllocatedRaises) {
  TteBitmap b;
  b.SetSize(3, 3);
  try {
    // The failed allocation also drops the old 3x3 storage, leaving the bitmap empty, and its
    // context no longer maps back to it through FromDC.
    b.SetSize(1 << 16, 1 << 16);
    FAIL() << "no error";
  } catch (const TteBitmapError& e) {
    EXPECT_STREQ(e.what(), "Can't allocate the DIB handle");
  }
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(TteBitmap::FromDC(b.DC()), nullptr);
}

TEST(TeBitmap, PixelAccessOutsideTheImageIsSoft) {
  TteBitmap empty;
  EXPECT_EQ(empty.GetPixel(0, 0), 0u);
  empty.SetPixel(0, 0, 1);  // ignored, no crash
  TteBitmap b;
  b.SetSize(3, 2);
  b.SetPixel(2, 1, 0xAABBCCDD);
  // Each position is one step outside a different side. Writes there are dropped and reads give 0.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
    b.SetPixel(x, y, 0xFFFFFFFF);
    EXPECT_EQ(b.GetPixel(x, y), 0u);
  }
  EXPECT_EQ(b.GetPixel(2, 1), 0xAABBCCDDu);
  // The offset is y * width + x, so (2, 1) in a 3-wide image is 1 * 3 + 2 = 5.
  EXPECT_EQ(b.GetPixelPtr(2, 1), b.Bits() + 5);
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{0, 0, 0, 0, 0, 0xAABBCCDD}));
}

TEST(TeBitmap, FillsAndAlpha) {
  TteBitmap b;
  b.SetSize(3, 2);
  b.Clear(0xFF000000);
  // Right and bottom are exclusive here and the rectangle is clipped: x 0..1 on row 1 only, which
  // is indices 3 and 4.
  b.FillRect(RECT{-5, 1, 2, 9}, 0x80FFFFFF);  // plain fill sets the pixels as they are
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{0xFF000000, 0xFF000000, 0xFF000000, 0x80FFFFFF, 0x80FFFFFF,
                                                0xFF000000}));
  b.Clear(0xFF000000);
  b.AlphaBlend = true;  // now the colour is blended by its own alpha
  // 0x80FFFFFF over opaque black gives 0xBF7F7F7F, the same as the scalar row rule. Alpha 0 leaves
  // the pixel and alpha 255 replaces it.
  b.FillRect(RECT{0, 0, 1, 1}, 0x80FFFFFF);
  b.FillRect(RECT{1, 0, 2, 1}, 0x00FFFFFF);
  b.FillRect(RECT{2, 0, 3, 1}, 0xFF123456);
  b.FillRect(RECT{3, 0, 1, 1}, 0xFF123456);  // inverted: nothing
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{0xBF7F7F7F, 0xFF000000, 0xFF123456, 0xFF000000, 0xFF000000,
                                                0xFF000000}));
  // Only the alpha byte changes, and the rectangle is clipped to (1..2, 1). Pixel (2, 1) goes from
  // 0xFF000000 to 0x40000000 while (0, 1) is untouched.
  b.SetAlpha(0x40, RECT{1, 1, 10, 10});
  EXPECT_EQ(b.GetPixel(0, 1), 0xFF000000u);
  EXPECT_EQ(b.GetPixel(2, 1), 0x40000000u);
  // With no rectangle the whole image is changed.
  b.SetAlpha(0x7);
  EXPECT_EQ(b.GetPixel(2, 0), 0x07123456u);
}

TEST(TeBitmap, CheckingFlags) {
  TteBitmap b;
  b.SetSize(4, 1);
  Fill(b, {0xFF000000, 0x00FFFFFF, 0xFFFB03FA, 0xFFF900FF});
  // Alpha 0 and 255 alone leave AlphaBlend off; the 0xFE pixel added next turns it on.
  b.CheckingAlphaBlend();
  EXPECT_FALSE(b.AlphaBlend);
  b.SetPixel(0, 0, 0xFE000000);
  b.CheckingAlphaBlend();
  EXPECT_TRUE(b.AlphaBlend);
  // The expected pixels show the colour a few levels from the given one replaced by 0x007F007F,
  // while 0xFFF900FF, further off in red, is kept. Run again on an all-black image, the call
  // clears Transparent.
  b.CheckingTransparent(0xFFFF00FF);
  EXPECT_TRUE(b.Transparent);
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{0xFE000000, 0x00FFFFFF, 0x007F007F, 0xFFF900FF}));
  b.Clear(0xFF000000);
  b.CheckingTransparent(0xFFFF00FF);
  EXPECT_FALSE(b.Transparent);
}

TEST(TeBitmap, FlipHorzTurnsRowsOver) {
  TteBitmap b;
  b.SetSize(2, 3);
  Fill(b, {1, 2, 3, 4, 5, 6});
  b.FlipHorz();
  // The three rows come back in reverse order and each row keeps its pixel order.
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{5, 6, 3, 4, 1, 2}));
}

// A record is the name through WriteString, the width and height as 32-bit ints, then the pixels
// as raw 4-byte words.
std::string Record(const std::string& name, std::int32_t w, std::int32_t h, const std::vector<TteColor>& pixels) {
  std::ostringstream out;
  WriteString(out, name);
  WriteInt32(out, w);
  WriteInt32(out, h);
  out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size() * 4));
  return out.str();
}

TEST(TeBitmap, StreamRecordRoundTrip) {
  TteBitmap b;
  b.SetSize(2, 2);
  b.SetName("Frame");
  Fill(b, {0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10});
  std::ostringstream out;
  b.SaveToStream(out);
  EXPECT_EQ(out.str(), Record("Frame", 2, 2, {0x01020304, 0x05060708, 0x090A0B0C, 0x0D0E0F10}));
  // The name takes 4 bytes of length plus 5 characters, then come 4 + 4 for the sizes and 4 * 4
  // for the pixels: 9 + 8 + 16 = 33.
  EXPECT_EQ(out.str().size(), 33u);
  std::istringstream in(out.str() + "tail");
  TteBitmap c;
  c.LoadFromStream(in);
  EXPECT_EQ(c.Name(), "Frame");
  EXPECT_EQ(PixelsOf(c), PixelsOf(b));
  // The trailing bytes must stay unread, so the next record would start exactly at 33.
  EXPECT_EQ(in.tellg(), 33);
}

TEST(TeBitmap, StreamRecordStoredBottomUpIsTurnedOver) {
  std::istringstream in(Record("", 1, -2, {1, 2}));
  TteBitmap b;
  b.LoadFromStream(in);
  EXPECT_EQ(b.Height(), 2);
  // A negative height in the record means its rows come bottom row first, so {1, 2} loads as {2,
  // 1}.
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{2, 1}));
}

TEST(TeBitmap, StreamRecordErrors) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // In the last case the first 9 bytes keep the name record ("x" is 4 + 1 bytes) and the width, so
  // the height is missing.
  const Case cases[] = {
      {"short pixels", Record("x", 2, 2, {1, 2, 3})},
      {"size far beyond the data", Record("x", 100000, 100000, {1})},
      {"most negative height", Record("x", 1, INT32_MIN, {})},
      {"largest sizes", Record("x", INT32_MAX, INT32_MIN, {1, 2})},
      {"negative name length", std::string("\xFF\xFF\xFF\xFF", 4)},
      {"name longer than the data", std::string("\x10\0\0\0abc", 7)},
      {"no size", Record("x", 1, 1, {}).substr(0, 9)},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.bytes);
    TteBitmap b;
    EXPECT_THROW(b.LoadFromStream(in), TteStreamError) << c.what;
    // Every failure throws TteStreamError and leaves the bitmap empty rather than half loaded.
    EXPECT_TRUE(b.Empty()) << c.what;
  }
}

TEST(TeBitmap, StreamRecordWithNegativeWidthSkipsItsPixels) {
  // SetSize makes the width positive, the size no longer matches, and the pixels are passed over
  // so the next record is still read correctly.
  std::istringstream in(Record("a", -2, 1, {7, 8}) + Record("b", 1, 1, {9}));
  TteBitmap a, b;
  a.LoadFromStream(in);
  b.LoadFromStream(in);
  EXPECT_EQ(a.Width(), 2);
  // The skipped pixels are never copied, so the 2x1 image keeps its cleared zeros.
  EXPECT_EQ(PixelsOf(a), (std::vector<TteColor>{0, 0}));
  EXPECT_EQ(b.Name(), "b");
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{9}));
}

// The source row holds the key colour at half alpha, half-alpha white, opaque red and fully
// transparent green. The destination is 6x2 opaque black, so a draw shows in row 0 only.
struct DrawFixture : ::testing::Test {
  void SetUp() override {
    src.SetSize(4, 1);
    Fill(src, {0x807F007F, 0x80FFFFFF, 0xFFFF0000, 0x0000FF00});
    dst.SetSize(6, 2);
    dst.Clear(0xFF000000);
  }
  TteBitmap src, dst;
};

TEST_F(DrawFixture, ModesOntoABitmap) {
  struct Case {
    bool alpha, transparent;
    std::vector<TteColor> row;
  };
  // Plain copies the four pixels as they are at x = 1. Transparent alone skips the key pixel and
  // writes the others with alpha 255. With AlphaBlend set as well, the key pixel is blended too
  // (0x7F over black at half alpha gives 0x3F), and the alpha-0 green leaves black.
  const Case cases[] = {
      {false, false, {0xFF000000, 0x807F007F, 0x80FFFFFF, 0xFFFF0000, 0x0000FF00, 0xFF000000}},
      {false, true, {0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF000000}},
      {true, true, {0xFF000000, 0xBF3F003F, 0xBF7F7F7F, 0xFFFF0000, 0xFF000000, 0xFF000000}},
  };
  for (const Case& c : cases) {
    dst.Clear(0xFF000000);
    src.AlphaBlend = c.alpha;
    src.Transparent = c.transparent;
    src.Draw(dst, 1, 0);
    EXPECT_EQ(std::vector<TteColor>(dst.Bits(), dst.Bits() + 6), c.row);
    EXPECT_EQ(dst.GetPixel(1, 1), 0xFF000000u);
  }
}

TEST_F(DrawFixture, SourceRectangleOutsideTheImageDrawsNothing) {
  // A source rectangle that reaches outside the 4x1 image, by one column left or by three rows
  // down, is not clipped; nothing is drawn.
  src.Draw(dst, 0, 0, RECT{-1, 0, 4, 1});
  src.Draw(dst, RECT{0, 0, 6, 2}, RECT{0, 0, 4, 4});
  EXPECT_EQ(PixelsOf(dst), std::vector<TteColor>(12, 0xFF000000u));
}

TEST_F(DrawFixture, DrawingOntoABitmapsOwnContextUsesItsPixels) {
  EXPECT_EQ(TteBitmap::FromDC(dst.DC()), &dst);
  // The window origin -2, -1 puts logical (0, 0) at device (2, 1), so the red source pixel drawn
  // at 0, 0 lands at (2, 1).
  plat::SetWindowOrgEx(dst.DC(), -2, -1, nullptr);
  src.Draw(dst.DC(), 0, 0, RECT{2, 0, 3, 1});
  EXPECT_EQ(dst.GetPixel(2, 1), 0xFFFF0000u);
  plat::HDC old_dc = dst.DC();
  // Resizing makes a new context; the old one no longer maps back to the bitmap.
  dst.SetSize(7, 2);
  EXPECT_EQ(TteBitmap::FromDC(old_dc), nullptr);
  EXPECT_EQ(TteBitmap::FromDC(dst.DC()), &dst);
}

TEST_F(DrawFixture, TileTenBySquareIntoTwentyFive) {
  TteBitmap tile;
  tile.SetSize(10, 10);
  for (int x = 0; x < 10; ++x) tile.FillRect(RECT{x, 0, x + 1, 10}, 0xFF000000u | static_cast<TteColor>(x));
  TteBitmap target;
  target.SetSize(30, 10);
  // The 25-wide target takes two and a half copies of the 10-column tile. Columns 20..24 repeat
  // tile columns 0..4, and 25..29 stay 0.
  tile.Tile(target, RECT{0, 0, 25, 10}, RECT{0, 0, 10, 10});
  for (int x = 0; x < 30; ++x) {
    EXPECT_EQ(target.GetPixel(x, 9), x < 25 ? 0xFF000000u | static_cast<TteColor>(x % 10) : 0u) << x;
  }
}

// A device bitmap that does not belong to a TteBitmap, selected into a memory context.
struct DeviceBitmap {
  // The sign of biHeight picks the row order: positive is bottom-up, negative top-down.
  DeviceBitmap(int w, int h, bool bottom_up) : width(w), height(h), bottom_up(bottom_up) {
    plat::BITMAPINFO info{};
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = bottom_up ? h : -h;
    bitmap = plat::CreateDIBSection(nullptr, &info, plat::DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    dc = plat::CreateCompatibleDC(nullptr);
    old = plat::SelectObject(dc, bitmap);
  }
  // The previously selected object is put back first, so the bitmap is no longer selected when the
  // context and then the bitmap are deleted.
  ~DeviceBitmap() {
    plat::SelectObject(dc, old);
    plat::DeleteDC(dc);
    plat::DeleteObject(bitmap);
  }
  // Rows are counted from the top in both layouts, so tests can state expectations the same way
  // for bottom-up and top-down bitmaps.
  TteColor At(int x, int y) const { return bits[(bottom_up ? height - 1 - y : y) * width + x]; }
  void Clear(TteColor c) { std::fill(bits, bits + width * height, c); }
  int width, height;
  bool bottom_up;
  TteColor* bits = nullptr;
  plat::HBITMAP bitmap = nullptr;
  plat::HDC dc = nullptr;
  plat::HGDIOBJ old = nullptr;
};

TEST_F(DrawFixture, ModesOntoAForeignContext) {
  DeviceBitmap device(6, 2, false);
  ASSERT_NE(device.bits, nullptr);
  ASSERT_EQ(TteBitmap::FromDC(device.dc), nullptr);
  src.AlphaBlend = true;
  device.Clear(0xFF000000);
  // Drawn at (1, 1), the half-alpha key gives 0xBF3F003F and half white gives 0xBF7F7F7F. The
  // alpha-0 green leaves (4, 1) black, and row 0 is untouched.
  src.Draw(device.dc, 1, 1);
  EXPECT_EQ(device.At(1, 1), 0xBF3F003Fu);
  EXPECT_EQ(device.At(2, 1), 0xBF7F7F7Fu);
  EXPECT_EQ(device.At(4, 1), 0xFF000000u);
  EXPECT_EQ(device.At(1, 0), 0xFF000000u);
  src.AlphaBlend = false;
  // The 4 source pixels stretch over 6 and are copied with their own alpha bytes, not forced
  // opaque.
  src.Draw(device.dc, RECT{0, 0, 6, 1});  // opaque, stretched through the platform
  EXPECT_EQ(device.At(0, 0), 0x807F007Fu);
  EXPECT_EQ(device.At(5, 0), 0x0000FF00u);
  src.Transparent = true;
  device.Clear(0xFF000000);
  src.Draw(device.dc, 0, 0);
  EXPECT_EQ(device.At(0, 0), 0xFF000000u);
  // Only the colour bytes are compared here.
  EXPECT_EQ(device.At(2, 0) & 0x00FFFFFF, 0x00FF0000u);
  EXPECT_EQ(device.At(3, 0) & 0x00FFFFFF, 0x0000FF00u);
  // Tiles onto a top-down device bitmap go one by one through the same paths.
  src.Transparent = false;
  // The tile's source is the single red pixel at (2, 0), so it fills the whole 6x2 device.
  src.Tile(device.dc, RECT{0, 0, 6, 2}, RECT{2, 0, 3, 1});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(device.At(x, y), 0xFFFF0000u) << x << "," << y;
}

// Blended pieces on a foreign context go through a scratch bitmap that later, bigger pieces
// reuse and grow; what a piece leaves must not depend on what was drawn before it.
TEST(TeBitmapScratch, BlendedPiecesDoNotDependOnEarlierBiggerOnes) {
  std::mt19937 random(7);
  TteBitmap src;
  src.SetSize(40, 30);
  for (int i = 0; i < 40 * 30; ++i) src.Bits()[i] = static_cast<TteColor>(random());
  src.AlphaBlend = true;
  const auto draw_small = [&](DeviceBitmap& device) {
    // Each destination pixel gets its own opaque colour from its index, so the blended result
    // depends on both images and a stale scratch pixel would show.
    for (int i = 0; i < device.width * device.height; ++i) device.bits[i] = 0xFF000000u | static_cast<TteColor>(i * 2654435761u);
    src.Draw(device.dc, RECT{3, 2, 20, 11}, RECT{5, 4, 25, 20});
    src.Draw(device.dc, RECT{10, 6, 31, 23}, RECT{0, 0, 40, 30});
  };
  DeviceBitmap first(32, 24, false), again(32, 24, false);
  draw_small(first);
  // Wide and tall pieces in turn, together too big to share one bitmap, then one too big alone.
  for (const auto& [w, h] : {std::pair{300, 200}, std::pair{1 << 18, 1}, std::pair{1, 1 << 18}, std::pair{600, 520}}) {
    DeviceBitmap big(w, h, false);
    big.Clear(0xFF405060);
    src.Draw(big.dc, RECT{0, 0, w, h}, RECT{0, 0, 40, 30});
    // Only the centre is checked, to show each big piece was drawn at all.
    EXPECT_NE(big.At(w / 2, h / 2), 0xFF405060u);
  }
  draw_small(again);
  // The second run of the small pieces must match the first byte for byte after the scratch bitmap
  // has grown.
  EXPECT_TRUE(std::equal(first.bits, first.bits + 32 * 24, again.bits));
}

TEST(TeBitmapScratch, PiecesInsideAHoleOfTheClipLeaveThePixels) {
  TteBitmap src;
  src.SetSize(2, 2);
  src.Clear(0x80FFFFFF);
  src.AlphaBlend = true;
  DeviceBitmap device(20, 20, false);
  device.Clear(0xFF000000);
  // The clip now excludes device (2, 2) to (18, 18).
  plat::ExcludeClipRect(device.dc, 2, 2, 18, 18);
  src.Draw(device.dc, RECT{4, 4, 16, 16}, RECT{0, 0, 2, 2});  // wholly in the hole
  src.Draw(device.dc, RECT{0, 8, 20, 10}, RECT{0, 0, 2, 2});  // across it
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool in_hole = x >= 2 && x < 18 && y >= 2 && y < 18;
      const bool blended = !in_hole && y >= 8 && y < 10;
      // Half-alpha white over black gives 0x7F7F7F, only on rows 8..9 outside the hole. Every
      // other pixel keeps its black colour bytes.
      EXPECT_EQ(device.At(x, y) & 0x00FFFFFFu, blended ? 0x007F7F7Fu : 0u) << x << "," << y;
    }
  }
}

TEST(TeBitmapDib, TilingWritesIntoBottomUpDeviceBitmaps) {
  TteBitmap src;
  src.SetSize(3, 2);
  Fill(src, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000011, 0xFF000012, 0xFF000013});
  DeviceBitmap device(7, 3, true);
  // The 3x2 source repeats across 7 columns and 3 rows, so row 2 is source row 0 again. At turns
  // the bottom-up memory back into top-down rows for the check.
  src.Tile(device.dc, RECT{0, 0, 7, 3}, RECT{0, 0, 3, 2});
  const TteColor expected[3][7] = {{1, 2, 3, 1, 2, 3, 1}, {0x11, 0x12, 0x13, 0x11, 0x12, 0x13, 0x11}, {1, 2, 3, 1, 2, 3, 1}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(device.At(x, y), 0xFF000000u | expected[y][x]) << x << "," << y;
}

TEST(TeBitmapDib, TilingIntoADeviceBitmapHonoursOriginAndClip) {
  TteBitmap src;
  src.SetSize(2, 2);
  src.Clear(0xFF0000FF);
  DeviceBitmap device(6, 6, true);
  plat::SetWindowOrgEx(device.dc, 1, 0, nullptr);     // logical x = 1 is device x = 0
  plat::IntersectClipRect(device.dc, 1, 0, 5, 3);     // logical; device (0, 0)-(4, 3)
  src.Tile(device.dc, RECT{1, 0, 7, 6}, RECT{0, 0, 2, 2});
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(device.At(x, y), x < 4 && y < 3 ? 0xFF0000FFu : 0u) << x << "," << y;
}

TEST(TeBitmapDib, ScaledDrawingIntoDeviceBitmapsRoundsToNearest) {
  TteBitmap src;
  src.SetSize(3, 1);
  Fill(src, {0xFF000000, 0xFF000001, 0xFF000002});
  DeviceBitmap device(5, 1, true);
  void* bits = nullptr;
  int w = 0, h = 0, bpp = 0;
  ASSERT_TRUE(GetBitsFromDCFunc(device.dc, &bits, &w, &h, &bpp));
  EXPECT_EQ(bpp, 32);
  EXPECT_EQ(h, 1);
  // The view is built by hand over the bits the context reports, so the stretch routine is called
  // directly instead of through Draw.
  const TtePixelView view{static_cast<TteColor*>(bits), -w, w, h};
  StretchToDibOpaqueFunc(view, RECT{0, 0, 5, 1}, RECT{0, 0, 5, 1}, src.View(), RECT{0, 0, 3, 1});
  std::vector<int> columns;
  for (int x = 0; x < 5; ++x) columns.push_back(static_cast<int>(device.At(x, 0) & 0xFF));
  // Three source columns spread over five destination columns as 0, 0, 1, 2, 2.
  EXPECT_EQ(columns, (std::vector<int>{0, 0, 1, 2, 2}));
}

TEST(TeBitmap, MergeDrawAndAssign) {
  TteBitmap fore, back;
  fore.SetSize(2, 1);
  Fill(fore, {0x00000000, 0x80FFFFFF});
  back.SetSize(2, 1);
  Fill(back, {0xFF0000FF, 0xFF000000});
  // Each fore pixel is laid over the back pixel and the result stays in fore. The alpha-0 pixel
  // takes the back's 0xFF0000FF, and half white over black gives 0xBF7F7F7F.
  fore.MergeDraw(back, 0, 0, RECT{0, 0, 2, 1});
  EXPECT_EQ(PixelsOf(fore), (std::vector<TteColor>{0xFF0000FF, 0xBF7F7F7F}));
  fore.SetName("n");
  fore.Transparent = true;
  TteBitmap copy;
  // Assign copies the pixels, the name and both flags; AlphaBlend stays false because fore never
  // set it.
  copy.Assign(fore);
  EXPECT_EQ(PixelsOf(copy), PixelsOf(fore));
  EXPECT_EQ(copy.Name(), "n");
  EXPECT_TRUE(copy.Transparent);
  EXPECT_FALSE(copy.AlphaBlend);
}

TEST(TeBitmapLink, CheckingMaskedZones) {
  TteBitmap image;
  image.SetSize(8, 8);
  image.Clear(0xFF808080);
  struct Case {
    int x, y;
    TteColor pixel;
    RECT margins;
    bool angles, border, centre;
  };
  // The link covers (1, 1)-(7, 7) of the image; positions are inside the link.
  const Case cases[] = {
      {5, 0, 0x007F007F, {2, 2, 2, 2}, true, false, false},
      {3, 0, 0xFE808080, {2, 2, 2, 2}, false, true, false},
      {3, 3, 0x007F007F, {2, 2, 2, 2}, false, false, true},
      {3, 3, teNone, {2, 2, 2, 2}, false, false, false},
      {0, 0, 0x10000000, {0, 0, 0, 0}, false, false, true},
  };
  for (const Case& c : cases) {
    image.Clear(0xFF808080);
    image.SetPixel(1 + c.x, 1 + c.y, c.pixel);
    // With margins of 2 on a 6x6 link, x = 5 on row 0 lies in the top-right corner, x = 3 on row 0
    // in the top border, and (3, 3) in the centre. teNone is never counted as masked. With all
    // margins 0 any masked pixel counts as centre.
    std::unique_ptr<TteBitmapLink> link = image.GetBitmapLink(RECT{1, 1, 7, 7});
    link->CheckingMasked(c.margins);
    EXPECT_EQ(link->MaskedAngles, c.angles) << c.x << "," << c.y;
    EXPECT_EQ(link->MaskedBorder, c.border) << c.x << "," << c.y;
    EXPECT_EQ(link->Masked, c.centre) << c.x << "," << c.y;
  }
}

// Link rectangles come from skin files: sides spanning the int range must not overflow.
TEST(TeBitmapLink, AssignedWithExtremeRectangles) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  TteBitmap image;
  image.SetSize(2, 2);
  struct Case {
    RECT rect;
    bool assigned;
  };
  // A zero-width or zero-height rectangle is not assigned, while rectangles whose width or height
  // overflows int are expected as shown.
  const Case cases[] = {{RECT{kMin, kMin, kMax, kMax}, true}, {RECT{-1, 0, kMax, 1}, true},
                        {RECT{kMax, 0, kMin, 1}, false},      {RECT{0, 0, 0, kMax}, false},
                        {RECT{kMax, kMax, kMin, kMin}, true}, {RECT{0, 0, 1, 1}, true}};
  for (const Case& c : cases) {
    TteBitmapLink link;
    link.Bitmap = &image;
    link.SetRect(c.rect);
    EXPECT_EQ(link.Assigned(), c.assigned) << RectToString(c.rect);
  }
}

TEST(TeBitmapLink, StreamAndDraw) {
  TteBitmap image;
  image.SetSize(4, 4);
  image.SetName("Aqua");
  image.Clear(0xFF00FF00);
  // The text gives left, top, right and bottom, as Rect() shows on the loaded copy.
  std::unique_ptr<TteBitmapLink> link = image.GetBitmapLink("1,2,3,4");
  EXPECT_TRUE(link->Assigned());
  EXPECT_EQ(link->Name, "Aqua");
  std::ostringstream out;
  link->SaveToStream(out);
  // 4 bytes of name length, the 4 characters of "Aqua", then the rectangle as four 4-byte ints.
  EXPECT_EQ(out.str().size(), 4u + 4 + 16);
  std::istringstream in(out.str());
  TteBitmapLink copy;
  copy.LoadFromStream(in);
  EXPECT_EQ(copy.Rect(), (RECT{1, 2, 3, 4}));
  // Loading reads only the name and rectangle, so the copy has no bitmap and is not assigned.
  EXPECT_EQ(copy.Bitmap, nullptr);
  EXPECT_FALSE(copy.Assigned());
  TteBitmap target;
  target.SetSize(3, 3);
  // The 2x2 link drawn at (1, 1) fills (1..2, 1..2) of the target; (0, 0) keeps the cleared 0.
  link->Draw(target, 1, 1);
  EXPECT_EQ(target.GetPixel(0, 0), 0u);
  EXPECT_EQ(target.GetPixel(2, 2), 0xFF00FF00u);
}

TEST(TeBitmapList, FindsImagesByNameIgnoringCase) {
  TteBitmapList list;
  auto a = std::make_unique<TteBitmap>();
  a->SetName("Frame");
  a->SetSize(2, 2);
  // The list takes ownership and returns the pointer it keeps.
  TteBitmap* frame = list.Add(std::move(a));
  EXPECT_EQ(list.GetBitmapByName("fRAME"), frame);
  EXPECT_EQ(list.GetBitmapByName("Frame2"), nullptr);
  EXPECT_EQ(list.GetImage(0), frame);
  EXPECT_EQ(list.GetImage(1), nullptr);
  EXPECT_EQ(list.GetImage(-1), nullptr);
  EXPECT_EQ(list.GetBitmapLink("frame", "0,0,1,1")->Bitmap, frame);
  // An unknown name, or a bitmap the list does not hold, gives no link.
  EXPECT_EQ(list.GetBitmapLink("none", RECT{0, 0, 1, 1}), nullptr);
  TteBitmap stranger;
  EXPECT_EQ(list.GetBitmapLink(&stranger, RECT{0, 0, 1, 1}), nullptr);
  EXPECT_EQ(list.GetBitmapLink(frame, RECT{0, 0, 1, 1})->Rect(), (RECT{0, 0, 1, 1}));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(TeBitmapAdjust, SeeThroughPixelsAreNeverChanged) {
  TteBitmap b;
  b.SetSize(3, 1);
  Fill(b, {0x007F007F, 0x80F0F0F0, 0x00102030});
  b.ChangeBitmapBrightness(40);
  // Brightness +40 clamps 0xF0 to 0xFF, while the alpha-0 pixels, the key colour among them, keep
  // every byte.
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{0x007F007F, 0x80FFFFFF, 0x00102030}));
  b.ChangeBitmapHue(85);
  b.ChangeBitmapSat(-10);
  b.SetBitmapHue(3);
  EXPECT_EQ(b.GetPixel(0, 0), 0x007F007Fu);
  EXPECT_EQ(b.GetPixel(2, 0), 0x00102030u);
  Fill(b, {0x40FF0000, 0x80FF0000, 0xFFFF0000});
  b.ChangeBitmapHue(85);
  // A hue shift of 85 turns red into green and keeps each alpha byte.
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{0x4000FF00, 0x8000FF00, 0xFF00FF00}));
  b.ChangeBitmapHue(0);  // nothing, not even the round trip
  b.SetBitmapHue(0);     // applied even for hue 0
  EXPECT_EQ(PixelsOf(b), (std::vector<TteColor>{0x40FF0000, 0x80FF0000, 0xFFFF0000}));
}

TEST(TeBitmapAdjust, CachedPathEqualsPlainPathOnRandomImages) {
  std::mt19937 rng(4242);
  for (int trial = 0; trial < 6; ++trial) {
    TteBitmap plain, fast;
    plain.SetSize(97, 61);
    fast.SetSize(97, 61);
    // Half the images have few distinct colours (like skins), half are noise.
    for (int i = 0; i < 97 * 61; ++i) {
      // Odd trials draw from 7 grey levels, with the lowest alpha bit flipped on about half the
      // pixels, giving 14 colours.
      const TteColor c = trial % 2 == 0 ? rng() : (0xFF000000u | (rng() % 7) * 0x242424u) ^ (rng() & 0x01000000u);
      plain.Bits()[i] = fast.Bits()[i] = c;
    }
    // The last two take the extremes of int, which must neither overflow nor split the paths.
    const int delta = trial == 4 ? INT_MAX : trial == 5 ? INT_MIN : static_cast<int>(rng() % 511) - 255;
    auto both = [&](auto&& op) {
      // The switch is global and the lambda leaves it on, so later tests run with the fast path.
      SetFastColorAdjust(false);
      op(plain);
      SetFastColorAdjust(true);
      op(fast);
      ASSERT_EQ(PixelsOf(plain), PixelsOf(fast)) << "delta " << delta;
    };
    both([&](TteBitmap& b) { b.ChangeBitmapHue(delta); });
    both([&](TteBitmap& b) { b.ChangeBitmapSat(delta); });
    both([&](TteBitmap& b) { b.SetBitmapHue(delta); });
    both([&](TteBitmap& b) { b.ChangeBitmapBrightness(delta); });
  }
}

}  // namespace
}  // namespace te

/*
 * Tests device-context state in the plat GDI layer: viewport and window origins, nested saves with
 * clip regions, and window DCs on a shared surface with a system clip. It also covers selected
 * objects and bitmap details, coordinates at the int32 limits, and bottom-up DIB sections. Results
 * are checked through MemoryCanvas pictures or the surface's pixels and dirty list.
 */
#include <gtest/gtest.h>

#include "gdi_test_support.h"
#include "platform/gdi/gdi.h"

namespace plat {
namespace {

using testing::Lines;
using testing::MemoryCanvas;

// RGB puts red in the low byte. As a pixel, red sits in bits 16 to 23, with alpha 0.
constexpr std::uint32_t kRed = 0x00FF0000;  // pixel form of RGB(255, 0, 0)
// This background has a non-zero alpha, so the picture only matches where a fill wrote alpha 0.
constexpr std::uint32_t kGarbage = 0xAB123456;

TEST(DeviceContext, FillRectHonoursOriginsAndWritesAlphaZero) {
  MemoryCanvas c(6, 4, kGarbage);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  SetViewportOrgEx(c.dc(), 2, 1, nullptr);
  // Device = logical - window origin + viewport origin, so (1, 0) maps to (1 - 1 + 2, 0 + 1) = (2,
  // 1), and the 2 x 2 rectangle fills device x 2 to 4, y 1 to 3.
  SetWindowOrgEx(c.dc(), 1, 0, nullptr);  // logical (1, 0) lands at device (2, 1)
  RECT r{1, 0, 3, 2};
  FillRect(c.dc(), &r, red);
  EXPECT_EQ(c.Picture(kRed, kGarbage), Lines({"......", "..##..", "..##..", "......"}));
  POINT org;
  GetViewportOrgEx(c.dc(), &org);
  EXPECT_EQ(org, (POINT{2, 1}));
  // OffsetViewportOrgEx reports the origin as it was before the offset.
  OffsetViewportOrgEx(c.dc(), 1, 1, &org);
  EXPECT_EQ(org, (POINT{2, 1}));
  GetViewportOrgEx(c.dc(), &org);
  EXPECT_EQ(org, (POINT{3, 2}));
  DeleteObject(red);
}

TEST(DeviceContext, SaveRestoreNarrowsAndRestoresClip) {
  MemoryCanvas c(6, 3);
  HDC dc = c.dc();
  RECT all{0, 0, 6, 3}, box;
  // SaveDC returns the new depth: 1, then 2.
  EXPECT_EQ(SaveDC(dc), 1);
  EXPECT_EQ(IntersectClipRect(dc, 1, 0, 5, 3), SIMPLEREGION);
  EXPECT_EQ(SaveDC(dc), 2);
  // Cutting a 2 x 1 hole out of a rectangle leaves a region that is no longer one rectangle, hence
  // COMPLEXREGION.
  EXPECT_EQ(ExcludeClipRect(dc, 2, 1, 4, 2), COMPLEXREGION);
  SetTextColor(dc, RGB(1, 2, 3));
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(c.Picture(0xFFFFFF, 0), Lines({".####.", ".#..#.", ".####."}));
  // -1 restores the latest save, so the text colour returns to its default 0 and the clip returns
  // to the rectangle from before the hole.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), 0u);
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{1, 0, 5, 3}));
  EXPECT_TRUE(RestoreDC(dc, 1));
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, all);
  // Restoring level 1 emptied the stack, so level 1 no longer exists, and level 0 is never valid.
  EXPECT_FALSE(RestoreDC(dc, 1)) << "nothing saved any more";
  EXPECT_FALSE(RestoreDC(dc, 0));
}

TEST(DeviceContext, WindowDcNeverDrawsOutsideItsSystemClip) {
  auto surface = Surface::Allocate(8, 4);
  HRGN visible = CreateRectRgn(2, 0, 8, 4);  // surface coordinates
  // With origin (1, 1), logical coordinates are surface coordinates minus (1, 1).
  HDC dc = CreateSurfaceDC(surface, POINT{1, 1}, visible, nullptr);
  DeleteObject(visible);  // the DC keeps its own copy
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDCKind(dc), OBJ_DC);

  // An application clip wider than the visible region does not widen it.
  HRGN wide = CreateRectRgn(-10, -10, 100, 100);  // device units
  // The application clip is intersected with the visible region. Visible surface x 2 to 8 and y 0
  // to 4 becomes logical {1, -1, 7, 3}.
  EXPECT_EQ(SelectClipRgn(dc, wide), SIMPLEREGION);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{1, -1, 7, 3})) << "logical = surface - origin (1, 1)";
  RECT all{-5, -5, 20, 20};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  MemoryCanvas view(8, 4);
  HDC src = CreateSurfaceDC(surface, POINT{0, 0}, nullptr, nullptr);
  BitBlt(view.dc(), 0, 0, 8, 4, src, 0, 0, SRCCOPY);
  EXPECT_EQ(view.Picture(0xFFFFFF, 0), Lines({"..######", "..######", "..######", "..######"}));
  ASSERT_FALSE(surface->dirty.empty());
  // The dirty list records, in surface coordinates, only the part that was actually painted.
  EXPECT_EQ(surface->TakeDirty().front(), (RECT{2, 0, 8, 4}));

  DIBSECTION ds{};
  ASSERT_EQ(GetObject(GetCurrentObject(dc, OBJ_BITMAP), sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmBits, surface->top_row) << "the pixels behind a window DC";
  EXPECT_EQ(ds.dsBm.bmWidth, 8);
  EXPECT_EQ(GetDCSurfaceOrigin(dc), (POINT{1, 1}));

  HRGN out = CreateRectRgn(0, 0, 0, 0);
  // GetClipRgn returns 1 and the application clip as selected, not its intersection with the
  // system clip. It returns 0 once no clip is selected.
  EXPECT_EQ(GetClipRgn(dc, out), 1);
  EXPECT_TRUE(EqualRgn(out, wide));
  SelectClipRgn(dc, nullptr);
  EXPECT_EQ(GetClipRgn(dc, out), 0);

  // The window system narrows the DC (e.g. to an update region) and moves its origin.
  HRGN update = CreateRectRgn(4, 2, 6, 4);
  // The new origin (4, 2) maps the update region's surface rectangle {4, 2, 6, 4} to logical {0,
  // 0, 2, 2}.
  SetSurfaceDCSystemClip(dc, POINT{4, 2}, update);
  GetClipBox(dc, &box);
  EXPECT_EQ(box, (RECT{0, 0, 2, 2}));
  EXPECT_TRUE(DeleteSurfaceDC(dc));
  // After the first delete the handle no longer resolves, so a second delete fails and
  // GetDCSurface gives null.
  EXPECT_FALSE(DeleteSurfaceDC(dc));
  EXPECT_EQ(GetDCSurface(dc), nullptr);
  DeleteSurfaceDC(src);
  DeleteObject(wide);
  DeleteObject(out);
  DeleteObject(update);
}

TEST(DeviceContext, SelectedObjectsAndBitmapInfo) {
  MemoryCanvas c(3, 2);
  HGDIOBJ bitmap = GetCurrentObject(c.dc(), OBJ_BITMAP);
  EXPECT_EQ(bitmap, c.bitmap());
  DIBSECTION ds{};
  ASSERT_EQ(GetObject(bitmap, sizeof ds, &ds), static_cast<int>(sizeof ds));
  EXPECT_EQ(ds.dsBm.bmWidth, 3);
  EXPECT_EQ(ds.dsBm.bmHeight, 2);
  EXPECT_EQ(ds.dsBm.bmBitsPixel, 32);
  EXPECT_EQ(ds.dsBm.bmBits, &c.At(0, 0));
  // A negative height in the header marks the bitmap as top-down.
  EXPECT_EQ(ds.dsBmih.biHeight, -2) << "top-down";
  EXPECT_EQ(GetDeviceCaps(c.dc(), BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(c.dc(), HORZRES), 3);
  EXPECT_EQ(GetDeviceCaps(c.dc(), LOGPIXELSY), 96);

  // A brush deleted while selected stays usable by that DC.
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ old = SelectObject(c.dc(), brush);
  EXPECT_EQ(old, GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(brush));
  // The deleted brush still fills, giving blue 0x0000FF.
  EXPECT_TRUE(PatBlt(c.dc(), 0, 0, 1, 1, PATCOPY));
  EXPECT_EQ(c.At(0, 0), 0x0000FFu);
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH))) << "deleting a stock object is harmless";
  EXPECT_NE(GetObjectType(GetStockObject(BLACK_BRUSH)), 0u);
}

TEST(DeviceContext, ExtremeCoordinatesAreClampedNotOverflowed) {
  MemoryCanvas c(4, 3);
  SetViewportOrgEx(c.dc(), INT32_MAX - 1, 0, nullptr);
  // Mapping adds the viewport origin and subtracts the window origin, both near INT32_MAX. The
  // result must equal the logical value, not a wrapped one.
  SetWindowOrgEx(c.dc(), INT32_MAX - 1, 0, nullptr);  // the two cancel out
  RECT huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  // A rectangle over the whole int32 range must be clipped to the canvas, filling all 12 pixels.
  FillRect(c.dc(), &huge, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(c.Picture(0xFFFFFF, 0), Lines({"####", "####", "####"}));
  c.Fill(0);
  SelectObject(c.dc(), GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(Ellipse(c.dc(), INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2));
  EXPECT_EQ(c.At(1, 1), 0x00FFFFFFu) << "the middle of an enormous ellipse is filled";
  POINT far[] = {{INT32_MIN, 0}, {INT32_MAX, 0}, {0, INT32_MAX}};
  // Only success is checked here: the polygon's pixels are not compared.
  EXPECT_TRUE(Polygon(c.dc(), far, 3));
}

TEST(DeviceContext, BottomUpDibSectionRowsAreFlipped) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = 2;
  info.bmiHeader.biHeight = 3;  // bottom-up
  void* bits = nullptr;
  // Only the width and height are set in the header.
  HBITMAP bmp = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bmp, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT top_row{0, 0, 2, 1};
  FillRect(dc, &top_row, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  auto* px = static_cast<std::uint32_t*>(bits);
  // Rows are 2 pixels wide. In a 3-row bottom-up bitmap, logical row 0 starts at index 2 * 2 = 4.
  EXPECT_EQ(px[4], 0x00FFFFFFu) << "row 0 is the last row in memory";
  EXPECT_EQ(px[0], 0u);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bmp);
  info.bmiHeader.biBitCount = 24;
  // A 24-bit request is refused, and the bits pointer is set to null as well.
  EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
  EXPECT_EQ(bits, nullptr);
}

}  // namespace
}  // namespace plat

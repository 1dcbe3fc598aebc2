/*
 * Tests icon creation and drawing: an ARGB icon blended over a canvas at its own size and
 * stretched, the same icon rebuilt through GetIconInfo and CreateIconIndirect, a mask icon without
 * alpha, and the shared application icon with a small copy made by CopyImage. The bitmaps that
 * GetIconInfo returns are deleted by the caller, and each created icon is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gdi_test_support.h"
#include "platform/gdi/gdi.h"

namespace plat {
namespace {

using testing::MemoryCanvas;

TEST(Icon, AlphaIconBlendsAndScales) {
  // 2 x 2: opaque red, half-transparent blue, transparent, opaque green.
  const std::uint32_t px[] = {0xFFFF0000, 0x800000FF, 0x00FFFFFF, 0xFF00FF00};
  HICON icon = CreateIconFromArgb(2, 2, px);
  ASSERT_NE(icon, nullptr);
  MemoryCanvas c(6, 4, 0x00FFFFFF);
  // A width and height of 0 draw the icon at its own 2x2 size.
  ASSERT_TRUE(DrawIconEx(c.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(c.At(0, 0), 0x00FF0000u);
  // Alpha 0x80 = 128 over 255 leaves 255 * (255 - 128) / 255 = 127 = 0x7F in the red and green
  // channels, while the blue channel stays at 0xFF.
  EXPECT_EQ(c.At(1, 0), 0x007F7FFFu) << "half blue over white";
  EXPECT_EQ(c.At(0, 1), 0x00FFFFFFu) << "transparent";
  EXPECT_EQ(c.At(1, 1), 0x0000FF00u);
  // Stretched to 4x4 at x = 2, each source pixel covers a 2x2 block, so (3,1) still belongs to the
  // red pixel and (5,3) to the green one.
  DrawIconEx(c.dc(), 2, 0, icon, 4, 4, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(c.At(2, 0), 0x00FF0000u);
  EXPECT_EQ(c.At(3, 1), 0x00FF0000u);
  EXPECT_EQ(c.At(5, 3), 0x0000FF00u);

  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP bm{};
  GetObject(info.hbmColor, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 2);
  // The icon rebuilt from its own colour and mask bitmaps must draw the same pixels as the first
  // draw at (0,0).
  HICON copy = CreateIconIndirect(&info);
  MemoryCanvas again(2, 2, 0x00FFFFFF);
  DrawIconEx(again.dc(), 0, 0, copy, 2, 2, 0, nullptr, DI_NORMAL);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(again.At(x, y), c.At(x, y));
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  EXPECT_TRUE(DestroyIcon(copy));
  EXPECT_TRUE(DestroyIcon(icon));
  // A second destroy of the same handle fails.
  EXPECT_FALSE(DestroyIcon(icon));
}

TEST(Icon, MaskIconAndSmallCopyOfTheApplicationIcon) {
  // A mask icon without alpha: the mask decides.
  MemoryCanvas color(2, 1, 0x000000FF), mask(2, 1, 0);
  // The mask is 0 at (0,0), where the colour pixel is drawn, and white at (1,0), where the
  // destination shows through.
  mask.At(1, 0) = 0x00FFFFFF;
  ICONINFO info{};
  info.hbmColor = color.bitmap();
  info.hbmMask = mask.bitmap();
  // Cleared before CreateIconIndirect reads the bitmap, so the masked-out pixel adds nothing and
  // (1,0) keeps the canvas value 0x00AAAAAA.
  color.At(1, 0) = 0;
  HICON icon = CreateIconIndirect(&info);
  MemoryCanvas c(2, 1, 0x00AAAAAA);
  DrawIconEx(c.dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(c.At(0, 0), 0x000000FFu);
  EXPECT_EQ(c.At(1, 0), 0x00AAAAAAu);
  DestroyIcon(icon);

  HICON app = LoadIcon(nullptr, IDI_APPLICATION);
  ASSERT_NE(app, nullptr);
  // LoadIcon hands out the same handle on each call.
  EXPECT_EQ(LoadIcon(nullptr, IDI_APPLICATION), app) << "shared";
  // Uses the small-icon metrics, so the copy is expected to be 16x16.
  HICON small = static_cast<HICON>(CopyImage(app, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  ASSERT_NE(small, nullptr);
  ICONINFO si{};
  GetIconInfo(small, &si);
  BITMAP bm{};
  GetObject(si.hbmColor, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 16);
  EXPECT_EQ(bm.bmHeight, 16);
  MemoryCanvas canvas(16, 16, 0x00FF00FF);
  DrawIconEx(canvas.dc(), 0, 0, small, 0, 0, 0, nullptr, DI_NORMAL);
  EXPECT_EQ(canvas.At(0, 0), 0x00FF00FFu) << "the corner of the picture is transparent";
  EXPECT_EQ(canvas.At(8, 10), 0x00FFFFFFu) << "the window's white client area";
  DeleteObject(si.hbmColor);
  DeleteObject(si.hbmMask);
  DestroyIcon(small);
  // Destroying the shared icon reports success, yet LoadIcon below still returns a handle.
  EXPECT_TRUE(DestroyIcon(app));
  EXPECT_NE(LoadIcon(nullptr, IDI_APPLICATION), nullptr) << "destroying a shared icon does nothing";
  EXPECT_EQ(LoadIcon(reinterpret_cast<HINSTANCE>(1), IDI_APPLICATION), nullptr);
}

}  // namespace
}  // namespace plat

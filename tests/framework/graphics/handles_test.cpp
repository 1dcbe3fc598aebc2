#include <gtest/gtest.h>

#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/image_list.h"
#include "framework/graphics/picture.h"
#include "image_fixtures.h"
#include "platform/gdi/dc_internal.h"
#include "platform/gdi/gdi_object_table.h"

namespace fw {
namespace {

// Makes, uses and drops one of each graphics object.
void UseEverything(int round) {
  {
    TBitmap bitmap(8, 8);
    TCanvas& c = *bitmap.Canvas();
    c.Font()->SetSize(9 + round);
    c.TextOut(0, 0, "x");
    c.Pen()->SetWidth(2);
    c.Brush()->SetStyle(bsCross);
    c.Rectangle(0, 0, 8, 8);
    bitmap.SetSize(4, 4);
    c.Font()->SetSize(20);
    c.TextOut(0, 0, "y");

    TPicture picture;
    picture.Icon()->LoadFromBytes(fwtest::IcoFile({{1, 1, 32, [] {
                                                      fwtest::Bytes d = fwtest::InfoHeader(1, 2, 32);
                                                      fwtest::Append(d, {1, 2, 3, 0xFF});
                                                      return d;
                                                    }()}}));
    TIcon copy;
    copy.Assign(picture.Icon());
    TImageList list(4, 4);
    list.Add(&bitmap, nullptr);
    list.AddIcon(&copy);
    list.Draw(c, 0, 0, 0, false);
    picture.Bitmap();
  }
}

// Every drawing-layer object and context the graphics objects make is gone when they are.
TEST(Handles, GraphicsObjectsGiveBackWhatTheyMake) {
  // The first round makes the drawing layer's stock objects, which stay.
  UseEverything(0);
  const std::size_t objects = plat::GdiObjects().LiveCount();
  const std::size_t contexts = plat::DeviceContexts().LiveCount();
  for (int round = 1; round < 4; ++round) UseEverything(round);
  EXPECT_EQ(plat::GdiObjects().LiveCount(), objects);
  EXPECT_EQ(plat::DeviceContexts().LiveCount(), contexts);
}

}  // namespace
}  // namespace fw

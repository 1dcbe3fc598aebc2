// What the server shows: presented colours, the window shape, dirty rectangles only, and Expose
// answered from the presenter's own copy, with shared memory and with plain requests.
#include "x11_fixture.h"

namespace q88::test {
namespace {

constexpr std::uint32_t kBlue = 0xFF2040C0;
constexpr std::uint32_t kGreen = 0xFF10A030;

class X11PresentationTest : public X11Test, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    X11Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    plat::display::x11::X11Options options;
    options.allow_shm = GetParam();
    OpenBackend(options);
  }
};

TEST_P(X11PresentationTest, ShapedWindowShowsPresentedPixelsAndRootInCutOutCorner) {
  const std::uint32_t root_before = ScreenPixel(105, 85);
  TestSurface surface(200, 150, kBlue);
  NativeWindow window = ShowWindow({100, 80, 300, 230}, surface);
  EXPECT_EQ(backend_->PresentsThroughShm(window), GetParam());

  // A 20 x 20 notch out of the top-left corner.
  backend_->SetNativeShape(window, {{20, 0, 200, 20}, {0, 20, 200, 150}}, false);
  EXPECT_EQ(ScreenPixel(150, 130), 0x2040C0u);
  EXPECT_EQ(ScreenPixel(299, 229), 0x2040C0u);
  EXPECT_EQ(ScreenPixel(105, 85), root_before);
  EXPECT_EQ(ScreenPixel(125, 85), 0x2040C0u);

  // Removing the shape brings the corner back (from the presenter's copy, on Expose).
  backend_->SetNativeShape(window, {}, true);
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(105, 85) == 0x2040C0u; }));
}

TEST_P(X11PresentationTest, OnlyDirtyRectanglesReachTheScreenAndExposeRestoresThem) {
  TestSurface surface(200, 150, kBlue);
  NativeWindow window = ShowWindow({100, 80, 300, 230}, surface);

  surface.Fill(kGreen);
  backend_->Present(window, surface.surface, {{0, 0, 50, 40}, {-10, 140, 300, 400}});
  EXPECT_EQ(ScreenPixel(100, 80), 0x10A030u);
  EXPECT_EQ(ScreenPixel(149, 119), 0x10A030u);
  EXPECT_EQ(ScreenPixel(150, 119), 0x2040C0u);  // just outside the first rectangle
  EXPECT_EQ(ScreenPixel(200, 225), 0x10A030u);  // the clipped second one
  EXPECT_EQ(ScreenPixel(200, 150), 0x2040C0u);

  // Another client's window covers ours and goes away; the back end repaints on its own what it
  // last presented, without a new Present.
  Window cover = XCreateSimpleWindow(client_, DefaultRootWindow(client_), 90, 70, 300, 200, 0, 0, 0xFFFFFF);
  XMapWindow(client_, cover);
  XSync(client_, False);
  EXPECT_EQ(ScreenPixel(200, 150), 0xFFFFFFu);
  XDestroyWindow(client_, cover);
  XSync(client_, False);
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(200, 150) == 0x2040C0u && ScreenPixel(120, 90) == 0x10A030u; }));
}

TEST_P(X11PresentationTest, NewSurfaceSizeIsShownWhole) {
  TestSurface small(100, 100, kBlue);
  NativeWindow window = ShowWindow({100, 80, 200, 180}, small);
  backend_->MoveNativeWindow(window, {100, 80, 260, 200});
  TestSurface large(160, 120, kGreen);
  // Only a corner is dirty, but the image is new: all of it must show.
  backend_->Present(window, large.surface, {{0, 0, 1, 1}});
  EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(255, 195) == 0x10A030u && ScreenPixel(150, 130) == 0x10A030u; }));
}

INSTANTIATE_TEST_SUITE_P(SharedMemoryAndPlain, X11PresentationTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Shm" : "PutImage"; });

}  // namespace
}  // namespace q88::test

#include "skin/graphics/te_utils_window.h"

#include <gtest/gtest.h>

#include "platform/win/win.h"

namespace te {
namespace {

struct WindowFixture : ::testing::Test {
  void SetUp() override {
    plat::WNDCLASSEX wc;
    wc.lpfnWndProc = &plat::DefWindowProc;
    wc.lpszClassName = "TeUtilsProbe";
    plat::RegisterClassEx(&wc);
    first = plat::CreateWindowEx(0, "TeUtilsProbe", "First window", plat::WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    second = plat::CreateWindowEx(0, "TeUtilsProbe", "", plat::WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
  }
  void TearDown() override {
    plat::DestroyWindow(first);
    plat::DestroyWindow(second);
  }
  plat::HWND first = nullptr;
  plat::HWND second = nullptr;
};

TEST_F(WindowFixture, NestedCaptureReleasesOnTheLastEnd) {
  CaptureMouse(first);
  CaptureMouse(second);  // only counts
  EXPECT_EQ(plat::GetCapture(), first);
  EndCapture();
  EXPECT_EQ(plat::GetCapture(), first);
  EXPECT_EQ(CaptureHandle(), first);
  EndCapture();
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EXPECT_EQ(CaptureHandle(), nullptr);
  EndCapture();  // unbalanced: harmless
  // A capture taken over by another window in between is left alone.
  CaptureMouse(first);
  plat::SetCapture(second);
  EndCapture();
  EXPECT_EQ(plat::GetCapture(), second);
  plat::ReleaseCapture();
}

TEST_F(WindowFixture, Names) {
  EXPECT_EQ(GetWndClassName(first), "TeUtilsProbe");
  EXPECT_EQ(GetWndText(first), "First window");
  EXPECT_EQ(GetWndText(second), "");
  const std::string long_text(1500, 'x');
  plat::SetWindowText(second, long_text.c_str());
  EXPECT_EQ(GetWndText(second), std::string(1000, 'x'));
  EXPECT_EQ(GetWndClassName(nullptr), "");
}

}  // namespace
}  // namespace te

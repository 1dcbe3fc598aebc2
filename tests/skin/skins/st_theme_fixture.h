// The skin theme loaded from the test skin, and a bitmap to draw into with a pixel check by
// framework colour.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/classes/stream.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_color.h"
#include "skin/skins/se_skin_filter.h"
#include "skin/skins/theme_se3.h"
#include "tests/skin/skins/st_test_skin.h"

namespace st_test {

inline std::unique_ptr<te::TTeSkinFile> LoadTheme(const std::string& bytes) {
  auto theme = std::make_unique<te::TTeSkinFile>();
  fw::TMemoryStream stream(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(theme->LoadFromStream(stream));
  return theme;
}

struct Target {
  Target(int w, int h) {
    bitmap.SetSize(w, h);
    bitmap.Clear(kBlank);
  }
  fw::TCanvas& Canvas() { return *bitmap.GetCanvas(); }
  std::uint32_t Rgb(int x, int y) const { return bitmap.GetPixel(x, y) & 0xFFFFFF; }
  // The pixel shows that framework colour.
  bool Shows(int x, int y, fw::TColor color) const { return Rgb(x, y) == (te::teColor(color, 0) & 0xFFFFFF); }
  bool ShowsPicture(int x, int y, te::TteColor color) const { return Rgb(x, y) == (color & 0xFFFFFF); }
  bool Untouched(int x, int y) const { return Rgb(x, y) == (kBlank & 0xFFFFFF); }

  static constexpr te::TteColor kBlank = 0xFF010203;
  te::TteBitmap bitmap;
};

// Loading, saving and rebuilding a skin theme set the process-wide default skin filter; each test
// puts back the one it found, so the skin-file tests in the same program see the start-up value.
class SkinThemeTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_filter_ = se::DefaultFilter(); }
  void TearDown() override { se::SetDefaultFilter(saved_filter_); }

 private:
  se::TSeSkinFilterClass saved_filter_ = nullptr;
};

class SkinTheme : public SkinThemeTest {
 protected:
  void SetUp() override {
    SkinThemeTest::SetUp();
    theme_ = LoadTheme(ThemeSkinBytes());
  }
  std::unique_ptr<te::TTeSkinFile> theme_;
};

}  // namespace st_test

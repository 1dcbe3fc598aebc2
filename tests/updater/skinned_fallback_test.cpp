// A stored skin that cannot be read: the window description is the program's own, with bytes
// flipped inside the packed skin of its theme list. The window still comes up, theme-less, around
// the same client area, and flashes the phone.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/resources/resource_registry.h"
#include "platform/win/win.h"
#include "skin/controls/te_default_form.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme_manager.h"
#include "tests/updater/updater_fixture.h"

namespace q88::testing {
namespace {

constexpr unsigned kCom = 6;

class DamagedStoredSkin : public UpdaterTest {
 protected:
  void SetUp() override {
    UpdaterTest::SetUp();
    const auto stored = fw::FindResourceStream("TFORM1");
    ASSERT_TRUE(stored.has_value());
    original_ = *stored;
    // Registered streams must outlive their registration.
    static std::vector<std::uint8_t> damaged;
    damaged.assign(original_.begin(), original_.end());
    // The packed skin starts with its variant's signature; a run of bytes well inside its
    // compressed payload is turned over.
    const std::string signature = "_MCT";
    const auto at = std::search(damaged.begin(), damaged.end(), signature.begin(), signature.end());
    ASSERT_NE(at, damaged.end()) << "the window description stores the packed skin";
    const auto from = static_cast<std::size_t>(at - damaged.begin()) + 200;
    ASSERT_LT(from + 64, damaged.size());
    for (std::size_t i = from; i < from + 64; ++i) damaged[i] ^= 0xFF;
    fw::RegisterResourceStream("TFORM1", damaged);
    replaced_ = true;
  }
  void TearDown() override {
    UpdaterTest::TearDown();
    if (replaced_) fw::RegisterResourceStream("TFORM1", original_);
  }

  std::span<const std::uint8_t> original_;
  bool replaced_ = false;
};

TEST_F(DamagedStoredSkin, UpdaterStartsThemeLessAndFlashesThePhone) {
  WriteImage(PassingImage());
  bromsim::SimOptions options;
  options.edition = "Q88-TAVU-TW-D103-1";
  SimulatedPhone phone(map_, kCom, options);
  TForm1* form = Launch();
  ASSERT_NE(form, nullptr);

  // No theme came out of the damaged skin, for the controls or for the frame.
  EXPECT_EQ(te::CurrentTheme(), nullptr);
  auto* link = fw::As<te::TTeThemeLink>(form->FindComponent("TeThemeLink1"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetTheme(), nullptr);
  // The theme-less frame: the same client area, a rectangular window.
  EXPECT_EQ(form->ClientWidth(), 354);
  EXPECT_EQ(form->ClientHeight(), 370);
  plat::HRGN region = plat::CreateRectRgn(0, 0, 0, 0);
  const int shape = plat::GetWindowRgn(form->WindowHandle(), region);
  EXPECT_TRUE(shape == plat::ERROR || (shape == plat::SIMPLEREGION && plat::PtInRegion(region, 0, 0)))
      << "no corner is cut";
  plat::DeleteObject(region);
  ASSERT_EQ(form->mReceive()->Lines()->Count(), 22);

  const std::vector<std::uint8_t> image = RandomBytes(2 * 4000 + 77, 21);
  WriteImage(image);
  Click(form->Button_Download());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "燒錄完成.");
  EXPECT_EQ(SplitLines(boxes_[0].memo).at(3), "找到COM6");
  EXPECT_EQ(phone.Image(), image);
  EXPECT_TRUE(form->Button_Download()->Enabled());
}

}  // namespace
}  // namespace q88::testing

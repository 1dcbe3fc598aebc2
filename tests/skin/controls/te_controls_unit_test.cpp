// The process-wide parts of the skinned controls: the system-menu pictures from the resources,
// bounds a theme imposes on a control, the form skinner of a control's form, and a skinned parent
// painting itself under its children.
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "framework/classes/prop_list.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/image_list.h"
#include "framework/resources/resource_registry.h"
#include "skin/controls/te_control.h"
#include "skin/controls/te_controls_unit.h"
#include "skin/controls/te_graphic_control.h"
#include "skin/controls/te_hook.h"
#include "skin/controls/te_sysmenu_images.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_support.h"

namespace {

using ctltest::ControlsTest;
using namespace te;

TEST(ControlsUnit, SystemMenuPicturesComeFromTheResources) {
  InitSkinControls();
  for (std::string_view name : kSysMenuImageNames) EXPECT_TRUE(fw::FindResourceStream(name).has_value()) << name;
  fw::TImageList& images = SysMenuImages();
  ASSERT_EQ(images.Count(), 6);
  EXPECT_EQ(images.Width(), 16);
  // The close picture has its cross through the middle; its corners are keyed out.
  fw::TBitmap close;
  ASSERT_TRUE(images.GetBitmap(0, &close));
  const plat::HDC dc = close.Canvas()->Handle();
  EXPECT_EQ(plat::GetPixel(dc, 7, 7), plat::RGB(0x1B, 0x1F, 0x24));
  EXPECT_NE(plat::GetPixel(dc, 0, 0), plat::RGB(0x1B, 0x1F, 0x24));
}

// Imposes bounds on objects by name.
class TBoundsTheme : public TteTheme {
 public:
  RECT GetBounds(const std::string& name) override {
    if (name == "left-and-width") return RECT{-1, 5, 80, -1};
    if (name == "inverted") return RECT{50, 50, 10, 10};
    return RECT{};
  }
};

class ControlsUnitTest : public ControlsTest {
 protected:
  void TearDown() override {
    ReleaseTheme();
    ControlsTest::TearDown();
  }
};

TEST_F(ControlsUnitTest, ThemeBoundsReplaceOnlyTheSidesTheyGive) {
  ChangeTheme(std::make_unique<TBoundsTheme>());
  TTeControl control;
  control.SetParent(form_.get());
  control.SetBounds(10, 20, 30, 40);
  UpdateThemeLink(&control, nullptr, "left-and-width", false);
  EXPECT_EQ(control.Left(), 10);
  EXPECT_EQ(control.Top(), 5);
  EXPECT_EQ(control.Width(), 70);
  EXPECT_EQ(control.Height(), 55);  // bottom kept at 20 + 40
  for (const char* none : {"unknown", "inverted"}) {
    UpdateThemeLink(&control, nullptr, none, true);
    EXPECT_EQ(control.Top(), 5) << none;
    EXPECT_EQ(control.Height(), 55) << none;
  }
  control.SetParent(nullptr);
}

// Stands for the form skinner: only its class name and Active matter.
class TTeDefaultForm : public TTeHook {
  Q88_CLASS(TTeDefaultForm, TTeHook)
};
const fw::TClassInfo& TTeDefaultForm::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeDefaultForm>("TTeDefaultForm");
  return *info;
}

TEST_F(ControlsUnitTest, ParentZuFormIsTheActiveSkinnerOwnedByTheForm) {
  auto* control = form_->CreateOwned<TTeControl>();
  control->SetParent(form_.get());
  EXPECT_EQ(GetParentZuForm(control), nullptr);
  form_->CreateOwned<TTeHook>();  // a plain hook is no skinner
  auto* skinner = form_->CreateOwned<TTeDefaultForm>();
  EXPECT_EQ(GetParentZuForm(control), skinner);
  skinner->SetActive(false);
  EXPECT_EQ(GetParentZuForm(control), nullptr);
  TTeControl orphan;
  EXPECT_EQ(GetParentZuForm(&orphan), nullptr);
}

// A window-less child that asks for its background, as a see-through skinned control does.
class TSeeThroughChild : public TTeGraphicControl {
 protected:
  void PaintBuffer() override { DrawControlBackground(this, *Canvas()); }
};

TEST_F(ControlsUnitTest, SkinnedParentPaintsItselfUnderAChild) {
  TTeControl parent;
  parent.SetParent(form_.get());
  parent.SetBounds(10, 10, 100, 60);
  parent.SetColor(fw::clTeal);
  TSeeThroughChild child;
  child.SetParent(&parent);
  child.SetBounds(20, 10, 30, 20);
  TteBitmap surface;
  surface.SetSize(30, 20);
  surface.Clear(0xFF000000);
  DrawControlBackground(&child, surface.DC());
  const fw::TColor teal = fw::ColorToRGB(fw::clTeal);
  const std::uint32_t rgb = ((teal & 0xFF) << 16) | (teal & 0xFF00) | ((teal >> 16) & 0xFF);
  EXPECT_EQ(surface.GetPixel(15, 10) & 0xFFFFFF, rgb);
  child.SetParent(nullptr);
  parent.SetParent(nullptr);
}

}  // namespace

namespace {

TEST_F(ControlsUnitTest, WindowlessBaseFollowsMouseEnterAndLeave) {
  TTeGraphicControl control;
  control.SetParent(form_.get());
  control.SetBounds(10, 10, 50, 30);
  int enters = 0, leaves = 0;
  control.OnMouseEnter = [&](fw::TObject*) { ++enters; };
  control.OnMouseLeave = [&](fw::TObject*) { ++leaves; };
  MouseMove(&control, 5, 5);
  EXPECT_TRUE(control.Hot());
  MouseMove(form_.get(), 250, 150);
  EXPECT_FALSE(control.Hot());
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(leaves, 1);
  control.SetParent(nullptr);
}

}  // namespace

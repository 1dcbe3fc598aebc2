// How controls reach a theme (links, the current theme, the "default" fallback) and how a
// parent's background is painted under a control.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "framework/classes/prop_list.h"
#include "framework/controls/application.h"
#include "framework/controls/custom_control.h"
#include "framework/controls/form.h"
#include "framework/controls/graphic_control.h"
#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win/win.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_support.h"

namespace {

using namespace te;

// Draws push buttons under "default" and "round", edits only under "special".
class TObjectTheme : public TteTheme {
 public:
  // Every button subclass gets the same answer, and only the names "default" and "round" count, so
  // an unknown button name is found only when a caller falls back to "default".
  bool IsButtonDefined(TteButtonSubclass, const std::string& name) override {
    return name == "default" || name == "round";
  }
  // No "default" entry for edits, so falling back to "default" cannot rescue an unknown edit name.
  bool IsEditDefined(TteEditSubclass, const std::string& name) override { return name == "special"; }
};

// The link owns its theme; while the pointer is empty, GetTheme returns null and the lookups below
// go to the current theme instead.
class TTestLink : public TteCustomThemeLink {
 public:
  TteTheme* GetTheme() const override { return theme.get(); }
  std::unique_ptr<TteTheme> theme;
};

// Leaves the manager without a current theme, whatever the test did.
struct NoCurrentThemeAfter {
  // A destructor, so the release also runs when an ASSERT ends a test early.
  ~NoCurrentThemeAfter() { ReleaseTheme(); }
};

TEST(ThemeCoreSupport, WithoutAnyThemeNothingIsDefined) {
  NoCurrentThemeAfter cleanup;
  // Starts from no current theme, whatever an earlier test left behind.
  ReleaseTheme();
  TTestLink empty_link;
  EXPECT_EQ(GetThemeLink(nullptr), nullptr);
  EXPECT_EQ(GetThemeLink(&empty_link), nullptr);
  EXPECT_FALSE(IsObjectDefined(kbscButton, "default", nullptr));
  // With no current theme and a link that has none, every lookup answers null or false, whichever
  // object kind is asked.
  EXPECT_FALSE(IsObjectDefined(kwscStandard, "default", &empty_link));
}

TEST(ThemeCoreSupport, CurrentThemeFallsBackToDefaultButALinkDoesNot) {
  NoCurrentThemeAfter cleanup;
  ChangeTheme(std::make_unique<TObjectTheme>());
  TteTheme* current = CurrentTheme();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(GetThemeLink(nullptr), current);

  EXPECT_TRUE(IsObjectDefined(kbscButton, "round", nullptr));
  EXPECT_TRUE(IsObjectDefined(kbscButton, "unknown", nullptr));  // answered as "default"
  EXPECT_FALSE(IsObjectDefined(kescEdit, "unknown", nullptr));   // "default" has no edit either
  EXPECT_TRUE(IsObjectDefined(kescEdit, "special", nullptr));
  EXPECT_FALSE(IsObjectDefined(kmscMemo, "default", nullptr));

  TTestLink link;
  link.theme = std::make_unique<TObjectTheme>();
  // A link with its own theme wins over the current theme.
  EXPECT_EQ(GetThemeLink(&link), link.theme.get());
  EXPECT_TRUE(IsObjectDefined(kbscButton, "round", &link));
  // Unlike the current theme, a link's theme is not retried under "default", so "unknown" stays
  // undefined.
  EXPECT_FALSE(IsObjectDefined(kbscButton, "unknown", &link));

  // A link without a theme of its own leaves the choice to the current theme.
  TTestLink empty_link;
  EXPECT_EQ(GetThemeLink(&empty_link), current);
  EXPECT_TRUE(IsObjectDefined(kbscButton, "unknown", &empty_link));
}

// --- parent backgrounds

// A parent that paints itself blue.
class TBlueParent : public fw::TCustomControl {
  Q88_CLASS(TBlueParent, fw::TCustomControl)
 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(fw::clBlue);
    Canvas()->FillRect(ClientRect());
  }
};
// The info is built once on first call; the name given here is the one the tests later pass to
// UnregisterDrawControlBackground, so the two must match.
const fw::TClassInfo& TBlueParent::StaticClass() {
  static const auto info = fw::MakeClassInfo<TBlueParent>("TBlueParent");
  return *info;
}

// Adds nothing of its own, so a lookup for it must climb to TBlueParent's registration.
class TBlueParentDerived : public TBlueParent {
  Q88_CLASS(TBlueParentDerived, TBlueParent)
};
const fw::TClassInfo& TBlueParentDerived::StaticClass() {
  static const auto info = fw::MakeClassInfo<TBlueParentDerived>("TBlueParentDerived");
  return *info;
}

// Stands for a group box: only its class name matters to the painter registry.
class TCustomGroupBox : public fw::TCustomControl {
  Q88_CLASS(TCustomGroupBox, fw::TCustomControl)
};
// No test registers a painter for this class; the painter found for it is there from the start and
// is keyed by this name.
const fw::TClassInfo& TCustomGroupBox::StaticClass() {
  static const auto info = fw::MakeClassInfo<TCustomGroupBox>("TCustomGroupBox");
  return *info;
}

// A window-less child that, like a transparent skinned control, asks for its background while it
// paints.
class TSeeThroughChild : public fw::TGraphicControl {
 public:
  // Counts paints, so a nested background request that recursed would show up as more than one.
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    // Asking for the background from inside Paint is the re-entrant case: this runs while the
    // parent is already painting for the same child.
    DrawControlBackground(this, *Canvas());
  }
};

// The surface's starting fill; any pixel still of this colour was never written.
constexpr TteColor kUntouched = 0x00123456;

class ThemeCoreBackground : public ::testing::Test {
 protected:
  // The headless backend must be installed before the application is created and initialized; the
  // 40 x 30 surface starts wholly in kUntouched.
  void SetUp() override {
    plat::display::HeadlessBackend::Options options;
    options.virtual_time = true;
    plat::display::InstallBackend(std::make_unique<plat::display::HeadlessBackend>(options));
    app_ = std::make_unique<fw::TApplication>();
    app_->Initialize();
    form_ = std::make_unique<fw::TForm>();
    form_->SetBounds(0, 0, 200, 150);
    surface_.SetSize(40, 30);
    surface_.Clear(kUntouched);
  }
  // Children go first, then the parent, form and application, so each control is destroyed while
  // the controls it is parented to still exist.
  void TearDown() override {
    children_.clear();
    parent_.reset();
    form_.reset();
    app_.reset();
  }

  // The parent is owned by parent_, placed on the form at 100 x 80, and given a window handle
  // before any child is added.
  template <class Parent>
  Parent* MakeParent() {
    auto parent = std::make_unique<Parent>();
    Parent* raw = parent.get();
    parent_ = std::move(parent);
    raw->SetParent(form_.get());
    raw->SetBounds(0, 0, 100, 80);
    raw->HandleNeeded();
    return raw;
  }

  // The child is owned by children_ before it is parented; SetBounds takes left, top, width and
  // height, so in parent coordinates it covers (10, 20) to (40, 40).
  fw::TCustomControl* MakeChild(fw::TWinControl* parent) {
    auto* child = new fw::TCustomControl();
    children_.emplace_back(child);
    child->SetParent(parent);
    child->SetBounds(10, 20, 30, 20);
    return child;
  }

  // Masks off the top byte and compares only the low 24 bits, over all 40 x 30 = 1200 pixels.
  int CountPixels(TteColor rgb) const {
    int n = 0;
    for (int y = 0; y < surface_.Height(); ++y) {
      for (int x = 0; x < surface_.Width(); ++x) n += (surface_.GetPixel(x, y) & 0x00FFFFFF) == rgb;
    }
    return n;
  }

  std::unique_ptr<fw::TApplication> app_;
  std::unique_ptr<fw::TForm> form_;
  std::unique_ptr<fw::TWinControl> parent_;
  std::vector<std::unique_ptr<fw::TControl>> children_;
  TteBitmap surface_;
};

TEST_F(ThemeCoreBackground, RegisteredPainterGetsTheChildsBoundsInParentCoordinates) {
  TBlueParent* parent = MakeParent<TBlueParent>();
  fw::TCustomControl* child = MakeChild(parent);
  int calls = 0;
  RegisterDrawControlBackground(TBlueParent::StaticClass(), [&](fw::TCanvas& canvas, const TteBackground& bg) {
    ++calls;
    EXPECT_EQ(bg.Control, child);
    EXPECT_EQ(bg.Rect.left, 10);
    EXPECT_EQ(bg.Rect.top, 20);
    EXPECT_EQ(bg.ClipRect.right, 40);
    EXPECT_TRUE(child->ControlState().Contains(fw::csPaintCopy));
    canvas.Brush()->SetColor(fw::clRed);
    canvas.FillRect(bg.Rect);
  });
  DrawControlBackground(child, surface_.DC());
  // Unregistered by name so later tests do not see this painter.
  UnregisterDrawControlBackground("TBlueParent");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(child->ControlState().Contains(fw::csPaintCopy));
  // The parent's (10, 20) landed on the surface's (0, 0): exactly the child's 30 x 20 are red.
  EXPECT_EQ(surface_.GetPixel(0, 0) & 0x00FFFFFF, 0x00FF0000u);
  EXPECT_EQ(CountPixels(0x00FF0000), 30 * 20);
}

TEST_F(ThemeCoreBackground, PainterErrorsLeaveSurfaceAndControlAsTheyWere) {
  TBlueParent* parent = MakeParent<TBlueParent>();
  fw::TCustomControl* child = MakeChild(parent);
  bool fail = true;
  RegisterDrawControlBackground(TBlueParent::StaticClass(), [&](fw::TCanvas& canvas, const TteBackground& bg) {
    // Fails on the first call only, so the second call shows what state the failure left behind.
    if (fail) throw std::runtime_error("painter failed");
    canvas.Brush()->SetColor(fw::clRed);
    canvas.FillRect(bg.Rect);
  });
  // The painter's exception passes through DrawControlBackground unchanged, yet csPaintCopy is
  // cleared on the way out.
  EXPECT_THROW(DrawControlBackground(child, surface_.DC()), std::runtime_error);
  EXPECT_FALSE(child->ControlState().Contains(fw::csPaintCopy));
  // The origin was put back (a second shift would move the fill off the surface's corner) and the
  // control may ask again.
  fail = false;
  DrawControlBackground(child, surface_.DC());
  UnregisterDrawControlBackground("TBlueParent");
  EXPECT_EQ(surface_.GetPixel(0, 0) & 0x00FFFFFF, 0x00FF0000u);
  EXPECT_EQ(CountPixels(0x00FF0000), 30 * 20);
}

TEST_F(ThemeCoreBackground, MostDerivedRegisteredClassWins) {
  TBlueParentDerived* parent = MakeParent<TBlueParentDerived>();
  fw::TCustomControl* child = MakeChild(parent);
  std::string used;
  RegisterDrawControlBackground(fw::TCustomControl::StaticClass(),
                                [&](fw::TCanvas&, const TteBackground&) { used += "custom;"; });
  RegisterDrawControlBackground(TBlueParent::StaticClass(),
                                [&](fw::TCanvas&, const TteBackground&) { used += "blue;"; });
  // Both TCustomControl and TBlueParent are registered; the nearest ancestor of
  // TBlueParentDerived, TBlueParent, is used.
  DrawControlBackground(child, surface_.DC());
  UnregisterDrawControlBackground("TBlueParent");
  // With TBlueParent's painter gone, the lookup climbs further to TCustomControl.
  DrawControlBackground(child, surface_.DC());
  UnregisterDrawControlBackground("TCustomControl");
  EXPECT_EQ(used, "blue;custom;");
}

TEST_F(ThemeCoreBackground, NothingForNoControlNoParentOrNoArea) {
  TBlueParent* parent = MakeParent<TBlueParent>();
  int calls = 0;
  RegisterDrawControlBackground(TBlueParent::StaticClass(), [&](fw::TCanvas&, const TteBackground&) { ++calls; });
  fw::TCustomControl orphan;
  DrawControlBackground(nullptr, surface_.DC());
  DrawControlBackground(&orphan, surface_.DC());
  fw::TCustomControl* flat = MakeChild(parent);
  flat->SetBounds(0, 0, 10, 0);
  DrawControlBackground(flat, surface_.DC());
  UnregisterDrawControlBackground("TBlueParent");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(CountPixels(kUntouched), 40 * 30);
}

TEST_F(ThemeCoreBackground, WithoutAPainterTheParentPaintsItself) {
  TBlueParent* parent = MakeParent<TBlueParent>();
  fw::TCustomControl* child = MakeChild(parent);
  // No painter is registered, so the parent's own Paint fills blue; only the child's 30 x 20 area
  // reaches the surface. This call uses the canvas overload.
  DrawControlBackground(child, *surface_.GetCanvas());
  EXPECT_EQ(CountPixels(0x000000FF), 30 * 20);
}

TEST_F(ThemeCoreBackground, WindowlessChildAskingAgainWhileItsParentPaintsDoesNotRecurse) {
  TBlueParent* parent = MakeParent<TBlueParent>();
  auto* child = new TSeeThroughChild();
  children_.emplace_back(child);
  child->SetParent(parent);
  child->SetBounds(10, 20, 30, 20);
  // The parent paints its window-less child once while drawing the background, and that child's
  // nested request does not start another pass.
  DrawControlBackground(child, surface_.DC());
  // The parent painted its window-less child once, and that child's own request was left alone.
  EXPECT_EQ(child->paints, 1);
  EXPECT_EQ(CountPixels(0x000000FF), 30 * 20);
}

TEST_F(ThemeCoreBackground, GroupBoxesFillWithTheirColour) {
  TCustomGroupBox* box = MakeParent<TCustomGroupBox>();
  // The built-in group-box painter fills with the box's own colour, lime here, not a theme colour.
  box->SetColor(fw::clLime);
  fw::TCustomControl* child = MakeChild(box);
  ASSERT_NE(FindDrawControlBackground(TCustomGroupBox::StaticClass()), nullptr);
  DrawControlBackground(child, surface_.DC());
  EXPECT_EQ(CountPixels(0x0000FF00), 30 * 20);
}

TEST_F(ThemeCoreBackground, BareWindowsAskTheirParentWindow) {
  TBlueParent* parent = MakeParent<TBlueParent>();
  fw::TCustomControl* child = MakeChild(parent);
  // The window-handle overload finds the control behind the handle and paints its parent's
  // background, as the control overload does.
  DrawControlBackground(child->Handle(), *surface_.GetCanvas());
  EXPECT_EQ(CountPixels(0x000000FF), 30 * 20);
  // A null handle only has to return without throwing; nothing is checked after it.
  DrawControlBackground(static_cast<plat::HWND>(nullptr), *surface_.GetCanvas());
}

}  // namespace

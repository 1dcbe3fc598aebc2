// The form's option objects: clamping, what Assign copies, change notifications and streaming
// defaults.
#include <gtest/gtest.h>

#include "framework/classes/prop_info.h"
#include "skin/controls/te_popup_menu_options.h"

namespace {

using namespace te;

TEST(FormOptions, ValuesAreClampedOnTheWayIn) {
  struct Case {
    const char* what;
    int given;
    int expected;
    bool still_enabled;
  };
  // Shadow size is kept within 0..20, and a value at or below zero also switches the shadow off.
  const Case shadow_cases[] = {
      {"zero switches off", 0, 0, false}, {"negative switches off", -5, 0, false},
      {"above 20", 25, 20, true},         {"inside", 7, 7, true},
  };
  for (const Case& c : shadow_cases) {
    TTeShadow shadow;
    shadow.SetEnabled(true);
    shadow.SetSize(c.given);
    EXPECT_EQ(shadow.Size(), c.expected) << c.what;
    EXPECT_EQ(shadow.Enabled(), c.still_enabled) << c.what;
  }
  // Gravitation size is kept within 1..50: zero and negatives become 1, and 60 becomes 50.
  const int gravitation[][2] = {{0, 1}, {-3, 1}, {60, 50}, {50, 50}, {19, 19}};
  for (const auto& g : gravitation) {
    TTeGravitation gr;
    gr.SetSize(g[0]);
    EXPECT_EQ(gr.Size(), g[1]) << g[0];
  }
  // The blending value is kept within 0..255.
  const int blending[][2] = {{300, 255}, {-1, 0}, {0, 0}, {255, 255}, {100, 100}};
  for (const auto& b : blending) {
    TTeBlending bl;
    bl.SetValue(b[0]);
    EXPECT_EQ(bl.Value(), b[1]) << b[0];
  }
}

TEST(FormOptions, ChangeNotificationOnlyForRealChanges) {
  TTeBlending blending;
  int changes = 0;
  blending.OnChange = [&](fw::TObject*) { ++changes; };
  blending.SetValue(150);  // the default: nothing changes
  blending.SetEnabled(false);
  EXPECT_EQ(changes, 0);
  // 400 is clamped to 255 and counts as one change. Setting 255 again does not count, and enabling
  // counts as the second.
  blending.SetValue(400);
  blending.SetValue(255);  // already clamped to that
  blending.SetEnabled(true);
  EXPECT_EQ(changes, 2);

  TTeShadow shadow;
  int shadow_changes = 0;
  shadow.OnChange = [&](fw::TObject*) { ++shadow_changes; };
  // Enabling is one change. SetSize(0) changes the size and switches the shadow off, yet is
  // reported as a single notification, for two in all.
  shadow.SetEnabled(true);
  shadow.SetSize(0);
  EXPECT_EQ(shadow_changes, 2);
  EXPECT_FALSE(shadow.Enabled());
}

TEST(FormOptions, AssignCopiesItsOwnFieldsAndNotifies) {
  TTeGravitation source;
  source.SetEnabled(false);
  source.SetSize(33);
  source.SetKind(kgkSite);
  source.SetSnapToForms(true);
  source.SetSnapToDesktop(false);
  source.SetOwnedForm(true);
  TTeGravitation target;
  int changes = 0;
  target.OnChange = [&](fw::TObject*) { ++changes; };
  // Assign fires OnChange once for the whole copy, not once per field.
  target.Assign(&source);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(target.Enabled());
  EXPECT_EQ(target.Size(), 33);
  EXPECT_EQ(target.Kind(), kgkSite);
  // The three snapping switches are the form's own choice and are not copied.
  EXPECT_FALSE(target.SnapToForms());
  EXPECT_TRUE(target.SnapToDesktop());
  EXPECT_FALSE(target.OwnedForm());

  TTeBlending blending;
  blending.SetEnabled(true);
  blending.SetValue(10);
  blending.SetWin2KBlending(true);
  TTeBlending blending_copy;
  blending_copy.Assign(&blending);
  EXPECT_TRUE(blending_copy.Enabled());
  EXPECT_EQ(blending_copy.Value(), 10);
  EXPECT_TRUE(blending_copy.Win2KBlending());

  TTeDragging dragging;
  dragging.SetMoveable(false);
  dragging.SetSizeable(false);
  dragging.SetDragMode(kfdmBorder);
  TTeDragging dragging_copy;
  dragging_copy.Assign(&dragging);
  EXPECT_FALSE(dragging_copy.Moveable());
  EXPECT_FALSE(dragging_copy.Sizeable());
  EXPECT_EQ(dragging_copy.DragMode(), kfdmBorder);

  // Another class is refused by the framework's assignment.
  EXPECT_THROW(target.Assign(&blending), std::exception);
}

TEST(FormOptions, AnimationDirectionIsHeldAsARotation) {
  TTeAnimation animation;
  // The defaults are the random-selection effect name and a time of 400.
  EXPECT_EQ(animation.EffectKind(), "[ RANDOM ] - Random selection");
  EXPECT_EQ(animation.Time(), 400);
  // kdNoRotate is stored as kdNone, and the other directions are kept as given.
  const TTeDirection cases[][2] = {{kdNone, kdNone},
                                   {kdNoRotate, kdNone},
                                   {kdRotate90, kdRotate90},
                                   {kdRotate180, kdRotate180},
                                   {kdRotate270, kdRotate270}};
  for (const auto& c : cases) {
    animation.SetDirection(c[0]);
    EXPECT_EQ(animation.Direction(), c[1]) << c[0];
  }
  const fw::TPropInfo* effect = TTeAnimation::StaticClass().FindProperty("EffectKind");
  ASSERT_NE(effect, nullptr);
  // The effect name is not streamed while it holds its default, and is streamed once it changes.
  EXPECT_FALSE(effect->IsStored(animation));
  animation.SetEffectKind("Fade");
  EXPECT_TRUE(effect->IsStored(animation));

  TTeAnimation copy;
  copy.Assign(&animation);
  // After Assign the copy's Record() equals the source's, including the changed effect and the
  // last direction set, kdRotate270.
  EXPECT_EQ(copy.Record(), animation.Record());
}

TEST(FormOptions, HoldersAssignIntoTheirOwnObjects) {
  TTePopupMenuOptions options;
  int changes = 0;
  options.OnChange = [&](fw::TObject*) { ++changes; };
  TTeShadow* owned = options.Shadow();
  TTeShadow shadow;
  shadow.SetEnabled(true);
  shadow.SetSize(9);
  // SetShadow copies the given object's values into the holder's own shadow instead of adopting
  // the pointer, and notifies the holder once.
  options.SetShadow(&shadow);
  EXPECT_EQ(options.Shadow(), owned);  // the holder keeps its own object
  EXPECT_EQ(options.Shadow()->Size(), 9);
  EXPECT_TRUE(options.Shadow()->Enabled());
  EXPECT_EQ(changes, 1);

  TTeFormOptions copy;
  // A TTeFormOptions accepts Assign from a TTePopupMenuOptions and takes its shadow values, while
  // its blending keeps the value 150.
  copy.Assign(&options);
  EXPECT_EQ(copy.Shadow()->Size(), 9);
  EXPECT_EQ(copy.Blending()->Value(), 150);
}

}  // namespace

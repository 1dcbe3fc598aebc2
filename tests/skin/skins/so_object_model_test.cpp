// The skin object tree: layout, bounds, lookup, hit search, plain drawing, state looks, colour
// shifting, copying, the class registry and the stored property order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/classes/colors.h"
#include "framework/classes/prop_list.h"
#include "framework/graphics/canvas.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "platform/gdi/gdi.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"
#include "skin/skins/se_skin_object.h"
#include "skin/skins/se_skin_object_classes.h"
#include "skin/skins/se_skin_object_layout.h"

namespace se {
namespace {

// Name, alignment and bounds are set before the child is handed to the parent. The parent owns it
// after Add, and the returned pointer is what Add gave back, cast to T.
template <class T = TSeSkinObject>
T* AddChild(TSeSkinObject& parent, const std::string& name, TSeAlign align = saNone, RECT r = {}) {
  auto child = std::make_unique<T>();
  child->SetName(name);
  child->SetAlign(align);
  child->SetBoundsRect(r);
  return static_cast<T*>(parent.Add(std::move(child)));
}

// Compares all four edges. Str formats a rectangle for failure messages.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::string Str(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// ---- layout ----

TEST(SoLayout, PassesPlaceChildrenByAlignNotByListOrder) {
  struct Case {
    const char* what;
    RECT bounds, previous;
    // Each child gives its alignment, visibility, current bounds and a measured width, which the
    // text alignment uses.
    std::vector<TSeLayoutChild> children;
    std::vector<RECT> expected;  // {} with left = -999 means "kept"
  };
  // A left edge of -999 marks a child that must be reported as kept rather than placed.
  const RECT kept{-999, 0, 0, 0};
  // Case three in numbers: most-top takes y 10..13 and top then takes 13..18, whatever their list
  // order. Bottom takes 56..60, right takes x 104..110 between y 18 and 56, and client gets the
  // rest, {10,18,104,56}. Centre places 11 x 10 at ((100-11)/2, (50-10)/2) = (44,20). Top-right
  // moves by the width gained, 300 to 400, so 280 becomes 380. Bottom-left moves by the height
  // gained: 40 + 30 = 70.
  const Case cases[] = {
      {"client first still gets what top and left leave",
       {0, 0, 100, 50}, {0, 0, 100, 50},
       {{saClient, true, {0, 0, 1, 1}, 0}, {saTop, true, {0, 0, 5, 10}, 0}, {saLeft, true, {0, 0, 20, 5}, 0}},
       {{20, 10, 100, 50}, {0, 0, 100, 10}, {0, 10, 20, 50}}},
      {"two top children stack in child order",
       {0, 0, 100, 50}, {0, 0, 100, 50},
       {{saTop, true, {0, 0, 1, 10}, 0}, {saTop, true, {0, 0, 1, 7}, 0}},
       {{0, 0, 100, 10}, {0, 10, 100, 17}}},
      {"most-top comes before top whatever the order; bottom and right shrink the free space",
       {10, 10, 110, 60}, {10, 10, 110, 60},
       {{saTop, true, {0, 0, 1, 5}, 0}, {saMostTop, true, {0, 0, 1, 3}, 0}, {saBottom, true, {0, 0, 1, 4}, 0},
        {saRight, true, {0, 0, 6, 1}, 0}, {saClient, true, {}, 0}},
       {{10, 13, 110, 18}, {10, 10, 110, 13}, {10, 56, 110, 60}, {104, 18, 110, 56}, {10, 18, 104, 56}}},
      {"invisible children are not placed and take no space",
       {0, 0, 100, 50}, {0, 0, 100, 50},
       {{saTop, false, {0, 0, 1, 10}, 0}, {saClient, true, {}, 0}},
       {kept, {0, 0, 100, 50}}},
      {"centre keeps its size, text width comes from the measure",
       {0, 0, 100, 50}, {0, 0, 100, 50},
       {{saCenter, true, {0, 0, 11, 10}, 0}, {saText, true, {7, 3, 9, 13}, 40}},
       {{44, 20, 55, 30}, {7, 3, 47, 13}}},
      {"all covers the parent from the origin; the top-right angle hangs from the right edge",
       {0, 0, 100, 50}, {0, 0, 100, 50},
       {{saAll, true, {}, 0}, {saTopRightAngle, false, {0, 0, 8, 6}, 0}},
       {{0, 0, 100, 50}, {92, 0, 100, 6}}},
      {"top-right keeps its distance to the right edge when the parent grows from 300 to 400",
       {0, 0, 400, 20}, {0, 0, 300, 20},
       {{saTopRight, true, {280, 2, 290, 12}, 0}, {saTopLeft, true, {5, 2, 9, 6}, 0}},
       {{380, 2, 390, 12}, {5, 2, 9, 6}}},
      {"top-right stays put when the parent had no width before",
       {0, 0, 400, 20}, {0, 0, 0, 20},
       {{saTopRight, true, {280, 2, 290, 12}, 0}},
       {kept}},
      {"bottom-left follows the height change",
       {0, 0, 100, 80}, {0, 0, 100, 50},
       {{saBottomLeft, true, {0, 40, 10, 50}, 0}},
       {{0, 70, 10, 80}}},
  };
  for (const Case& c : cases) {
    // There is one placement per input child, in input order.
    const auto placed = LayoutChildren(c.bounds, c.previous, c.children);
    ASSERT_EQ(placed.size(), c.expected.size()) << c.what;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      // Kept children carry no rectangle to check, only their mode.
      if (c.expected[i].left == -999) {
        EXPECT_EQ(placed[i].mode, TSeLayoutPlacement::kKeep) << c.what << " child " << i;
      } else {
        EXPECT_NE(placed[i].mode, TSeLayoutPlacement::kKeep) << c.what << " child " << i;
        EXPECT_TRUE(SameRect(placed[i].bounds, c.expected[i]))
            << c.what << " child " << i << ": " << Str(placed[i].bounds) << " != " << Str(c.expected[i]);
      }
    }
  }
}

TEST(SoLayout, ChildrenFollowBoundsChangesAndTheirOwnChildrenFollowThem) {
  TSeSkinObject form;
  TSeSkinObject* top = AddChild(form, "Top", saTop, {0, 0, 289, 24});
  TSeSkinObject* close = AddChild(*top, "Close", saTopRight, {272, 0, 289, 24});
  TSeSkinObject* client = AddChild(form, "Client", saClient);
  form.SetBoundsRect({0, 0, 289, 100});
  EXPECT_TRUE(SameRect(top->GetBoundsRect(), {0, 0, 289, 24}));
  EXPECT_TRUE(SameRect(client->GetBoundsRect(), {0, 24, 289, 100}));
  // Widening from 289 to 354 adds 65, so the close button moves from 272 to 337 inside the title.
  form.SetBoundsRect({0, 0, 354, 390});
  // The close button keeps its distance to the title's right edge, through the title's layout.
  EXPECT_TRUE(SameRect(close->GetBoundsRect(), {337, 0, 354, 24})) << Str(close->GetBoundsRect());

  // A text-sized child takes its text's width plus its text margins.
  TSeSkinObject* caption = AddChild(*top, "Caption", saText, {5, 0, 6, 24});
  // With empty text the width is just the margins, 4 + 6 = 10. Aligning() on the parent must run
  // again after the margins or text change before the width is measured anew.
  caption->SetTextMarginLeft(4);
  caption->SetTextMarginRight(6);
  top->Aligning();
  EXPECT_EQ(caption->Width(), 10);
  caption->SetText(u"Caption text");
  top->Aligning();
  EXPECT_GT(caption->Width(), 40);
  EXPECT_EQ(caption->Left(), 5);

  // The same rectangle again does not lay out: a child moved by hand stays where it was put.
  client->SetBoundsRect({1, 2, 3, 4});
  form.SetBoundsRect({0, 0, 354, 390});
  EXPECT_TRUE(SameRect(client->GetBoundsRect(), {1, 2, 3, 4}));

  // Negative sizes become 0; coordinates at the edge of the int range do not overflow.
  form.SetBoundsRect({10, 10, 5, 2});
  // An inverted rectangle gives a width and height of 0 rather than negative sizes.
  EXPECT_EQ(form.Width(), 0);
  EXPECT_EQ(form.Height(), 0);
  // Widening by 1000 from near INT_MAX must stop the right edge at INT_MAX.
  form.SetBoundsRect({INT_MAX - 5, 0, INT_MAX, 10});
  form.SetWidth(1000);
  EXPECT_EQ(form.GetBoundsRect().right, INT_MAX);
}

// ---- lookup and hit search ----

TEST(SoLookup, NamesIgnoreCaseAndTheBackslashNamesADescendant) {
  TSeSkinObject form;
  form.SetName("Form");
  TSeSkinObject* top = AddChild(form, "Top");
  TSeSkinObject* title = AddChild(*top, "Title");
  title->SetKind(skTitle);
  TSeSkinObject* bottom = AddChild(form, "Bottom");
  AddChild(*bottom, "Title");

  EXPECT_EQ(form.FindObjectByName("top"), top);
  // The search is depth-first, so Top's Title is found before Bottom's, and the form can match its
  // own name.
  EXPECT_EQ(form.FindObjectByName("TITLE"), title);  // depth first: the first hit
  EXPECT_EQ(form.FindObjectByName("form"), &form);
  EXPECT_EQ(form.FindObjectByName("Missing"), nullptr);
  // Descendants are compared with the part before the backslash.
  EXPECT_EQ(form.FindObjectByName("Top\\Whatever"), top);
  EXPECT_EQ(form.FindObjectByKind(skTitle), title);
  EXPECT_EQ(form.FindObjectByKind(skClient), nullptr);
}

TEST(SoLookup, ActionsFindTheFirstCaptionButtonOfEitherClass) {
  TSeSkinObject form;
  // The minimise button sits a level below a plain child, so the action search must go into
  // grandchildren.
  TSeSkinObject* plain = AddChild(form, "Plain");
  auto* min = AddChild<TSeSysButtonSkinObject>(*plain, "Min");
  min->SetAction(sbaMinimize);
  auto* close = AddChild<TSeSystemButton>(form, "Close");
  close->SetAction(sbaClose);
  auto* close2 = AddChild<TSeSystemButton>(form, "Close2");
  close2->SetAction(sbaClose);
  EXPECT_EQ(form.FindObjectByAction(sbaMinimize), min);
  // Two close buttons exist, and the first in child order wins. Both caption-button classes report
  // the skSysButton kind.
  EXPECT_EQ(form.FindObjectByAction(sbaClose), close);
  EXPECT_EQ(form.FindObjectByAction(sbaHelp), nullptr);
  EXPECT_EQ(close->Kind(), skSysButton);
  EXPECT_EQ(min->Kind(), skSysButton);
}

TEST(SoLookup, PointSearchAnswersTheLastChildThatHoldsThePoint) {
  TSeSkinObject root;
  root.SetBoundsRect({0, 0, 100, 100});
  TSeSkinObject* a = AddChild(root, "A", saNone, {0, 0, 60, 60});
  TSeSkinObject* b = AddChild(root, "B", saNone, {40, 40, 100, 100});
  TSeSkinObject* inner = AddChild(*a, "Inner", saNone, {0, 0, 10, 10});
  // B was added after A and overlaps it at (50,50), so the later child wins. Inside A, the search
  // continues into A's own children.
  EXPECT_EQ(root.FindObjectByPoint({50, 50}), b);
  EXPECT_EQ(root.FindObjectByPoint({5, 5}), inner);
  EXPECT_EQ(root.FindObjectByPoint({20, 20}), a);
  EXPECT_EQ(root.FindObjectByPoint({100, 100}), nullptr);  // right and bottom are exclusive
  // A transparent kind is skipped, so the point falls through to A. A hidden A is skipped too, and
  // the point falls back to the root itself.
  b->SetKind(skTranparent);
  EXPECT_EQ(root.FindObjectByPoint({50, 50}), a);
  a->SetVisible(false);
  EXPECT_EQ(root.FindObjectByPoint({20, 20}), &root);
}

// ---- plain drawing ----

class SoDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    target.SetSize(40, 20);
    target.Clear(0xFF000000);
  }
  fw::TCanvas& Canvas() { return *target.GetCanvas(); }
  // The alpha byte is masked off, so comparisons see colour only.
  std::uint32_t Rgb(int x, int y) { return target.GetPixel(x, y) & 0xFFFFFF; }
  te::TteBitmap target;
};

TEST_F(SoDraw, AnOwnerFillsOnlyWithDrawIfOwner) {
  TSeSkinObject owner;
  owner.SetColor(0x0000FF);  // red in framework order
  owner.SetBoundsRect({0, 0, 40, 20});
  TSeSkinObject* child = AddChild(owner, "C", saNone, {30, 0, 40, 20});
  child->SetColor(0x00FF00);
  // Without DrawIfOwner the owner leaves its area black, but the child still paints its own
  // rectangle.
  owner.Draw(Canvas(), {});
  EXPECT_EQ(Rgb(5, 5), 0x000000u);
  EXPECT_EQ(Rgb(35, 5), 0x00FF00u);
  owner.SetDrawIfOwner(true);
  owner.Draw(Canvas(), {});
  EXPECT_EQ(Rgb(5, 5), 0xFF0000u);
  EXPECT_EQ(Rgb(35, 5), 0x00FF00u);

  // Children that miss the clip rectangle are left out.
  target.Clear(0xFF000000);
  // D covers x 0..10, outside the clip {30,0,40,20}, so it must not be drawn even though it is
  // white.
  TSeSkinObject* other = AddChild(owner, "D", saNone, {0, 0, 10, 20});
  other->SetColor(0xFFFFFF);
  owner.SetDrawIfOwner(false);
  owner.Draw(Canvas(), {30, 0, 40, 20});
  EXPECT_EQ(Rgb(5, 5), 0x000000u);
  EXPECT_EQ(Rgb(35, 5), 0x00FF00u);
  // The checks below expect (5,5) to stay black, which holds only with D gone.
  other->Free();
  owner.SetDrawIfOwner(true);

  // A clip rectangle that misses the object draws nothing; clNone does not fill.
  target.Clear(0xFF000000);
  owner.Draw(Canvas(), {100, 100, 110, 110});
  EXPECT_EQ(Rgb(5, 5), 0x000000u);
  owner.SetColor(fw::clNone);
  owner.Draw(Canvas(), {});
  EXPECT_EQ(Rgb(5, 5), 0x000000u);
}

TEST_F(SoDraw, ADashDrawsASeparatorLine) {
  TSeSkinObject item;
  item.SetColor(fw::clNone);
  item.Font()->SetColor(0xFFFFFF);
  item.SetBoundsRect({0, 0, 40, 20});
  item.SetText(u"-");
  item.Draw(Canvas(), {});
  // The separator runs along row 20/2 - 1 = 9, from x = 3 to x = 36, which gives exactly 34 lit
  // pixels and none anywhere else.
  const int y = 20 / 2 - 1;
  for (int x = 0; x < 40; ++x) {
    const bool on_line = x >= 3 && x < 37;
    EXPECT_EQ(Rgb(x, y), on_line ? 0xFFFFFFu : 0u) << x;
  }
  int lit = 0;
  for (int yy = 0; yy < 20; ++yy)
    for (int x = 0; x < 40; ++x) lit += Rgb(x, yy) != 0;
  EXPECT_EQ(lit, 34);
}

TEST_F(SoDraw, TextHonoursMarginsAndTheShadowComesFirst) {
  TSeSkinObject label;
  label.SetColor(fw::clNone);
  label.Font()->SetColor(0xFFFFFF);
  label.Font()->SetHeight(-12);
  label.SetBoundsRect({0, 0, 40, 20});
  label.SetTextMarginLeft(20);
  label.SetText(u"WW");
  label.SetTextEffect(teShadow);
  // The font colour gives the white pixels and the shadow the grey ones. Both must survive, and no
  // lit pixel may appear left of the 20-pixel text margin.
  label.Draw(Canvas(), {});
  bool white = false, grey = false;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (Rgb(x, y) == 0) continue;
      EXPECT_GE(x, 20) << "text left of its margin at " << x << "," << y;
      white |= Rgb(x, y) == 0xFFFFFF;
      grey |= Rgb(x, y) == 0x808080;
    }
  }
  EXPECT_TRUE(white);
  EXPECT_TRUE(grey);
}

TEST_F(SoDraw, RoundMaskDrawsNothingButShapesTheRegion) {
  TSeSkinObject mask;
  mask.SetKind(skRoundMask);
  mask.SetColor(0xFFFFFF);
  mask.SetBoundsRect({0, 0, 40, 20});
  mask.SetMarginLeft(10);
  mask.SetMarginTop(10);
  // The mask's colour is never painted, yet its region still takes a shape.
  mask.Draw(Canvas(), {});
  EXPECT_EQ(Rgb(20, 10), 0u);
  plat::HRGN region = mask.GetRegion();
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(plat::PtInRegion(region, 20, 10));
  // Points at x = 40, just past the right edge, are inside the region. The corners (0,0) and
  // (40,20) are cut off.
  EXPECT_TRUE(plat::PtInRegion(region, 40, 10));   // the shape is one pixel wider and higher
  EXPECT_FALSE(plat::PtInRegion(region, 0, 0));    // corner cut off
  EXPECT_FALSE(plat::PtInRegion(region, 40, 20));
  EXPECT_TRUE(plat::PtInRegion(region, 5, 5));
  plat::DeleteObject(region);
}

TEST(SoRegion, OwnersUniteTheirVisibleChildrenAndSomeKindsHaveNone) {
  TSeSkinObject root;
  root.SetBoundsRect({0, 0, 100, 100});
  AddChild(root, "A", saNone, {0, 0, 10, 10});
  TSeSkinObject* b = AddChild(root, "B", saNone, {50, 50, 60, 60});
  TSeSkinObject* hidden = AddChild(root, "H", saNone, {20, 20, 30, 30});
  hidden->SetVisible(false);
  // The region is the union of the visible children only. Hidden H at (25,25) is excluded, and so
  // is (30,30), which no visible child covers.
  plat::HRGN region = root.GetRegion();
  ASSERT_NE(region, nullptr);
  EXPECT_TRUE(plat::PtInRegion(region, 5, 5));
  EXPECT_TRUE(plat::PtInRegion(region, 55, 55));
  EXPECT_FALSE(plat::PtInRegion(region, 25, 25));
  EXPECT_FALSE(plat::PtInRegion(region, 30, 30));
  plat::DeleteObject(region);

  // A child of kind skNoMask adds nothing to its owner's region.
  b->SetKind(skNoMask);
  region = root.GetRegion();
  EXPECT_FALSE(plat::PtInRegion(region, 55, 55));
  plat::DeleteObject(region);

  // Not masked (or DrawIfOwner): the owner's own rectangle.
  root.SetMasked(false);
  region = root.GetRegion();
  EXPECT_TRUE(plat::PtInRegion(region, 25, 25));
  plat::DeleteObject(region);
  // These kinds give no region at all, whatever Masked says.
  for (TSeKind kind : {skTranparent, skTranparentOnly, skNoMask}) {
    root.SetKind(kind);
    EXPECT_EQ(root.GetRegion(), nullptr) << kind;
  }
}

// ---- state looks ----

TEST_F(SoDraw, StateLooksApplyForOneDrawingAndAreGivenBack) {
  TSeActiveObject active;
  active.SetBoundsRect({0, 0, 40, 20});
  active.SetColor(0x0000FF);
  active.SetActiveColor(0x00FF00);
  active.ActiveFont()->SetColor(0x123456);
  active.SetState(ssHot);
  // In the hot state the active font is the current font.
  EXPECT_EQ(active.GetFont(), active.ActiveFont());
  active.Draw(Canvas(), {});
  // The active colour is used for this one drawing. Afterwards Color() and the plain font are both
  // unchanged.
  EXPECT_EQ(Rgb(5, 5), 0x00FF00u);
  EXPECT_EQ(active.Color(), 0x0000FFu);
  EXPECT_NE(active.Font()->Color(), 0x123456u);
  active.SetState(ssNormal);
  active.SetActive(true);
  active.Draw(Canvas(), {});
  EXPECT_EQ(Rgb(5, 5), 0x00FF00u);
  active.SetActive(false);
  active.Draw(Canvas(), {});
  // Inactive and normal, the object draws its own colour, which reads back red.
  EXPECT_EQ(Rgb(5, 5), 0xFF0000u);

  TSeColorButtonObject button;
  button.SetBoundsRect({0, 0, 40, 20});
  button.SetColor(0x0000FF);
  button.SetPressedColor(0xFF0000);
  button.PressedFont()->SetName("Courier New");
  button.SetState(ssPressed);
  button.Draw(Canvas(), {});
  // The pixel reads back as the pressed colour, while the stored colour and the font name are
  // restored after the draw.
  EXPECT_EQ(Rgb(5, 5), 0x0000FFu);
  EXPECT_EQ(button.Color(), 0x0000FFu);
  EXPECT_EQ(button.Font()->Name(), "Tahoma");

  TSeActiveSkinObject focus;
  focus.SetBoundsRect({0, 0, 40, 20});
  focus.SetColor(0x0000FF);
  focus.SetActiveColor(0xFFFFFF);
  focus.SetState(ssPressed);  // only hot and focused switch
  // Only hot and focused switch this class, so pressed still draws the plain colour.
  focus.Draw(Canvas(), {});
  EXPECT_EQ(Rgb(5, 5), 0xFF0000u);
  focus.SetState(ssFocused);
  focus.Draw(Canvas(), {});
  EXPECT_EQ(Rgb(5, 5), 0xFFFFFFu);

  TSeTextObject text;
  text.FontDisabled()->SetColor(0x00AA00);
  text.SetState(ssDisabled);
  // Disabled uses the disabled font, and normal uses the plain one again.
  EXPECT_EQ(text.GetFont(), text.FontDisabled());
  text.SetState(ssNormal);
  EXPECT_EQ(text.GetFont(), text.Font());
}

TEST(SoLink, DrawsOnlyInTheDesignState) {
  te::TteBitmap target;
  target.SetSize(80, 30);
  target.Clear(0xFF000000);
  TSeLinkSkinObject link;
  link.SetBoundsRect({0, 0, 80, 30});
  link.SetLinkControl("Edit1");
  // Outside the design state a link object paints nothing.
  link.Draw(*target.GetCanvas(), {});
  EXPECT_EQ(target.GetPixel(2, 2) & 0xFFFFFF, 0u);
  link.SetState(ssDesign);
  link.Draw(*target.GetCanvas(), {});
  EXPECT_EQ(target.GetPixel(0, 0) & 0xFFFFFF, 0u);         // black frame
  EXPECT_EQ(target.GetPixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);  // white inside
  // Some pixel inside the frame must be non-white, which shows that text was drawn there.
  bool text = false;
  for (int y = 1; y < 29; ++y)
    for (int x = 1; x < 79; ++x) text |= (target.GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
  EXPECT_TRUE(text);
}

// ---- colour shifting ----

TEST(SoColors, ShiftsSkipNoColourAndReachEveryChild) {
  TSeSkinObject root;
  root.SetColor(0x0000FF);
  root.Font()->SetColor(fw::clNone);
  auto* child = AddChild<TSeActiveSkinObject>(root, "C");
  child->SetColor(fw::clNone);
  child->SetActiveColor(fw::clNone);
  child->ActiveFont()->SetColor(0x0000FF);
  // Real colours shift. clNone values, on the object and on fonts alike, stay clNone. The shift
  // reaches the child's active font.
  root.ChangeHue(120);
  EXPECT_NE(root.Color(), 0x0000FFu);
  EXPECT_EQ(root.Font()->Color(), fw::clNone);
  EXPECT_EQ(child->Color(), fw::clNone);
  EXPECT_EQ(child->ActiveColor(), fw::clNone);  // "no fill" stays no fill
  EXPECT_NE(child->ActiveFont()->Color(), 0x0000FFu);
  const fw::TColor before = child->ActiveFont()->Color();
  // A brightness change also reaches the child's active font.
  root.ChangeBrightness(-50);
  EXPECT_NE(child->ActiveFont()->Color(), before);
}

// ---- copies, registry and stored properties ----

TEST(SoCopy, CopiesStoredPropertiesAndChildrenButNotTheRunningState) {
  te::TteBitmapList images;
  TSeSkinObject form;
  form.SetName("Form");
  form.SetBoundsRect({1, 2, 30, 40});
  form.SetKind(skForm);
  form.SetTextAlign(taBottomRight);
  form.SetMarginTop(7);
  form.SetBitmaps(&images);
  auto* face = AddChild<TSeButtonObject>(form, "Face", saClient);
  face->Bitmap()->Name = "boton.png";
  face->SetTileStyle(tsStretch);
  form.SetState(ssHot);
  form.SetText(u"caption");
  form.SetVisible(false);

  // Stored properties copy across, including the shared image list pointer. Running state does not
  // copy: state, text and visibility come back as normal, empty and visible.
  std::unique_ptr<TSeSkinObject> copy = form.CreateCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Form");
  EXPECT_TRUE(SameRect(copy->GetBoundsRect(), form.GetBoundsRect()));
  EXPECT_EQ(copy->Kind(), skForm);
  EXPECT_EQ(copy->TextAlign(), taBottomRight);
  EXPECT_EQ(copy->MarginTop(), 7);
  EXPECT_EQ(copy->Bitmaps(), &images);
  EXPECT_EQ(copy->State(), ssNormal);
  EXPECT_TRUE(copy->Text().empty());
  EXPECT_TRUE(copy->Visible());
  ASSERT_EQ(copy->GetCount(), 1);
  // The child copy must be a new object of the same class, carrying its link name, tile style and
  // bounds.
  auto* face_copy = fw::As<TSeButtonObject>(copy->GetObject(0));
  ASSERT_NE(face_copy, nullptr);
  EXPECT_NE(face_copy, face);
  EXPECT_EQ(face_copy->Bitmap()->Name, "boton.png");
  EXPECT_EQ(face_copy->TileStyle(), tsStretch);
  EXPECT_TRUE(SameRect(face_copy->GetBoundsRect(), face->GetBoundsRect()));
}

class TUnregisteredObject : public TSeSkinObject {
  Q88_CLASS(TUnregisteredObject, TSeSkinObject)
};
// The class info is built once, on the first call. Since it is never registered, CreateCopy of
// this class gives nullptr.
const fw::TClassInfo& TUnregisteredObject::StaticClass() {
  static const auto info = fw::MakeClassInfo<TUnregisteredObject>("TUnregisteredObject");
  return *info;
}

TEST(SoRegistry, StandardClassesInOrderAndExactNameLookup) {
  const std::vector<std::string> expected = {
      "TSeSkinObject", "TSeActiveObject", "TSeBitmapObject", "TSeActiveBitmap", "TSeSystemButton",
      "TSeButtonObject", "TSeTextObject", "TSeLinkSkinObject", "TSeBitmapSkinObject",
      "TSeFormBitmapSkinObject", "TSeSysButtonSkinObject", "TSeActiveSkinObject", "TSeColorButtonObject",
      "TSeBitmapBoxObject", "TSeActiveBitmapBoxObject", "TSeButtonBitmapBoxObject", "TSeRollPanelObject"};
  std::vector<std::string> names;
  // Only the first 17 registered classes are pinned, in this order. Any classes after them are
  // ignored.
  for (const fw::TClassInfo* cls : RegObjects()) names.push_back(cls->Name());
  ASSERT_GE(names.size(), expected.size());
  names.resize(expected.size());
  EXPECT_EQ(names, expected);
  for (const fw::TClassInfo* cls : RegObjects()) {
    // Every registered class must be creatable and must report its own name.
    std::unique_ptr<TSeSkinObject> made = CreateSkinObject(*cls);
    ASSERT_NE(made, nullptr) << cls->Name();
    EXPECT_EQ(made->ClassName(), cls->Name());
  }
  // Class lookup is exact-case, unlike object names and image links.
  EXPECT_EQ(GetSkinObjectClass("tsebitmapobject"), nullptr);
  EXPECT_EQ(GetSkinObjectClass("TSeBitmapObject"), &TSeBitmapObject::StaticClass());

  TUnregisteredObject stranger;
  EXPECT_EQ(stranger.CreateCopy(), nullptr);
}

std::vector<std::string> PropertyNames(const fw::TClassInfo& cls) {
  std::vector<std::string> names;
  // The names come back in the order the class info lists its properties.
  for (const fw::TPropInfo* p : cls.Properties()) names.push_back(p->name);
  return names;
}

TEST(SoStream, PropertiesComeInStreamOrderAndSurviveARoundTrip) {
  const std::vector<std::string> base = {
      "Name", "Tag", "Align", "Color", "DrawIfOwner", "Font", "Kind", "Masked", "Left", "Top", "Height", "Width",
      "MarginLeft", "MarginRight", "MarginTop", "MarginBottom", "TextAlign", "TextEffect", "TextMarginLeft",
      "TextShiftSysIton", "TextMarginRight", "TextMarginRightStretch", "TextMarginTop"};
  std::vector<std::string> names = PropertyNames(TSeSkinObject::StaticClass());
  // The component's own properties (if any) come first; the skin object's follow in this order.
  names.erase(names.begin(), names.end() - static_cast<std::ptrdiff_t>(base.size() - 2));
  EXPECT_EQ(names, std::vector<std::string>(base.begin() + 2, base.end()));
  std::vector<std::string> button = PropertyNames(TSeSystemButton::StaticClass());
  const std::vector<std::string> button_tail = {"Bitmap", "BorderTileStyle", "MaskedBorder", "MaskedAngles",
                                                "TileStyle", "ActiveBitmap", "ActiveFont", "Action",
                                                "BitmapHot", "BitmapPressed"};
  // Only the last ten names, added by the system button, are checked.
  button.erase(button.begin(), button.end() - static_cast<std::ptrdiff_t>(button_tail.size()));
  EXPECT_EQ(button, button_tail);

  TSeButtonObject face;
  face.SetName("Face");
  face.SetAlign(saClient);
  face.SetColor(fw::clNone);
  face.SetBoundsRect({3, 4, 37, 26});
  face.SetMarginLeft(13);
  face.SetMarginTop(7);
  face.SetTileStyle(tsStretch);
  face.SetMaskedAngles(false);
  face.Font()->SetColor(0x123456);
  face.Bitmap()->Name = "BOTON.png";
  face.Bitmap()->SetRect({0, 0, 34, 22});
  face.BitmapHot()->Name = "BOTON.png";
  face.BitmapHot()->SetRect({0, 68, 34, 91});
  const std::vector<std::uint8_t> bytes = fw::WriteComponentToBytes(face);
  // Link coordinates have no default: a zero is written like any other value, an unnamed link's
  // empty name is left out.
  const std::string text = fw::ObjectBinaryToText(bytes);
  // A zero coordinate is written like any other value, even for the focused link, which was never
  // touched.
  for (const char* line : {"Bitmap.Left = 0", "Bitmap.Top = 0", "BitmapHot.Left = 0", "BitmapFocused.Left = 0"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  EXPECT_EQ(text.find("BitmapFocused.Name"), std::string::npos);

  TSeButtonObject back;
  fw::ReadComponentFromBytes(back, bytes);
  EXPECT_EQ(back.Name(), "Face");
  EXPECT_EQ(back.Align(), saClient);
  EXPECT_EQ(back.Color(), fw::clNone);
  EXPECT_TRUE(SameRect(back.GetBoundsRect(), {3, 4, 37, 26}));
  EXPECT_EQ(back.MarginLeft(), 13);
  EXPECT_EQ(back.MarginTop(), 7);
  EXPECT_EQ(back.TileStyle(), tsStretch);
  EXPECT_FALSE(back.MaskedAngles());
  // MaskedBorder was never set, so the default it had on writing must read back as true.
  EXPECT_TRUE(back.MaskedBorder());
  EXPECT_EQ(back.Font()->Color(), 0x123456u);
  EXPECT_EQ(back.Bitmap()->Name, "BOTON.png");
  EXPECT_TRUE(SameRect(back.Bitmap()->Rect(), {0, 0, 34, 22}));
  EXPECT_TRUE(SameRect(back.BitmapHot()->Rect(), {0, 68, 34, 91}));
  // The focused link's name was never written, so it reads back empty.
  EXPECT_TRUE(back.BitmapFocused()->Name.empty());
}

}  // namespace
}  // namespace se

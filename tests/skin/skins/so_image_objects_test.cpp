// Image objects: link resolution, tile styles, nine-part pieces checked pixel by pixel, per-piece
// transparency, state pictures, caption-button visibility and pixel regions.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "framework/graphics/canvas.h"
#include "platform/gdi/gdi.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_blit.h"
#include "skin/graphics/te_bitmap_list.h"
#include "skin/skins/se_caption_button.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"
#include "skin/skins/se_skin_object_classes.h"

namespace se {
namespace {

using te::TteBitmap;
using te::TteColor;

// Opaque black that every target starts with, so a probe reading it back means nothing was drawn
// there. Coded always sets the low byte to 0x11, so a drawn pixel can never equal this value.
constexpr TteColor kBackground = 0xFF000000;

// A pixel whose value tells where in the source it came from.
TteColor Coded(int x, int y) { return 0xFF000000u | static_cast<TteColor>(x) << 16 | static_cast<TteColor>(y) << 8 | 0x11; }

// Fills every pixel with Coded(x, y), so a pixel read back from a target names the source
// coordinate it was copied from. Ownership of the image moves into the list, and the pointer the
// list hands back is what a resolved link is expected to hold.
TteBitmap* AddImage(te::TteBitmapList& list, const std::string& name, int w, int h) {
  auto image = std::make_unique<TteBitmap>();
  image->SetName(name);
  image->SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image->SetPixel(x, y, Coded(x, y));
  return list.Add(std::move(image));
}

// The name is only stored here; it is matched against the image list later, when AfterLoad runs.
// The rectangle is left, top, right, bottom in the image's own pixels.
void SetLink(te::TteBitmapLink& link, const std::string& name, RECT r) {
  link.Name = name;
  link.SetRect(r);
}

// Drawing surface cleared to kBackground, so any pixel an object leaves alone reads back as
// background. Canvas() draws into the same bitmap that At() reads.
struct Target {
  Target(int w, int h) {
    bitmap.SetSize(w, h);
    bitmap.Clear(kBackground);
  }
  fw::TCanvas& Canvas() { return *bitmap.GetCanvas(); }
  TteColor At(int x, int y) const { return bitmap.GetPixel(x, y); }
  TteBitmap bitmap;
};

// ---- links ----

TEST(SoImageLinks, AfterLoadResolvesByNameIgnoringCaseAndDropsUnknownNames) {
  // The image is stored as "Topbar.BMP" but linked as "topbar.bmp", so the match must ignore case.
  // The hot link names an image the list lacks and must stay unassigned.
  te::TteBitmapList list;
  TteBitmap* image = AddImage(list, "Topbar.BMP", 8, 4);
  TSeButtonObject button;
  SetLink(*button.Bitmap(), "topbar.bmp", {0, 0, 4, 4});
  SetLink(*button.BitmapHot(), "absent.bmp", {4, 0, 8, 4});
  button.SetBitmaps(&list);
  button.AfterLoad();
  EXPECT_EQ(button.Bitmap()->Bitmap, image);
  EXPECT_TRUE(button.Bitmap()->Assigned());
  EXPECT_FALSE(button.BitmapHot()->Assigned());

  // A copy resolved against another skin's images never keeps a pointer into the first one.
  std::unique_ptr<TSeSkinObject> copy = button.CreateCopy();
  // The copy is resolved against an empty list, so a null Bitmap proves AfterLoad looked the name
  // up again rather than keeping the pointer the original had resolved.
  te::TteBitmapList other;
  copy->SetBitmaps(&other);
  copy->AfterLoad();
  EXPECT_EQ(static_cast<TSeButtonObject*>(copy.get())->Bitmap()->Bitmap, nullptr);
}

// ---- normal drawing ----

TEST(SoImageDraw, TileStylesPlaceTheWholePicture) {
  te::TteBitmapList list;
  AddImage(list, "pic", 4, 2);
  struct Probe {
    int x, y;
    // An empty source means the probe must read kBackground.
    std::optional<POINT> source;  // none: background
  };
  struct Case {
    TscTileStyle style;
    RECT clip;
    std::vector<Probe> probes;
  };
  // Bounds {1,1,11,7} give a 10 x 6 area for the 4 x 2 picture. Tile: (10,6) is offset (9,5),
  // which wraps to (9%4, 5%2) = (1,1). With clip {1,1,3,3}, (4,2) still draws because its whole
  // tile touches the clip, while (6,4) lies in a tile that misses it. Center: left = 1+(10-4)/2 =
  // 4 and top = 1+(6-2)/2 = 3, so (3,3) and (4,2) fall just outside.
  const Case cases[] = {
      {tsTile, {}, {{1, 1, POINT{0, 0}}, {6, 2, POINT{1, 1}}, {10, 6, POINT{1, 1}}, {0, 0, std::nullopt}}},
      {tsTile, {1, 1, 3, 3}, {{1, 1, POINT{0, 0}}, {4, 2, POINT{3, 1}}, {6, 4, std::nullopt}}},
      {tsStretch, {}, {{1, 1, POINT{0, 0}}, {10, 6, POINT{3, 1}}}},
      {tsCenter, {}, {{4, 3, POINT{0, 0}}, {7, 4, POINT{3, 1}}, {3, 3, std::nullopt}, {4, 2, std::nullopt}}},
      {tsVertCenterTile, {}, {{4, 1, POINT{0, 0}}, {4, 2, POINT{0, 1}}, {7, 6, POINT{3, 1}}, {3, 1, std::nullopt}}},
      {tsHorzCenterTile, {}, {{1, 3, POINT{0, 0}}, {6, 4, POINT{1, 1}}, {1, 2, std::nullopt}, {1, 5, std::nullopt}}},
      {tsHorzCenterStretch, {}, {{1, 3, POINT{0, 0}}, {10, 4, POINT{3, 1}}, {1, 2, std::nullopt}}},
  };
  // The vertical centre-tile style centres the picture's columns at x = 4 and repeats it
  // downwards, so (7,6) has a row offset of 5, and 5%2 = 1. The horizontal styles place the
  // picture's row band at y = 3..4 and tile or stretch it across the width.
  for (const Case& c : cases) {
    TSeBitmapObject object;
    SetLink(*object.Bitmap(), "pic", {0, 0, 4, 2});
    object.SetBitmaps(&list);
    object.AfterLoad();
    object.SetTileStyle(c.style);
    // The target is one pixel larger on every side than the bounds, so the probes at (0,0) and
    // just past the area check that nothing spills out.
    object.SetBoundsRect({1, 1, 11, 7});
    Target target(12, 8);
    object.Draw(target.Canvas(), c.clip);
    for (const Probe& p : c.probes) {
      const TteColor want = p.source ? Coded(p.source->x, p.source->y) : kBackground;
      EXPECT_EQ(target.At(p.x, p.y), want) << "style " << c.style << " at " << p.x << "," << p.y;
    }
  }
}

// With clNone and no margins, the test expects nothing to be drawn at all, not even the picture.
TEST(SoImageDraw, NoColourWithoutMarginsAndUnsupportedWholeStylesDrawNoImage) {
  te::TteBitmapList list;
  AddImage(list, "pic", 4, 2);
  TSeBitmapObject object;
  SetLink(*object.Bitmap(), "pic", {0, 0, 4, 2});
  object.SetBitmaps(&list);
  object.AfterLoad();
  object.SetColor(fw::clNone);
  object.SetBoundsRect({0, 0, 8, 4});
  Target target(8, 4);
  object.Draw(target.Canvas(), {});
  EXPECT_EQ(target.At(0, 0), kBackground);

  // The whole-picture class draws nothing for the vertical centre-tile style, yet it tiles
  // normally: (5,3) is offset (5,3) from the origin, which wraps to (1,1). The target is not
  // cleared between draws, which is why the first draw must leave all of it as background.
  TSeBitmapSkinObject whole;
  SetLink(*whole.Bitmap(), "pic", {0, 0, 4, 2});
  whole.SetBitmaps(&list);
  whole.AfterLoad();
  whole.SetBoundsRect({0, 0, 8, 4});
  whole.SetTileStyle(tsVertCenterTile);
  whole.Draw(target.Canvas(), {});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(target.At(x, y), kBackground);
  whole.SetTileStyle(tsTile);
  whole.Draw(target.Canvas(), {});
  EXPECT_EQ(target.At(5, 3), Coded(1, 1));
}

// ---- nine-part drawing ----

TEST(SoImageDraw, NinePartButtonPiecesPixelByPixel) {
  // A 26 x 13 link at (2, 1) of its image, margins (9, 3, 9, 3): the 8 x 7 centre stretched into
  // 82 x 24 (by the bitmap layer's nearest-pixel map), 8-pixel top and bottom edges tiled over 82,
  // 7-pixel side edges tiled over 24, corners unscaled. Every source pixel has its own colour.
  te::TteBitmapList list;
  TteBitmap* image = AddImage(list, "BOTON.png", 30, 15);
  // The link is 26 x 13. With left and right margins of 9 the centre is 8 wide, and with top and
  // bottom margins of 3 it is 7 high.
  const RECT L{2, 1, 28, 14};

  TSeButtonObject face;
  SetLink(*face.Bitmap(), "boton.png", L);
  face.SetMarginLeft(9);
  face.SetMarginTop(3);
  face.SetMarginRight(9);
  face.SetMarginBottom(3);
  face.SetTileStyle(tsStretch);
  face.SetBorderTileStyle(tsTile);
  face.SetBitmaps(&list);
  face.AfterLoad();
  const int X = 5, Y = 4, W = 100, H = 30;
  face.SetBoundsRect({X, Y, X + W, Y + H});
  Target target(110, 40);
  face.Draw(target.Canvas(), {});

  auto source_of = [&](int dx, int dy) -> POINT {  // dx, dy relative to the object
    // The object is 100 x 30, so centre pixels have dx in [9, 91) and dy in [3, 27). Everything
    // else is a corner or an edge.
    const bool centre_x = dx >= 9 && dx < W - 9, centre_y = dy >= 3 && dy < H - 3;
    if (centre_x && centre_y) {
      // This mirrors the drawing layer's own stretch mapping with truncation. It maps the 82 x 24
      // destination onto source columns 11..18 and rows 4..10.
      return POINT{te::MapStretchCoordinate(dx - 9, L.left + 9, L.right - 9, W - 18, te::TteMapRounding::kTruncate),
                   te::MapStretchCoordinate(dy - 3, L.top + 3, L.bottom - 3, H - 6, te::TteMapRounding::kTruncate)};
    }
    // The left corner copies straight from L.left. The right corner counts back from L.right, so
    // dx = 99 gives 28 - 1 = 27, the last linked column. Edge columns repeat with a period of 8
    // starting at column 11, so dx = 17 maps to 11 again.
    const int sx = dx < 9 ? L.left + dx : dx >= W - 9 ? L.right - (W - dx) : L.left + 9 + (dx - 9) % 8;
    // This uses the same scheme vertically, with the side edges repeating every 7 rows from row 4.
    const int sy = dy < 3 ? L.top + dy : dy >= H - 3 ? L.bottom - (H - dy) : L.top + 3 + (dy - 3) % 7;
    return POINT{sx, sy};
  };
  // Every mismatch is counted, but only the first five are reported, which keeps a broken run
  // readable.
  int mismatches = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 110; ++x) {
      const int dx = x - X, dy = y - Y;
      TteColor want = kBackground;
      // Pixels outside the object's bounds must remain background.
      if (dx >= 0 && dy >= 0 && dx < W && dy < H) {
        const POINT s = source_of(dx, dy);
        want = image->GetPixel(s.x, s.y);
      }
      if (target.At(x, y) != want && ++mismatches <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << target.At(x, y) << " != " << want;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(SoImageDraw, EachPieceTakesItsOwnTransparencyAndTheImageFlagIsGivenBack) {
  te::TteBitmapList list;
  TteBitmap* image = AddImage(list, "corner", 6, 6);
  // Only the top-left corner piece contains the key colour, so only the corners should be marked
  // as masked.
  image->SetPixel(0, 0, te::teTransparent);  // key colour in the top-left corner only
  TSeBitmapObject object;
  SetLink(*object.Bitmap(), "corner", {0, 0, 6, 6});
  // Each margin setter is called through a member pointer with 2, so every piece is 2 pixels
  // thick.
  for (auto set : {&TSeSkinObject::SetMarginLeft, &TSeSkinObject::SetMarginTop, &TSeSkinObject::SetMarginRight,
                   &TSeSkinObject::SetMarginBottom}) {
    (object.*set)(2);
  }
  object.SetBitmaps(&list);
  object.AfterLoad();
  // AfterLoad derives the three flags from where the key colour appears in the linked area: the
  // corners are masked, while the edges and the whole image are not.
  ASSERT_TRUE(object.Bitmap()->MaskedAngles);
  ASSERT_FALSE(object.Bitmap()->MaskedBorder);
  ASSERT_FALSE(object.Bitmap()->Masked);
  object.SetTileStyle(tsStretch);
  object.SetBoundsRect({0, 0, 6, 6});
  Target target(6, 6);
  // The image's own flag is switched off so that only the per-piece flag can make (0,0)
  // see-through. It must also come back unchanged after the draw.
  image->Transparent = false;
  object.Draw(target.Canvas(), {});
  EXPECT_EQ(target.At(0, 0), kBackground);  // skipped: corners are drawn see-through
  EXPECT_EQ(target.At(1, 0), Coded(1, 0));
  EXPECT_EQ(target.At(3, 3), Coded(3, 3));
  EXPECT_FALSE(image->Transparent);
  // A flag that starts true must also still be true after drawing.
  image->Transparent = true;
  object.Draw(target.Canvas(), {});
  EXPECT_TRUE(image->Transparent);
}

TEST(SoImageDraw, BoxObjectsUseTheirStylesForCentreAndEdges) {
  te::TteBitmapList list;
  AddImage(list, "box", 6, 6);
  TSeBitmapBoxObject box;
  SetLink(*box.Bitmap(), "box", {0, 0, 6, 6});
  box.SetMarginLeft(2);
  box.SetMarginTop(2);
  box.SetMarginRight(2);
  box.SetMarginBottom(2);
  box.SetTileStyle(tsTile);
  // The 6 x 6 link with margins of 2 leaves a 2 x 2 centre and 2 x 2 corners. In the 10 x 10 box
  // the bottom-right corner reads (5,5), and the centre is tiled from x = 2, so (6,6) is offset 4,
  // and 4%2 = 0 gives (2,2).
  box.SetBorderTileStyle(tsVertCenterStretch);  // the box rule: draws nothing for the edges
  box.SetBitmaps(&list);
  box.AfterLoad();
  box.SetBoundsRect({0, 0, 10, 10});
  Target target(10, 10);
  box.Draw(target.Canvas(), {});
  EXPECT_EQ(target.At(0, 0), Coded(0, 0));   // corner
  EXPECT_EQ(target.At(9, 9), Coded(5, 5));   // corner
  EXPECT_EQ(target.At(2, 2), Coded(2, 2));   // centre, tiled
  EXPECT_EQ(target.At(6, 6), Coded(2, 2));   // the tile repeats after 2 pixels
  EXPECT_EQ(target.At(5, 0), kBackground);   // top edge not drawn
  EXPECT_EQ(target.At(0, 5), kBackground);   // left edge not drawn
}

// ---- state pictures ----

// Five 2 x 2 pictures side by side; the drawn pixel (0, 0) tells which one was used.
class SoStatePictures : public ::testing::Test {
 protected:
  // A 10 x 2 image holds five 2 x 2 pictures, and Picture(i) selects columns 2i..2i+1.
  void SetUp() override { AddImage(list, "states", 10, 2); }
  static RECT Picture(int i) { return RECT{2 * i, 0, 2 * i + 2, 2}; }
  template <class T>
  int Drawn(T& object) {
    object.SetBitmaps(&list);
    object.AfterLoad();
    object.SetBoundsRect({0, 0, 2, 2});
    Target target(2, 2);
    object.Draw(target.Canvas(), {});
    for (int i = 0; i < 5; ++i) {
      if (target.At(0, 0) == Coded(2 * i, 0)) return i;
    }
    return -1;
  }
  te::TteBitmapList list;
};

TEST_F(SoStatePictures, ButtonsPickThePictureOfTheirStateOrTheMainOne) {
  struct Case {
    TSeState state;
    bool focused_assigned;
    int expected;
  };
  // 0 main, 1 hot, 2 focused, 3 pressed, 4 disabled.
  const Case cases[] = {{ssNormal, true, 0}, {ssHot, true, 1}, {ssFocused, true, 2}, {ssFocused, false, 0},
                        {ssPressed, true, 3}, {ssDisabled, true, 4}, {ssMaximized, true, 0}};
  for (const Case& c : cases) {
    // "missing" is not in the list, so AfterLoad leaves the focused link unassigned.
    const std::string focused = c.focused_assigned ? "states" : "missing";
    TSeButtonObject button;
    SetLink(*button.Bitmap(), "states", Picture(0));
    SetLink(*button.BitmapHot(), "states", Picture(1));
    SetLink(*button.BitmapFocused(), focused, Picture(2));
    SetLink(*button.BitmapPressed(), "states", Picture(3));
    SetLink(*button.BitmapDisabled(), "states", Picture(4));
    button.SetState(c.state);
    EXPECT_EQ(Drawn(button), c.expected) << "button, state " << c.state;

    // The box class names its links differently, but it must choose exactly as the button does for
    // every case.
    TSeButtonBitmapBoxObject box;
    SetLink(*box.Bitmap(), "states", Picture(0));
    SetLink(*box.HotBitmap(), "states", Picture(1));
    SetLink(*box.FocusedBitmap(), focused, Picture(2));
    SetLink(*box.PressedBitmap(), "states", Picture(3));
    SetLink(*box.DisabledBitmap(), "states", Picture(4));
    box.SetState(c.state);
    EXPECT_EQ(Drawn(box), c.expected) << "box, state " << c.state;
  }
}

TEST_F(SoStatePictures, ActiveFormAndCaptionPictures) {
  // The active picture shows both when pressed and when active, and the main one shows otherwise.
  TSeActiveBitmap active;
  SetLink(*active.Bitmap(), "states", Picture(0));
  SetLink(*active.ActiveBitmap(), "states", Picture(1));
  EXPECT_EQ(Drawn(active), 0);
  active.SetState(ssPressed);
  EXPECT_EQ(Drawn(active), 1);
  active.SetState(ssNormal);
  active.SetActive(true);
  EXPECT_EQ(Drawn(active), 1);

  // Here hot shows the focused picture while pressed falls back to the main one.
  TSeActiveBitmapBoxObject focus;
  SetLink(*focus.Bitmap(), "states", Picture(0));
  SetLink(*focus.FocusedBitmap(), "states", Picture(2));
  focus.SetState(ssHot);
  EXPECT_EQ(Drawn(focus), 2);
  focus.SetState(ssPressed);
  EXPECT_EQ(Drawn(focus), 0);

  // The form starts inactive and therefore shows its inactive picture. Once activated it shows the
  // main picture.
  TSeFormBitmapSkinObject form;
  SetLink(*form.Bitmap(), "states", Picture(0));
  SetLink(*form.InactiveBitmap(), "states", Picture(3));
  EXPECT_EQ(Drawn(form), 3);
  form.SetActive(true);
  EXPECT_EQ(Drawn(form), 0);

  TSeSysButtonSkinObject caption;
  SetLink(*caption.Bitmap(), "states", Picture(0));
  SetLink(*caption.BitmapHover(), "states", Picture(1));
  SetLink(*caption.BitmapDown(), "states", Picture(3));
  // Caption button states 0, 1 and 2 select the main, hover and down pictures.
  for (int state : {0, 1, 2}) {
    caption.SetButtonState(state);
    EXPECT_EQ(Drawn(caption), state == 0 ? 0 : state == 1 ? 1 : 3) << state;
  }
}

TEST_F(SoStatePictures, SystemButtonPicturesAndChildStates) {
  TSeSystemButton button;
  button.SetAction(sbaClose);
  SetLink(*button.Bitmap(), "states", Picture(0));
  SetLink(*button.ActiveBitmap(), "states", Picture(1));
  SetLink(*button.BitmapHot(), "states", Picture(2));
  SetLink(*button.BitmapPressed(), "states", Picture(3));
  // A child shows the state it was given for the drawing.
  auto child = std::make_unique<TSeButtonObject>();
  SetLink(*child->Bitmap(), "states", Picture(0));
  SetLink(*child->BitmapHot(), "states", Picture(1));
  SetLink(*child->BitmapDisabled(), "states", Picture(4));
  child->SetAlign(saClient);
  TSeButtonObject* inner = static_cast<TSeButtonObject*>(button.Add(std::move(child)));

  // While inactive, the client-aligned child covers the button and is drawn with its disabled
  // picture. Its stored state is still normal afterwards, so the state applies only for that
  // drawing.
  EXPECT_EQ(Drawn(button), 4);  // not active: the child drawn last, disabled
  EXPECT_EQ(inner->State(), ssNormal);
  // With the child hidden, the button's own pictures show: main when inactive, active when active,
  // then hot and pressed for button states 1 and 2.
  inner->SetVisible(false);
  EXPECT_EQ(Drawn(button), 0);
  button.SetActive(true);
  EXPECT_EQ(Drawn(button), 1);
  button.SetButtonState(1);
  EXPECT_EQ(Drawn(button), 2);
  EXPECT_TRUE(button.Active());
  button.SetButtonState(2);
  EXPECT_EQ(Drawn(button), 3);
  inner->SetVisible(true);
  button.SetButtonState(1);
  EXPECT_EQ(Drawn(button), 1);  // the child in the hot state
  EXPECT_EQ(inner->State(), ssNormal);

  // With the system-menu action the button draws nothing, so Drawn reports -1.
  button.SetAction(sbaSysMenu);
  EXPECT_EQ(Drawn(button), -1);  // draws nothing
}

// ---- caption-button visibility ----

TEST(SoCaptionButtons, VisibilityByStateAndByButtonSet) {
  struct StateCase {
    TSeState state;
    std::vector<TSeAction> hidden;
  };
  const StateCase states[] = {
      {ssNormal, {sbaRestore, sbaRollDown}},
      {ssMaximized, {sbaMaximize, sbaRollDown}},
      {ssMinimized, {sbaMinimize, sbaMaximize, sbaRollUp, sbaRollDown}},
      {ssRollup, {sbaRestore, sbaRollUp}},
  };
  for (const StateCase& c : states) {
    // Every action from sbaNone to sbaCustom must get a definite answer in these four states, and
    // the answer is hidden exactly for the listed ones.
    for (int a = sbaNone; a <= sbaCustom; ++a) {
      const auto action = static_cast<TSeAction>(a);
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), action) != c.hidden.end();
      EXPECT_EQ(CaptionButtonVisibleInState(action, c.state), std::optional<bool>(!hidden))
          << "state " << c.state << " action " << a;
    }
  }
  // Hot is not one of the listed states, so no rule applies and the answer is empty.
  EXPECT_EQ(CaptionButtonVisibleInState(sbaClose, ssHot), std::nullopt);

  struct SetCase {
    TSeAction action;
    te::TteWindowButtonClass button;
  };
  const SetCase sets[] = {{sbaClose, te::kwbClose}, {sbaHelp, te::kwbHelp},    {sbaMinimize, te::kwbMin},
                          {sbaMaximize, te::kwbMax}, {sbaRollUp, te::kwbRoll}, {sbaRollDown, te::kwbRollRestore},
                          {sbaTray, te::kwbTray},    {sbaSysMenu, te::kwbSysMenu}};
  const TSeSysButtons all = TSeSysButtons::FromBits(0x1FFF);
  // Each action shows when its own button is the only member of the set, and hides when that one
  // button is removed from `all`.
  for (const SetCase& c : sets) {
    EXPECT_EQ(CaptionButtonVisibleWithButtons(c.action, ssNormal, TSeSysButtons{c.button}), true) << c.action;
    EXPECT_EQ(CaptionButtonVisibleWithButtons(c.action, ssNormal, all - TSeSysButtons{c.button}), false) << c.action;
  }
  // These actions map to no window button, so the button set gives no answer.
  for (TSeAction untouched : {sbaNone, sbaRollPanel, sbaCustom}) {
    EXPECT_EQ(CaptionButtonVisibleWithButtons(untouched, ssNormal, all), std::nullopt);
  }

  // A restore button in a window offering restore-from-maximised shows only when maximised.
  for (TSeState state : {ssNormal, ssMaximized, ssMinimized}) {
    // Both caption-button classes show restore only when maximised, if the window offers
    // maximise-restore.
    TSeSysButtonSkinObject restore;
    restore.SetAction(sbaRestore);
    restore.SetState(state);
    restore.SetSysButtons(TSeSysButtons{te::kwbMaxRestore, te::kwbClose});
    EXPECT_EQ(restore.Visible(), state == ssMaximized) << state;
    TSeSystemButton restore2;
    restore2.SetAction(sbaRestore);
    restore2.SetState(state);
    restore2.SetSysButtons(TSeSysButtons{te::kwbMaxRestore});
    EXPECT_EQ(restore2.Visible(), state == ssMaximized) << state;
  }
}

// ---- regions ----

TEST(SoImageRegions, MaskedPicturesCutKeyPixelsClientsTakeTheirRectangle) {
  te::TteBitmapList list;
  TteBitmap* image = AddImage(list, "round", 4, 4);
  // The four key-colour corners should be cut out of the masked region.
  for (POINT p : {POINT{0, 0}, POINT{3, 0}, POINT{0, 3}, POINT{3, 3}}) image->SetPixel(p.x, p.y, te::teTransparent);

  TSeBitmapObject object;
  SetLink(*object.Bitmap(), "round", {0, 0, 4, 4});
  object.SetTileStyle(tsStretch);
  object.SetBitmaps(&list);
  object.AfterLoad();
  object.SetBoundsRect({10, 20, 14, 24});
  // The region is in the object's own coordinates: bounds at (10,20) make the cut corners (10,20)
  // and (13,23). The caller owns each returned region and deletes it.
  plat::HRGN region = object.GetRegion();
  ASSERT_NE(region, nullptr);
  EXPECT_FALSE(plat::PtInRegion(region, 10, 20));
  EXPECT_FALSE(plat::PtInRegion(region, 13, 23));
  EXPECT_TRUE(plat::PtInRegion(region, 11, 20));
  EXPECT_TRUE(plat::PtInRegion(region, 12, 22));
  plat::DeleteObject(region);
  EXPECT_EQ(object.Left(), 10);  // bounds given back after drawing at the origin

  // A client object gives its whole rectangle, so the corner is included.
  object.SetKind(skClient);
  region = object.GetRegion();
  EXPECT_TRUE(plat::PtInRegion(region, 10, 20));
  plat::DeleteObject(region);

  TSeBitmapSkinObject whole;
  SetLink(*whole.Bitmap(), "ROUND", {0, 0, 4, 4});
  whole.SetTileStyle(tsStretch);
  // The name is given in a different case again. The whole-picture object cuts key pixels even
  // with Masked off.
  whole.SetMasked(false);  // pixel regions whatever Masked says
  whole.SetBitmaps(&list);
  whole.AfterLoad();
  whole.SetBoundsRect({0, 0, 4, 4});
  region = whole.GetRegion();
  EXPECT_FALSE(plat::PtInRegion(region, 0, 0));
  EXPECT_TRUE(plat::PtInRegion(region, 1, 1));
  plat::DeleteObject(region);

  // Relinking to an absent image and reloading leaves no picture, and so no region.
  SetLink(*whole.Bitmap(), "gone", {0, 0, 4, 4});
  whole.AfterLoad();
  EXPECT_EQ(whole.GetRegion(), nullptr);
}

// Bounds, margins and link rectangles come from files anyone may make: extreme values must draw,
// lay out and build regions without overflow (the sanitizer build checks the arithmetic).
TEST(SoImageRobustness, ExtremeGeometryDrawsWithoutFault) {
  te::TteBitmapList list;
  AddImage(list, "pic", 4, 4);
  // The margins range from INT_MIN to INT_MAX. The bounds include a rectangle ending at INT_MAX
  // and one spanning the whole int range. The links include a full-width span and an inverted
  // rectangle.
  const int extremes[] = {INT_MIN, -5, 0, 3, INT_MAX};
  const RECT bounds[] = {{0, 0, 8, 8}, {INT_MAX - 4, INT_MAX - 4, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}};
  const RECT links[] = {{0, 0, 4, 4}, {INT_MIN, 0, INT_MAX, 4}, {2, 2, 1, 1}};
  for (const RECT& b : bounds) {
    for (const RECT& l : links) {
      for (int m : extremes) {
        for (int style = tsTile; style <= tsHorzCenterTile; ++style) {
          TSeBitmapObject object;
          TSeBitmapBoxObject box;
          for (TSeSkinObject* o : {static_cast<TSeSkinObject*>(&object), static_cast<TSeSkinObject*>(&box)}) {
            o->SetMarginLeft(m);
            // INT_MIN has no positive counterpart, so it is swapped for INT_MAX rather than
            // negated.
            o->SetMarginTop(m == INT_MIN ? INT_MAX : -m);
            o->SetMarginRight(m);
            o->SetMarginBottom(3);
            o->SetBitmaps(&list);
            o->SetTextMarginLeft(m);
            o->SetTextMarginRight(m);
            o->SetTextMarginTop(m);
            o->SetTextEffect(teShadow);
            // Kind skTitle and the text "-" are each mixed in for one margin value, so the title
            // and separator paths also meet the extreme geometry.
            o->SetKind(m == 0 ? skTitle : skNone);
            o->SetText(m == 3 ? u"-" : u"Caption");
            // One child is added for each alignment from saNone to saAll, so layout also runs with
            // every rule against the same bounds.
            for (int a = saNone; a <= saAll; ++a) {
              auto child = std::make_unique<TSeSkinObject>();
              child->SetAlign(static_cast<TSeAlign>(a));
              child->SetBoundsRect({m, m, INT_MAX, 5});
              child->SetText(u"-");
              o->Add(std::move(child));
            }
          }
          SetLink(*object.Bitmap(), "pic", l);
          object.SetTileStyle(static_cast<TscTileStyle>(style));
          object.SetBorderTileStyle(static_cast<TscTileStyle>(style));
          SetLink(*box.Bitmap(), "pic", l);
          box.SetTileStyle(static_cast<TscTileStyle>(style));
          box.SetBorderTileStyle(static_cast<TscTileStyle>(style));
          for (TSeSkinObject* o : {static_cast<TSeSkinObject*>(&object), static_cast<TSeSkinObject*>(&box)}) {
            o->AfterLoad();
            o->SetBoundsRect(b);
            // The 8 x 8 target is far smaller than most bounds, so drawing must cope with areas
            // that lie almost entirely off the surface.
            Target target(8, 8);
            o->Draw(target.Canvas(), {});
            // A second draw with a one-pixel clip exercises the clipped path.
            o->Draw(target.Canvas(), {1, 1, 2, 2});
            // A region may be absent, and one is deleted only if it was made.
            if (plat::HRGN region = o->GetRegion()) plat::DeleteObject(region);
            o->SetBoundsRect({0, 0, 0, 0});
          }
        }
      }
    }
  }
  // Reaching this point means every combination ran without a fault or a sanitizer report.
  SUCCEED();
}

}  // namespace
}  // namespace se

// A copied skin takes its links' masked flags over from the source instead of scanning the
// pictures again. Whatever way the flags came, they must equal a fresh scan of the copy's picture:
// on a table of pictures, rectangles and margins, after a source's rectangle was changed without
// a new scan, and after the source's pictures were recoloured.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_link.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_skin_source.h"

namespace {

using se::TSeBitmapObject;
using se::TSeSkinSource;
using te::TteBitmap;
using te::TteColor;
using plat::RECT;

// 8 x 8 pictures, opaque grey apart from the pixels the case puts in.
struct Picture {
  const char* name;
  int x, y;
  TteColor pixel;
};
constexpr Picture kPictures[] = {
    {"opaque", 0, 0, 0xFF808080},  {"key-corner", 0, 0, te::teTransparent}, {"half-edge", 4, 0, 0x80112233},
    {"key-centre", 4, 4, 0x007F007F}, {"none-only", 3, 3, te::teNone},    {"almost-none", 5, 5, 0x33232323},
};
constexpr RECT kRects[] = {{0, 0, 8, 8}, {1, 1, 7, 7}, {-2, 3, 5, 10}, {4, 0, 8, 4}};
constexpr RECT kMargins[] = {{0, 0, 0, 0}, {2, 2, 2, 2}, {1, 0, 3, 5}};

void AddPictures(TSeSkinSource& skin) {
  for (const Picture& p : kPictures) {
    auto image = std::make_unique<TteBitmap>();
    image->SetName(p.name);
    image->SetSize(8, 8);
    image->Clear(0xFF808080);
    image->SetPixel(p.x, p.y, p.pixel);
    skin.Bitmaps().Add(std::move(image));
  }
}

// One object per picture, rectangle and margins, resolved as a loaded skin's are.
void AddObjects(TSeSkinSource& skin) {
  int n = 0;
  for (const Picture& p : kPictures) {
    for (const RECT& r : kRects) {
      for (const RECT& m : kMargins) {
        auto object = std::make_unique<TSeBitmapObject>();
        char name[16];
        std::snprintf(name, sizeof name, "o%d", n++);
        object->SetName(name);
        object->Bitmap()->Name = p.name;
        object->Bitmap()->SetRect(r);
        object->SetMarginLeft(m.left);
        object->SetMarginTop(m.top);
        object->SetMarginRight(m.right);
        object->SetMarginBottom(m.bottom);
        skin.AddLoaded(std::move(object));
      }
    }
  }
}

// Every object's link in `copy` points into the copy's pictures and carries the flags a scan of
// that picture finds now.
void ExpectFreshFlags(const TSeSkinSource& copy) {
  ASSERT_GT(copy.GetCount(), 0);
  for (int i = 0; i < copy.GetCount(); ++i) {
    const auto* object = fw::As<TSeBitmapObject>(copy.GetObject(i));
    ASSERT_NE(object, nullptr);
    const te::TteBitmapLink& link = *object->Bitmap();
    ASSERT_NE(link.Bitmap, nullptr) << object->Name();
    EXPECT_EQ(link.Bitmap, copy.Bitmaps().GetBitmapByName(link.Name)) << object->Name();
    te::TteBitmapLink fresh;
    fresh.Assign(link);
    fresh.CheckingMasked(object->Margins());
    EXPECT_EQ(link.Masked, fresh.Masked) << object->Name() << " " << link.Name;
    EXPECT_EQ(link.MaskedBorder, fresh.MaskedBorder) << object->Name() << " " << link.Name;
    EXPECT_EQ(link.MaskedAngles, fresh.MaskedAngles) << object->Name() << " " << link.Name;
  }
}

TEST(SfSkinCopyLinks, CopiedFlagsEqualAFreshScan) {
  TSeSkinSource skin;
  AddPictures(skin);
  AddObjects(skin);
  // Into a new source (new pictures) and again into the same one (pictures refilled in place).
  TSeSkinSource copy;
  copy.Assign(&skin);
  ExpectFreshFlags(copy);
  copy.Assign(&skin);
  ExpectFreshFlags(copy);
  // A copy of a copy too.
  TSeSkinSource second;
  second.Assign(&copy);
  ExpectFreshFlags(second);
}

TEST(SfSkinCopyLinks, ChangedRectangleOrMarginsAreScannedAgain) {
  TSeSkinSource skin;
  AddPictures(skin);
  auto object = std::make_unique<TSeBitmapObject>();
  object->SetName("moved");
  object->Bitmap()->Name = "key-corner";
  object->Bitmap()->SetRect(RECT{0, 0, 8, 8});
  TSeBitmapObject* added = static_cast<TSeBitmapObject*>(skin.Add(std::move(object)));
  added->SetBitmaps(&skin.Bitmaps());
  added->AfterLoad();
  ASSERT_TRUE(added->Bitmap()->Masked);
  // Moved off the key-coloured corner after its scan: the source's flags no longer hold.
  added->Bitmap()->SetRect(RECT{2, 2, 8, 8});
  TSeSkinSource copy;
  copy.Assign(&skin);
  ExpectFreshFlags(copy);
  EXPECT_FALSE(fw::As<TSeBitmapObject>(copy.GetObject(0))->Bitmap()->Masked);
  // Margins given after the scan: the corner now lies in a corner zone.
  added->Bitmap()->SetRect(RECT{0, 0, 8, 8});
  added->AfterLoad();
  added->SetMarginLeft(2);
  added->SetMarginTop(2);
  copy.Assign(&skin);
  ExpectFreshFlags(copy);
  EXPECT_TRUE(fw::As<TSeBitmapObject>(copy.GetObject(0))->Bitmap()->MaskedAngles);
}

// A brightness shift turns 0x33232323 into teNone, which is not masked: a copy of the recoloured
// skin must see that although the source's own links still hold their first scan.
TEST(SfSkinCopyLinks, RecolouredPicturesAreScannedAgain) {
  TSeSkinSource skin;
  AddPictures(skin);
  AddObjects(skin);
  skin.ChangeSkinSourceBrightness(16);
  ASSERT_EQ(skin.Bitmaps().GetBitmapByName("almost-none")->GetPixel(5, 5), te::teNone);
  TSeSkinSource copy;
  copy.Assign(&skin);
  ExpectFreshFlags(copy);
  // The copy's links were scanned on its own pixels, so a copy of it may keep them again.
  TSeSkinSource second;
  second.Assign(&copy);
  ExpectFreshFlags(second);
}

}  // namespace

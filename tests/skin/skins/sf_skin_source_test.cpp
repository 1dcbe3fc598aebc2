#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/graphics/bmp_file.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/skins/se_skin_filter.h"
#include "skin/skins/se_skin_records.h"
#include "skin/skins/se_skin_source.h"
#include "skin/skins/te_compress.h"
#include "tests/skin/skins/sf_sample_skin.h"

namespace {

using se::TSeSkinSource;

// A registered class whose name only the "Tw" retry reaches.
class TTwProbe : public se::TSeSkinObject {
  Q88_CLASS(TTwProbe, se::TSeSkinObject)
};

const fw::TClassInfo& TTwProbe::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTwProbe>("TTwProbe");
  return *info;
}

std::string Write(se::TSeSkinFilterClass cls, TSeSkinSource& skin) {
  std::ostringstream out;
  std::unique_ptr<se::TSeSkinFilter> filter = cls->create();
  filter->SetSkinSource(&skin);
  filter->WriteSkin(out);
  return out.str();
}

// The payload alone, as the plain writer makes it.
std::string PlainPayload(TSeSkinSource& skin) {
  std::ostringstream out;
  se::TSeSkinFilter filter;
  filter.SetSkinSource(&skin);
  filter.WriteSkinSource(out);
  return out.str();
}

void ReadMaxPayload(TSeSkinSource& skin, const std::string& payload) {
  std::istringstream in(payload);
  se::TSeSkinFilterMaxCompression filter;
  skin.Clear();
  filter.SetSkinSource(&skin);
  filter.ReadSkinSource(in);
}

std::string Header(const TSeSkinSource& skin) {
  std::ostringstream out;
  for (const std::string* text :
       {&skin.SkinName(), &skin.SkinVersion(), &skin.Author(), &skin.AuthorEMail(), &skin.AuthorURL()}) {
    te::WriteString(out, *text);
  }
  return out.str();
}

std::string Word(std::uint32_t w) {
  std::ostringstream out;
  te::WriteInt32(out, static_cast<std::int32_t>(w));
  return out.str();
}

std::string Tables(const TSeSkinSource& skin, bool sys_colors) {
  std::ostringstream out;
  skin.Colors().SaveToStream(out);
  if (sys_colors) skin.SysColors().SaveToStream(out);
  skin.Fonts().SaveToStream(out);
  return out.str();
}

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

TEST(SkinSource, EveryVariantReadsBackWhatWasWritten) {
  TSeSkinSource original;
  sf_test::BuildSampleSkin(original);
  struct Case {
    se::TSeSkinFilterClass cls;
    std::string start;
  };
  const Case cases[] = {
      {&se::TSeSkinFilterUncompressed::ClassInfo(), std::string("_UCT\0", 5)},
      {&se::TSeSkinFilterCompressed::ClassInfo(), std::string("_DCT\0ZULZ\x78\x01", 11)},
      {&se::TSeSkinFilterUltraCompressed::ClassInfo(), std::string("_TCT\0ZULZ\x78\x9C", 11)},
      {&se::TSeSkinFilterMaxCompression::ClassInfo(), std::string("_MCT\0ZULZ\x78\x9C", 11)},
  };
  const bool maximum[] = {false, false, false, true};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].cls->class_name);
    const std::string bytes = Write(cases[i].cls, original);
    EXPECT_EQ(bytes.substr(0, cases[i].start.size()), cases[i].start);
    TSeSkinSource copy;
    std::istringstream in(bytes);
    copy.LoadFromStream(in);  // the signature picks the filter
    if (maximum[i]) {
      // Client objects take no part in the window shape once loaded.
      original.GetObjectByName("Form\\Client")->SetMasked(false);
      EXPECT_EQ(sf_test::Describe(copy), sf_test::Describe(original));
      original.GetObjectByName("Form\\Client")->SetMasked(true);
    } else {
      // The plain layout stores no flags: they come from the pixels.
      EXPECT_EQ(copy.GetCount(), original.GetCount());
      EXPECT_EQ(copy.SkinName(), "Sample");
      EXPECT_EQ(copy.Bitmaps().Count(), 3);
    }
    EXPECT_FALSE(copy.GetObjectByName("form\\client")->Masked());
    // Links point into the copy's own images.
    auto* picture = dynamic_cast<se::TSeBitmapObject*>(copy.GetObjectByName("edit\\text"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Bitmap()->Bitmap, copy.Bitmaps().GetBitmapByName("frame.bmp"));
    EXPECT_EQ(Tables(copy, true), Tables(original, true));
  }
}

TEST(SkinSource, StoredFlagsAreKeptAndMissingOnesComputed) {
  TSeSkinSource original;
  sf_test::BuildSampleSkin(original);
  for (bool maximum : {true, false}) {
    SCOPED_TRACE(maximum);
    TSeSkinSource copy;
    std::istringstream in(Write(maximum ? &se::TSeSkinFilterMaxCompression::ClassInfo()
                                        : &se::TSeSkinFilterUncompressed::ClassInfo(),
                                original));
    copy.LoadFromStream(in);
    const te::TteBitmap* frame = copy.Bitmaps().GetImage(0);
    const te::TteBitmap* glass = copy.Bitmaps().GetImage(1);
    const te::TteBitmap* combo = copy.Bitmaps().GetImage(2);
    // Stored: frame not transparent, combo blending. Computed: the near-magenta pixel becomes
    // the key and makes frame transparent; combo's alphas of 0 and 255 do not blend.
    EXPECT_EQ(frame->Transparent, !maximum);
    EXPECT_EQ(frame->GetPixel(1, 1), maximum ? 0xFFFB03FAu : te::teTransparent);
    EXPECT_TRUE(glass->AlphaBlend);
    EXPECT_EQ(combo->AlphaBlend, maximum);
  }
}

TEST(SkinSource, PlainLayoutStoresChildrenAsBinaryRecordsInsideTheText) {
  TSeSkinSource skin;
  sf_test::BuildSampleSkin(skin);
  const std::string payload = PlainPayload(skin);
  // The text record of "Form" carries its three children as the hex bytes of Objects, starting
  // with the count word 03 00 0F 00 and the first child's class name.
  const std::size_t form = payload.find("object Form: TSeSkinObject\r\n");
  ASSERT_NE(form, std::string::npos);
  const std::size_t objects = payload.find("  Objects = {\r\n    03000F000D00000054536554657874", form);
  EXPECT_NE(objects, std::string::npos) << payload.substr(form, 2000);
}

TEST(SkinSource, StreamWithoutSignatureIsReadByTheDefaultFilter) {
  TSeSkinSource original;
  sf_test::BuildSampleSkin(original);
  ASSERT_EQ(se::DefaultFilter(), &se::TSeSkinFilterCompressed::ClassInfo());
  const std::string bytes = Write(&se::TSeSkinFilterCompressed::ClassInfo(), original);
  std::istringstream in(bytes.substr(5));  // starts with "ZULZ"
  TSeSkinSource copy;
  copy.LoadFromStream(in);
  EXPECT_EQ(copy.GetCount(), 4);
  EXPECT_EQ(copy.Bitmaps().Count(), 3);
  EXPECT_EQ(copy.Author(), "Tester");

  // A bare plain payload read with the uncompressed filter as the default.
  se::SetDefaultFilter(&se::TSeSkinFilterUncompressed::ClassInfo());
  std::istringstream plain(PlainPayload(original));
  TSeSkinSource third;
  third.LoadFromStream(plain);
  se::SetDefaultFilter(&se::TSeSkinFilterCompressed::ClassInfo());
  EXPECT_EQ(third.GetCount(), 4);
}

TEST(SkinSource, BitmapCountWordBranches) {
  TSeSkinSource sample;
  sf_test::BuildSampleSkin(sample);
  te::TteBitmap pixels;
  pixels.SetName("p");
  pixels.SetSize(3, 1);
  pixels.SetPixel(0, 0, 0x80FF00FF);  // half-transparent magenta: becomes the key
  pixels.SetPixel(1, 0, 0x807F007F);  // the key colour
  pixels.SetPixel(2, 0, 0x80102030);  // partly transparent
  std::ostringstream record;
  pixels.SaveToStream(record);
  const std::string tail = Word(0) + Tables(sample, true);

  struct Case {
    const char* what;
    std::string images;
    bool transparent, alpha_blend;
  };
  const Case cases[] = {
      // Flags stored: taken as they are.
      {"flagged", Word(0x00FFF001) + record.str() + std::string("\0\1", 2), false, true},
      // 0x000F0000 marker: no flag bytes, flags computed from the pixels.
      {"unflagged", Word(0x000F0001) + record.str(), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSeSkinSource skin;
    ReadMaxPayload(skin, Header(sample) + c.images + Word(0x00FF0000) + Tables(sample, true));
    ASSERT_EQ(skin.Bitmaps().Count(), 1);
    EXPECT_EQ(skin.Bitmaps().GetImage(0)->Transparent, c.transparent);
    EXPECT_EQ(skin.Bitmaps().GetImage(0)->AlphaBlend, c.alpha_blend);
    EXPECT_EQ(skin.SkinName(), "Sample");
  }

  // No marker: name, size and a bitmap file, decoded by the bounds-checked reader. A 24-bit file
  // is opaque; its key-coloured pixel makes the image transparent.
  const std::uint32_t bmp_pixels[] = {0xFF7F007F, 0xFF112233, 0xFF445566, 0xFF778899};
  const std::vector<std::uint8_t> bmp = fw::WriteBmpFile(2, 2, bmp_pixels, 24);
  std::ostringstream dib;
  te::WriteString(dib, "old.bmp");
  te::WriteString(dib, std::string(bmp.begin(), bmp.end()));
  TSeSkinSource skin;
  ReadMaxPayload(skin, Header(sample) + Word(1) + dib.str() + Word(0x00FF0000) + Tables(sample, true));
  ASSERT_EQ(skin.Bitmaps().Count(), 1);
  const te::TteBitmap& old = *skin.Bitmaps().GetImage(0);
  EXPECT_EQ(old.Name(), "old.bmp");
  EXPECT_EQ(old.GetPixel(1, 1), 0xFF778899u);
  EXPECT_TRUE(old.Transparent);
  EXPECT_FALSE(old.AlphaBlend);

  // A broken bitmap file is an error, not an empty image.
  std::ostringstream bad;
  te::WriteString(bad, "bad.bmp");
  te::WriteString(bad, "BMxxxx");
  TSeSkinSource broken;
  EXPECT_ANY_THROW(ReadMaxPayload(broken, Header(sample) + Word(1) + bad.str() + Word(0)));
}

TEST(SkinSource, ObjectCountWordBranches) {
  TSeSkinSource sample;
  sf_test::BuildSampleSkin(sample);
  std::ostringstream objects;
  for (int i = 0; i < sample.GetCount(); ++i) se::SaveSkinObjectBinary(objects, *sample.GetObject(i));
  const std::string head = Header(sample) + Word(0x00FFF000);

  TSeSkinSource other_tables;
  other_tables.Colors().SetColor(te::ktcWindow, 0x00010203);
  other_tables.SysColors().SetEntry(0, 0x00070809);
  other_tables.Fonts().GetFont(te::ktfCaptionTextNormal)->SetColor(0x00040506);

  // Three blocks: every table is read.
  TSeSkinSource three;
  ReadMaxPayload(three, head + Word(0x00FF0004) + objects.str() + Tables(other_tables, true));
  EXPECT_EQ(three.GetCount(), 4);
  EXPECT_EQ(three.Colors().GetColor(te::ktcWindow), 0x00010203u);
  EXPECT_EQ(three.SysColors().GetEntry(0), 0x00070809u);

  // Two blocks: the system colours keep their previous values.
  TSeSkinSource two;
  two.SysColors().SetEntry(0, 0x00AABBCC);
  ReadMaxPayload(two, head + Word(0x000F0004) + objects.str() + Tables(other_tables, false));
  EXPECT_EQ(two.Colors().GetColor(te::ktcWindow), 0x00010203u);
  EXPECT_EQ(two.Fonts().GetFont(te::ktfCaptionTextNormal)->Color(), 0x00040506u);
  EXPECT_EQ(two.SysColors().GetEntry(0), 0x00AABBCCu);

  // No marker: no blocks follow, the tables come from the objects.
  TSeSkinSource none;
  none.Colors().SetColor(te::ktcBorder, 0x00FFFFFF);
  none.Colors().SetColor(te::ktcGrid, 0x00333333);
  ReadMaxPayload(none, head + Word(4) + objects.str());
  EXPECT_EQ(none.GetCount(), 4);
  EXPECT_EQ(none.Colors().GetColor(te::ktcWindow), 0x00E8E8E8u);  // Form
  EXPECT_EQ(none.Colors().GetColor(te::ktcBorder), 0u);          // always black
  EXPECT_EQ(none.Colors().GetColor(te::ktcHint), fw::clInfoBk);  // no "hint" object
  EXPECT_EQ(none.Colors().GetColor(te::ktcGrid), 0x00333333u);   // no "grid": kept
}

TEST(SkinSource, FillColorsAndFontsTakesEveryEntryFromItsObject) {
  TSeSkinSource skin;
  sf_test::BuildSampleSkin(skin);
  skin.Fonts().GetFont(te::ktfWindowTextNormal)->SetName("Courier");
  skin.FillColorsAndFonts();
  struct ColorCase {
    te::TteThemeColor entry;
    fw::TColor value;
  };
  const ColorCase colors[] = {
      {te::ktcWindow, 0x00E8E8E8},        {te::ktcCaptionNormal, 0x00FF8000}, {te::ktcCaptionInactive, 0x00FF8000},
      {te::ktcWindowBorder, 0x00404040},  {te::ktcBorder, 0},                 {te::ktcButtonNormal, 0x00C0C0C0},
      {te::ktcButtonDisabled, 0x00C0C0C0}, {te::ktcEditNormal, 0x00F0F0F0},    {te::ktcEditDisabled, 0x00F0F0F0},
      {te::ktcEditSelection, fw::clHighlight}, {te::ktcHint, fw::clInfoBk},
  };
  for (const ColorCase& c : colors) EXPECT_EQ(skin.Colors().GetColor(c.entry), c.value) << int(c.entry);

  struct FontCase {
    te::TteThemeFont entry;
    fw::TColor color;
  };
  const FontCase fonts[] = {
      {te::ktfCaptionTextNormal, 0x00445566},  // title, focused
      {te::ktfCaptionTextInactive, 0x00112233},
      {te::ktfButtonTextNormal, 0x00010101},   {te::ktfButtonTextPressed, 0x00020202},
      {te::ktfButtonTextHot, 0x00030303},      {te::ktfButtonTextFocused, 0x00040404},
      {te::ktfButtonTextDisabled, 0x00050505}, {te::ktfWindowTextNormal, 0},
  };
  for (const FontCase& f : fonts) EXPECT_EQ(skin.Fonts().GetFont(f.entry)->Color(), f.color) << int(f.entry);
  EXPECT_EQ(skin.Fonts().GetFont(te::ktfCaptionTextInactive)->Name(), "Arial");  // the title's Font
  EXPECT_EQ(skin.Fonts().GetFont(te::ktfWindowTextNormal)->Name(), "Tahoma");
  EXPECT_EQ(skin.Fonts().GetFont(te::ktfWindowTextDisabled)->Size(), 8);
}

TEST(SkinSource, UnknownClassesAreSkippedAndNamesRetriedWithSeAndTw) {
  TSeSkinSource sample;
  sf_test::BuildSampleSkin(sample);
  static const bool registered = [] {
    se::RegisterSkinObject(TTwProbe::StaticClass());
    return true;
  }();
  ASSERT_TRUE(registered);
  EXPECT_EQ(se::ResolveSkinObjectClass("TAbSkinObject"), &se::TSeSkinObject::StaticClass());
  EXPECT_EQ(se::ResolveSkinObjectClass("TxyProbe"), &TTwProbe::StaticClass());
  EXPECT_EQ(se::ResolveSkinObjectClass("TSeNoSuchThing"), nullptr);
  EXPECT_EQ(se::ResolveSkinObjectClass("Txy"), nullptr);

  std::ostringstream objects;
  te::WriteString(objects, "TUnknownThing");
  te::WriteInt32(objects, 7);
  objects << "garbage";
  std::ostringstream button;
  se::SaveSkinObjectBinary(button, *sample.GetObjectByName("button"));
  std::string renamed = button.str();
  renamed.replace(4 + 1, 2, "Zz");  // "TZzSkinObject" resolves through the "Se" retry
  objects << renamed;
  TSeSkinSource skin;
  ReadMaxPayload(skin, Header(sample) + Word(0x00FFF000) + Word(0x00FF0002) + objects.str() + Tables(sample, true));
  ASSERT_EQ(skin.GetCount(), 1);
  EXPECT_EQ(skin.GetObject(0)->Name(), "button");
  EXPECT_EQ(skin.GetObject(0)->GetCount(), 1);
}

TEST(SkinSource, TruncationAnywhereIsAReadErrorAndKeepsWhatWasRead) {
  TSeSkinSource sample;
  sf_test::BuildSampleSkin(sample);
  const std::string bytes = Write(&se::TSeSkinFilterUncompressed::ClassInfo(), sample);
  // Every cut of the stream either fails cleanly or (past the last byte the reader needs) loads.
  int failures = 0;
  for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
    TSeSkinSource skin;
    std::istringstream in(bytes.substr(0, cut));
    try {
      skin.LoadFromStream(in);
    } catch (const fw::Exception&) {
      ++failures;
    }
  }
  EXPECT_EQ(failures, static_cast<int>((bytes.size() + 6) / 7));

  // Cut inside the objects: the images read before the error stay.
  const std::size_t objects_at = bytes.find("object Form");
  ASSERT_NE(objects_at, std::string::npos);
  TSeSkinSource partial;
  std::istringstream in(bytes.substr(0, objects_at + 10));
  EXPECT_EQ(ErrorOf([&] { partial.LoadFromStream(in); }), "Stream read error");
  EXPECT_EQ(partial.Bitmaps().Count(), 3);
  EXPECT_EQ(partial.GetCount(), 0);
}

TEST(SkinSource, RefusesDeepNestingAndOversizedImages) {
  // 70 objects, each the only child of the one before.
  auto root = std::make_unique<se::TSeSkinObject>();
  se::TSeSkinObject* at = root.get();
  for (int i = 0; i < 70; ++i) at = at->Add(std::make_unique<se::TSeSkinObject>());
  std::ostringstream record;
  se::SaveSkinObjectBinary(record, *root);
  std::istringstream in(record.str());
  EXPECT_EQ(ErrorOf([&] { se::LoadSkinObjectBinary(in); }), "Skin objects are nested too deeply");

  // An image record announcing 40000 x 2 pixels is refused before anything is allocated.
  TSeSkinSource sample;
  std::ostringstream image;
  te::WriteString(image, "wide");
  te::WriteInt32(image, 40000);
  te::WriteInt32(image, 2);
  image << std::string(40000 * 2 * 4, '\0');
  TSeSkinSource skin;
  EXPECT_EQ(ErrorOf([&] { ReadMaxPayload(skin, Header(sample) + Word(0x00FFF001) + image.str()); }),
            "Image 0 is too large (40000 x 2)");
}

TEST(SkinSource, AssignCopiesImagesObjectsAndTables) {
  TSeSkinSource original;
  sf_test::BuildSampleSkin(original);
  TSeSkinSource copy;
  copy.Assign(&original);
  EXPECT_EQ(sf_test::Describe(copy), sf_test::Describe(original));
  // The copy's links point into its own images, which are separate pixels.
  auto* picture = dynamic_cast<se::TSeBitmapObject*>(copy.GetObjectByName("edit\\text"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Bitmap()->Bitmap, copy.Bitmaps().GetImage(0));
  copy.Bitmaps().GetImage(0)->SetPixel(0, 0, 0);
  EXPECT_EQ(original.Bitmaps().GetImage(0)->GetPixel(0, 0), 0xFF808080u);
  EXPECT_THROW(copy.Assign(&original.Colors()), fw::Exception);

  // Assigning again (images of the same sizes are refilled in place) and from a skin with other
  // images both give a faithful copy.
  original.Bitmaps().GetImage(1)->SetPixel(1, 1, 0x12345678);
  original.Bitmaps().GetImage(2)->SetName("renamed");
  copy.Assign(&original);
  EXPECT_EQ(sf_test::Describe(copy), sf_test::Describe(original));
  TSeSkinSource bigger;
  sf_test::BuildSampleSkin(bigger, 2, 1);
  copy.Assign(&bigger);
  EXPECT_EQ(sf_test::Describe(copy), sf_test::Describe(bigger));
  copy.Assign(&original);
  EXPECT_EQ(sf_test::Describe(copy), sf_test::Describe(original));
}

TEST(SkinSource, FilesPickTheFilterByExtension) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sf_skin_files";
  std::filesystem::create_directories(dir);
  TSeSkinSource original;
  sf_test::BuildSampleSkin(original);
  const std::string mskn = (dir / "a.MSKN").string();
  original.SaveToFile(mskn);
  std::ifstream file(mskn, std::ios::binary);
  std::string start(5, '\0');
  file.read(start.data(), 5);
  EXPECT_EQ(start, std::string("_MCT\0", 5));

  TSeSkinSource loaded;
  loaded.LoadFromFile(mskn);
  EXPECT_EQ(loaded.GetCount(), 4);
  EXPECT_TRUE(loaded.Bitmaps().GetImage(2)->AlphaBlend);

  // A maximum-layout stream under the extension "zukn" is read as compressed data and fails in
  // decompression.
  const std::string zukn = (dir / "b.zukn").string();
  std::filesystem::copy_file(mskn, zukn, std::filesystem::copy_options::overwrite_existing);
  TSeSkinSource wrong;
  EXPECT_EQ(ErrorOf([&] { wrong.LoadFromFile(zukn); }), "error");

  // Nothing happens for an empty name, a missing file or an unknown extension.
  TSeSkinSource untouched;
  untouched.LoadFromFile("");
  untouched.LoadFromFile((dir / "missing.mskn").string());
  const std::string txt = (dir / "c.txt").string();
  std::filesystem::copy_file(mskn, txt, std::filesystem::copy_options::overwrite_existing);
  untouched.LoadFromFile(txt);
  EXPECT_EQ(untouched.GetCount(), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace

// A small synthetic skin built in code, and a canonical description of a skin source that two
// reads can be compared by. Used by the skin-file tests and the skin benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_skin_object_classes.h"
#include "skin/skins/se_skin_records.h"
#include "skin/skins/se_skin_source.h"

namespace sf_test {

inline te::TteBitmap* AddImage(se::TSeSkinSource& skin, const std::string& name, int w, int h, te::TteColor fill) {
  auto image = std::make_unique<te::TteBitmap>();
  image->SetName(name);
  image->SetSize(w, h);
  image->Clear(fill);
  return skin.Bitmaps().Add(std::move(image));
}

template <class T>
T* AddChild(se::TSeSkinObject& parent, const std::string& name, se::TSeKind kind, fw::TColor color) {
  auto child = std::make_unique<T>();
  child->SetName(name);
  child->SetKind(kind);
  child->SetColor(color);
  return static_cast<T*>(parent.Add(std::move(child)));
}

// Images:
//   "frame.bmp"  4 x 3, opaque grey with one near-magenta pixel (0xFFFB03FA) at (1, 1):
//                Transparent and AlphaBlend stored false, although the pixels are keyed
//   "glass.bmp"  2 x 2, alpha 128: AlphaBlend stored true
//   "combo.bmp"  2 x 1, alpha 0 and 255 only, AlphaBlend stored true against its pixels
// Objects: "Form" (skForm) with "Title" (a text object, skTitle), "LeftBorder" (skLeft) and
// "Client" (skClient); "button" with the text object "text"; "edit" with a bitmap object "text"
// whose link points into "frame.bmp"; "link" with a long LinkControl text.
inline void BuildSampleSkin(se::TSeSkinSource& skin, int extra_images = 0, int extra_objects = 0) {
  skin.Clear();
  skin.SetSkinName("Sample");
  skin.SetSkinVersion("1.0");
  skin.SetAuthor("Tester");
  skin.SetAuthorEMail("tester@example.org");
  skin.SetAuthorURL("http://example.org/");

  te::TteBitmap* frame = AddImage(skin, "frame.bmp", 4, 3, 0xFF808080);
  frame->SetPixel(1, 1, 0xFFFB03FA);
  frame->SetPixel(3, 2, 0xFF102030);
  te::TteBitmap* glass = AddImage(skin, "glass.bmp", 2, 2, 0x80FFFFFF);
  glass->AlphaBlend = true;
  te::TteBitmap* combo = AddImage(skin, "combo.bmp", 2, 1, 0xFF0000FF);
  combo->SetPixel(0, 0, 0x00000000);
  combo->AlphaBlend = true;
  // Extra images look like skin pictures: bands of gradients, a see-through corner.
  for (int i = 0; i < extra_images; ++i) {
    const int w = 24 + (i * 37) % 120, h = 16 + (i * 13) % 32;
    te::TteBitmap* image = AddImage(skin, "extra" + std::to_string(i) + ".bmp", w, h, 0);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Smooth shading with a little dither, which compresses about as well as real pictures.
        const te::TteColor hash = (x * 7919u + y * 104729u + i * 31u) * 2654435761u;
        const te::TteColor noise = (hash >> 28) < 3 ? hash >> 29 : 0;
        const auto shade = static_cast<te::TteColor>(96 + (y * 128) / h) + noise;
        image->SetPixel(x, y, x + y < 3 ? te::teTransparent
                                        : 0xFF000000u | (shade << 16) | ((shade + i) % 256 << 8) | (noise + x / 8) % 256);
      }
    }
    image->Transparent = true;
  }

  auto form = std::make_unique<se::TSeSkinObject>();
  form->SetName("Form");
  form->SetKind(se::skForm);
  form->SetColor(0x00E8E8E8);
  form->SetBoundsRect(se::RECT{0, 0, 200, 100});
  auto* title = AddChild<se::TSeTextObject>(*form, "Title", se::skTitle, 0x00FF8000);
  title->Font()->SetName("Arial");
  title->Font()->SetColor(0x00112233);
  title->FontFocused()->SetColor(0x00445566);
  title->SetAlign(se::saTop);
  AddChild<se::TSeSkinObject>(*form, "LeftBorder", se::skLeft, 0x00404040);
  AddChild<se::TSeSkinObject>(*form, "Client", se::skClient, 0x00FFFFFF);
  skin.Add(std::move(form));

  auto button = std::make_unique<se::TSeSkinObject>();
  button->SetName("button");
  button->SetColor(0x00C0C0C0);
  auto* text = AddChild<se::TSeTextObject>(*button, "text", se::skNone, fw::clNone);
  text->Font()->SetColor(0x00010101);
  text->FontPressed()->SetColor(0x00020202);
  text->FontHot()->SetColor(0x00030303);
  text->FontFocused()->SetColor(0x00040404);
  text->FontDisabled()->SetColor(0x00050505);
  skin.Add(std::move(button));

  auto edit = std::make_unique<se::TSeSkinObject>();
  edit->SetName("edit");
  edit->SetColor(0x00F0F0F0);
  auto* picture = AddChild<se::TSeBitmapObject>(*edit, "text", se::skNone, 0x00000000);
  te::TteBitmapLink link;
  link.Name = "frame.bmp";
  link.SetRect(te::RECT{0, 0, 4, 3});
  picture->SetBitmap(&link);
  skin.Add(std::move(edit));

  // A long text with a quote and a control character: the text form spreads it over lines.
  auto linked = std::make_unique<se::TSeLinkSkinObject>();
  linked->SetName("link");
  linked->SetLinkControl(std::string(70, 'a') + "'\t" + std::string(10, 'b'));
  skin.Add(std::move(linked));

  // Extra top-level objects, each with three children: a plain one, a text object and a
  // picture of one of the extra images.
  for (int i = 0; i < extra_objects; ++i) {
    auto object = std::make_unique<se::TSeSkinObject>();
    object->SetName("extra" + std::to_string(i));
    object->SetColor(static_cast<fw::TColor>(i));
    object->SetBoundsRect(se::RECT{i, i, i + 10, i + 20});
    AddChild<se::TSeSkinObject>(*object, "frame", se::skLeft, 0x00102030)->SetAlign(se::saLeft);
    AddChild<se::TSeTextObject>(*object, "text", se::skNone, fw::clNone)->SetAlign(se::saClient);
    auto* part = AddChild<se::TSeBitmapObject>(*object, "picture", se::skNone, 0);
    te::TteBitmapLink piece;
    piece.Name = "extra" + std::to_string(extra_images > 0 ? i % extra_images : 0) + ".bmp";
    piece.SetRect(te::RECT{0, 0, 8, 8});
    part->SetBitmap(&piece);
    skin.Add(std::move(object));
  }

  for (int i = 0; i < skin.GetCount(); ++i) {
    skin.GetObject(i)->SetBitmaps(&skin.Bitmaps());
    skin.GetObject(i)->AfterLoad();
  }
  skin.Colors().SetColor(te::ktcHint, 0x00ABCDEF);
  skin.Fonts().GetFont(te::ktfButtonTextHot)->SetColor(0x00123456);
}

// Everything a skin holds, as text: header, images (pixels in hex), objects (their component
// streams), tables (their stream blocks).
inline std::string Describe(const se::TSeSkinSource& skin) {
  std::ostringstream out;
  out << skin.SkinName() << '|' << skin.SkinVersion() << '|' << skin.Author() << '|' << skin.AuthorEMail() << '|'
      << skin.AuthorURL() << '\n';
  for (int i = 0; i < skin.Bitmaps().Count(); ++i) {
    const te::TteBitmap& image = *skin.Bitmaps().GetImage(i);
    out << "image " << image.Name() << ' ' << image.Width() << 'x' << image.Height() << " t" << image.Transparent
        << " a" << image.AlphaBlend << ':';
    for (int p = 0; p < image.Width() * image.Height(); ++p) out << ' ' << std::hex << image.Bits()[p] << std::dec;
    out << '\n';
  }
  for (int i = 0; i < skin.GetCount(); ++i) {
    out << "object " << skin.GetObject(i)->ClassName() << ':';
    for (std::uint8_t b : se::SkinObjectToBytes(*skin.GetObject(i))) out << ' ' << int(b);
    out << '\n';
  }
  std::ostringstream tables;
  skin.Colors().SaveToStream(tables);
  skin.SysColors().SaveToStream(tables);
  skin.Fonts().SaveToStream(tables);
  out << "tables " << tables.str() << '\n';
  return out.str();
}

}  // namespace sf_test

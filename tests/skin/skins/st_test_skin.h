// A small skin for the skin theme, built in code with the window geometry of our own skin: a 24
// pixel caption strip ("Top" with "TopLeft", the title "TopCenter" and "TopRight"), 4 pixel
// borders, a client, and caption buttons anchored to the title's right edge. Every part has its
// own flat colour or picture colour, so tests can tell from a pixel which part drew it. Used by
// the skin theme tests, the q88-skin tool tests and the skin theme benchmark.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "skin/graphics/te_bitmap.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"
#include "skin/skins/se_skin_filter.h"
#include "skin/skins/se_skin_object_classes.h"
#include "skin/skins/se_skin_source.h"

namespace st_test {

// Flat colours of the parts (framework colours, 0x00BBGGRR).
inline constexpr fw::TColor kTopColor = 0x00C08040;
inline constexpr fw::TColor kTitleColor = 0x00D09050;
inline constexpr fw::TColor kBorderColor = 0x00603010;
inline constexpr fw::TColor kClientColor = 0x00E8E8E8;
inline constexpr fw::TColor kFaceNormal = 0x00F0F0F0;
inline constexpr fw::TColor kFaceHot = 0x00F0C080;
inline constexpr fw::TColor kFacePressed = 0x00A06020;
inline constexpr fw::TColor kFaceFocused = 0x00E0E0A0;
inline constexpr fw::TColor kFaceDisabled = 0x00C0C0C0;
inline constexpr fw::TColor kAccent = 0x00D0862F;

// Picture colours (0xAARRGGBB) of the caption buttons: close normal, hot, pressed; minimise
// normal, hot, pressed.
inline constexpr te::TteColor kCloseNormal = 0xFFE04040;
inline constexpr te::TteColor kCloseHot = 0xFF40E040;
inline constexpr te::TteColor kClosePressed = 0xFF4040E0;
inline constexpr te::TteColor kMinNormal = 0xFFE0E040;
inline constexpr te::TteColor kMinHot = 0xFF40E0E0;
inline constexpr te::TteColor kMinPressed = 0xFF202020;

template <class T>
T* Add(se::TSeSkinObject& parent, const std::string& name, se::TSeKind kind, se::TSeAlign align, fw::TColor color,
       se::RECT bounds) {
  auto child = std::make_unique<T>();
  child->SetName(name);
  child->SetKind(kind);
  child->SetAlign(align);
  child->SetColor(color);
  child->SetBoundsRect(bounds);
  return static_cast<T*>(parent.Add(std::move(child)));
}

inline void Link(te::TteBitmapLink& link, const std::string& image, se::RECT r) {
  link.Name = image;
  link.SetRect(r);
}

inline void AddStrip(se::TSeSkinSource& skin, const std::string& name, std::initializer_list<te::TteColor> cells) {
  auto image = std::make_unique<te::TteBitmap>();
  image->SetName(name);
  image->SetSize(static_cast<int>(17 * cells.size()), 24);
  int x = 0;
  for (te::TteColor c : cells) {
    image->FillRect(se::RECT{x, 0, x + 17, 24}, c);
    x += 17;
  }
  skin.Bitmaps().Add(std::move(image));
}

// A colour button object: one colour per state.
inline se::TSeColorButtonObject* AddFace(se::TSeSkinObject& parent, const std::string& name, se::RECT bounds) {
  auto* face = Add<se::TSeColorButtonObject>(parent, name, se::skNone, se::saNone, kFaceNormal, bounds);
  face->SetHotColor(kFaceHot);
  face->SetPressedColor(kFacePressed);
  face->SetFocusedColor(kFaceFocused);
  face->SetDisabledColor(kFaceDisabled);
  return face;
}

// `extra_images` adds pictures (of 64 x 64 pixels) that no object uses, to give the skin the
// weight of a real one.
inline void BuildThemeSkin(se::TSeSkinSource& skin, int extra_images = 0) {
  skin.Clear();
  skin.SetSkinName("Theme test");
  AddStrip(skin, "close.bmp", {kCloseNormal, kCloseHot, kClosePressed});
  AddStrip(skin, "min.bmp", {kMinNormal, kMinHot, kMinPressed});
  for (int i = 0; i < extra_images; ++i) {
    auto image = std::make_unique<te::TteBitmap>();
    image->SetName("extra" + std::to_string(i) + ".bmp");
    image->SetSize(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        image->SetPixel(x, y, 0xFF000000u | (x * 4u) << 16 | (y * 4u) << 8 | (i * 16u % 256));
    skin.Bitmaps().Add(std::move(image));
  }

  // The window as stored: 300 x 200, the title 289 wide with the close button 5 pixels from its
  // right edge.
  auto form = std::make_unique<se::TSeSkinObject>();
  form->SetName("Form");
  form->SetKind(se::skForm);
  form->SetColor(fw::clNone);
  form->SetBoundsRect(se::RECT{0, 0, 300, 200});
  auto* top = Add<se::TSeSkinObject>(*form, "Top", se::skTop, se::saTop, kTopColor, {0, 0, 300, 24});
  top->SetDrawIfOwner(true);
  Add<se::TSeSkinObject>(*top, "TopLeft", se::skTopLeft, se::saLeft, kBorderColor, {0, 0, 5, 24});
  Add<se::TSeSkinObject>(*top, "TopRight", se::skTopRight, se::saRight, kBorderColor, {294, 0, 300, 24});
  auto* title = Add<se::TSeTextObject>(*top, "TopCenter", se::skTitle, se::saClient, kTitleColor, {5, 0, 294, 24});
  title->SetDrawIfOwner(true);
  title->SetTextMarginRightStretch(true);
  title->SetTextShiftSysIton(true);
  title->SetTextMarginLeft(3);
  auto* close =
      Add<se::TSeSysButtonSkinObject>(*title, "Close", se::skSysButton, se::saTopRight, fw::clNone, {272, 0, 289, 24});
  close->SetAction(se::sbaClose);
  Link(*close->Bitmap(), "close.bmp", {0, 0, 17, 24});
  Link(*close->BitmapHover(), "close.bmp", {17, 0, 34, 24});
  Link(*close->BitmapDown(), "close.bmp", {34, 0, 51, 24});
  // Picture objects of this family draw their picture only with a colour (clNone: plain).
  auto* min = Add<se::TSeSystemButton>(*title, "Min", se::skSysButton, se::saTopRight, 0, {253, 0, 270, 24});
  min->SetAction(se::sbaMinimize);
  Link(*min->Bitmap(), "min.bmp", {0, 0, 17, 24});
  Link(*min->ActiveBitmap(), "min.bmp", {0, 0, 17, 24});
  Link(*min->BitmapHot(), "min.bmp", {17, 0, 34, 24});
  Link(*min->BitmapPressed(), "min.bmp", {34, 0, 51, 24});
  auto* restore = Add<se::TSeSysButtonSkinObject>(*title, "Restore", se::skSysButton, se::saTopRight, fw::clNone,
                                                  {234, 0, 251, 24});
  restore->SetAction(se::sbaRestore);
  Link(*restore->Bitmap(), "min.bmp", {0, 0, 17, 24});
  Add<se::TSeSkinObject>(*form, "Bottom", se::skBottom, se::saBottom, kBorderColor, {0, 196, 300, 200});
  Add<se::TSeSkinObject>(*form, "Left", se::skLeft, se::saLeft, kBorderColor, {0, 24, 4, 196});
  // A border without a border kind: the hit test finds it only through the frame geometry.
  Add<se::TSeSkinObject>(*form, "Right", se::skNone, se::saRight, kBorderColor, {296, 24, 300, 196});
  Add<se::TSeSkinObject>(*form, "Client", se::skClient, se::saClient, kClientColor, {4, 24, 296, 196});
  skin.Add(std::move(form));

  auto button = std::make_unique<se::TSeSkinObject>();
  button->SetName("Button");
  AddFace(*button, "Face", {0, 0, 60, 22})->SetMasked(false);
  skin.Add(std::move(button));

  auto spin = std::make_unique<se::TSeSkinObject>();
  spin->SetName("SpinButton");
  AddFace(*spin, "Face", {0, 0, 16, 16});
  skin.Add(std::move(spin));

  auto edit = std::make_unique<se::TSeSkinObject>();
  edit->SetName("Edit");
  AddFace(*edit, "Frame", {0, 0, 40, 20});
  AddFace(*edit, "Button", {0, 0, 16, 16});
  skin.Add(std::move(edit));

  auto scroll = std::make_unique<se::TSeSkinObject>();
  scroll->SetName("ScrollBar");
  scroll->SetMasked(false);
  for (const char* part : {"TopButton", "BottomButton", "LeftButton", "RightButton", "HorzSlider", "VertSlider",
                           "HorzFrame", "VertFrame"}) {
    AddFace(*scroll, part, {0, 0, 16, 16});
  }
  skin.Add(std::move(scroll));

  auto check = std::make_unique<se::TSeSkinObject>();
  check->SetName("Checkbox");
  AddFace(*check, "Checked", {0, 0, 13, 13})->SetColor(kAccent);
  AddFace(*check, "Unchecked", {0, 0, 13, 13});
  skin.Add(std::move(check));

  auto progress = std::make_unique<se::TSeSkinObject>();
  progress->SetName("ProgressBar");
  AddFace(*progress, "Frame", {0, 0, 40, 16})->SetMasked(false);
  AddFace(*progress, "Bar", {0, 0, 10, 16})->SetColor(kAccent);
  skin.Add(std::move(progress));

  auto group = std::make_unique<se::TSeSkinObject>();
  group->SetName("GroupBox");
  AddFace(*group, "Frame", {0, 0, 40, 40})->SetColor(kBorderColor);
  skin.Add(std::move(group));

  auto custom = std::make_unique<se::TSeSkinObject>();
  custom->SetName("CustomColors");
  Add<se::TSeSkinObject>(*custom, "Accent", se::skNone, se::saNone, kAccent, {});
  skin.Add(std::move(custom));

  auto bounded = std::make_unique<se::TSeSkinObject>();
  bounded->SetName("Gauge");
  Add<se::TSeSkinObject>(*bounded, "Bounds", se::skNone, se::saNone, fw::clNone, {1, 2, 30, 40});
  skin.Add(std::move(bounded));

  for (int i = 0; i < skin.GetCount(); ++i) {
    skin.GetObject(i)->SetBitmaps(&skin.Bitmaps());
    skin.GetObject(i)->AfterLoad();
  }
  skin.Colors().SetColor(te::ktcBorder, 0x00102030);
  skin.Colors().SetColor(te::ktcEditSelection, kAccent);
}

// The skin in the maximum variant, as stored in window descriptions and .mskn files.
inline std::string ThemeSkinBytes(int extra_images = 0) {
  se::TSeSkinSource skin;
  BuildThemeSkin(skin, extra_images);
  std::ostringstream out;
  se::TSeSkinFilterMaxCompression filter;
  filter.SetSkinSource(&skin);
  filter.WriteSkin(out);
  return out.str();
}

}  // namespace st_test

/*
 * TPicture owns at most one TGraphic and re-raises that graphic's change events as its own. A
 * graphic comes in by copying, which makes a new instance of the source's class and then calls
 * Assign. It can also come in by streaming, which stores a one-byte name length, the class name,
 * and then the graphic's own data.
 */
#include "framework/graphics/picture.h"

#include <string>
#include <utility>

#include "framework/classes/class_registry.h"
#include "framework/classes/prop_list.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/graphics_errors.h"
#include "framework/graphics/icon.h"
#include "framework/graphics/register_graphics.h"
#include "framework/streaming/filer.h"

namespace fw {

namespace {

std::unique_ptr<TGraphic> NewGraphicOf(const TClassInfo& cls) {
  // The class must derive from TGraphic and be creatable. Anything else is rejected, including a
  // name found in the registry that belongs to another kind of class.
  if (!cls.InheritsFrom(TGraphic::StaticClass()) || !cls.CanCreate()) {
    throw EInvalidGraphic("Unknown picture class " + cls.Name());
  }
  return CreateInstanceOf<TGraphic>(cls);
}

}  // namespace

const TClassInfo& TPicture::StaticClass() {
  static const auto info = MakeClassInfo<TPicture>("TPicture");
  return *info;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Install(std::unique_ptr<TGraphic> graphic) {
  graphic_ = std::move(graphic);
  // Each install rewires the new graphic's OnChange to this picture and fires one change for the
  // swap itself.
  if (graphic_) graphic_->OnChange = [this](TObject*) { OnChange(this); };
  OnChange(this);
}

void TPicture::SetGraphic(const TGraphic* graphic) {
  if (graphic == nullptr) {
    Install(nullptr);
    return;
  }
  if (graphic == graphic_.get()) return;
  std::unique_ptr<TGraphic> copy = NewGraphicOf(graphic->ClassType());
  copy->Assign(graphic);
  Install(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
  // Asking for a bitmap while another kind of graphic is held discards that graphic for an empty
  // TBitmap.
  if (!As<TBitmap>(graphic_.get())) Install(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(graphic_.get());
}

TIcon* TPicture::Icon() {
  if (!As<TIcon>(graphic_.get())) Install(std::make_unique<TIcon>());
  return static_cast<TIcon*>(graphic_.get());
}

void TPicture::Assign(const TPersistent* source) {
  if (source == nullptr) {
    SetGraphic(nullptr);
  } else if (const TPicture* other = As<TPicture>(source)) {
    if (other != this) SetGraphic(other->graphic_.get());
  } else if (const TGraphic* graphic = As<TGraphic>(source)) {
    SetGraphic(graphic);
  } else {
    TPersistent::Assign(source);
  }
}

void TPicture::AssignTo(TPersistent* dest) const {
  // A picture copies into whatever accepts its graphic.
  if (graphic_ && As<TGraphic>(dest) != nullptr) {
    dest->Assign(graphic_.get());
    return;
  }
  TPersistent::AssignTo(dest);
}

void TPicture::DefineProperties(TFiler& filer) {
  filer.DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); },
      graphic_ && !graphic_->Empty());
}

void TPicture::ReadData(TStream& stream) {
  std::uint8_t length = 0;
  stream.ReadBuffer(&length, 1);
  std::string name(length, '\0');
  stream.ReadBuffer(name.data(), name.size());
  // Classes are registered before the lookup so the built-in graphic classes can be found by name.
  RegisterGraphicsClasses();
  const TClassInfo* cls = FindClass(name);
  if (cls == nullptr) throw EInvalidGraphic("Unknown picture class " + name);
  std::unique_ptr<TGraphic> graphic = NewGraphicOf(*cls);
  graphic->ReadData(stream);
  // The new graphic replaces the old one only after its data has been read, so a failed read
  // leaves the picture unchanged.
  Install(std::move(graphic));
}

void TPicture::WriteData(TStream& stream) const {
  const std::string& name = graphic_->ClassName();
  // The length is one byte, so names longer than 255 bytes are cut to 255.
  std::uint8_t length = static_cast<std::uint8_t>(name.size() > 255 ? 255 : name.size());
  stream.WriteBuffer(&length, 1);
  stream.WriteBuffer(name.data(), length);
  graphic_->WriteData(stream);
}

}  // namespace fw

/*
 * Holds one skin in memory and moves it between streams, files and other skin sources. Loading
 * picks a filter, empties the source, lets the filter fill it, and then unmasks client objects;
 * saving hands the source to a filter. Top-level objects are owned in objects_ and linked to
 * bitmaps_, so objects are always released before the images. Assign copies another source and
 * reuses image storage when the sizes match. images_recoloured_ records whether hue or brightness
 * changes have left the objects' scanned links out of date for such a copy.
 */
#include "skin/skins/se_skin_source.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "platform/core/ascii.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/skins/se_image_copy.h"
#include "skin/skins/se_skin_filter.h"
#include "skin/skins/se_skin_records.h"

namespace se {

namespace {

// Reads with one filter into `source`. Truncation found by the graphics layer's record readers
// surfaces as the framework's stream read error, like every other short read of a skin.
void ReadWith(TSeSkinFilterClass cls, TSeSkinSource& source, std::istream& in) {
  // The source is emptied after the filter is made and before reading starts, so a read that
  // throws leaves whatever was read up to that point.
  std::unique_ptr<TSeSkinFilter> filter = cls->create();
  source.Clear();
  filter->SetSkinSource(&source);
  try {
    filter->ReadSkin(in);
  } catch (const te::TteStreamError& e) {
    // Rethrown as the framework's read error, so callers catch a single class for every truncated
    // skin.
    throw fw::EReadError(e.what());
  }
}

void WriteWith(TSeSkinFilterClass cls, TSeSkinSource& source, std::ostream& out) {
  std::unique_ptr<TSeSkinFilter> filter = cls->create();
  filter->SetSkinSource(&source);
  filter->WriteSkin(out);
}

// The directory of the running program, for names given relative to it.
std::filesystem::path ProgramDirectory() {
  std::error_code ec;
  // /proc/self/exe is a Linux link to the running executable. On failure an empty path is
  // returned, and joining a name onto it leaves the name unchanged.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

bool FileExists(const std::string& name) {
  std::error_code ec;
  // The error_code overload reports a missing or unreadable path as false instead of throwing; a
  // directory also gives false.
  return std::filesystem::is_regular_file(name, ec);
}

}  // namespace

const fw::TClassInfo& TSeSkinSource::StaticClass() {
  // Built once, on the first call; each published text is registered under its name with its
  // getter and setter.
  static const auto info = fw::MakeClassInfo<TSeSkinSource>("TSeSkinSource", [](auto& p) {
    p.String("SkinName", &TSeSkinSource::SkinName, &TSeSkinSource::SetSkinName);
    p.String("SkinVersion", &TSeSkinSource::SkinVersion, &TSeSkinSource::SetSkinVersion);
    p.String("Author", &TSeSkinSource::Author, &TSeSkinSource::SetAuthor);
    p.String("AuthorEMail", &TSeSkinSource::AuthorEMail, &TSeSkinSource::SetAuthorEMail);
    p.String("AuthorURL", &TSeSkinSource::AuthorURL, &TSeSkinSource::SetAuthorURL);
  });
  return *info;
}

TSeSkinSource::TSeSkinSource()
    : skin_name_("Untitled skin"),
      skin_version_("6.0"),
      author_("Unknown"),
      colors_(std::make_unique<te::TteThemeColors>()),
      sys_colors_(std::make_unique<te::TteThemeSysColors>()),
      fonts_(std::make_unique<te::TteThemeFonts>()) {
  InstallSkinRecordStreaming();
  for (std::size_t i = 0; i < te::kThemeColorCount; ++i) {
    const te::TColor value = te::ThemeColorDefaults[i];
    // Every default colour is copied except kKeepThemeColor, which is stored as 0.
    colors_->SetColor(static_cast<te::TteThemeColor>(i), value == te::kKeepThemeColor ? 0 : value);
  }
}

TSeSkinSource::~TSeSkinSource() { Clear(); }

TSeSkinObject* TSeSkinSource::GetObject(int index) const {
  if (index < 0 || index >= GetCount()) return nullptr;
  return objects_[static_cast<std::size_t>(index)].get();
}

TSeSkinObject* TSeSkinSource::Add(std::unique_ptr<TSeSkinObject> object) {
  // A null object appends nothing and gives null back.
  if (object == nullptr) return nullptr;
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

std::unique_ptr<TSeSkinObject> TSeSkinSource::Remove(TSeSkinObject* object) {
  // Matches by pointer identity, and erase keeps the order of the remaining objects.
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<TSeSkinObject> removed = std::move(*it);
  objects_.erase(it);
  return removed;
}

TSeSkinObject* TSeSkinSource::GetObjectByName(std::string_view name) const {
  const std::size_t slash = name.find('\\');
  for (const auto& object : objects_) {
    if (plat::EqualsIgnoringAsciiCase(object->Name(), name)) return object.get();
    // Objects are tried in order, each first against the whole name and then against the part
    // before the first backslash. The first prefix match ends the search with its FindObjectByName
    // result, even a null one. For example, "Main\Title" finds an object named "main" and returns
    // its search for "Title".
    if (slash != std::string_view::npos && plat::EqualsIgnoringAsciiCase(object->Name(), name.substr(0, slash))) {
      return object->FindObjectByName(name.substr(slash + 1));
    }
  }
  return nullptr;
}

TSeSkinObject* TSeSkinSource::GetObjectByKind(TSeKind kind) const {
  for (const auto& object : objects_) {
    if (object->Kind() == kind) return object.get();
  }
  return nullptr;
}

void TSeSkinSource::Clear() {
  // Objects hold links into the images, so they go first.
  objects_.clear();
  bitmaps_.Clear();
  // No images are left, so there is nothing recoloured for a later Assign to scan again.
  images_recoloured_ = false;
}

void TSeSkinSource::AddLoaded(std::unique_ptr<TSeSkinObject> object) {
  TSeSkinObject* added = Add(std::move(object));
  if (added == nullptr) return;
  // The object receives the image list before AfterLoad runs.
  added->SetBitmaps(&bitmaps_);
  added->AfterLoad();
}

void TSeSkinSource::Assign(const fw::TPersistent* source) {
  const auto* other = fw::As<TSeSkinSource>(source);
  if (other == nullptr) {
    inherited::Assign(source);
    return;
  }
  // Assigning to itself would clear the very objects it copies from, so it returns at once.
  if (other == this) return;
  // A working copy is assigned again from the same skin after every colour change. When the
  // images have the same sizes as before, their storage is reused and only the pixels copied.
  bool same_images = bitmaps_.Count() == other->bitmaps_.Count();
  for (int i = 0; same_images && i < bitmaps_.Count(); ++i) {
    const te::TteBitmap& mine = *bitmaps_.GetImage(i);
    const te::TteBitmap& theirs = *other->bitmaps_.GetImage(i);
    // Each pair must be both empty or both filled, so the pixel copy below never meets an empty
    // image on only one side.
    same_images = mine.Width() == theirs.Width() && mine.Height() == theirs.Height() && mine.Empty() == theirs.Empty();
  }
  // The objects go before any image is reused or freed, in the same order as Clear.
  objects_.clear();
  if (!same_images) bitmaps_.Clear();
  skin_name_ = other->skin_name_;
  skin_version_ = other->skin_version_;
  author_ = other->author_;
  author_email_ = other->author_email_;
  author_url_ = other->author_url_;
  for (int i = 0; i < other->bitmaps_.Count(); ++i) {
    const te::TteBitmap& theirs = *other->bitmaps_.GetImage(i);
    te::TteBitmap* image = same_images ? bitmaps_.GetImage(i) : bitmaps_.Add(std::make_unique<te::TteBitmap>());
    if (same_images) {
      if (!theirs.Empty()) {
        // Matching sizes let the pixels be copied in place at 4 bytes each; a 10 by 20 image
        // copies 800 bytes.
        std::memcpy(image->Bits(), theirs.Bits(), std::size_t(theirs.Width()) * theirs.Height() * 4);
      }
    } else {
      image->Assign(theirs);
    }
    // Assign stops at an empty image; the name and flags still belong to the copy.
    image->SetName(theirs.Name());
    image->Transparent = theirs.Transparent;
    image->AlphaBlend = theirs.AlphaBlend;
  }
  {
    // The copies' links take over the flags scanned on the source's pictures, unless those
    // pictures have been recoloured since their links were scanned.
    std::optional<TSeImageCopyScope> copying;
    // When emplaced, the scope covers exactly the object copies below and ends before the tables
    // are assigned.
    if (!other->images_recoloured_) copying.emplace(other->bitmaps_, bitmaps_);
    for (const auto& object : other->objects_) {
      if (std::unique_ptr<TSeSkinObject> copy = object->CreateCopy()) AddLoaded(std::move(copy));
    }
  }
  // The copy's pixels equal the source's images, and its links were taken over or scanned afresh,
  // so it starts out not recoloured.
  images_recoloured_ = false;
  fonts_->Assign(other->fonts_.get());
  colors_->Assign(other->colors_.get());
  sys_colors_->Assign(other->sys_colors_.get());
}

void TSeSkinSource::LoadFromStream(std::istream& in) {
  TSeSkinFilterClass cls = GetThemeFilterBySign(in);
  // A stream whose signature no filter claims is read with the default filter.
  if (cls == nullptr) cls = DefaultFilter();
  ReadWith(cls, *this, in);
  // Runs only after a complete read; an exception from the reader skips it.
  CheckingObject();
}

void TSeSkinSource::SaveToStream(std::ostream& out) { WriteWith(DefaultFilter(), *this, out); }

void TSeSkinSource::LoadFromFile(const std::string& file_name) {
  if (file_name.empty()) return;
  std::string name = file_name;
  // A name that is not found as given, and that is not of drive-letter form like "C:...", is tried
  // next to the program. For example, "skins/a.skn" becomes the program directory joined with it.
  if (!FileExists(name) && (name.size() < 2 || name[1] != ':')) {
    name = (ProgramDirectory() / name).string();
  }
  if (!FileExists(name)) return;
  TSeSkinFilterClass cls = GetThemeFilterByExtension(name);
  // An extension no filter claims leaves the source untouched, with nothing cleared.
  if (cls == nullptr) return;
  std::ifstream in(name, std::ios::binary);
  if (!in) throw fw::EStreamError("Cannot open file \"" + name + "\"");
  ReadWith(cls, *this, in);
  CheckingObject();
}

void TSeSkinSource::SaveToFile(const std::string& file_name) {
  if (file_name.empty()) return;
  TSeSkinFilterClass cls = GetThemeFilterByExtension(file_name);
  // Unlike LoadFromFile, an unknown extension falls back to the default filter here.
  if (cls == nullptr) cls = DefaultFilter();
  std::ofstream out(file_name, std::ios::binary | std::ios::trunc);
  if (!out) throw fw::EStreamError("Cannot create file \"" + file_name + "\"");
  WriteWith(cls, *this, out);
  // Flushing before the check means a failed final write is reported as EWriteError instead of
  // being lost when the stream closes.
  out.flush();
  if (!out) throw fw::EWriteError(fw::msg::kWriteError);
}

void TSeSkinSource::ChangeSkinSourceHue(int delta) {
  // Once any nonzero change has happened the flag stays set; a zero delta leaves it as it was.
  images_recoloured_ = images_recoloured_ || delta != 0;
  for (int i = 0; i < bitmaps_.Count(); ++i) bitmaps_.GetImage(i)->ChangeBitmapHue(delta);
  for (const auto& object : objects_) object->ChangeHue(delta);
}

void TSeSkinSource::ChangeSkinSourceBrightness(int delta) {
  images_recoloured_ = images_recoloured_ || delta != 0;
  for (int i = 0; i < bitmaps_.Count(); ++i) bitmaps_.GetImage(i)->ChangeBitmapBrightness(delta);
  for (const auto& object : objects_) object->ChangeBrightness(delta);
}

void TSeSkinSource::CheckingObject() {
  for (const auto& object : objects_) {
    // Each top-level object is searched for a client object, and any one found is unmasked.
    if (TSeSkinObject* client = object->FindObjectByKind(skClient)) client->SetMasked(false);
  }
}

}  // namespace se

/*
 * Keeps a list of themes as saved bytes, each item a TTeThemeStream holding one theme's bytes and
 * display name. GetTheme builds a fresh theme from those bytes on every call. Items persist
 * through the binary ThemeStream property: one kind byte, then for stored items a 4-byte name
 * length, the name, an 8-byte data length and the data. Legacy items are read as a theme stream
 * and re-saved into the stored form. The list's Loaded frees the legacy theme objects kept while
 * reading.
 */
#include "skin/theme/te_engine_list.h"

#include <cstring>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/streaming/filer.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_names.h"

namespace te {

namespace {

// Kind byte written before each item's data. Any other value read leaves the item unchanged.
enum ThemeStreamKind : std::uint8_t { kEmptyItem = 0, kLegacyItem = 1, kStoredItem = 2 };

std::int32_t ReadInt32(fw::TStream& in) {
  std::uint8_t b[4];
  in.ReadBuffer(b, 4);
  // Little-endian assembly: bytes 01 00 00 00 read as 1, and FF FF FF FF as -1.
  return static_cast<std::int32_t>(std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                                   std::uint32_t{b[3]} << 24);
}

void WriteInt32(fw::TStream& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  out.WriteBuffer(b, 4);
}

// A length read from the stream that must fit in what is left of it.
std::size_t CheckedLength(fw::TStream& in, std::int32_t length) {
  // Rejects negative lengths and lengths past the end of the stream before anything is allocated.
  // Example: with size 100 and position 10, a length of 95 throws EReadError.
  if (length < 0 || length > in.Size() - in.Position()) throw fw::EReadError(fw::msg::kReadError);
  return static_cast<std::size_t>(length);
}

void CopyBytes(const fw::TMemoryStream& from, fw::TMemoryStream& to) {
  // The destination is emptied first and rewound afterwards, so it holds exactly the source's
  // bytes with its position at 0.
  to.Clear();
  if (!from.Bytes().empty()) to.WriteBuffer(from.Bytes().data(), from.Bytes().size());
  to.SetPosition(0);
}

}  // namespace

// ---- TTeThemeStream

const fw::TClassInfo& TTeThemeStream::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeThemeStream>("TTeThemeStream", [](auto& p) {
    p.String("ThemeStore", &TTeThemeStream::ThemeStore, &TTeThemeStream::SetThemeStore);
    p.Integer("Tag", &TTeThemeStream::Tag, &TTeThemeStream::SetTag).Default(0);
  });
  return *info;
}

TTeThemeStream::TTeThemeStream() : display_name_(rs::kEmptyThemeStore) {}

TTeThemeStream::~TTeThemeStream() = default;

std::unique_ptr<TteTheme> TTeThemeStream::GetTheme() const {
  if (stream_.Bytes().empty()) return nullptr;
  // A separate memory stream reads the bytes, so stream_'s position is untouched. Each call
  // returns a new theme owned by the caller, or null when the item is empty.
  fw::TMemoryStream bytes(stream_.View());
  return LoadThemeFromStream(bytes);
}

void TTeThemeStream::SetTheme(TteTheme* theme) {
  // A null theme changes nothing and fires no OnChange.
  if (theme == nullptr) return;
  stream_.Clear();
  SaveThemeToStream(theme, stream_);
  stream_.SetPosition(0);
  display_name_ = theme->Name();
  if (OnChange) OnChange(this);
}

void TTeThemeStream::FreeLegacyTheme() { legacy_theme_.reset(); }

void TTeThemeStream::DefineProperties(fw::TFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "ThemeStream", [this](fw::TStream& in) { ReadThemeStream(in); },
      [this](fw::TStream& out) { WriteThemeStream(out); }, true);
}

void TTeThemeStream::ReadThemeStream(fw::TStream& in) {
  std::uint8_t kind = kEmptyItem;
  in.ReadBuffer(&kind, 1);
  if (kind == kStoredItem) {
    const std::size_t name_length = CheckedLength(in, ReadInt32(in));
    std::string name(name_length, '\0');
    if (name_length > 0) in.ReadBuffer(name.data(), name_length);
    // Eight bytes of length, of which only the low four have ever meant anything.
    const std::int32_t low = ReadInt32(in);
    // The high half is read only to advance the stream and is discarded.
    ReadInt32(in);
    const std::size_t length = CheckedLength(in, low);
    std::vector<std::uint8_t> bytes(length);
    if (length > 0) in.ReadBuffer(bytes.data(), length);
    stream_.Clear();
    if (length > 0) stream_.WriteBuffer(bytes.data(), length);
    stream_.SetPosition(0);
    display_name_ = std::move(name);
  } else if (kind == kLegacyItem) {
    std::unique_ptr<TteTheme> theme = LoadThemeFromStream(in);
    // A legacy theme that fails to load leaves the item unchanged.
    if (theme == nullptr) return;
    fw::TMemoryStream stored;
    SaveThemeToStream(theme.get(), stored);
    CopyBytes(stored, stream_);
    display_name_ = theme->Name();
    // The loaded theme is kept until the list's Loaded calls FreeLegacyTheme.
    legacy_theme_ = std::move(theme);
  }
}

void TTeThemeStream::WriteThemeStream(fw::TStream& out) const {
  // An empty item writes only the kind byte, which the reader treats as nothing to load.
  if (stream_.Bytes().empty()) {
    const std::uint8_t kind = kEmptyItem;
    out.WriteBuffer(&kind, 1);
    return;
  }
  const std::uint8_t kind = kStoredItem;
  out.WriteBuffer(&kind, 1);
  WriteInt32(out, static_cast<std::int32_t>(display_name_.size()));
  if (!display_name_.empty()) out.WriteBuffer(display_name_.data(), display_name_.size());
  WriteInt32(out, static_cast<std::int32_t>(stream_.Bytes().size()));
  // The high half of the 8-byte length is always written as 0.
  WriteInt32(out, 0);
  out.WriteBuffer(stream_.Bytes().data(), stream_.Bytes().size());
}

void TTeThemeStream::Assign(const fw::TPersistent* source) {
  // Copies the bytes, display name and tag. The legacy theme and OnChange are not copied.
  if (const auto* other = fw::As<TTeThemeStream>(source)) {
    CopyBytes(other->stream_, stream_);
    display_name_ = other->display_name_;
    tag_ = other->tag_;
    return;
  }
  inherited::Assign(source);
}

// ---- TTeThemeCollection

const fw::TClassInfo& TTeThemeCollection::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeThemeCollection>("TTeThemeCollection");
  return *info;
}

TTeThemeCollection::TTeThemeCollection(TTeThemeList* owner) : fw::TCollection(TTeThemeStream::StaticClass(), owner) {}

TTeThemeStream* TTeThemeCollection::Items(int index) const {
  // An out-of-range index gives null instead of throwing.
  return index >= 0 && index < Count() ? ItemAs<TTeThemeStream>(index) : nullptr;
}

// ---- TTeThemeList

const fw::TClassInfo& TTeThemeList::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeThemeList>("TTeThemeList", [](auto& p) {
    p.Collection("Themes", &TTeThemeList::Themes);
    p.String("Version", &TTeThemeList::Version, &TTeThemeList::SetVersion).Stored(false);
  });
  return *info;
}

TTeThemeList::TTeThemeList() : themes_(std::make_unique<TTeThemeCollection>(this)) {}

TTeThemeList::~TTeThemeList() = default;

// The list keeps its own collection and copies the given items into it through Assign.
void TTeThemeList::SetThemes(TTeThemeCollection* themes) { themes_->Assign(themes); }

void TTeThemeList::Loaded() {
  inherited::Loaded();
  // Runs after every item is read, so the legacy themes are no longer needed.
  for (int i = 0; i < themes_->Count(); ++i) themes_->Items(i)->FreeLegacyTheme();
}

}  // namespace te

// Themes stored inside a window description: a TTeThemeList component holds a collection of
// TTeThemeStream items, each keeping one theme's bytes (as the theme's kind writes them) under a
// display name, in the binary property "ThemeStream".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/classes/collection.h"
#include "framework/classes/component.h"
#include "framework/classes/stream.h"

namespace te {

class TteTheme;
class TTeThemeList;

class TTeThemeStream : public fw::TCollectionItem {
  Q88_CLASS(TTeThemeStream, fw::TCollectionItem)
 public:
  TTeThemeStream();
  ~TTeThemeStream() override;

  // A new theme loaded from the stored bytes through the registry of kinds; null when nothing is
  // stored or no kind takes the bytes.
  std::unique_ptr<TteTheme> GetTheme() const;
  // Stores `theme` (nothing for null) through the registry under the theme's name, then calls
  // OnChange.
  void SetTheme(TteTheme* theme);

  // The display name; "(empty)" until a theme is stored. Writing it is ignored.
  const std::string& ThemeStore() const { return display_name_; }
  void SetThemeStore(const std::string&) {}
  std::int32_t Tag() const { return tag_; }
  void SetTag(std::int32_t tag) { tag_ = tag; }

  // The stored theme's bytes.
  const fw::TMemoryStream& Stream() const { return stream_; }
  // The theme read from an old description's item, kept until the list has loaded.
  TteTheme* LegacyTheme() const { return legacy_theme_.get(); }
  void FreeLegacyTheme();

  std::string DisplayName() const override { return display_name_; }
  void DefineProperties(fw::TFiler& filer) override;
  void Assign(const fw::TPersistent* source) override;

  // The "ThemeStream" value: a kind byte (0 empty, 2 stored, 1 an old form holding a theme stream
  // directly), then for kind 2 the display name as a stream string, an eight-byte length of which
  // only the low four bytes count, and the theme's bytes. Bad bytes raise the stream error and
  // leave the item as it was.
  void ReadThemeStream(fw::TStream& in);
  void WriteThemeStream(fw::TStream& out) const;

  std::function<void(TTeThemeStream*)> OnChange;

 private:
  std::unique_ptr<TteTheme> legacy_theme_;
  fw::TMemoryStream stream_;
  std::string display_name_;
  std::int32_t tag_ = 0;
};

class TTeThemeCollection : public fw::TCollection {
  Q88_CLASS(TTeThemeCollection, fw::TCollection)
 public:
  explicit TTeThemeCollection(TTeThemeList* owner = nullptr);

  TTeThemeStream* Add() { return static_cast<TTeThemeStream*>(fw::TCollection::Add()); }
  // Null outside 0 .. Count() - 1.
  TTeThemeStream* Items(int index) const;
};

class TTeThemeList : public fw::TComponent {
  Q88_CLASS(TTeThemeList, fw::TComponent)
 public:
  TTeThemeList();
  ~TTeThemeList() override;

  TTeThemeCollection* Themes() const { return themes_.get(); }
  void SetThemes(TTeThemeCollection* themes);
  std::string Version() const { return "6.0"; }
  void SetVersion(const std::string&) {}

  // Frees the legacy themes of the items once everything is read.
  void Loaded() override;

 private:
  std::unique_ptr<TTeThemeCollection> themes_;
};

}  // namespace te

// Theme links: components that own a theme of their own, for the controls that point to them
// instead of using the current theme. TTeThemeLink picks its theme from a theme list, a file or a
// built-in kind, like the engine does for the current theme, and tells subscribers through the
// link-changed message whenever its theme changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/classes/component.h"

namespace te {

class TteTheme;
class TTeThemeList;

class TteCustomThemeLink : public fw::TComponent {
  Q88_CLASS(TteCustomThemeLink, fw::TComponent)
 public:
  // The link's theme; null when it has none.
  virtual TteTheme* GetTheme() const = 0;
};

class TTeThemeLink : public TteCustomThemeLink {
  Q88_CLASS(TTeThemeLink, TteCustomThemeLink)
 public:
  TTeThemeLink();
  ~TTeThemeLink() override;

  TteTheme* GetTheme() const override { return theme_.get(); }
  // Frees the link's theme (if any) and sends the link-changed message.
  void ReleaseTheme();

  std::int32_t DeltaHue() const { return delta_hue_; }
  void SetDeltaHue(std::int32_t value);
  std::int32_t DeltaBrightness() const { return delta_brightness_; }
  void SetDeltaBrightness(std::int32_t value);
  const std::string& ThemeFile() const { return theme_file_; }
  // A file that fails to load keeps the previous theme.
  void SetThemeFile(const std::string& name);
  TTeThemeList* ThemeList() const { return theme_list_; }
  void SetThemeList(TTeThemeList* list);
  std::int32_t ThemeIndex() const { return theme_index_; }
  // Loads the item (the index clamped to the last one); without a usable list the theme is
  // released, except while loading.
  void SetThemeIndex(std::int32_t index);
  const std::string& ThemeBuilding() const { return theme_building_; }
  void SetThemeBuilding(const std::string& name);
  std::string Version() const { return "6.0"; }
  void SetVersion(const std::string&) {}

  void Loaded() override;
  void Notification(fw::TComponent* component, fw::TOperation operation) override;

 private:
  // Replaces the link's theme by `theme`, applies the link's deltas and tells the subscribers.
  void TakeTheme(std::unique_ptr<TteTheme> theme);
  void ApplyDeltas();
  void Changed();

  std::unique_ptr<TteTheme> theme_;
  std::int32_t delta_hue_ = 0;
  std::int32_t delta_brightness_ = 0;
  std::string theme_file_;
  TTeThemeList* theme_list_ = nullptr;
  std::int32_t theme_index_ = -1;
  std::string theme_building_;
};

}  // namespace te

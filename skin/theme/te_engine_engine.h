// TTeThemeEngine: the component that picks the application's current theme (from a theme list
// item, a file or a built-in kind), applies the application's hue and brightness shift to it, and
// keeps its properties in step when the current theme changes by other means.
#pragma once

#include <cstdint>
#include <string>

#include "framework/classes/component.h"
#include "framework/classes/method.h"
#include "skin/theme/te_theme_manager.h"

namespace te {

class TTeThemeList;

class TTeThemeEngine : public fw::TComponent, public TteThemeSubscriber {
  Q88_CLASS(TTeThemeEngine, fw::TComponent)
 public:
  // Subscribes to the theme message.
  TTeThemeEngine();
  ~TTeThemeEngine() override;

  std::int32_t DeltaHue() const { return delta_hue_; }
  void SetDeltaHue(std::int32_t value);
  std::int32_t DeltaBrightness() const { return delta_brightness_; }
  void SetDeltaBrightness(std::int32_t value);
  const std::string& ThemeFile() const { return theme_file_; }
  void SetThemeFile(const std::string& name);
  TTeThemeList* ThemeList() const { return theme_list_; }
  void SetThemeList(TTeThemeList* list);
  std::int32_t ThemeIndex() const { return theme_index_; }
  // Makes the list item (the index clamped to the last one) the current theme; without a list
  // item to load and without a theme file, the current theme is released.
  void SetThemeIndex(std::int32_t index);
  const std::string& ThemeBuilding() const { return theme_building_; }
  void SetThemeBuilding(const std::string& name);
  std::string Version() const { return "6.0"; }
  void SetVersion(const std::string&) {}

  // Both shifts back to 0, on the engine and on the current theme.
  void ResetThemeColors();
  void ResetThemeHue();
  void ResetThemeBrightness();

  void Loaded() override;
  void Notification(fw::TComponent* component, fw::TOperation operation) override;
  void DispatchThemeMessage(fw::TMessage& message) override;

  // After the current theme was set, replaced or released.
  fw::TNotifyEvent OnThemeChanged;

 private:
  // Makes `theme` current and applies the engine's shifts.
  void MakeCurrent(std::unique_ptr<TteTheme> theme);
  bool DesigningOrLoading() const;
  void ThemeSet();
  void ThemeReleased();

  std::int32_t delta_hue_ = 0;
  std::int32_t delta_brightness_ = 0;
  std::string theme_file_;
  TTeThemeList* theme_list_ = nullptr;
  std::int32_t theme_index_ = -1;
  std::string theme_building_;
  // True while the engine itself changes the current theme: its setters already decided the
  // properties, which the change notification must not second-guess.
  bool changing_theme_ = false;
};

}  // namespace te

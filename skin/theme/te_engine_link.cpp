/*
 * Gives controls a theme owned by the link itself, separate from the application's current theme.
 * Each successful setter replaces the owned theme through TakeTheme, which applies any non-zero
 * deltas, and then calls Changed, which updates the controls linked to this component. The delta
 * setters act at once on the theme already held. Losing the list keeps the theme the link already
 * made from it.
 */
#include "skin/theme/te_engine_link.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "framework/classes/text_utils.h"
#include "skin/theme/te_engine_list.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_names.h"

namespace te {

const fw::TClassInfo& TteCustomThemeLink::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteCustomThemeLink>("TteCustomThemeLink");
  return *info;
}

const fw::TClassInfo& TTeThemeLink::StaticClass() {
  static const auto info = fw::MakeClassInfo<TTeThemeLink>("TTeThemeLink", [](auto& p) {
    p.Integer("DeltaHue", &TTeThemeLink::DeltaHue, &TTeThemeLink::SetDeltaHue).Default(0);
    p.Integer("DeltaBrightness", &TTeThemeLink::DeltaBrightness, &TTeThemeLink::SetDeltaBrightness).Default(0);
    p.String("ThemeFile", &TTeThemeLink::ThemeFile, &TTeThemeLink::SetThemeFile);
    p.String("ThemeBuilding", &TTeThemeLink::ThemeBuilding, &TTeThemeLink::SetThemeBuilding).Default(rs::kNoTheme);
    p.Component("ThemeList", &TTeThemeLink::ThemeList, &TTeThemeLink::SetThemeList);
    p.Integer("ThemeIndex", &TTeThemeLink::ThemeIndex, &TTeThemeLink::SetThemeIndex).Default(-1);
    p.String("Version", &TTeThemeLink::Version, &TTeThemeLink::SetVersion).Default("6.0");
  });
  return *info;
}

TTeThemeLink::TTeThemeLink() : theme_building_(rs::kNoTheme) {}

TTeThemeLink::~TTeThemeLink() = default;

void TTeThemeLink::Changed() { UpdateLinkedControls(this); }

void TTeThemeLink::ApplyDeltas() {
  if (theme_ == nullptr) return;
  // When both deltas are 0, no call is made and a newly taken theme keeps its own colours.
  if (delta_hue_ != 0 || delta_brightness_ != 0) theme_->ChangeThemeHueAndBrightness(delta_hue_, delta_brightness_);
}

void TTeThemeLink::TakeTheme(std::unique_ptr<TteTheme> theme) {
  theme_ = std::move(theme);
  ApplyDeltas();
}

void TTeThemeLink::ReleaseTheme() {
  theme_.reset();
  Changed();
}

void TTeThemeLink::SetDeltaHue(std::int32_t value) {
  // Every call applies its own shift and notifies, even when the value is unchanged. Hue alone is
  // applied even when brightness is non-zero.
  delta_hue_ = value;
  if (theme_ != nullptr) theme_->ChangeThemeHue(value);
  Changed();
}

void TTeThemeLink::SetDeltaBrightness(std::int32_t value) {
  delta_brightness_ = value;
  if (theme_ != nullptr) theme_->ChangeThemeBrightness(value);
  Changed();
}

void TTeThemeLink::SetThemeFile(const std::string& name) {
  theme_file_ = name;
  std::unique_ptr<TteTheme> theme = LoadThemeFromFile(name);
  // A failed load returns without notifying. Only theme_file_ has changed; the index and built-in
  // name keep their values.
  if (theme == nullptr) return;
  TakeTheme(std::move(theme));
  theme_index_ = -1;
  theme_building_ = rs::kNoTheme;
  Changed();
}

void TTeThemeLink::SetThemeList(TTeThemeList* list) {
  if (theme_list_ != nullptr && theme_list_ != list) theme_list_->RemoveFreeNotification(this);
  theme_list_ = list;
  if (list != nullptr) {
    list->FreeNotification(this);
  } else {
    theme_index_ = -1;
  }
}

void TTeThemeLink::SetThemeIndex(std::int32_t index) {
  theme_index_ = index;
  const int count = theme_list_ != nullptr ? theme_list_->Themes()->Count() : 0;
  if (count > 0 && index >= 0) {
    theme_index_ = std::min(index, count - 1);
    std::unique_ptr<TteTheme> theme = theme_list_->Themes()->Items(theme_index_)->GetTheme();
    if (theme != nullptr) {
      TakeTheme(std::move(theme));
      theme_file_.clear();
      theme_building_ = rs::kNoTheme;
      Changed();
    }
  } else if (theme_file_.empty() && !ComponentState().Contains(fw::csLoading)) {
    ReleaseTheme();
  }
}

void TTeThemeLink::SetThemeBuilding(const std::string& name) {
  theme_building_ = name;
  if (name == rs::kNoTheme) return;
  for (int i = 0; i < ThemeManager()->GetThemeCount(); ++i) {
    const TteThemeClass* kind = ThemeManager()->GetTheme(i);
    // Matches case-insensitively among built-in kinds only. With no match, the name becomes
    // kNoTheme and the owned theme is kept.
    if (!kind->GetThemeConfig().BuiltIn || !fw::SameText(kind->GetThemeName(), name)) continue;
    TakeTheme(kind->Create());
    theme_file_.clear();
    theme_index_ = -1;
    theme_building_ = kind->GetThemeName();
    Changed();
    return;
  }
  theme_building_ = rs::kNoTheme;
}

void TTeThemeLink::Loaded() {
  inherited::Loaded();
  if (theme_list_ != nullptr && theme_index_ >= 0) SetThemeIndex(theme_index_);
}

void TTeThemeLink::Notification(fw::TComponent* component, fw::TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != fw::opRemove || component == nullptr || component != theme_list_) return;
  // The link keeps the theme it already made from the list.
  theme_list_ = nullptr;
  theme_index_ = -1;
}

}  // namespace te

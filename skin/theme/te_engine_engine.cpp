/*
 * Picks the application's current theme from a theme-list item, a file or a built-in kind, and
 * hands it over through MakeCurrent, which then applies the engine's hue and brightness shifts.
 * After a successful set, the other two source properties are reset, so only the one just used
 * stays meaningful. The engine subscribes to the theme message for its whole lifetime.
 * DispatchThemeMessage re-derives the source properties when the current theme is set or released
 * elsewhere, but skips this while the engine itself is changing the theme or while designing or
 * loading.
 */
#include "skin/theme/te_engine_engine.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "framework/classes/text_utils.h"
#include "framework/controls/notifications.h"
#include "skin/theme/te_engine_list.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_names.h"

namespace te {

const fw::TClassInfo& TTeThemeEngine::StaticClass() {
  // Version is registered with a default of "6.0"; its getter returns that constant and its setter
  // ignores the value.
  static const auto info = fw::MakeClassInfo<TTeThemeEngine>("TTeThemeEngine", [](auto& p) {
    p.Integer("DeltaHue", &TTeThemeEngine::DeltaHue, &TTeThemeEngine::SetDeltaHue).Default(0);
    p.Integer("DeltaBrightness", &TTeThemeEngine::DeltaBrightness, &TTeThemeEngine::SetDeltaBrightness).Default(0);
    p.String("ThemeFile", &TTeThemeEngine::ThemeFile, &TTeThemeEngine::SetThemeFile);
    p.Component("ThemeList", &TTeThemeEngine::ThemeList, &TTeThemeEngine::SetThemeList);
    p.Integer("ThemeIndex", &TTeThemeEngine::ThemeIndex, &TTeThemeEngine::SetThemeIndex).Default(-1);
    p.String("ThemeBuilding", &TTeThemeEngine::ThemeBuilding, &TTeThemeEngine::SetThemeBuilding)
        .Default(rs::kNoTheme);
    p.String("Version", &TTeThemeEngine::Version, &TTeThemeEngine::SetVersion).Default("6.0");
    p.Event("OnThemeChanged", &TTeThemeEngine::OnThemeChanged);
  });
  return *info;
}

TTeThemeEngine::TTeThemeEngine() : theme_building_(rs::kNoTheme) { AddThemeNotification(this); }

TTeThemeEngine::~TTeThemeEngine() { RemoveThemeNotification(this); }

bool TTeThemeEngine::DesigningOrLoading() const {
  return ComponentState().Contains(fw::csDesigning) || ComponentState().Contains(fw::csLoading);
}

void TTeThemeEngine::MakeCurrent(std::unique_ptr<TteTheme> theme) {
  {
    // Set for the length of the change only, also when a subscriber raises.
    struct ChangingFlag {
      bool& flag;
      explicit ChangingFlag(bool& f) : flag(f) { flag = true; }
      ~ChangingFlag() { flag = false; }
    } changing(changing_theme_);
    ChangeTheme(std::move(theme));
  }
  // The changing flag covers only ChangeTheme. The engine's shifts are applied afterwards with its
  // stored values, and both stay in force until reset.
  ChangeThemeHueAndBrightness(delta_hue_, delta_brightness_);
}

void TTeThemeEngine::SetDeltaHue(std::int32_t value) {
  if (value == delta_hue_) return;
  delta_hue_ = value;
  // Whenever the other shift is non-zero, the combined call carries both. Example: hue 0 to 30
  // with brightness 0 calls ChangeThemeHue(30); with brightness 10 it calls the combined form with
  // (30, 10).
  if (delta_brightness_ != 0) {
    ChangeThemeHueAndBrightness(delta_hue_, delta_brightness_);
  } else if (delta_hue_ != 0) {
    ChangeThemeHue(delta_hue_);
  } else {
    // Both shifts are 0 again: the theme goes back to its own colours.
    ResetThemeHue();
  }
}

void TTeThemeEngine::SetDeltaBrightness(std::int32_t value) {
  if (value == delta_brightness_) return;
  delta_brightness_ = value;
  if (delta_hue_ != 0) {
    ChangeThemeHueAndBrightness(delta_hue_, delta_brightness_);
  } else if (delta_brightness_ != 0) {
    ChangeThemeBrightness(delta_brightness_);
  } else {
    ResetThemeBrightness();
  }
}

void TTeThemeEngine::SetThemeFile(const std::string& name) {
  // The name is stored even when loading fails. A failed load releases the current theme only when
  // no list index is selected, and the index and built-in name are reset only on success.
  theme_file_ = name;
  std::unique_ptr<TteTheme> theme = LoadThemeFromFile(name);
  if (theme != nullptr) {
    MakeCurrent(std::move(theme));
    theme_index_ = -1;
    theme_building_ = rs::kNoTheme;
  } else if (theme_index_ == -1) {
    ReleaseTheme();
  }
}

void TTeThemeEngine::SetThemeList(TTeThemeList* list) {
  if (theme_list_ != nullptr && theme_list_ != list) theme_list_->RemoveFreeNotification(this);
  theme_list_ = list;
  if (list != nullptr) {
    list->FreeNotification(this);
  } else {
    theme_index_ = -1;
  }
}

void TTeThemeEngine::SetThemeIndex(std::int32_t index) {
  theme_index_ = index;
  const int count = theme_list_ != nullptr ? theme_list_->Themes()->Count() : 0;
  if (count > 0 && index >= 0) {
    // Example: with 3 items, index 7 is clamped to 2. A negative index or an empty list keeps the
    // given value and releases the theme only when no theme file is set. An item that yields no
    // theme leaves the current theme and the file unchanged.
    theme_index_ = std::min(index, count - 1);
    std::unique_ptr<TteTheme> theme = theme_list_->Themes()->Items(theme_index_)->GetTheme();
    if (theme != nullptr) {
      MakeCurrent(std::move(theme));
      theme_file_.clear();
      theme_building_ = rs::kNoTheme;
    }
  } else if (theme_file_.empty()) {
    ReleaseTheme();
  }
}

void TTeThemeEngine::SetThemeBuilding(const std::string& name) {
  theme_building_ = name;
  if (name == rs::kNoTheme) return;
  for (int i = 0; i < ThemeManager()->GetThemeCount(); ++i) {
    const TteThemeClass* kind = ThemeManager()->GetTheme(i);
    // Matches case-insensitively and only among built-in kinds, then stores the kind's own
    // spelling of the name. With no match, the name becomes kNoTheme and the current theme is
    // untouched.
    if (!kind->GetThemeConfig().BuiltIn || !fw::SameText(kind->GetThemeName(), name)) continue;
    MakeCurrent(kind->Create());
    theme_file_.clear();
    theme_index_ = -1;
    theme_building_ = kind->GetThemeName();
    return;
  }
  theme_building_ = rs::kNoTheme;
}

void TTeThemeEngine::ResetThemeColors() {
  delta_hue_ = 0;
  delta_brightness_ = 0;
  // The qualified call reaches the namespace-level function, not this member.
  te::ResetThemeColors();
}

void TTeThemeEngine::ResetThemeHue() {
  delta_hue_ = 0;
  if (TteTheme* theme = CurrentTheme()) theme->ChangeThemeHue(0);
  ThemeManager()->Broadcast(kThemeMessage, ThemeColorsChanged, 1);
}

void TTeThemeEngine::ResetThemeBrightness() {
  delta_brightness_ = 0;
  if (TteTheme* theme = CurrentTheme()) theme->ChangeThemeBrightness(0);
  ThemeManager()->Broadcast(kThemeMessage, ThemeColorsChanged, 1);
}

void TTeThemeEngine::Loaded() {
  inherited::Loaded();
  // While the properties were read the list reference was not resolved yet.
  if (theme_list_ != nullptr && theme_index_ >= 0) SetThemeIndex(theme_index_);
}

void TTeThemeEngine::Notification(fw::TComponent* component, fw::TOperation operation) {
  inherited::Notification(component, operation);
  // Only the removal of its own list matters. The engine then drops the reference, releases the
  // current theme and clears the index.
  if (operation != fw::opRemove || component == nullptr || component != theme_list_) return;
  theme_list_ = nullptr;
  ReleaseTheme();
  theme_index_ = -1;
}

void TTeThemeEngine::DispatchThemeMessage(fw::TMessage& message) {
  if (message.Msg != kThemeMessage) return;
  switch (static_cast<int>(message.WParam)) {
    case ThemeReplaced:
    case ThemeAssigned:
      // OnThemeChanged fires for every replaced, assigned or released message, even when the
      // property update is skipped.
      if (!changing_theme_ && !DesigningOrLoading()) ThemeSet();
      OnThemeChanged(this);
      break;
    case te::ThemeReleased:
      if (!DesigningOrLoading()) ThemeReleased();
      OnThemeChanged(this);
      break;
    default: break;
  }
}

void TTeThemeEngine::ThemeSet() {
  TteTheme* theme = CurrentTheme();
  if (theme == nullptr) return;
  // A built-in theme is recorded by its kind's name. Otherwise the theme's file name is adopted
  // only when the engine has no file. Failing that, the list is searched for an item whose display
  // name equals the theme's name, giving -1 when none matches. With a file set and no list, the
  // file is kept.
  if (theme->ThemeClassType().GetThemeConfig().BuiltIn) {
    theme_building_ = theme->ThemeClassType().GetThemeName();
    theme_index_ = -1;
    theme_file_.clear();
    return;
  }
  theme_building_ = rs::kNoTheme;
  if (theme_file_.empty() && !theme->FileName().empty()) {
    theme_file_ = theme->FileName();
    theme_index_ = -1;
  } else if (theme_list_ != nullptr) {
    theme_index_ = -1;
    TTeThemeCollection* items = theme_list_->Themes();
    for (int i = 0; i < items->Count(); ++i) {
      if (items->Items(i)->DisplayName() == theme->Name()) {
        theme_index_ = i;
        break;
      }
    }
    theme_file_.clear();
  }
}

void TTeThemeEngine::ThemeReleased() {
  theme_file_.clear();
  theme_building_ = rs::kNoTheme;
  theme_index_ = -1;
}

}  // namespace te

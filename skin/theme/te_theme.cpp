// TteTheme's life cycle, copying, kind record and hue/brightness changes, and the answers of the
// base theme to the loading and theme-wide operations.
#include "skin/theme/te_theme.h"

#include "framework/classes/prop_list.h"
#include "framework/classes/stream.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_options.h"
#include "skin/theme/te_theme_sys_colors.h"

namespace te {

// The factory's instance has already been through the base resets in the TteTheme constructor;
// this second ResetTheme call reaches the kind's own overrides.
std::unique_ptr<TteTheme> TteThemeClass::Create() const {
  std::unique_ptr<TteTheme> theme = factory_();
  theme->ResetTheme();
  return theme;
}

// Function-local static: the record is built on the first call, and the same record is returned on
// every later call.
const fw::TClassInfo& TteTheme::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteTheme>("TteTheme");
  return *info;
}

const TteThemeClass& TteTheme::ThemeClass() {
  static const TteThemeClass kind = MakeThemeClass<TteTheme>();
  return kind;
}

// Each owned container is constructed with a pointer to this theme.
TteTheme::TteTheme()
    : colors_(std::make_unique<TteThemeColors>(this)),
      fonts_(std::make_unique<TteThemeFonts>(this)),
      name_("Default theme"),
      sys_colors_(std::make_unique<TteThemeSysColors>(this)),
      drawing_(std::make_unique<TteThemeDrawing>(this)),
      metrics_(std::make_unique<TteThemeMetrics>(this)),
      options_(std::make_unique<TteThemeOptions>(this)) {
  // Inside the constructor this call reaches only TteTheme's own resets, whatever kind is being
  // built.
  ResetTheme();
}

TteTheme::~TteTheme() = default;

void TteTheme::Assign(const fw::TPersistent* source) {
  const auto* theme = fw::As<TteTheme>(source);
  if (theme == nullptr) {
    fw::TPersistent::Assign(source);
    return;
  }
  // Self-assignment returns here, before any container would copy from itself.
  if (theme == this) return;
  // Drawing, Metrics, FileName and the hue and brightness deltas are not taken from the source.
  name_ = theme->name_;
  colors_->Assign(theme->colors_.get());
  sys_colors_->Assign(theme->sys_colors_.get());
  fonts_->Assign(theme->fonts_.get());
  options_->Assign(theme->options_.get());
}

std::string TteTheme::GetThemeName() { return "Default"; }

TteThemeConfig TteTheme::GetThemeConfig() { return TteThemeConfig{}; }

// The base kind accepts no bytes as its own.
bool TteTheme::CheckStream(fw::TStream&) { return false; }

bool TteTheme::LoadFromStream(fw::TStream&) { return false; }
bool TteTheme::SaveToStream(fw::TStream&) { return false; }
bool TteTheme::LoadFromFile(const std::string&) { return false; }
bool TteTheme::SaveToFile(const std::string&) { return false; }

void TteTheme::ResetTheme() {
  ResetThemeColors();
  ResetThemeSysColors();
  ResetThemeFonts();
}

RECT TteTheme::GetBounds(const std::string&) { return RECT{}; }

fw::TColor TteTheme::CustomColor(const std::string&) { return fw::clNone; }

std::unique_ptr<TteTheme> TteTheme::CreateCopy() const {
  // The kind is looked up by the runtime class name; Create resets the copy before Assign
  // overwrites its name, colours, fonts and options.
  const TteThemeClass* kind = GetThemeClass(ClassName());
  if (kind == nullptr) return nullptr;
  std::unique_ptr<TteTheme> copy = kind->Create();
  copy->Assign(this);
  return copy;
}

void TteTheme::ChangeThemeHue(int delta_hue) {
  // The delta is absolute, not added: ChangeThemeHue(10) then ChangeThemeHue(20) leaves delta_hue_
  // at 20, and calling again with 20 returns here without a reset.
  if (delta_hue == delta_hue_) return;
  delta_hue_ = delta_hue;
  ResetTheme();
}

void TteTheme::ChangeThemeBrightness(int delta_brightness) {
  if (delta_brightness == delta_brightness_) return;
  delta_brightness_ = delta_brightness;
  ResetTheme();
}

void TteTheme::ChangeThemeHueAndBrightness(int delta_hue, int delta_brightness) {
  // Returns only when both values match; otherwise a single ResetTheme covers both changes.
  if (delta_hue == delta_hue_ && delta_brightness == delta_brightness_) return;
  delta_hue_ = delta_hue;
  delta_brightness_ = delta_brightness;
  ResetTheme();
}

}  // namespace te

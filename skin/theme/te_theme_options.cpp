/*
 * Gives the option flags bounds-checked access and a byte stream form, supplies the class records
 * of the three helper classes, and measures window margins. GetMargin asks the current theme, not
 * the owner theme, for the client rectangle of a 400 by 400 probe window. It reads each margin as
 * the gap between that rectangle and the probe's edge.
 */
#include "skin/theme/te_theme_options.h"

#include <istream>
#include <ostream>

#include "framework/classes/prop_list.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"

namespace te {

const fw::TClassInfo& TteThemeOptions::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteThemeOptions>("TteThemeOptions");
  return *info;
}

const fw::TClassInfo& TteThemeDrawing::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteThemeDrawing>("TteThemeDrawing");
  return *info;
}

const fw::TClassInfo& TteThemeMetrics::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteThemeMetrics>("TteThemeMetrics");
  return *info;
}

// An option value at or past the array size reads false instead of indexing out of bounds.
bool TteThemeOptions::GetOptions(TteThemeOption option) const {
  return option < options_.size() && options_[option];
}

void TteThemeOptions::SetOptions(TteThemeOption option, bool value) {
  if (option < options_.size()) options_[option] = value;
}

void TteThemeOptions::LoadFromStream(std::istream& in) {
  char highest = 0;
  ReadExact(in, &highest, 1);
  // The byte holds the highest index, so 0 means one flag byte follows and 255 means 256 follow.
  // Bytes past the array are read and dropped, which keeps the stream aligned when it was written
  // with more options. A stream with fewer options leaves the remaining flags unchanged.
  const std::size_t count = static_cast<std::uint8_t>(highest) + std::size_t{1};
  // Reading into a copy means options_ changes only when control reaches the assignment after the
  // loop.
  auto read = options_;
  for (std::size_t i = 0; i < count; ++i) {
    char value = 0;
    ReadExact(in, &value, 1);
    if (i < read.size()) read[i] = value != 0;
  }
  options_ = read;
}

void TteThemeOptions::SaveToStream(std::ostream& out) const {
  // With two options this writes 1, then two bytes of 0 or 1.
  const char highest = static_cast<char>(options_.size() - 1);
  out.write(&highest, 1);
  for (bool option : options_) {
    const char value = option ? 1 : 0;
    out.write(&value, 1);
  }
}

// Only the flags are copied; theme_ keeps its own owner. Any other source type goes to the base
// class.
void TteThemeOptions::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TteThemeOptions>(source)) {
    options_ = other->options_;
    return;
  }
  inherited::Assign(source);
}

TteMargin TteThemeMetrics::GetMargin(TktlMarginId id) const {
  // Indexed by TktlMarginId in declaration order; both toolbar ids measure the standard window.
  static constexpr TteWindowSubclass kSubclassOf[] = {kwscStandard, kwscDialog,     kwscBorder,   kwscMessage,
                                                      kwscTextured, kwscToolWindow, kwscStandard, kwscStandard};
  TteTheme* theme = CurrentTheme();
  // The range check keeps id inside kSubclassOf.
  if (theme == nullptr || id < 0 || id > ktmiWindowToolbarHorz) return TteMargin{};
  TteWindowSubclass subclass = kSubclassOf[id];
  // An undefined kind falls back to the standard window; when that is missing too, the margin is
  // all zero.
  if (!theme->IsWindowDefined(subclass, "default")) {
    subclass = kwscStandard;
    if (!theme->IsWindowDefined(subclass, "default")) return TteMargin{};
  }
  constexpr int kProbeSize = 400;
  const RECT client = theme->WindowGetClientRect(subclass, RECT{0, 0, kProbeSize, kProbeSize}, "default");
  // For example, a client rectangle of {4, 23, 396, 396} gives the margins 4, 23, 4, 4.
  return Margin(client.left, client.top, kProbeSize - client.right, kProbeSize - client.bottom);
}

}  // namespace te

/*
 * Keeps one replacement colour for each entry of the SysColors map in colors_, indexed by map
 * position, and the constructor fills them from the platform through ResolveColor. GetColor and
 * SetColor turn a system-colour value into its position with EntryOf and ignore values the map
 * lacks, while GetEntry and SetEntry take the position directly. The stream block carries the same
 * positions as string triples, and Assign copies the whole array from another instance.
 */
#include "skin/theme/te_theme_sys_colors.h"

#include <istream>
#include <ostream>

#include "framework/classes/prop_list.h"
#include "skin/graphics/te_color.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/theme/te_theme_colors.h"

namespace te {

namespace {

// The first of the answered entries that holds `system_color`, or kSysColorCount.
std::size_t EntryOf(TColor system_color) {
  // A linear scan in map order, so if two entries held the same value the earlier one would win;
  // every caller treats the kSysColorCount result as not found.
  for (std::size_t i = 0; i < kSysColorCount; ++i) {
    if (SysColors[i].value == system_color) return i;
  }
  return kSysColorCount;
}

}  // namespace

const fw::TClassInfo& TteThemeSysColors::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteThemeSysColors>("TteThemeSysColors");
  return *info;
}

// Fills colors_ at once, so a new instance holds the platform's present colours rather than the
// zeroed array.
TteThemeSysColors::TteThemeSysColors(TteTheme* theme) : theme_(theme) { LoadSystemColors(); }

void TteThemeSysColors::LoadSystemColors() {
  for (std::size_t i = 0; i < kSysColorCount; ++i) colors_[i] = ResolveColor(SysColors[i].value);
}

TColor TteThemeSysColors::GetColor(TColor system_color) const {
  std::size_t i = EntryOf(system_color);
  return i < kSysColorCount ? colors_[i] : fw::clNone;
}

void TteThemeSysColors::SetColor(TColor system_color, TColor color) {
  std::size_t i = EntryOf(system_color);
  if (i < kSysColorCount) colors_[i] = color;
}

TColor TteThemeSysColors::GetEntry(std::size_t index) const {
  return index < kSysColorCount ? colors_[index] : fw::clNone;
}

void TteThemeSysColors::SetEntry(std::size_t index, TColor color) {
  if (index < kSysColorCount) colors_[index] = color;
}

void TteThemeSysColors::ChangeColorsHue(int delta) {
  if (delta == 0) return;
  for (std::size_t i = 0; i < kSysColorCount; ++i) colors_[i] = ShiftColorHue(colors_[i], delta);
}

void TteThemeSysColors::ChangeColorsBrightness(int delta) {
  if (delta == 0) return;
  for (std::size_t i = 0; i < kSysColorCount; ++i) colors_[i] = ShiftColorBrightness(colors_[i], delta);
}

void TteThemeSysColors::LoadFromStream(std::istream& in) {
  const std::int32_t count = ReadInt32(in);
  // A negative count is rejected before any entry is read or any colour changed.
  if (count < 0) throw TteStreamError("Invalid system colour count");
  // Reads into a copy so that, if any read or conversion throws part way, colors_ keeps its old
  // values; the copy is committed only after the whole block is read.
  auto read = colors_;
  for (std::int32_t i = 0; i < count; ++i) {
    // The identifier and the ":" separator are read and dropped, because entries are applied by
    // position, not matched by name.
    ReadString(in);
    ReadString(in);
    TColor value = ThemeStringToColor(ReadString(in));
    // Entries past the map (beyond position 25) are still read, which consumes the block, but
    // their values are discarded; a count smaller than the map leaves the later entries at their
    // current colours.
    if (static_cast<std::size_t>(i) < kSysColorCount) read[static_cast<std::size_t>(i)] = value;
  }
  colors_ = read;
}

void TteThemeSysColors::SaveToStream(std::ostream& out) const {
  // Always writes the full map, so a block saved here reads back entry for entry.
  WriteInt32(out, static_cast<std::int32_t>(kSysColorCount));
  for (std::size_t i = 0; i < kSysColorCount; ++i) {
    WriteString(out, std::string(SysColors[i].ident));
    WriteString(out, ":");
    WriteString(out, ThemeColorToString(colors_[i]));
  }
}

void TteThemeSysColors::Assign(const fw::TPersistent* source) {
  if (const auto* other = fw::As<TteThemeSysColors>(source)) {
    for (std::size_t i = 0; i < kSysColorCount; ++i) colors_[i] = other->colors_[i];
    return;
  }
  // Any other source, null included, goes to the base class's handling.
  inherited::Assign(source);
}

}  // namespace te

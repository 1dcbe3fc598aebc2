// The theme's option flags (TteThemeOptions), its margin metrics (TteThemeMetrics) and the holder
// of drawing options (TteThemeDrawing).
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

#include "framework/classes/enum_info.h"
#include "framework/classes/persistent.h"
#include "skin/theme/te_theme_names.h"

namespace te {

class TteTheme;

class TteThemeOptions : public fw::TPersistent {
  Q88_CLASS(TteThemeOptions, fw::TPersistent)
 public:
  explicit TteThemeOptions(TteTheme* theme = nullptr) : theme_(theme) {}

  TteTheme* Theme() const { return theme_; }

  // Out-of-range options read false and are not stored.
  bool GetOptions(TteThemeOption option) const;
  void SetOptions(TteThemeOption option, bool value);

  // The block: a byte with the highest index, then one boolean byte per option, applied by
  // position. A block that fails to read leaves the options as they were.
  void LoadFromStream(std::istream& in);
  void SaveToStream(std::ostream& out) const;

  void Assign(const fw::TPersistent* source) override;

 private:
  std::array<bool, kThemeOptionCount> options_{};
  TteTheme* theme_;
};

class TteThemeDrawing : public fw::TPersistent {
  Q88_CLASS(TteThemeDrawing, fw::TPersistent)
 public:
  explicit TteThemeDrawing(TteTheme* theme = nullptr) : theme_(theme) {}
  TteTheme* Theme() const { return theme_; }

 private:
  TteTheme* theme_;
};

Q88_ENUM(TktlMarginId, ktmiWindowStandard, ktmiWindowDialog, ktmiWindowBorder, ktmiWindowMessage,
         ktmiWindowTextured, ktmiWindowToolWindow, ktmiWindowToolbarVert, ktmiWindowToolbarHorz)

struct TteMargin {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  friend bool operator==(const TteMargin&, const TteMargin&) = default;
};

inline TteMargin Margin(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return TteMargin{left, top, right, bottom};
}

class TteThemeMetrics : public fw::TPersistent {
  Q88_CLASS(TteThemeMetrics, fw::TPersistent)
 public:
  explicit TteThemeMetrics(TteTheme* theme = nullptr) : theme_(theme) {}
  TteTheme* Theme() const { return theme_; }

  // The frame widths of that kind of window in the current theme (not the owner theme: margins
  // describe what every window will look like); all 0 when no current theme draws such a window.
  TteMargin GetMargin(TktlMarginId id) const;

 private:
  TteTheme* theme_;
};

}  // namespace te

// Theme kinds that exist only in the tests: a loadable, saveable kind with its own stream format
// (a signature, the theme's name and a payload text), and a built-in kind chosen by name. Each test
// registers what it needs through KindRegistration and leaves the manager without a current theme.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/classes/stream.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"

namespace tt {

class TTestTheme : public te::TteTheme {
  Q88_THEME_KIND(TTestTheme, te::TteTheme)
 public:
  static std::string GetThemeName() { return "Test kind"; }
  static te::TteThemeConfig GetThemeConfig();
  static bool CheckStream(fw::TStream& stream);

  bool LoadFromStream(fw::TStream& stream) override;
  bool SaveToStream(fw::TStream& stream) override;

  // What the stored bytes carried besides the name; tells two loads of the same bytes apart from
  // any other theme.
  std::string Payload;
};

class TBuiltInTestTheme : public te::TteTheme {
  Q88_THEME_KIND(TBuiltInTestTheme, te::TteTheme)
 public:
  static std::string GetThemeName() { return "Built-in test"; }
  static te::TteThemeConfig GetThemeConfig();
  static bool CheckStream(fw::TStream&) { return false; }

  // Draws standard windows only (with the base theme's frame).
  bool IsWindowDefined(te::TteWindowSubclass subclass, const std::string&) override {
    return subclass == te::kwscStandard;
  }
};

// The bytes TTestTheme stores for a theme of that name and payload.
std::vector<std::uint8_t> TestThemeBytes(const std::string& name, const std::string& payload);

// Registers the test kinds for one test; takes them out again and releases the current theme.
class KindRegistration {
 public:
  KindRegistration();
  ~KindRegistration();
  KindRegistration(const KindRegistration&) = delete;
  KindRegistration& operator=(const KindRegistration&) = delete;
};

}  // namespace tt

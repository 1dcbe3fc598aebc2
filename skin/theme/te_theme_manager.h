// The theme manager: the registry of theme kinds, loading and saving themes through it, the
// current theme (the theme of every control that has no theme link), and the subscribers that the
// theme message is broadcast to. One manager lives per process (ThemeManager()).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/classes/component.h"
#include "framework/classes/stream.h"
#include "platform/core/types.h"

namespace fw {
struct TMessage;
}

namespace te {

class TteTheme;
class TteThemeClass;
class TteCustomThemeLink;

// The theme message: WParam one of the codes below, LParam 0 or 1 (see ThemeColorsChanged).
inline constexpr plat::UINT kThemeMessage = 0x800;
// A theme link's theme changed: WParam and LParam both the link.
inline constexpr plat::UINT kThemeLinkChanged = 0x801;

enum TteThemeMessageCode : int {
  ThemeReplaced = 0,       // a new current theme replaced an existing one
  ThemeChanging = 1,       // a change of the current theme begins
  ThemeChangeDone = 2,     // ... and has ended
  ThemeAssigned = 3,       // a current theme was set where there was none (also to a new subscriber)
  ThemeReleased = 4,       // there is no current theme any more
  ThemeColorsChanged = 5,  // colours shifted (LParam 1) or the system's colours, display or style changed (0)
};

// A subscriber that is not a framework control receives the manager's messages here. Controls get
// them through Perform.
class TteThemeSubscriber {
 public:
  virtual ~TteThemeSubscriber() = default;
  virtual void DispatchThemeMessage(fw::TMessage& message) = 0;
};

class TteThemeManager : public fw::TComponent {
  Q88_CLASS(TteThemeManager, fw::TComponent)
 public:
  // Registers the base theme kind and opens the hidden window that hears system changes.
  TteThemeManager();
  ~TteThemeManager() override;

  // --- the registry of kinds, in registration order
  void RegisterTheme(const TteThemeClass& kind);
  void UnregisterTheme(const TteThemeClass& kind);
  int GetThemeCount() const { return static_cast<int>(kinds_.size()); }
  const TteThemeClass* GetTheme(int index) const;
  // Exact class name.
  const TteThemeClass* GetThemeClass(const std::string& class_name) const;
  // The first loadable kind whose filter mentions the file's extension (ignoring case).
  const TteThemeClass* GetThemeByFileName(const std::string& file_name) const;
  // "All (masks)|masks|" and every loadable kind's filter.
  std::string GetDialogFilter() const;

  // --- loading and saving; null when no kind takes the bytes or the kind fails to load them
  std::unique_ptr<TteTheme> LoadFromFile(const std::string& file_name) const;
  std::unique_ptr<TteTheme> LoadFromStream(fw::TStream& stream) const;
  // Nothing unless the theme's kind can save.
  void SaveToFile(TteTheme* theme, const std::string& file_name) const;
  void SaveToStream(TteTheme* theme, fw::TStream& stream) const;

  // --- the current theme
  TteTheme* CurrentTheme() const { return current_.get(); }
  bool IsThemeAvailable(const TteTheme* theme) const;
  // A registered kind or the current theme's kind has that theme name (ignoring case).
  bool IsThemeAvailable(const std::string& theme_name) const;
  bool IsThemeAvailable(const TteThemeClass& kind) const;
  // Makes `theme` current, bracketed by ThemeChanging and ThemeChangeDone, with ThemeReplaced or
  // ThemeAssigned between them. A null theme releases the current one.
  void ChangeTheme(std::unique_ptr<TteTheme> theme);
  // A new instance of the registered kind of that theme name (ignoring case); nothing happens when
  // no kind has that name.
  void ChangeTheme(const std::string& theme_name);
  void ChangeTheme(const TteThemeClass& kind);
  // ThemeChanging, ThemeReleased, ThemeChangeDone, with or without a current theme.
  void ReleaseTheme();
  // The current theme's ResetTheme, then ThemeColorsChanged.
  void ResetTheme();
  // The current theme's hue and brightness back to 0, then ThemeColorsChanged.
  void ResetThemeColors();

  // --- subscribers, in subscription order
  // A new subscriber hears ThemeAssigned at once when a current theme exists.
  void AddNotification(fw::TObject* subscriber);
  void RemoveNotification(fw::TObject* subscriber);
  bool IsSubscribed(const fw::TObject* subscriber) const;
  // Delivers to every subscriber; ThemeColorsChanged skips controls that are not visible.
  void Broadcast(plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);

  // The hidden window that turns the platform's system-colour, display and visual-style change
  // notifications into ThemeColorsChanged.
  plat::HWND NotifyWindow() const { return notify_window_; }

 private:
  static plat::LRESULT NotifyWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);
  void Deliver(fw::TObject* subscriber, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam);
  // Subscribed and not destroyed.
  bool IsLive(const fw::TObject* subscriber) const;

  std::vector<const TteThemeClass*> kinds_;
  struct Subscriber {
    fw::TObject* object;
    // A subscriber destroyed without leaving is skipped rather than reached.
    std::weak_ptr<const void> alive;
  };
  std::vector<Subscriber> subscribers_;
  plat::HWND notify_window_ = nullptr;
  std::unique_ptr<TteTheme> current_;
};

// The process's manager, made on first use.
TteThemeManager* ThemeManager();
// The manager's current theme; null when none is set.
TteTheme* CurrentTheme();

// The manager's operations as free functions.
void RegisterTheme(const TteThemeClass& kind);
void UnregisterTheme(const TteThemeClass& kind);
const TteThemeClass* GetThemeClass(const std::string& class_name);
const TteThemeClass* GetThemeByFileName(const std::string& file_name);
std::string GetDialogFilter();
std::unique_ptr<TteTheme> LoadThemeFromFile(const std::string& file_name);
std::unique_ptr<TteTheme> LoadThemeFromStream(fw::TStream& stream);
void SaveThemeToFile(TteTheme* theme, const std::string& file_name);
void SaveThemeToStream(TteTheme* theme, fw::TStream& stream);
bool IsThemeAvailable(const TteTheme* theme);
bool IsThemeAvailable(const std::string& theme_name);
bool IsThemeAvailable(const TteThemeClass& kind);
void ChangeTheme(std::unique_ptr<TteTheme> theme);
void ChangeTheme(const std::string& theme_name);
void ChangeTheme(const TteThemeClass& kind);
void ReleaseTheme();
void ResetTheme();
void ResetThemeColors();
void AddThemeNotification(fw::TObject* subscriber);
void RemoveThemeNotification(fw::TObject* subscriber);

// Shift the current theme and tell the subscribers (ThemeColorsChanged, LParam 1); a zero delta
// (both zero for the pair) does nothing.
void ChangeThemeHue(int delta_hue);
void ChangeThemeBrightness(int delta_brightness);
void ChangeThemeHueAndBrightness(int delta_hue, int delta_brightness);
// ThemeColorsChanged with LParam 0.
void RepaintThemedControls();
// ThemeReplaced.
void UpdateThemedControls();
// The link-changed message for `link`.
void UpdateLinkedControls(TteCustomThemeLink* link);

}  // namespace te

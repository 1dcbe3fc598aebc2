/*
 * Keeps the process's registry of theme kinds and loads themes by choosing a kind: by file
 * extension, or else by each kind's stream check in registration order. It owns the current theme,
 * and ChangeTheme and ReleaseTheme swap or drop it between ThemeChanging and ThemeChangeDone
 * broadcasts. A hidden popup window made in the constructor holds a pointer to the manager and
 * turns system colour, display and visual-style notifications into ThemeColorsChanged. Subscribers
 * are held with a weak lifetime token so that destroyed ones are skipped. Controls receive
 * messages through Perform, and other objects through TteThemeSubscriber.
 */
#include "skin/theme/te_theme_manager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/classes/prop_list.h"
#include "framework/classes/text_utils.h"
#include "framework/controls/control.h"
#include "platform/win/win.h"
#include "skin/graphics/te_winapi.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_engine_register.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_names.h"

namespace te {

namespace {

// Registered once per process; the property name carries the manager pointer to the static window
// procedure.
constexpr const char* kNotifyWindowClass = "Q88ThemeNotifyWindow";
constexpr const char* kNotifyWindowProp = "Q88.ThemeManager";
// Broadcast by the platform to top-level windows; not every platform header names them.
constexpr plat::UINT kDisplayChange = 0x007E;
constexpr plat::UINT kVisualStyleChanged = 0x031A;

// A kind may raise while it reads damaged bytes (a cut or corrupted skin, an image too large to
// hold). To the program that is a theme that cannot be had, like bytes no kind accepts: it goes on
// with the theme it has or with none, instead of failing to make the window that stores the theme.
// Callers that want the reason read the skin themselves.
template <class Load>
bool LoadedWithoutError(Load&& load) {
  // Only std::exception becomes false; anything else still propagates to the caller.
  try {
    return load();
  } catch (const std::exception&) {
    return false;
  }
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Reads the /proc/self/exe link; on failure the path is empty, and an empty path joined with a
// name is just that name, so LoadFromFile retries it unchanged.
std::filesystem::path ProgramDirectory() {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

bool FileExists(const std::string& name) {
  std::error_code error;
  return std::filesystem::is_regular_file(name, error);
}

// Puts the stream back where it was, also when a kind's check raises.
class StreamPositionGuard {
 public:
  // The position is taken at construction and restored in the destructor, also during unwinding;
  // copying is deleted so the restore happens once.
  explicit StreamPositionGuard(fw::TStream& stream) : stream_(stream), position_(stream.Position()) {}
  ~StreamPositionGuard() { stream_.SetPosition(position_); }
  StreamPositionGuard(const StreamPositionGuard&) = delete;
  StreamPositionGuard& operator=(const StreamPositionGuard&) = delete;

 private:
  fw::TStream& stream_;
  std::int64_t position_;
};

}  // namespace

const fw::TClassInfo& TteThemeManager::StaticClass() {
  static const auto info = fw::MakeClassInfo<TteThemeManager>("TteThemeManager");
  return *info;
}

TteThemeManager::TteThemeManager() {
  // The base kind is registered here, so a fresh manager already has at least one kind.
  RegisterThemeComponents();
  RegisterTheme(TteTheme::ThemeClass());
  plat::WNDCLASSEX wc;
  // The window class is registered only when it does not exist yet, so a second manager reuses it.
  if (!plat::GetClassInfoEx(nullptr, kNotifyWindowClass, &wc)) {
    plat::WNDCLASSEX reg;
    reg.lpfnWndProc = &TteThemeManager::NotifyWindowProc;
    reg.lpszClassName = kNotifyWindowClass;
    plat::RegisterClassEx(&reg);
  }
  // Zero-sized and without WS_VISIBLE, it exists only to receive the platform's top-level
  // broadcasts.
  notify_window_ =
      plat::CreateWindowEx(0, kNotifyWindowClass, "", plat::WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  // Without the window the property is never set, and the manager hears no system changes.
  if (notify_window_ != nullptr) plat::SetProp(notify_window_, kNotifyWindowProp, this);
}

TteThemeManager::~TteThemeManager() {
  // The property goes before the window, so messages during DestroyWindow find no manager and take
  // the default path; no theme messages are sent while tearing down.
  if (notify_window_ != nullptr) {
    plat::RemoveProp(notify_window_, kNotifyWindowProp);
    plat::DestroyWindow(notify_window_);
  }
  subscribers_.clear();
  current_.reset();
}

plat::LRESULT TteThemeManager::NotifyWindowProc(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wparam,
                                                plat::LPARAM lparam) {
  auto* manager = static_cast<TteThemeManager*>(plat::GetProp(hwnd, kNotifyWindowProp));
  if (manager != nullptr && (msg == plat::WM_SYSCOLORCHANGE || msg == kDisplayChange || msg == kVisualStyleChanged)) {
    if (msg == kVisualStyleChanged) UseThemesSlow();
    manager->Broadcast(kThemeMessage, ThemeColorsChanged, 0);
    return 0;
  }
  return plat::DefWindowProc(hwnd, msg, wparam, lparam);
}

// ---- the registry of kinds

void TteThemeManager::RegisterTheme(const TteThemeClass& kind) {
  // Kinds compare by address, so registering the same object twice keeps one entry.
  if (std::find(kinds_.begin(), kinds_.end(), &kind) == kinds_.end()) kinds_.push_back(&kind);
}

void TteThemeManager::UnregisterTheme(const TteThemeClass& kind) {
  // Removes every entry of that object; a current theme of that kind stays current.
  kinds_.erase(std::remove(kinds_.begin(), kinds_.end(), &kind), kinds_.end());
}

const TteThemeClass* TteThemeManager::GetTheme(int index) const {
  return index >= 0 && index < GetThemeCount() ? kinds_[static_cast<std::size_t>(index)] : nullptr;
}

// Exact, case-sensitive match, unlike theme names; the first registered match wins.
const TteThemeClass* TteThemeManager::GetThemeClass(const std::string& class_name) const {
  for (const TteThemeClass* kind : kinds_) {
    if (kind->ClassName() == class_name) return kind;
  }
  return nullptr;
}

const TteThemeClass* TteThemeManager::GetThemeByFileName(const std::string& file_name) const {
  // A name without an extension would match every filter; leave such files to the stream check.
  const std::string extension = LowerAscii(std::filesystem::path(file_name).extension().string());
  if (extension.empty()) return nullptr;
  for (const TteThemeClass* kind : kinds_) {
    const TteThemeConfig config = kind->GetThemeConfig();
    if (config.CanLoad && LowerAscii(config.Filter).find(extension) != std::string::npos) return kind;
  }
  return nullptr;
}

std::string TteThemeManager::GetDialogFilter() const {
  std::string filters;
  std::string masks;
  for (const TteThemeClass* kind : kinds_) {
    const TteThemeConfig config = kind->GetThemeConfig();
    if (!config.CanLoad) continue;
    if (!filters.empty()) filters += "|";
    filters += config.Filter;
    // The filter alternates descriptions and masks; the masks are the odd pieces.
    std::size_t start = 0;
    // Example: "Skins (*.tsk)|*.tsk|Packs (*.tpk)|*.tpk" has pieces 0 to 3; pieces 1 and 3 add
    // "*.tsk;" and "*.tpk;" to masks.
    for (int piece = 0;; ++piece) {
      const std::size_t bar = config.Filter.find('|', start);
      const std::string text = config.Filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      if (piece % 2 == 1) masks += text + ";";
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
  }
  if (masks.empty()) return filters;
  // pop_back drops the last ';', giving kAllFiles + " (*.tsk;*.tpk)|*.tsk;*.tpk|" followed by
  // every loadable kind's filter.
  masks.pop_back();
  return std::string(rs::kAllFiles) + " (" + masks + ")|" + masks + "|" + filters;
}

// ---- loading and saving

std::unique_ptr<TteTheme> TteThemeManager::LoadFromStream(fw::TStream& stream) const {
  const std::int64_t start = stream.Position();
  for (const TteThemeClass* kind : kinds_) {
    bool accepted = false;
    {
      // The guard's scope ends before the next kind checks, so each check starts where the caller
      // left the stream; an exception from CheckStream is not caught here, but the stream is still
      // rewound.
      StreamPositionGuard restore(stream);
      accepted = kind->CheckStream(stream);
    }
    // The first accepting kind decides: if its load fails, later kinds are not tried.
    if (!accepted) continue;
    std::unique_ptr<TteTheme> theme = kind->Create();
    stream.SetPosition(start);
    if (!LoadedWithoutError([&] { return theme->LoadFromStream(stream); })) return nullptr;
    return theme;
  }
  return nullptr;
}

std::unique_ptr<TteTheme> TteThemeManager::LoadFromFile(const std::string& file_name) const {
  if (file_name.empty()) return nullptr;
  std::string name = file_name;
  // A name not found that does not look like a drive path (second character ':') is retried under
  // the program's directory, so "skins/blue.tsk" becomes "<exe dir>/skins/blue.tsk"; one-character
  // names are not retried.
  if (!FileExists(name) && name.size() > 1 && name[1] != ':') {
    name = (ProgramDirectory() / name).string();
  }
  if (!FileExists(name)) return nullptr;
  // A kind matched by extension loads the file itself with no stream check, and its failure is
  // final.
  if (const TteThemeClass* kind = GetThemeByFileName(name)) {
    std::unique_ptr<TteTheme> theme = kind->Create();
    if (!LoadedWithoutError([&] { return theme->LoadFromFile(name); })) return nullptr;
    return theme;
  }
  // Otherwise the whole file is read into memory and the kinds' stream checks choose.
  std::ifstream file(name, std::ios::binary);
  if (!file) return nullptr;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  fw::TMemoryStream stream(bytes);
  return LoadFromStream(stream);
}

void TteThemeManager::SaveToFile(TteTheme* theme, const std::string& file_name) const {
  // A null theme, or one whose kind cannot save, writes nothing.
  if (theme != nullptr && theme->ThemeClassType().GetThemeConfig().CanSave) theme->SaveToFile(file_name);
}

void TteThemeManager::SaveToStream(TteTheme* theme, fw::TStream& stream) const {
  if (theme != nullptr && theme->ThemeClassType().GetThemeConfig().CanSave) theme->SaveToStream(stream);
}

// ---- the current theme

bool TteThemeManager::IsThemeAvailable(const TteTheme* theme) const {
  return theme != nullptr && theme == current_.get();
}

bool TteThemeManager::IsThemeAvailable(const std::string& theme_name) const {
  if (current_ != nullptr && fw::SameText(current_->ThemeClassType().GetThemeName(), theme_name)) return true;
  return std::any_of(kinds_.begin(), kinds_.end(),
                     [&](const TteThemeClass* kind) { return fw::SameText(kind->GetThemeName(), theme_name); });
}

bool TteThemeManager::IsThemeAvailable(const TteThemeClass& kind) const {
  // A current theme whose class derives from kind counts, even when kind itself is not registered.
  if (current_ != nullptr && current_->InheritsFrom(kind.Info())) return true;
  return std::find(kinds_.begin(), kinds_.end(), &kind) != kinds_.end();
}

void TteThemeManager::ChangeTheme(std::unique_ptr<TteTheme> theme) {
  if (theme == nullptr) {
    ReleaseTheme();
    return;
  }
  // ThemeChanging goes out while the old theme is still current, so subscribers can still read it.
  Broadcast(kThemeMessage, ThemeChanging, 0);
  const TteThemeMessageCode code = current_ != nullptr ? ThemeReplaced : ThemeAssigned;
  // The old theme is destroyed before the new one is installed, so two themes never live at once.
  current_.reset();
  current_ = std::move(theme);
  Broadcast(kThemeMessage, code, 0);
  Broadcast(kThemeMessage, ThemeChangeDone, 0);
}

void TteThemeManager::ChangeTheme(const std::string& theme_name) {
  // Names compare ignoring case; the first registered match gets a fresh instance through its
  // Create.
  for (const TteThemeClass* kind : kinds_) {
    if (fw::SameText(kind->GetThemeName(), theme_name)) {
      ChangeTheme(*kind);
      return;
    }
  }
}

void TteThemeManager::ChangeTheme(const TteThemeClass& kind) { ChangeTheme(kind.Create()); }

void TteThemeManager::ReleaseTheme() {
  // All three messages go out even when there was no current theme.
  Broadcast(kThemeMessage, ThemeChanging, 0);
  current_.reset();
  Broadcast(kThemeMessage, ThemeReleased, 0);
  Broadcast(kThemeMessage, ThemeChangeDone, 0);
}

void TteThemeManager::ResetTheme() {
  if (current_ != nullptr) current_->ResetTheme();
  Broadcast(kThemeMessage, ThemeColorsChanged, 1);
}

void TteThemeManager::ResetThemeColors() {
  // Calls the theme directly with (0, 0); the free ChangeThemeHueAndBrightness would return early
  // on those values.
  if (current_ != nullptr) current_->ChangeThemeHueAndBrightness(0, 0);
  Broadcast(kThemeMessage, ThemeColorsChanged, 1);
}

// ---- subscribers

void TteThemeManager::AddNotification(fw::TObject* subscriber) {
  // Entries of destroyed subscribers go first: a new object may live at the same address.
  std::erase_if(subscribers_, [](const Subscriber& s) { return s.alive.expired(); });
  // Null and already-subscribed addresses are ignored.
  if (subscriber == nullptr || IsSubscribed(subscriber)) return;
  // The lifetime token is held weakly, so the entry does not keep the subscriber alive.
  subscribers_.push_back(Subscriber{subscriber, subscriber->Lifetime()});
  // Only the new subscriber hears ThemeAssigned, at once, whether visible or not.
  if (current_ != nullptr) Deliver(subscriber, kThemeMessage, ThemeAssigned, 0);
}

void TteThemeManager::RemoveNotification(fw::TObject* subscriber) {
  std::erase_if(subscribers_, [&](const Subscriber& s) { return s.object == subscriber; });
}

bool TteThemeManager::IsSubscribed(const fw::TObject* subscriber) const {
  return std::any_of(subscribers_.begin(), subscribers_.end(),
                     [&](const Subscriber& s) { return s.object == subscriber; });
}

bool TteThemeManager::IsLive(const fw::TObject* subscriber) const {
  return std::any_of(subscribers_.begin(), subscribers_.end(),
                     [&](const Subscriber& s) { return s.object == subscriber && !s.alive.expired(); });
}

void TteThemeManager::Broadcast(plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  // A subscriber may subscribe or leave others while it handles the message: walk a copy and skip
  // whoever left in the meantime.
  std::vector<fw::TObject*> snapshot;
  // Subscribers added during the broadcast are not in the snapshot and miss this message.
  for (const Subscriber& s : subscribers_) snapshot.push_back(s.object);
  for (fw::TObject* subscriber : snapshot) {
    // Rechecked per entry: subscribers removed or destroyed since the snapshot are skipped.
    if (IsLive(subscriber)) Deliver(subscriber, msg, wparam, lparam);
  }
}

void TteThemeManager::Deliver(fw::TObject* subscriber, plat::UINT msg, plat::WPARAM wparam, plat::LPARAM lparam) {
  // The control route comes first, so a control that is also a TteThemeSubscriber is reached only
  // through Perform.
  if (auto* control = fw::As<fw::TControl>(subscriber)) {
    // Hidden controls repaint when they are shown; colour changes need not reach them now.
    if (msg == kThemeMessage && wparam == ThemeColorsChanged && !control->Visible()) return;
    control->Perform(msg, wparam, lparam);
    return;
  }
  if (auto* target = dynamic_cast<TteThemeSubscriber*>(subscriber)) {
    fw::TMessage message{msg, wparam, lparam, 0};
    target->DispatchThemeMessage(message);
  }
}

// ---- the process's manager and the free functions

TteThemeManager* ThemeManager() {
  // Made on the first call, thread-safely as any function-local static, and destroyed at static
  // destruction.
  static const std::unique_ptr<TteThemeManager> manager = std::make_unique<TteThemeManager>();
  return manager.get();
}

TteTheme* CurrentTheme() { return ThemeManager()->CurrentTheme(); }

void RegisterTheme(const TteThemeClass& kind) { ThemeManager()->RegisterTheme(kind); }
void UnregisterTheme(const TteThemeClass& kind) { ThemeManager()->UnregisterTheme(kind); }
const TteThemeClass* GetThemeClass(const std::string& class_name) { return ThemeManager()->GetThemeClass(class_name); }
const TteThemeClass* GetThemeByFileName(const std::string& file_name) {
  return ThemeManager()->GetThemeByFileName(file_name);
}
std::string GetDialogFilter() { return ThemeManager()->GetDialogFilter(); }
std::unique_ptr<TteTheme> LoadThemeFromFile(const std::string& file_name) {
  return ThemeManager()->LoadFromFile(file_name);
}
std::unique_ptr<TteTheme> LoadThemeFromStream(fw::TStream& stream) { return ThemeManager()->LoadFromStream(stream); }
void SaveThemeToFile(TteTheme* theme, const std::string& file_name) { ThemeManager()->SaveToFile(theme, file_name); }
void SaveThemeToStream(TteTheme* theme, fw::TStream& stream) { ThemeManager()->SaveToStream(theme, stream); }
bool IsThemeAvailable(const TteTheme* theme) { return ThemeManager()->IsThemeAvailable(theme); }
bool IsThemeAvailable(const std::string& theme_name) { return ThemeManager()->IsThemeAvailable(theme_name); }
bool IsThemeAvailable(const TteThemeClass& kind) { return ThemeManager()->IsThemeAvailable(kind); }
void ChangeTheme(std::unique_ptr<TteTheme> theme) { ThemeManager()->ChangeTheme(std::move(theme)); }
void ChangeTheme(const std::string& theme_name) { ThemeManager()->ChangeTheme(theme_name); }
void ChangeTheme(const TteThemeClass& kind) { ThemeManager()->ChangeTheme(kind); }
void ReleaseTheme() { ThemeManager()->ReleaseTheme(); }
void ResetTheme() { ThemeManager()->ResetTheme(); }
void ResetThemeColors() { ThemeManager()->ResetThemeColors(); }
void AddThemeNotification(fw::TObject* subscriber) { ThemeManager()->AddNotification(subscriber); }
void RemoveThemeNotification(fw::TObject* subscriber) { ThemeManager()->RemoveNotification(subscriber); }

void ChangeThemeHue(int delta_hue) {
  TteTheme* theme = CurrentTheme();
  // A zero delta or no current theme returns before any broadcast.
  if (theme == nullptr || delta_hue == 0) return;
  theme->ChangeThemeHue(delta_hue);
  ThemeManager()->Broadcast(kThemeMessage, ThemeColorsChanged, 1);
}

void ChangeThemeBrightness(int delta_brightness) {
  TteTheme* theme = CurrentTheme();
  if (theme == nullptr || delta_brightness == 0) return;
  theme->ChangeThemeBrightness(delta_brightness);
  ThemeManager()->Broadcast(kThemeMessage, ThemeColorsChanged, 1);
}

void ChangeThemeHueAndBrightness(int delta_hue, int delta_brightness) {
  TteTheme* theme = CurrentTheme();
  if (theme == nullptr || (delta_hue == 0 && delta_brightness == 0)) return;
  theme->ChangeThemeHueAndBrightness(delta_hue, delta_brightness);
  ThemeManager()->Broadcast(kThemeMessage, ThemeColorsChanged, 1);
}

// LParam 0, the same as the notify window sends for system changes.
void RepaintThemedControls() { ThemeManager()->Broadcast(kThemeMessage, ThemeColorsChanged, 0); }

// Sends ThemeReplaced without changing the current theme.
void UpdateThemedControls() { ThemeManager()->Broadcast(kThemeMessage, ThemeReplaced, 0); }

void UpdateLinkedControls(TteCustomThemeLink* link) {
  // The link pointer travels in both WParam and LParam.
  const auto value = reinterpret_cast<plat::LPARAM>(link);
  ThemeManager()->Broadcast(kThemeLinkChanged, static_cast<plat::WPARAM>(value), value);
}

}  // namespace te

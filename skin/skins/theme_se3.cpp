// TTeSkinFile: the kind record, loading and saving, copying, rebuilding the working copy and the
// object table, the colour and font tables, and the theme-wide answers.
#include "skin/skins/theme_se3.h"

#include <cstring>
#include <sstream>
#include <string_view>

#include "framework/classes/prop_list.h"
#include "framework/classes/stream.h"
#include "platform/core/ascii.h"
#include "skin/skins/se_byte_stream.h"
#include "skin/skins/se_skin_filter.h"
#include "skin/skins/theme_se3_parts.h"
#include "skin/theme/te_theme_colors.h"
#include "skin/theme/te_theme_fonts.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_sys_colors.h"

namespace te {

namespace {

// The skin's top-level element objects, in the order of the element entries.
constexpr const char* kElementObjectNames[] = {
    "Button",    "Checkbox", "RadioButton", "GroupBox",  "ScrollBar",  "ProgressBar", "Edit",
    "ComboBox",  "TrackBar", "MenuBar",     "PopupMenu", "Header",     "StatusBar",   "Tabs",
    "Container", "Frame",    "ScrollBox",   "Splitter",  "SpinButton", "ControlBar",  "Grid",
    "ListBox",   "Hint",     "SpeedButton", "ToolBar",   "Panel",
};
static_assert(std::size(kElementObjectNames) == kseElementEnd - kseButton);

// The caption buttons a window object draws only through WindowDrawButton.
constexpr se::TSeAction kCaptionActions[] = {se::sbaSysMenu,  se::sbaClose,    se::sbaHelp,
                                             se::sbaMinimize, se::sbaMaximize, se::sbaRestore,
                                             se::sbaRollUp,   se::sbaRollDown, se::sbaTray};

// Entries of one window kind, relative to its first.
constexpr int kPlaceholder = 1, kClientCopy = 2, kHitCopy = 3, kButtonCopy = 4;

}  // namespace

Q88_THEME_KIND_RECORD(TTeSkinFile, "TTeSkinFile")

TTeSkinFile::TTeSkinFile()
    : working_(std::make_unique<se::TSeSkinSource>()), loaded_(std::make_unique<se::TSeSkinSource>()) {}

TTeSkinFile::~TTeSkinFile() { FreeObjects(); }

TteThemeConfig TTeSkinFile::GetThemeConfig() {
  TteThemeConfig config;
  config.BuiltIn = false;
  config.CanSave = true;
  config.CanLoad = true;
  config.Filter = se::GetDialogFilter3();
  config.DefaultExt = "mskn";
  return config;
}

bool TTeSkinFile::CheckStream(fw::TStream& stream) {
  std::uint8_t head[5] = {};
  const std::size_t got = stream.Read(head, sizeof head);
  if (got == sizeof head) {
    se::TSeByteInStream in(std::span<const std::uint8_t>(head, got));
    if (se::GetThemeFilterBySign(in) != nullptr) return true;
  }
  return got >= 4 && std::memcmp(head, se::ZuZSign.data(), 4) == 0;
}

// ---- loading, saving, copying

bool TTeSkinFile::LoadFromStream(fw::TStream& stream) {
  se::SetDefaultFilter(&se::TSeSkinFilterCompressed::ClassInfo());
  FreeObjects();
  const std::int64_t start = stream.Position();
  const std::vector<std::uint8_t> bytes = stream.ReadToEnd();
  se::TSeByteInStream in(bytes);
  loaded_->LoadFromStream(in);
  // The stream is left just after the skin, for callers that keep more behind it.
  const std::streamoff used = in.tellg();
  if (used >= 0) stream.SetPosition(start + used);
  if (loaded_->GetCount() == 0) return false;
  ResetTheme();
  return true;
}

bool TTeSkinFile::SaveToStream(fw::TStream& stream) {
  se::SetDefaultFilter(&se::TSeSkinFilterMaxCompression::ClassInfo());
  // The tables carry the current shift; images and objects are saved as loaded.
  loaded_->Fonts().Assign(Fonts());
  loaded_->Colors().Assign(Colors());
  std::ostringstream out;
  loaded_->SaveToStream(out);
  const std::string bytes = out.str();
  stream.WriteBuffer(bytes.data(), bytes.size());
  return true;
}

bool TTeSkinFile::LoadFromFile(const std::string& file_name) {
  FreeObjects();
  loaded_->LoadFromFile(file_name);
  if (loaded_->GetCount() == 0) return false;
  SetFileName(file_name);
  ResetTheme();
  return true;
}

bool TTeSkinFile::SaveToFile(const std::string& file_name) {
  loaded_->Fonts().Assign(Fonts());
  loaded_->Colors().Assign(Colors());
  loaded_->SaveToFile(file_name);
  return true;
}

void TTeSkinFile::Assign(const fw::TPersistent* source) {
  const auto* other = fw::As<TTeSkinFile>(source);
  TteTheme::Assign(source);
  if (other == nullptr || other == this) return;
  FreeObjects();
  loaded_->Assign(other->loaded_.get());
  ResetTheme();
}

// ---- rebuilding

void TTeSkinFile::ResetTheme() {
  if (loaded_ != nullptr) {
    se::SetDefaultFilter(&se::TSeSkinFilterUncompressed::ClassInfo());
    // The table points into the working copy, which the assignment below replaces.
    FreeObjects();
    working_->Assign(loaded_.get());
    ResetObjects();
    SetName(loaded_->SkinName());
  }
  TteTheme::ResetTheme();
}

void TTeSkinFile::ResetObjects() {
  FreeObjects();
  if (working_->GetCount() == 0) return;
  if (DeltaHue() != 0) working_->ChangeSkinSourceHue(DeltaHue());
  if (DeltaBrightness() != 0) working_->ChangeSkinSourceBrightness(DeltaBrightness());
  BuildWindowEntries("Form", kseForm);
  BuildWindowEntries("ToolWindow", kseToolWindow);
  for (int i = kseButton; i < kseElementEnd; ++i) {
    table_[static_cast<std::size_t>(i)] = working_->GetObjectByName(kElementObjectNames[i - kseButton]);
  }
}

se::TSeSkinObject* TTeSkinFile::Own(std::unique_ptr<se::TSeSkinObject> object) {
  if (object == nullptr) return nullptr;
  // A copy keeps the image list and the resolved links of its source, which lives in the same
  // working copy: no second pass over the pictures is needed.
  owned_.push_back(std::move(object));
  return owned_.back().get();
}

void TTeSkinFile::BuildWindowEntries(const char* name, TSkinEntry first) {
  const auto at = [&](int offset) -> se::TSeSkinObject*& { return table_[static_cast<std::size_t>(first + offset)]; };
  se::TSeSkinObject* window = working_->GetObjectByName(name);
  at(0) = window;
  if (window == nullptr) return;
  se::TSeSkinObject* client = window->FindObjectByKind(se::skClient);
  se::TSeSkinObject* owner = client != nullptr ? client->Parent() : nullptr;
  if (owner != nullptr) {
    at(kClientCopy) = Own(client->CreateCopy());
    const se::TSeAlign align = client->Align();
    owner->Remove(client).reset();
    // Takes the client's place in the layout and draws nothing, so the frame draws alone.
    auto placeholder = std::make_unique<se::TSeSkinObject>();
    placeholder->SetColor(fw::clNone);
    placeholder->SetAlign(align);
    placeholder->SetKind(se::skClient);
    at(kPlaceholder) = owner->Add(std::move(placeholder));
  }
  at(kHitCopy) = Own(window->CreateCopy());
  at(kButtonCopy) = Own(window->CreateCopy());
  for (se::TSeAction action : kCaptionActions) {
    if (se::TSeSkinObject* button = window->FindObjectByAction(action)) button->SetVisible(false);
  }
}

void TTeSkinFile::FreeObjects() {
  prepared_ = {};
  table_.fill(nullptr);
  owned_.clear();
}

void TTeSkinFile::ResetThemeColors() {
  if (working_ == nullptr) {
    TteTheme::ResetThemeColors();
    return;
  }
  Colors()->Assign(&working_->Colors());
  SysColors()->Assign(&working_->SysColors());
  Colors()->ChangeColorsHue(DeltaHue());
  Colors()->ChangeColorsBrightness(DeltaBrightness());
}

void TTeSkinFile::ResetThemeFonts() {
  if (working_ == nullptr) {
    TteTheme::ResetThemeFonts();
    return;
  }
  Fonts()->Assign(&working_->Fonts());
  Fonts()->ChangeFontsHue(DeltaHue());
  Fonts()->ChangeFontsBrightness(DeltaBrightness());
}

// ---- object choice and theme-wide answers

se::TSeSkinObject* TTeSkinFile::Named(const std::string& object_name) const {
  if (object_name.empty() || plat::EqualsIgnoringAsciiCase(object_name, "default")) return nullptr;
  return working_->GetObjectByName(object_name);
}

RECT TTeSkinFile::GetBounds(const std::string& object_name) {
  if (se::TSeSkinObject* named = Named(object_name)) {
    if (se::TSeSkinObject* bounds = named->FindObjectByName("Bounds")) return bounds->GetBoundsRect();
  }
  return TteTheme::GetBounds(object_name);
}

fw::TColor TTeSkinFile::CustomColor(const std::string& color_name) {
  se::TSeSkinObject* found = nullptr;
  if (color_name.find('\\') != std::string::npos) found = working_->GetObjectByName(color_name);
  if (found == nullptr) {
    se::TSeSkinObject* custom = working_->GetObjectByName("CustomColors");
    found = custom != nullptr ? skin_parts::Child(custom, color_name) : working_->GetObjectByName(color_name);
  }
  return found != nullptr ? found->Color() : TteTheme::CustomColor(color_name);
}

void RegisterSkinFileTheme() { RegisterTheme(TTeSkinFile::ThemeClass()); }

}  // namespace te

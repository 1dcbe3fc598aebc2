// The theme manager: the registry of kinds, loading through it, the current theme and the
// messages its subscribers receive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/win/win.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_manager.h"
#include "skin/theme/te_theme_options.h"
#include "theme_tables_recorder.h"
#include "theme_tables_test_kind.h"

namespace {

using namespace te;
using tt::Recorder;
using tt::RecordingControl;
using tt::TTestTheme;

// Builds a test-kind theme in memory with just a name, so its Payload is empty.
std::unique_ptr<TTestTheme> NamedTheme(const std::string& name) {
  auto theme = std::make_unique<TTestTheme>();
  theme->SetName(name);
  return theme;
}

class ThemeManagerTest : public ::testing::Test {
 protected:
  tt::KindRegistration kinds_;
};

TEST_F(ThemeManagerTest, ChangesAreBracketedByChangingAndDone) {
  Recorder recorder;
  struct Step {
    const char* what;
    std::function<void()> action;
    std::vector<int> codes;
  };
  // The steps share the manager's state and run in order. The first change gives Assigned because
  // no theme is current, and later changes give Replaced. Each release still broadcasts the
  // bracket, even when nothing is current. "BUILT-IN TEST" finds "Built-in test" regardless of
  // case and gives Assigned, since the release left nothing current. An unknown name sends
  // nothing, and so does a hue change of 0.
  const Step steps[] = {
      {"first theme", [] { ChangeTheme(NamedTheme("one")); }, {ThemeChanging, ThemeAssigned, ThemeChangeDone}},
      {"replace", [] { ChangeTheme(NamedTheme("two")); }, {ThemeChanging, ThemeReplaced, ThemeChangeDone}},
      {"by kind", [] { ChangeTheme(tt::TBuiltInTestTheme::ThemeClass()); },
       {ThemeChanging, ThemeReplaced, ThemeChangeDone}},
      {"release", [] { ReleaseTheme(); }, {ThemeChanging, ThemeReleased, ThemeChangeDone}},
      {"release again", [] { ReleaseTheme(); }, {ThemeChanging, ThemeReleased, ThemeChangeDone}},
      {"by name", [] { ChangeTheme(std::string("BUILT-IN TEST")); },
       {ThemeChanging, ThemeAssigned, ThemeChangeDone}},
      {"unknown name", [] { ChangeTheme(std::string("nothing")); }, {}},
      {"hue", [] { ChangeThemeHue(20); }, {ThemeColorsChanged}},
      {"same hue", [] { ChangeThemeHue(0); }, {}},
      {"reset colours", [] { ResetThemeColors(); }, {ThemeColorsChanged}},
      {"repaint", [] { RepaintThemedControls(); }, {ThemeColorsChanged}},
      {"update", [] { UpdateThemedControls(); }, {ThemeReplaced}},
  };
  for (const Step& step : steps) {
    // Clearing before each step makes the comparison cover only that step's messages.
    recorder.received.clear();
    step.action();
    EXPECT_EQ(recorder.Codes(), step.codes) << step.what;
  }
  // The last theme set was the built-in one chosen by name, and ResetThemeColors brought its hue
  // back to 0.
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_TRUE(CurrentTheme()->Is<tt::TBuiltInTestTheme>());
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 0);
}

TEST_F(ThemeManagerTest, ColourChangesSkipHiddenControlsButNotPlainSubscribers) {
  ChangeTheme(NamedTheme("one"));
  RecordingControl shown;
  RecordingControl hidden;
  // A hidden control misses the colour message but still gets the changing, replaced and done
  // bracket.
  hidden.SetVisible(false);
  Recorder plain;
  // Clears the ThemeAssigned that each new subscriber receives when it subscribes while a theme is
  // current.
  for (auto* r : {&shown.received, &hidden.received, &plain.received}) r->clear();

  ChangeThemeHueAndBrightness(10, 5);
  ChangeTheme(NamedTheme("two"));
  const std::vector<int> all = {ThemeColorsChanged, ThemeChanging, ThemeReplaced, ThemeChangeDone};
  EXPECT_EQ(shown.Codes(), all);
  EXPECT_EQ(plain.Codes(), all);
  EXPECT_EQ(hidden.Codes(), (std::vector<int>{ThemeChanging, ThemeReplaced, ThemeChangeDone}));
  // Colour changes requested through the manager carry LParam 1, while those raised by system
  // notifications carry 0.
  EXPECT_EQ(std::get<2>(plain.received.front()), 1);
}

TEST_F(ThemeManagerTest, NewSubscriberHearsAssignedOnceWhileAThemeIsCurrent) {
  Recorder early;
  // With no current theme, subscribing sends nothing.
  EXPECT_TRUE(early.received.empty());
  ChangeTheme(NamedTheme("one"));
  Recorder late;
  EXPECT_EQ(late.Codes(), std::vector<int>{ThemeAssigned});
  // Adding a subscriber that is already subscribed sends no second ThemeAssigned.
  AddThemeNotification(&late);
  EXPECT_EQ(late.Codes(), std::vector<int>{ThemeAssigned});

  // A subscriber that leaves during a broadcast is not reached afterwards.
  struct Leaver : Recorder {
    Recorder* other = nullptr;
    void DispatchThemeMessage(fw::TMessage& m) override {
      Recorder::DispatchThemeMessage(m);
      RemoveThemeNotification(other);
    }
  };
  // The leaver is constructed, and so subscribed, before the victim, and it unsubscribes the
  // victim on its first message.
  Leaver leaver;
  Recorder victim;
  leaver.other = &victim;
  // The victim got ThemeAssigned on subscribing; clearing it leaves only what the broadcast
  // delivers.
  victim.received.clear();
  RepaintThemedControls();
  EXPECT_TRUE(victim.received.empty());
}

TEST_F(ThemeManagerTest, SystemNotificationsBecomeColourChangesWithLParamZero) {
  Recorder recorder;
  const plat::HWND window = ThemeManager()->NotifyWindow();
  ASSERT_NE(window, nullptr);
  // Each of the three system notifications becomes exactly one ThemeColorsChanged with LParam 0.
  for (plat::UINT msg : {plat::WM_SYSCOLORCHANGE, plat::UINT{0x007E}, plat::UINT{0x031A}}) {
    recorder.received.clear();
    plat::SendMessage(window, msg, 0, 0);
    ASSERT_EQ(recorder.received.size(), 1u) << msg;
    EXPECT_EQ(recorder.received[0], tt::Received(kThemeMessage, ThemeColorsChanged, 0)) << msg;
  }
  recorder.received.clear();
  // Any other message to the window is ignored.
  plat::SendMessage(window, plat::WM_USER, 0, 0);
  EXPECT_TRUE(recorder.received.empty());
}

TEST_F(ThemeManagerTest, RegistryLookupsAndDialogFilter) {
  // Registry index 0 holds the base kind, and an index out of range gives null.
  EXPECT_EQ(ThemeManager()->GetTheme(0), &TteTheme::ThemeClass());
  EXPECT_EQ(ThemeManager()->GetTheme(-1), nullptr);
  EXPECT_EQ(GetThemeClass("TTestTheme"), &TTestTheme::ThemeClass());
  // Lookup by class name is case-sensitive.
  EXPECT_EQ(GetThemeClass("ttesttheme"), nullptr);
  // Lookup by file name uses only the extension and ignores its case.
  EXPECT_EQ(GetThemeByFileName("/some/where/Skin.TTK"), &TTestTheme::ThemeClass());
  EXPECT_EQ(GetThemeByFileName("skin.png"), nullptr);
  EXPECT_EQ(GetThemeByFileName("ttk"), nullptr);  // no extension at all
  // The "All" entry gathers the extensions of the kinds that have a filter, followed by each
  // kind's own filter; the built-in kind has none.
  EXPECT_EQ(GetDialogFilter(), "All (*.ttk)|*.ttk|Test themes (*.ttk)|*.ttk");

  // Lookup by theme name ignores case, matching "Test kind".
  EXPECT_TRUE(IsThemeAvailable(std::string("test KIND")));
  EXPECT_FALSE(IsThemeAvailable(std::string("nothing")));
  EXPECT_TRUE(IsThemeAvailable(tt::TBuiltInTestTheme::ThemeClass()));
  auto theme = NamedTheme("x");
  const TteTheme* raw = theme.get();
  // A theme instance counts as available only while it is the current theme.
  EXPECT_FALSE(IsThemeAvailable(raw));
  ChangeTheme(std::move(theme));
  EXPECT_TRUE(IsThemeAvailable(raw));
  EXPECT_FALSE(IsThemeAvailable(static_cast<const TteTheme*>(nullptr)));

  UnregisterTheme(TTestTheme::ThemeClass());
  EXPECT_EQ(GetDialogFilter(), "");
  EXPECT_TRUE(IsThemeAvailable(TTestTheme::ThemeClass()));  // the current theme is of that kind
}

TEST_F(ThemeManagerTest, LoadsThroughTheFirstKindThatTakesTheBytes) {
  const auto bytes = tt::TestThemeBytes("Stored", "payload");
  // Two junk bytes come first, and reading from position 2 shows that loading starts at the
  // stream's current position.
  std::vector<std::uint8_t> prefixed = {9, 9};
  prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
  fw::TMemoryStream stream(prefixed);
  stream.SetPosition(2);
  std::unique_ptr<TteTheme> theme = LoadThemeFromStream(stream);
  ASSERT_NE(theme, nullptr);
  ASSERT_TRUE(theme->Is<TTestTheme>());
  EXPECT_EQ(theme->Name(), "Stored");
  EXPECT_EQ(static_cast<TTestTheme&>(*theme).Payload, "payload");

  fw::TMemoryStream saved;
  SaveThemeToStream(theme.get(), saved);
  // Saving writes exactly the bytes the kind produces.
  EXPECT_EQ(saved.Bytes(), bytes);
  TteTheme base;
  fw::TMemoryStream nothing;
  SaveThemeToStream(&base, nothing);  // the base kind cannot save
  EXPECT_EQ(nothing.Size(), 0);

  // A wrong signature means no registered kind accepts the bytes.
  fw::TMemoryStream unknown(std::vector<std::uint8_t>{'X', 'Y', 'Z', '1', 0});
  EXPECT_EQ(LoadThemeFromStream(unknown), nullptr);
  auto broken = tt::TestThemeBytes("Stored", "payload");
  // Cutting two bytes makes the payload length exceed what remains, so the load fails and gives
  // null.
  broken.resize(broken.size() - 2);
  fw::TMemoryStream truncated(broken);
  EXPECT_EQ(LoadThemeFromStream(truncated), nullptr);
}

TEST_F(ThemeManagerTest, LoadsFilesByExtensionOrByContents) {
  // A per-process directory keeps parallel runs apart.
  const auto dir = std::filesystem::temp_directory_path() / ("q88-theme-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto bytes = tt::TestThemeBytes("From file", "f");
  // The same bytes are written under a registered extension and under an unknown one.
  for (const char* name : {"a.ttk", "a.bin"}) {
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
  }
  // The kind's own file loading is the base one, which refuses; the stream route takes the rest.
  EXPECT_EQ(LoadThemeFromFile((dir / "a.ttk").string()), nullptr);
  // ".bin" matches no kind, so the file is chosen by its contents.
  std::unique_ptr<TteTheme> theme = LoadThemeFromFile((dir / "a.bin").string());
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->Name(), "From file");
  // A missing file and an empty path both give null rather than throwing.
  EXPECT_EQ(LoadThemeFromFile((dir / "missing.bin").string()), nullptr);
  EXPECT_EQ(LoadThemeFromFile(""), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(ThemeMetrics, MarginsComeFromTheCurrentThemesWindowFrame) {
  tt::KindRegistration kinds;
  te::TteTheme owner;
  EXPECT_EQ(owner.Metrics()->GetMargin(te::ktmiWindowStandard), te::Margin(0, 0, 0, 0));  // no current theme
  te::ChangeTheme(std::make_unique<te::TteTheme>());
  EXPECT_EQ(owner.Metrics()->GetMargin(te::ktmiWindowStandard), te::Margin(0, 0, 0, 0));  // draws no windows
  // The built-in kind draws standard windows with the base frame, and all three window margin ids
  // give the same 4, 22, 4, 4.
  te::ChangeTheme(tt::TBuiltInTestTheme::ThemeClass());
  for (te::TktlMarginId id : {te::ktmiWindowStandard, te::ktmiWindowDialog, te::ktmiWindowToolbarHorz}) {
    EXPECT_EQ(owner.Metrics()->GetMargin(id), te::Margin(4, 22, 4, 4)) << int{id};
  }
}

}  // namespace

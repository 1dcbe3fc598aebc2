// The theme engine and the theme link: how each picks its theme, keeps its properties in step and
// tells the subscribers; and a window description holding a list, an engine and a link.
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/classes/class_registry.h"
#include "framework/classes/prop_list.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "skin/theme/te_engine_engine.h"
#include "skin/theme/te_engine_link.h"
#include "skin/theme/te_engine_list.h"
#include "skin/theme/te_engine_register.h"
#include "skin/theme/te_theme.h"
#include "skin/theme/te_theme_colors.h"
#include "theme_tables_recorder.h"
#include "theme_tables_test_kind.h"

namespace {

using namespace te;
using tt::Recorder;

// Turns a theme into its test payload, or a marker text when the theme is null or of another
// class, so a mismatch prints readable text.
std::string PayloadOf(const TteTheme* theme) {
  const auto* test = dynamic_cast<const tt::TTestTheme*>(theme);
  return test != nullptr ? test->Payload : std::string("<not a test theme>");
}

// A list whose items hold test themes named and filled after `names`.
std::unique_ptr<TTeThemeList> ListOf(std::initializer_list<const char*> names) {
  // Each name goes through tt::TestThemeBytes and LoadThemeFromStream, the path a stored theme
  // takes, before it is handed to a new list item.
  auto list = std::make_unique<TTeThemeList>();
  for (const char* name : names) {
    const auto bytes = tt::TestThemeBytes(name, std::string("payload ") + name);
    fw::TMemoryStream stream(bytes);
    std::unique_ptr<TteTheme> theme = LoadThemeFromStream(stream);
    list->Themes()->Add()->SetTheme(theme.get());
  }
  return list;
}

// Counts only the ThemeColorsChanged notifications, so a test can check that a shift was applied
// once.
int ColourChanges(const Recorder& r) {
  int n = 0;
  for (int code : r.Codes()) n += code == ThemeColorsChanged;
  return n;
}

// Members are built in declaration order, so kinds_ is registered before list_ loads its test
// themes, and it is torn down only after them.
class ThemeEngineTest : public ::testing::Test {
 protected:
  tt::KindRegistration kinds_;
  std::unique_ptr<TTeThemeList> list_ = ListOf({"Aqua", "Steel"});
  TTeThemeEngine engine_;
  Recorder recorder_;
};

TEST_F(ThemeEngineTest, ThemeIndexLoadsTheItemClampedToTheLast) {
  int changed = 0;
  engine_.OnThemeChanged = [&](fw::TObject* sender) { changed += sender == &engine_; };
  engine_.SetThemeList(list_.get());
  // An index past the end is clamped: with two items, 5 selects item 1.
  engine_.SetThemeIndex(5);
  EXPECT_EQ(engine_.ThemeIndex(), 1);
  EXPECT_EQ(PayloadOf(CurrentTheme()), "payload Steel");
  // A load through the engine sends these three notifications in this order, and OnThemeChanged
  // fires once with the engine as sender.
  EXPECT_EQ(recorder_.Codes(), (std::vector<int>{ThemeChanging, ThemeAssigned, ThemeChangeDone}));
  EXPECT_EQ(changed, 1);
  engine_.SetThemeIndex(0);
  EXPECT_EQ(PayloadOf(CurrentTheme()), "payload Aqua");
  EXPECT_EQ(engine_.ThemeBuilding(), "No theme");

  // -1 releases the current theme and still counts as a change for OnThemeChanged.
  engine_.SetThemeIndex(-1);
  EXPECT_EQ(CurrentTheme(), nullptr);
  EXPECT_EQ(engine_.ThemeIndex(), -1);
  EXPECT_EQ(changed, 3);
}

TEST_F(ThemeEngineTest, ItsOwnChoiceOfItemStandsWhenNamesRepeat) {
  auto twins = ListOf({"Same", "Same"});
  engine_.SetThemeList(twins.get());
  engine_.SetThemeIndex(1);
  // Both items share a name, yet the engine keeps its own choice instead of the first item with
  // that name.
  EXPECT_EQ(engine_.ThemeIndex(), 1);
  // Detaches the engine before twins, a local, is destroyed at the end of the body.
  engine_.SetThemeList(nullptr);
}

TEST_F(ThemeEngineTest, DeltasApplyOnceAndGoBackToZero) {
  engine_.SetThemeList(list_.get());
  engine_.SetThemeIndex(0);
  // Clears the load notifications so only those from the shifts are counted.
  recorder_.received.clear();
  engine_.SetDeltaHue(20);
  engine_.SetDeltaHue(20);
  EXPECT_EQ(ColourChanges(recorder_), 1);
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 20);
  engine_.SetDeltaBrightness(-10);
  // Hue and brightness are kept apart: changing one leaves the other on the theme.
  EXPECT_EQ(CurrentTheme()->DeltaBrightness(), -10);
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 20);

  // A new theme from the list takes the engine's shifts.
  engine_.SetThemeIndex(1);
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 20);
  EXPECT_EQ(CurrentTheme()->DeltaBrightness(), -10);

  engine_.SetDeltaHue(0);
  engine_.SetDeltaBrightness(0);
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 0);
  EXPECT_EQ(CurrentTheme()->DeltaBrightness(), 0);
  TteTheme plain;
  EXPECT_EQ(CurrentTheme()->Colors()->GetColor(ktcCaptionNormal), plain.Colors()->GetColor(ktcCaptionNormal));

  engine_.SetDeltaHue(30);
  // Resetting zeroes the hue on the engine and on the theme.
  engine_.ResetThemeColors();
  EXPECT_EQ(engine_.DeltaHue(), 0);
  EXPECT_EQ(CurrentTheme()->DeltaHue(), 0);
}

TEST_F(ThemeEngineTest, BuiltInKindsAreChosenByName) {
  engine_.SetThemeList(list_.get());
  engine_.SetThemeIndex(1);
  // The name matches without regard to case; the engine stores the kind's own spelling and drops
  // the list index to -1.
  engine_.SetThemeBuilding("BUILT-IN TEST");
  ASSERT_NE(CurrentTheme(), nullptr);
  EXPECT_TRUE(CurrentTheme()->Is<tt::TBuiltInTestTheme>());
  EXPECT_EQ(engine_.ThemeBuilding(), "Built-in test");
  EXPECT_EQ(engine_.ThemeIndex(), -1);
  // A registered kind that is not built in is not loaded: the name reads "No theme" and the
  // previous built-in theme stays current.
  engine_.SetThemeBuilding("Test kind");  // registered, but not built in
  EXPECT_EQ(engine_.ThemeBuilding(), "No theme");
  EXPECT_TRUE(CurrentTheme()->Is<tt::TBuiltInTestTheme>());
}

TEST_F(ThemeEngineTest, FollowsChangesMadeByOthers) {
  engine_.SetThemeList(list_.get());
  const auto bytes = tt::TestThemeBytes("Steel", "elsewhere");
  fw::TMemoryStream stream(bytes);
  // A theme changed from outside is matched to the list by name: "Steel" selects item 1 although
  // its payload differs from the item's.
  ChangeTheme(LoadThemeFromStream(stream));
  EXPECT_EQ(engine_.ThemeIndex(), 1);  // the item with the theme's name
  EXPECT_EQ(engine_.ThemeBuilding(), "No theme");

  // A built-in class sets the building name and clears the index.
  ChangeTheme(tt::TBuiltInTestTheme::ThemeClass());
  EXPECT_EQ(engine_.ThemeBuilding(), "Built-in test");
  EXPECT_EQ(engine_.ThemeIndex(), -1);

  auto from_file = std::make_unique<tt::TTestTheme>();
  from_file->SetFileName("/somewhere/skin.ttk");
  ChangeTheme(std::move(from_file));
  EXPECT_EQ(engine_.ThemeFile(), "/somewhere/skin.ttk");
  EXPECT_EQ(engine_.ThemeBuilding(), "No theme");

  ReleaseTheme();
  EXPECT_EQ(engine_.ThemeFile(), "");
  EXPECT_EQ(engine_.ThemeIndex(), -1);
}

TEST_F(ThemeEngineTest, RemovingTheListReleasesTheCurrentTheme) {
  engine_.SetThemeList(list_.get());
  engine_.SetThemeIndex(0);
  recorder_.received.clear();
  // Destroying the list leaves the engine with no list and no index and releases the current
  // theme, sending the three notifications below.
  list_.reset();
  EXPECT_EQ(engine_.ThemeList(), nullptr);
  EXPECT_EQ(engine_.ThemeIndex(), -1);
  EXPECT_EQ(CurrentTheme(), nullptr);
  EXPECT_EQ(recorder_.Codes(), (std::vector<int>{ThemeChanging, ThemeReleased, ThemeChangeDone}));
}

TEST_F(ThemeEngineTest, MissingThemeFileReleasesOnlyWithoutAListItem) {
  engine_.SetThemeList(list_.get());
  engine_.SetThemeIndex(0);
  // A file that does not exist leaves a theme taken from a list item in place.
  engine_.SetThemeFile("/no/such/theme.ttk");
  EXPECT_EQ(PayloadOf(CurrentTheme()), "payload Aqua");
  engine_.SetThemeIndex(-1);
  engine_.SetThemeBuilding("Built-in test");
  // With no list item chosen, the same missing file releases the theme.
  engine_.SetThemeFile("/no/such/theme.ttk");
  EXPECT_EQ(CurrentTheme(), nullptr);
}

class ThemeLinkTest : public ThemeEngineTest {
 protected:
  // Keeps only the link's own messages, dropping the theme notifications.
  std::vector<tt::Received> LinkMessages() const {
    std::vector<tt::Received> out;
    for (const auto& r : recorder_.received) {
      if (std::get<0>(r) == kThemeLinkChanged) out.push_back(r);
    }
    return out;
  }
  TTeThemeLink link_;
};

TEST_F(ThemeLinkTest, OwnsItsThemeAndTellsTheSubscribers) {
  link_.SetThemeList(list_.get());
  // The link clamps like the engine, 7 selecting item 1, but keeps its theme to itself: the
  // current theme stays null and no theme notification is recorded.
  link_.SetThemeIndex(7);
  EXPECT_EQ(link_.ThemeIndex(), 1);
  EXPECT_EQ(PayloadOf(link_.GetTheme()), "payload Steel");
  EXPECT_EQ(CurrentTheme(), nullptr);
  EXPECT_TRUE(recorder_.Codes().empty());
  // Both message parameters carry the link's address as a TteCustomThemeLink pointer, so the cast
  // goes through that class first.
  const auto self = reinterpret_cast<plat::LPARAM>(static_cast<TteCustomThemeLink*>(&link_));
  ASSERT_EQ(LinkMessages().size(), 1u);
  EXPECT_EQ(LinkMessages()[0], tt::Received(kThemeLinkChanged, static_cast<plat::WPARAM>(self), self));

  // Shifts reach the link's theme, 0 included, and every setting tells the subscribers.
  link_.SetDeltaHue(20);
  // Unlike the engine, the link sends one message per setting even when the value repeats: index,
  // 20, 20 and 0 make four.
  link_.SetDeltaHue(20);
  EXPECT_EQ(link_.GetTheme()->DeltaHue(), 20);
  link_.SetDeltaHue(0);
  EXPECT_EQ(link_.GetTheme()->DeltaHue(), 0);
  EXPECT_EQ(LinkMessages().size(), 4u);

  TteTheme* kept = link_.GetTheme();
  // A missing file leaves the link's theme in place, and so does destroying its list, which only
  // clears the index.
  link_.SetThemeFile("/no/such/theme.ttk");
  EXPECT_EQ(link_.GetTheme(), kept);
  list_.reset();
  EXPECT_EQ(link_.GetTheme(), kept);
  EXPECT_EQ(link_.ThemeIndex(), -1);
  link_.ReleaseTheme();
  EXPECT_EQ(link_.GetTheme(), nullptr);
  EXPECT_EQ(LinkMessages().size(), 5u);
}

TEST_F(ThemeLinkTest, BuiltInKindAndReleaseWithoutAList) {
  // A shift set before any theme exists is applied to the theme built later.
  link_.SetDeltaBrightness(15);
  link_.SetThemeBuilding("built-in test");
  ASSERT_NE(link_.GetTheme(), nullptr);
  EXPECT_TRUE(link_.GetTheme()->Is<tt::TBuiltInTestTheme>());
  EXPECT_EQ(link_.GetTheme()->DeltaBrightness(), 15);
  EXPECT_EQ(link_.ThemeBuilding(), "Built-in test");
  link_.SetThemeIndex(0);  // no list: the theme goes
  EXPECT_EQ(link_.GetTheme(), nullptr);
}

// ---- a window description holding the three components

class THolder : public fw::TComponent {
  Q88_CLASS(THolder, fw::TComponent)
};

// Builds the class information once, on the first call, and returns the same object afterwards.
const fw::TClassInfo& THolder::StaticClass() {
  static const auto info = fw::MakeClassInfo<THolder>("THolder");
  return *info;
}

// Two upper-case hex digits per byte, the form the written text uses for the stored item; the
// three-char buffer leaves room for the terminator.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  char digits[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    out += digits;
  }
  return out;
}

std::string Description(const std::vector<std::uint8_t>& stored) {
  // The engine comes before the list it names, so its ThemeIndex is read while the list reference
  // is still unresolved; the link comes after the list.
  return "object Holder: THolder\r\n"
         "  object TeThemeEngine1: TTeThemeEngine\r\n"
         "    ThemeList = TeThemeList1\r\n"
         "    ThemeIndex = 0\r\n"
         "    ThemeBuilding = 'No theme'\r\n"
         "    Version = '6.0'\r\n"
         "  end\r\n"
         "  object TeThemeList1: TTeThemeList\r\n"
         "    Themes = <\r\n"
         "      item\r\n"
         "        ThemeStream = {\r\n"
         "          " + Hex(stored) + "}\r\n"
         "      end>\r\n"
         "  end\r\n"
         "  object TeThemeLink1: TTeThemeLink\r\n"
         "    ThemeList = TeThemeList1\r\n"
         "    ThemeIndex = 0\r\n"
         "  end\r\n"
         "end\r\n";
}

TEST(ThemeWindowDescription, LoadsACurrentThemeAndALinkThemeFromTheSameStoredBytes) {
  tt::KindRegistration kinds;
  RegisterThemeComponents();
  fw::RegisterClass(THolder::StaticClass());
  // Item bytes: this fixed start, then two 32-bit values written low byte first, the inner theme's
  // length and 0, then the inner theme's own bytes.
  std::vector<std::uint8_t> stored{2, 4, 0, 0, 0, 'A', 'q', 'u', 'a'};
  const auto inner = tt::TestThemeBytes("Aqua", "the stored skin");
  for (std::uint32_t v : {static_cast<std::uint32_t>(inner.size()), 0u}) {
    for (int i = 0; i < 4; ++i) stored.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  stored.insert(stored.end(), inner.begin(), inner.end());

  Recorder recorder;
  THolder holder;
  fw::ReadComponentFromBytes(holder, fw::ObjectTextToBinary(Description(stored)));

  auto* engine = fw::As<TTeThemeEngine>(holder.FindComponent("TeThemeEngine1"));
  auto* link = fw::As<TTeThemeLink>(holder.FindComponent("TeThemeLink1"));
  auto* list = fw::As<TTeThemeList>(holder.FindComponent("TeThemeList1"));
  ASSERT_TRUE(engine && link && list);
  EXPECT_EQ(list->Themes()->Items(0)->DisplayName(), "Aqua");
  ASSERT_NE(CurrentTheme(), nullptr);
  ASSERT_NE(link->GetTheme(), nullptr);
  // Engine and link each load their own theme object from the one stored item.
  EXPECT_NE(link->GetTheme(), CurrentTheme());
  EXPECT_EQ(PayloadOf(CurrentTheme()), "the stored skin");
  EXPECT_EQ(PayloadOf(link->GetTheme()), "the stored skin");
  EXPECT_EQ(CurrentTheme()->Name(), "Aqua");
  EXPECT_EQ(engine->ThemeIndex(), 0);
  EXPECT_EQ(engine->ThemeBuilding(), "No theme");

  // The index read before the list was resolved released the (absent) theme; the engine's
  // loading step then set it; the link's loading step told about the link.
  EXPECT_EQ(recorder.Codes(), (std::vector<int>{ThemeChanging, ThemeReleased, ThemeChangeDone, ThemeChanging,
                                                ThemeAssigned, ThemeChangeDone}));
  ASSERT_FALSE(recorder.received.empty());
  EXPECT_EQ(std::get<0>(recorder.received.back()), kThemeLinkChanged);
  EXPECT_EQ(std::get<2>(recorder.received.back()),
            reinterpret_cast<plat::LPARAM>(static_cast<TteCustomThemeLink*>(link)));

  // Written again, the stored item keeps its bytes.
  const std::string text = fw::ObjectBinaryToText(fw::WriteComponentToBytes(holder));
  // Spaces and line breaks are removed so the hex run can be found in one piece even if the text
  // form splits it over lines.
  std::string compact;
  for (char c : text) {
    if (c != ' ' && c != '\r' && c != '\n') compact += c;
  }
  EXPECT_NE(compact.find("ThemeStream={" + Hex(stored) + "}"), std::string::npos) << text;

  // Freeing the list takes the current theme with it; the link keeps its own.
  list->Free();
  EXPECT_EQ(engine->ThemeList(), nullptr);
  EXPECT_EQ(CurrentTheme(), nullptr);
  EXPECT_EQ(PayloadOf(link->GetTheme()), "the stored skin");
}

}  // namespace

// Damaged skins reached through the theme manager: the reader's error stays inside, and the
// caller gets no theme, as for bytes that no kind accepts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "skin/theme/te_theme_manager.h"
#include "tests/skin/skins/st_theme_fixture.h"

namespace st_test {
namespace {

using namespace te;

TEST(SkinThemeDamaged, StreamsAndFilesThatRaiseWhileReadGiveNoTheme) {
  RegisterSkinFileTheme();
  const std::string good = ThemeSkinBytes();
  std::string flipped = good;
  // Well inside the compressed payload, past the signature and the "ZULZ" mark.
  for (std::size_t i = 40; i < 80 && i < flipped.size(); ++i) flipped[i] = static_cast<char>(flipped[i] ^ 0xFF);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {{"cut in half", good.substr(0, good.size() / 2)}, {"bytes flipped", flipped}};
  const auto dir = std::filesystem::temp_directory_path() / ("q88-damaged-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fw::TMemoryStream stream(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()));
    TTeSkinFile direct;
    EXPECT_ANY_THROW(direct.LoadFromStream(stream)) << "the damage must reach the reader";
    stream.SetPosition(0);
    EXPECT_EQ(LoadThemeFromStream(stream), nullptr);
    const auto file = dir / "damaged.mskn";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    EXPECT_EQ(LoadThemeFromFile(file.string()), nullptr);
  }
  // The same route still loads a whole skin.
  fw::TMemoryStream whole(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(good.data()), good.size()));
  EXPECT_NE(LoadThemeFromStream(whole), nullptr);
  std::filesystem::remove_all(dir);
  UnregisterTheme(TTeSkinFile::ThemeClass());
}

}  // namespace
}  // namespace st_test

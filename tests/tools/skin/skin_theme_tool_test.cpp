// q88-skin metrics, render and gallery, run as a program on the skin theme's test skin.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "skin/graphics/te_color.h"
#include "tests/skin/skins/st_test_skin.h"
#include "tools/skin/png_read.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named by process id, holding t.mskn with the theme test skin's
// bytes. Each check runs the built q88-skin binary through the shell.
class SkinThemeTool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("q88_skin_theme_tool_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(Path("t.mskn"), std::ios::binary) << st_test::ThemeSkinBytes();
  }
  // Q88_KEEP_TOOL_OUTPUT keeps the pictures for a look by eye.
  void TearDown() override {
    if (std::getenv("Q88_KEEP_TOOL_OUTPUT") == nullptr) fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  struct Result {
    int status;
    std::string out, err;
  };
  // Runs q88-skin on the headless display with stdout and stderr sent to files in the folder, then
  // reads both files back whole.
  Result Tool(const std::string& args) {
    const std::string out = Path("stdout"), err = Path("stderr");
    const std::string command =
        "Q88_DISPLAY=headless " + std::string(Q88_BINARY_DIR) + "/bin/q88-skin " + args + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    auto slurp = [](const std::string& p) {
      std::ifstream in(p, std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    };
    // When the shell did not exit normally, for example when it was killed by a signal, the status
    // is -1, which no exit code can equal.
    return Result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
  }

  // Pixels are stored row by row, width to a row, and the mask drops the top byte; (2, 100) on a
  // 354-wide picture reads index 100 * 354 + 2 = 35402.
  static std::uint32_t Rgb(const q88skin::TPngImage& png, int x, int y) {
    return png.pixels[static_cast<std::size_t>(y) * png.width + x] & 0xFFFFFF;
  }
  // Puts a framework colour into the same 24-bit form as Rgb, so the two compare directly.
  static std::uint32_t RgbOf(fw::TColor color) { return te::teColor(color, 0) & 0xFFFFFF; }

  fs::path dir_;
};

TEST_F(SkinThemeTool, MetricsReportsGeometryHitsAndRegion) {
  const Result r =
      Tool("metrics " + Path("t.mskn") +
           " --size 354x390 --buttons close,min,help --hit 100,10 --hit 330,10 --hit 352,100 --hit 100,100");
  ASSERT_EQ(r.status, 0) << r.err;
  // The JSON is compared whole. Close (326..343) and min (307..324) sit right to left, two pixels
  // apart. Help, though asked for, is an all-zero rect. region_pixels is 138060 = 354 * 390, so
  // the test skin's region is the whole window.
  EXPECT_EQ(r.out,
            "{\"client\":[4,24,350,386],\"title\":[5,0,348,24],"
            "\"buttons\":{\"close\":[326,0,343,24],\"min\":[307,0,324,24],\"help\":[0,0,0,0]},"
            "\"hits\":[{\"x\":100,\"y\":10,\"code\":\"kwhtCaption\"},{\"x\":330,\"y\":10,\"code\":\"kwhtCloseButton\"},"
            "{\"x\":352,\"y\":100,\"code\":\"kwhtRight\"},{\"x\":100,\"y\":100,\"code\":\"kwhtClient\"}],"
            "\"region_pixels\":138060}\n");

  // Without close in the list there is no close button; the maximised state offers restore.
  const Result max = Tool("metrics " + Path("t.mskn") +
                          " --size 354x390 --buttons min,maxrestore --state maximized"
                          " --inactive --hit 330,10");
  ASSERT_EQ(max.status, 0) << max.err;
  // Maximised, maxrestore takes 288..305, one slot left of min, and (330, 10), the close button's
  // place before, is now plain caption.
  EXPECT_NE(max.out.find("\"maxrestore\":[288,0,305,24]"), std::string::npos) << max.out;
  EXPECT_NE(max.out.find("{\"x\":330,\"y\":10,\"code\":\"kwhtCaption\"}"), std::string::npos) << max.out;
  // Without min listed and without --inactive, maxrestore stays at 288..305, so its place does not
  // move up when min is left out.
  const Result plain = Tool("metrics " + Path("t.mskn") + " --size 354x390 --state maximized --buttons maxrestore");
  EXPECT_NE(plain.out.find("\"maxrestore\":[288,0,305,24]"), std::string::npos) << plain.out;
}

TEST_F(SkinThemeTool, RenderDrawsOneElementThroughTheTheme) {
  const Result window =
      Tool("render " + Path("t.mskn") + " --element window --size 354x390 --caption 韌體 -o " + Path("w.png"));
  ASSERT_EQ(window.status, 0) << window.err;
  const q88skin::TPngImage w = q88skin::ReadPng(Path("w.png"));
  ASSERT_EQ(w.width, 354);
  ASSERT_EQ(w.height, 390);
  // (2, 100) lies on the left border, (330, 2) inside the close rect from the metrics test, and
  // (100, 100) in the client area. The corner pixel is opaque because the test skin's region
  // covers the whole window.
  EXPECT_EQ(Rgb(w, 2, 100), RgbOf(st_test::kBorderColor));
  EXPECT_EQ(Rgb(w, 330, 2), st_test::kCloseNormal & 0xFFFFFF);  // the caption buttons a form skinner draws
  EXPECT_EQ(Rgb(w, 100, 100), RgbOf(st_test::kClientColor));
  EXPECT_EQ(w.pixels[0] >> 24, 0xFFu);

  const Result hot =
      Tool("render " + Path("t.mskn") + " --element button --state hot --size 80x24 -o " + Path("b.png"));
  ASSERT_EQ(hot.status, 0) << hot.err;
  const q88skin::TPngImage b = q88skin::ReadPng(Path("b.png"));
  ASSERT_EQ(b.width, 80);
  // (3, 3) is inside the face of the 80x24 hot button, clear of its edge.
  EXPECT_EQ(Rgb(b, 3, 3), RgbOf(st_test::kFaceHot));

  // A shifted hue shows in the picture.
  ASSERT_EQ(Tool("render " + Path("t.mskn") + " --element window --hue 120 -o " + Path("h.png")).status, 0);
  const q88skin::TPngImage shifted = q88skin::ReadPng(Path("h.png"));
  // With no --size given, the close button is looked for 20 pixels in from the right edge.
  EXPECT_NE(Rgb(shifted, 100, 10), RgbOf(st_test::kTitleColor));
  EXPECT_NE(Rgb(shifted, shifted.width - 20, 2), st_test::kCloseNormal & 0xFFFFFF);
  // An object by name.
  ASSERT_EQ(Tool("render " + Path("t.mskn") + " --element button --object Edit -o " + Path("o.png")).status, 0);
}

TEST_F(SkinThemeTool, WindowPicturesAreCutToTheWindowRegion) {
  const std::string aqua = std::string(Q88_BINARY_DIR) + "/skins/aqua.mskn";
  ASSERT_EQ(Tool("render " + aqua + " --element window --size 354x390 -o " + Path("a.png")).status, 0);
  const q88skin::TPngImage a = q88skin::ReadPng(Path("a.png"));
  // The aqua skin's top left corner is rounded, so it lies outside the region, while the top
  // middle and the bottom right corner stay inside it.
  EXPECT_EQ(a.pixels[0] >> 24, 0u);                      // the rounded corner
  EXPECT_EQ(a.pixels[a.width / 2] >> 24, 0xFFu);         // the caption
  EXPECT_EQ(a.pixels[a.pixels.size() - 1] >> 24, 0xFFu);  // the square bottom corner
  int cut = 0;
  for (std::uint32_t p : a.pixels) cut += (p >> 24) == 0;
  const Result metrics = Tool("metrics " + aqua + " --size 354x390");
  // Ties render to metrics: if 40 pixels were cut, region_pixels must read 138020.
  EXPECT_NE(metrics.out.find("\"region_pixels\":" + std::to_string(354 * 390 - cut) + "}"), std::string::npos)
      << metrics.out << " " << cut;
}

TEST_F(SkinThemeTool, GalleryCoversEveryKind) {
  const Result r = Tool("gallery " + Path("t.mskn") + " -o " + Path("g.png"));
  ASSERT_EQ(r.status, 0) << r.err;
  const q88skin::TPngImage g = q88skin::ReadPng(Path("g.png"));
  EXPECT_GT(g.width, 1000);
  EXPECT_GT(g.height, 600);
  // Every pixel is counted that has the hot face colour or the normal close button colour; each
  // kind has to show up many times in the gallery.
  int hot_faces = 0, close_buttons = 0;
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      hot_faces += Rgb(g, x, y) == RgbOf(st_test::kFaceHot);
      close_buttons += Rgb(g, x, y) == (st_test::kCloseNormal & 0xFFFFFF);
    }
  }
  EXPECT_GT(hot_faces, 100);
  // 17 is the close button's width in the metrics test (343 - 326), so this needs more
  // close-coloured pixels than 20 rows of one button.
  EXPECT_GT(close_buttons, 17 * 20);
}

TEST_F(SkinThemeTool, BadArgumentsAndBadSkinsAreOneLineErrors) {
  // A skin cut after its first 200 bytes, and a skin source saved with no objects in it.
  std::ofstream(Path("cut.mskn"), std::ios::binary) << st_test::ThemeSkinBytes().substr(0, 200);
  se::TSeSkinSource empty;
  empty.SaveToFile(Path("empty.mskn"));
  const std::string t = Path("t.mskn");
  const struct {
    std::string args;
    int status;
    // An empty line means the message is not compared, only its shape.
    std::string line;  // for status 1
  } cases[] = {
      {"metrics " + t, 2, ""},
      {"metrics " + t + " --size 0x10", 2, ""},
      {"metrics " + t + " --size 10x10 --buttons close,frob", 2, ""},
      {"metrics " + t + " --size 10x10 --hit 1", 2, ""},
      {"metrics " + t + " --size 10x10 --state sideways", 2, ""},
      {"render " + t + " -o " + Path("x.png"), 2, ""},
      {"render " + t + " --element button", 2, ""},
      {"gallery " + t + " --hue abc -o " + Path("x.png"), 2, ""},
      {"gallery " + t + " --hue 9999 -o " + Path("x.png"), 2, ""},
      {"metrics " + Path("missing.mskn") + " --size 10x10", 1,
       "q88-skin: " + Path("missing.mskn") + ": cannot open the file\n"},
      {"metrics " + Path("cut.mskn") + " --size 10x10", 1, ""},
      {"gallery " + Path("empty.mskn") + " -o " + Path("x.png"), 1,
       "q88-skin: " + Path("empty.mskn") + ": the skin holds no objects\n"},
      {"render " + t + " --element gizmo -o " + Path("x.png"), 1, "q88-skin: gizmo: unknown element kind\n"},
      {"render " + t + " --element memo --state hot -o " + Path("x.png"), 1, "q88-skin: hot: not a state of memo\n"},
      {"render " + t + " --element hint -o " + Path("no/such/dir/x.png"), 1, ""},
  };
  for (const auto& c : cases) {
    const Result r = Tool(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    // Status 2 is a usage error and prints the usage text; status 1 is a single line starting
    // "q88-skin: ".
    if (c.status == 2) {
      EXPECT_NE(r.err.find("usage: q88-skin"), std::string::npos) << c.args;
    }
    if (!c.line.empty()) {
      EXPECT_EQ(r.err, c.line) << c.args;
    }
    if (c.status == 1) {
      // Exactly one newline, so the error fits on one line.
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_EQ(r.err.rfind("q88-skin: ", 0), 0u) << r.err;
    }
  }
  // None of the failing cases leaves x.png behind, not even those that named it as output.
  EXPECT_FALSE(fs::exists(Path("x.png")));
}

}  // namespace

/*
 * Runs the built q88-skin binary on a sample skin for info, convert, extract, pack and errors.
 * Each test gets a fresh folder named by process id, and SetUp builds the sample skin in memory.
 * WriteSample saves it in the variant picked by the file extension. Tool runs one command line
 * with both streams sent to files and returns the exit status and their text. Most checks compare
 * info --json output, so a round trip counts as good only when the JSON is identical.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "skin/skins/se_skin_filter.h"
#include "tests/skin/skins/sf_sample_skin.h"
#include "tools/skin/skin_dir.h"
#include "tools/skin/skin_file.h"
#include "tools/skin/skin_info.h"

namespace {

namespace fs = std::filesystem;

class SkinTool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("q88_skin_tool_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    sf_test::BuildSampleSkin(sample_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Writes the sample skin in the variant of `name`'s extension.
  std::string WriteSample(const std::string& name) {
    sample_.SaveToFile(Path(name));
    return Path(name);
  }

  struct Result {
    int status;
    std::string out, err;
  };
  Result Tool(const std::string& args) {
    const std::string out = Path("stdout"), err = Path("stderr");
    const std::string command = std::string(Q88_BINARY_DIR) + "/bin/q88-skin " + args + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    auto slurp = [](const std::string& p) {
      std::ifstream in(p, std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    };
    // When the shell did not exit normally the status is -1, which no exit code can equal.
    return Result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
  }

  fs::path dir_;
  se::TSeSkinSource sample_;
};

TEST_F(SkinTool, InfoJsonNamesVariantLayoutImagesObjectsAndTables) {
  const Result r = Tool("info --json " + WriteSample("a.mskn"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string& j = r.out;
  // rfind(..., 0) == 0 means "starts with". The digest is worked out here from the sample's first
  // bitmap, so the tool must hash the same pixels.
  EXPECT_EQ(j.rfind("{\"variant\":\"mskn\",\"layout\":\"maximum\",\"skin_name\":\"Sample\",\"skin_version\":\"1.0\","
                    "\"author\":\"Tester\",\"author_email\":\"tester@example.org\",\"author_url\":\"http://example.org/\","
                    "\"images\":[{\"name\":\"frame.bmp\",\"width\":4,\"height\":3,\"transparent\":false,"
                    "\"alpha_blend\":false,\"sha256\":\"" +
                        q88skin::PixelDigest(*sample_.Bitmaps().GetImage(0)) + "\"}",
                    0),
            0u)
      << j.substr(0, 600);
  // Objects with their stored properties by stream name, children nested.
  EXPECT_NE(j.find("{\"class\":\"TSeSkinObject\",\"name\":\"Form\",\"properties\":{\"Align\":\"saNone\",\"Color\":\"15263976\""),
            std::string::npos)
      << j;
  EXPECT_NE(j.find("\"Font.Name\":\"'Arial'\""), std::string::npos);
  EXPECT_NE(j.find("\"children\":[{\"class\":\"TSeTextObject\",\"name\":\"Title\""), std::string::npos);
  EXPECT_NE(j.find("\"Bitmap.Name\":\"'frame.bmp'\""), std::string::npos);
  // Children come out nested under "children", never as a raw Objects property.
  EXPECT_EQ(j.find("\"Objects\""), std::string::npos);
  // A long string written over several lines of the text form is one value.
  EXPECT_NE(j.find("\"LinkControl\":\"'" + std::string(64, 'a') + "' + '" + std::string(6, 'a') + "'#39#9'" +
                   std::string(10, 'b') + "'\""),
            std::string::npos);
  EXPECT_NE(j.find("\"colors\":[\"clBlue\","), std::string::npos) << j.substr(j.find("\"colors\""), 80);
  EXPECT_NE(j.find("\"sys_colors\":["), std::string::npos);
  EXPECT_NE(j.find("\"fonts\":[\""), std::string::npos);

  // The signature decides, not the name; a bare payload has no variant.
  const Result plain = Tool("info --json " + WriteSample("b.uskn"));
  // The same sample written as .uskn reports the plain layout, not the maximum one.
  EXPECT_EQ(plain.out.rfind("{\"variant\":\"uskn\",\"layout\":\"plain\"", 0), 0u);
  const Result text = Tool("info " + Path("b.uskn"));
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("variant: uskn"), std::string::npos);
}

TEST_F(SkinTool, ConvertWritesEveryVariantAndKeepsTheSkin) {
  const std::string source = WriteSample("a.mskn");
  const std::string before = Tool("info --json " + source).out;
  // mskn comes last, so the last pass converts mskn to mskn.
  for (const char* ext : {"uskn", "zukn", "xskn", "mskn"}) {
    const std::string out = Path(std::string("c.") + ext);
    ASSERT_EQ(Tool("convert " + source + " " + out).status, 0) << ext;
    const std::string info = Tool("info --json " + out).out;
    EXPECT_EQ(info.rfind(std::string("{\"variant\":\"") + ext, 0), 0u) << info.substr(0, 80);
    // Back to the maximum layout, everything is as it was.
    const std::string back = Path(std::string("back_") + ext + ".mskn");
    ASSERT_EQ(Tool("convert " + out + " " + back).status, 0);
    const std::string after = Tool("info --json " + back).out;
    // The plain layout stores no image flags (they are computed again); everything else stays.
    if (std::string(ext) == "mskn") {
      EXPECT_EQ(after, before);
    } else {
      // Only the part from "objects" on is compared; what comes before it holds the variant, the
      // layout and the images.
      EXPECT_EQ(after.substr(after.find("\"objects\"")), before.substr(before.find("\"objects\"")));
    }
  }
  // --variant overrides the extension.
  ASSERT_EQ(Tool("convert " + source + " " + Path("d.bin") + " --variant uskn").status, 0);
  EXPECT_EQ(Tool("info --json " + Path("d.bin")).out.rfind("{\"variant\":\"uskn\"", 0), 0u);
}

TEST_F(SkinTool, ExtractThenPackGivesTheSameInfo) {
  for (const char* ext : {"mskn", "uskn"}) {
    SCOPED_TRACE(ext);
    const std::string source = WriteSample(std::string("e.") + ext);
    const std::string folder = Path(std::string("extracted_") + ext);
    // Extract writes skin.txt plus one PNG for each image, named by its three-digit index and its
    // stored name.
    ASSERT_EQ(Tool("extract " + source + " " + folder).status, 0);
    EXPECT_TRUE(fs::exists(fs::path(folder) / "skin.txt"));
    EXPECT_TRUE(fs::exists(fs::path(folder) / "000_frame.bmp.png"));
    const std::string packed = Path(std::string("packed.") + ext);
    const Result r = Tool("pack " + folder + " " + packed);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Tool("info --json " + packed).out, Tool("info --json " + source).out);
  }
  // The description nests children as objects, without the Objects bytes.
  std::ifstream in(Path("extracted_mskn/skin.txt"));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("object Form: TSeSkinObject\n"), std::string::npos);
  EXPECT_NE(text.str().find("\n  object Title: TSeTextObject\n"), std::string::npos);
  EXPECT_EQ(text.str().find("Objects ="), std::string::npos);
  // The image at index 002 is combo.bmp, which has alpha_blend set.
  EXPECT_NE(text.str().find("image: 002_combo.bmp.png transparent=0 alpha_blend=1 combo.bmp\n"), std::string::npos);
}

TEST_F(SkinTool, ErrorsAreOneLineWithTheFileAndStatusOne) {
  const std::string good = WriteSample("g.mskn");
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    bytes = s.str();
  }
  std::ofstream(Path("cut.mskn"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  // Bytes that start like a zukn file but hold no valid compressed data after that start.
  std::ofstream(Path("junk.zukn"), std::ios::binary) << "_DCT" << '\0' << "ZULZ" << "not zlib at all";
  fs::create_directories(dir_ / "bad");
  // A description whose second line names an image missing from the folder; the error gives that
  // line number and the full path.
  std::ofstream(dir_ / "bad" / "skin.txt") << "skin_name: x\nimage: nothere.png transparent=0 alpha_blend=0 x\n";
  const struct {
    std::string args;
    std::string line;
  } cases[] = {
      {"info " + Path("missing.mskn"), "q88-skin: " + Path("missing.mskn") + ": cannot open the file\n"},
      {"info " + Path("cut.mskn"), "q88-skin: " + Path("cut.mskn") + ": Stream read error\n"},
      {"info " + Path("junk.zukn"), "q88-skin: " + Path("junk.zukn") + ": error\n"},
      {"convert " + good + " " + Path("x.txt"),
       "q88-skin: " + Path("x.txt") + ": the extension names no skin variant (uskn, zukn, xskn or mskn); use --variant\n"},
      {"pack " + Path("bad") + " " + Path("y.mskn"),
       "q88-skin: " + Path("bad") + ": skin.txt line 2: cannot open " + Path("bad") + "/nothere.png\n"},
  };
  for (const auto& c : cases) {
    const Result r = Tool(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err, c.line);
    // A failure writes nothing to stdout.
    EXPECT_EQ(r.out, "");
  }
  // A pack that fails leaves no output file.
  EXPECT_FALSE(fs::exists(Path("y.mskn")));
  // An unknown verb is a usage error.
  EXPECT_EQ(Tool("frobnicate x").status, 2);
}

}  // namespace

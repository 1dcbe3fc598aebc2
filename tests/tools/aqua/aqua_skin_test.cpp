// The Aqua skin as the build ships it: the committed folder is exactly what the generator writes,
// the packed skin loads, its window geometry is the one the updater's layout relies on, every
// element the skin theme looks up is there, every picture link points inside an existing image,
// and the window's shape leaves the top corners out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/gdi/gdi.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/skins/se_image_object.h"
#include "skin/skins/se_image_skin_object.h"
#include "skin/skins/se_skin_source.h"
#include "tools/skin/skin_object_text.h"

namespace {

namespace fs = std::filesystem;
using se::RECT;

// Reads the whole file as bytes in binary mode, with no newline translation.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Maps each file name, without its directory, to the file's contents; subdirectories are not
// walked.
std::map<std::string, std::string> FolderContents(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] = Slurp(entry.path());
  }
  return files;
}

// Compares field by field, labelling each failure with what.
void ExpectRect(const RECT& actual, const RECT& expected, const std::string& what) {
  EXPECT_EQ(actual.left, expected.left) << what;
  EXPECT_EQ(actual.top, expected.top) << what;
  EXPECT_EQ(actual.right, expected.right) << what;
  EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

TEST(AquaGenerator, WritesExactlyTheCommittedFiles) {
  // Removing the directory first means stale files from an earlier run cannot make the comparison
  // pass.
  const fs::path dir = fs::temp_directory_path() / ("q88_aqua_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Runs the generator binary from the build tree, with the output folder as its only argument.
  const std::string command = std::string(Q88_BINARY_DIR) + "/bin/q88-aqua " + dir.string();
  const int status = std::system(command.c_str());
  // Passes only if the process exited normally with status 0.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  const auto generated = FolderContents(dir);
  const auto committed = FolderContents(fs::path(Q88_SOURCE_DIR) / "assets/skins/aqua");
  fs::remove_all(dir);
  // Guards against two empty folders comparing equal.
  ASSERT_GT(committed.size(), 1u);
  // Equal counts, plus every committed name being present, means both folders hold the same set of
  // names.
  ASSERT_EQ(generated.size(), committed.size());
  for (const auto& [name, bytes] : committed) {
    const auto it = generated.find(name);
    ASSERT_NE(it, generated.end()) << name << " is not generated any more";
    EXPECT_TRUE(it->second == bytes) << name << " differs from the generator's output; run q88-aqua assets/skins/aqua";
  }
}

class AquaPacked : public ::testing::Test {
 protected:
  // Loads the skin once for the whole suite. All tests share its objects, so layout or state set
  // by one test stays visible to the next.
  static void SetUpTestSuite() {
    const std::string path = std::string(Q88_BINARY_DIR) + "/skins/aqua.mskn";
    // Keeps the first five bytes of the packed file to check its header.
    signature_ = Slurp(path).substr(0, 5);
    skin_ = new se::TSeSkinSource();
    skin_->LoadFromFile(path);
  }
  static void TearDownTestSuite() {
    delete skin_;
    skin_ = nullptr;
  }
  // Throws instead of returning null, so a missing element stops the test and names the element.
  se::TSeSkinObject& Object(const std::string& name) {
    se::TSeSkinObject* object = skin_->GetObjectByName(name);
    if (object == nullptr) throw std::runtime_error(name + " is missing");
    return *object;
  }
  // The form laid out as a window of `rect` showing the caption buttons `buttons`.
  se::TSeSkinObject& Form(const RECT& rect, te::TteWindowButtons buttons) {
    // State, buttons and bounds must be set before AligningAll, which lays out the children from
    // them.
    se::TSeSkinObject& form = Object("Form");
    form.SetState(se::ssNormal);
    form.SetSysButtons(buttons);
    form.SetBoundsRect(rect);
    form.AligningAll();
    return form;
  }

  static inline std::string signature_;
  static inline se::TSeSkinSource* skin_ = nullptr;
};

TEST_F(AquaPacked, IsTheMaximumLayoutWithItsHeader) {
  // The explicit length keeps the trailing NUL as the fifth byte.
  EXPECT_EQ(signature_, std::string("_MCT\0", 5));
  EXPECT_EQ(skin_->SkinName(), "Aqua");
  ASSERT_GT(skin_->Bitmaps().Count(), 0);
  const te::TteBitmap* topbar = skin_->Bitmaps().GetImage(0);
  EXPECT_EQ(topbar->Name(), "topbar.bmp");
  EXPECT_EQ(topbar->Width(), 357);
  EXPECT_EQ(topbar->Height(), 24);
  EXPECT_TRUE(topbar->Transparent);
  EXPECT_FALSE(topbar->AlphaBlend);
  EXPECT_EQ(skin_->Colors().GetColor(te::ktcWindow), 0x00E8E8E8u);
  const fw::TFont* caption = skin_->Fonts().GetFont(te::ktfCaptionTextNormal);
  EXPECT_EQ(caption->Color(), 0x00FFFFFFu);
  EXPECT_TRUE(caption->Style().Contains(fw::fsBold));
}

TEST_F(AquaPacked, FormGeometryForTheUpdaterWindow) {
  // A 354 x 390 window showing only the close button.
  se::TSeSkinObject& form = Form({0, 0, 354, 390}, te::TteWindowButtons{te::kwbClose});
  se::TSeSkinObject* client = form.FindObjectByKind(se::skClient);
  ASSERT_NE(client, nullptr);
  // The client is the window minus the 4-pixel left, right and bottom borders and the 24-pixel top
  // bar: 4..350 by 24..386.
  ExpectRect(client->GetBoundsRect(), {4, 24, 350, 386}, "client");
  se::TSeSkinObject* title = form.FindObjectByKind(se::skTitle);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Name(), "TopCenter");
  // The title runs from 5 to 348, ending where the 6-pixel top-right corner begins.
  ExpectRect(title->GetBoundsRect(), {5, 0, 348, 24}, "title");
  se::TSeSkinObject* close = form.FindObjectByAction(se::sbaClose);
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->Visible());
  // The close button is 17 wide, at 326..343, leaving 11 pixels to the right edge.
  ExpectRect(close->GetBoundsRect(), {326, 0, 343, 24}, "close button");

  ExpectRect(form.FindObjectByName("Top")->GetBoundsRect(), {0, 0, 354, 24}, "Top");
  ExpectRect(form.FindObjectByName("Left")->GetBoundsRect(), {0, 24, 4, 386}, "Left");
  ExpectRect(form.FindObjectByName("Right")->GetBoundsRect(), {350, 24, 354, 386}, "Right");
  ExpectRect(form.FindObjectByName("Bottom")->GetBoundsRect(), {0, 386, 354, 390}, "Bottom");
  auto* corner = fw::As<se::TSeBitmapSkinObject>(form.FindObjectByName("TopRight"));
  ASSERT_NE(corner, nullptr);
  ExpectRect(corner->GetBoundsRect(), {348, 0, 354, 24}, "top-right corner");
  EXPECT_EQ(corner->Align(), se::saRight);
  EXPECT_EQ(corner->TileStyle(), se::tsTile);
  EXPECT_EQ(corner->Bitmap()->Name, "topbar.bmp");
  // The corner picture is the last 6 of topbar.bmp's 357 columns, 351..357.
  ExpectRect(corner->Bitmap()->Rect(), {351, 0, 357, 24}, "top-right corner picture");
  EXPECT_TRUE(corner->Bitmap()->Assigned());

  // The icon's place starts left of the title, so the caption text, which stops before the first
  // caption button right of the title's left edge, is not cut to nothing.
  Form({0, 0, 354, 390}, te::TteWindowButtons{te::kwbClose, te::kwbSysMenu});
  // Form returned the same shared object, so form and title still refer to the relaid-out
  // elements.
  se::TSeSkinObject* icon = form.FindObjectByAction(se::sbaSysMenu);
  ASSERT_NE(icon, nullptr);
  EXPECT_LE(icon->Left(), title->Left());
  // The system-menu icon is 16 pixels wide and starts no further right than the title.
  EXPECT_EQ(icon->Width(), 16);

  // A window without the close button does not show it; a wider one keeps it at the same
  // distance from the right edge.
  Form({0, 0, 354, 390}, te::TteWindowButtons{te::kwbMin});
  // close still points at the same object, which this layout hides.
  EXPECT_FALSE(close->Visible());
  Form({0, 0, 454, 390}, te::TteWindowButtons{te::kwbClose});
  // 100 pixels wider moves the close button by 100, to 426..443, still 11 pixels from the right
  // edge.
  ExpectRect(close->GetBoundsRect(), {426, 0, 443, 24}, "close button of a wider window");
}

TEST_F(AquaPacked, EveryCaptionButtonHasItsPictures) {
  se::TSeSkinObject& form = Object("Form");
  // Each of these eight caption actions needs all four pictures: normal, active, hot and pressed.
  for (se::TSeAction action : {se::sbaClose, se::sbaHelp, se::sbaMinimize, se::sbaMaximize, se::sbaRestore,
                               se::sbaRollUp, se::sbaRollDown, se::sbaTray}) {
    auto* button = fw::As<se::TSeSystemButton>(form.FindObjectByAction(action));
    ASSERT_NE(button, nullptr) << int(action);
    EXPECT_TRUE(button->Bitmap()->Assigned()) << button->Name();
    EXPECT_TRUE(button->ActiveBitmap()->Assigned()) << button->Name();
    EXPECT_TRUE(button->BitmapHot()->Assigned()) << button->Name();
    EXPECT_TRUE(button->BitmapPressed()->Assigned()) << button->Name();
  }
  EXPECT_NE(form.FindObjectByAction(se::sbaSysMenu), nullptr);
  // Tool windows have their own close button.
  EXPECT_NE(Object("ToolWindow").FindObjectByAction(se::sbaClose), nullptr);
}

TEST_F(AquaPacked, PushButtonFaceAndScrollArrows) {
  auto* face = fw::As<se::TSeButtonObject>(Object("Button").FindObjectByName("Face"));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->Bitmap()->Name, "BOTON.png");
  // The normal face is 22 rows at the top of BOTON.png, while the hot and pressed faces are each
  // 23 rows.
  ExpectRect(face->Bitmap()->Rect(), {0, 0, 34, 22}, "face");
  ExpectRect(face->Margins(), {13, 7, 12, 7}, "face margins");
  EXPECT_EQ(face->TileStyle(), se::tsStretch);
  EXPECT_EQ(face->BorderTileStyle(), se::tsStretch);
  ExpectRect(face->BitmapHot()->Rect(), {0, 68, 34, 91}, "hot face");
  ExpectRect(face->BitmapPressed()->Rect(), {0, 45, 34, 68}, "pressed face");
  for (const te::TteBitmapLink* link :
       {face->Bitmap(), face->BitmapHot(), face->BitmapPressed(), face->BitmapFocused(), face->BitmapDisabled()}) {
    EXPECT_TRUE(link->Assigned()) << link->Name << " " << link->Top;
  }
  ASSERT_NE(Object("Button").FindObjectByName("text"), nullptr);

  se::TSeSkinObject& bar = Object("ScrollBar");
  for (const char* name : {"TopButton", "BottomButton", "LeftButton", "RightButton"}) {
    auto* arrow = fw::As<se::TSeButtonBitmapBoxObject>(bar.FindObjectByName(name));
    ASSERT_NE(arrow, nullptr) << name;
    EXPECT_EQ(arrow->TileStyle(), se::tsCenter) << name;
    EXPECT_EQ(arrow->Bitmap()->Name, "SCROLLARROWS.BMP") << name;
    // Each arrow is a 16 x 16 piece of the arrow strip.
    const RECT piece = arrow->Bitmap()->Rect();
    EXPECT_EQ(piece.right - piece.left, 16) << name;
    EXPECT_EQ(piece.bottom - piece.top, 16) << name;
    EXPECT_TRUE(arrow->HotBitmap()->Assigned()) << name;
    EXPECT_TRUE(arrow->PressedBitmap()->Assigned()) << name;

    // The states really look different: draw normal, hot and pressed and compare.
    std::string pictures[3];
    const se::TSeState states[] = {se::ssNormal, se::ssHot, se::ssPressed};
    for (int s = 0; s < 3; ++s) {
      te::TteBitmap target;
      target.SetSize(16, 16);
      // Every state is drawn over the same opaque grey background, so any difference comes from
      // the arrow itself.
      target.Clear(0xFFE8E8E8);
      arrow->SetState(states[s]);
      arrow->SetBoundsRect({0, 0, 16, 16});
      arrow->Draw(*target.GetCanvas(), {});
      // Copies the raw 32-bit pixels, 16 * 16 * 4 bytes, so the states can be compared byte for
      // byte.
      pictures[s].assign(reinterpret_cast<const char*>(target.Bits()), 16 * 16 * 4);
    }
    // Restores the normal state, because the shared skin object outlives this test.
    arrow->SetState(se::ssNormal);
    EXPECT_NE(pictures[0], pictures[1]) << name << ": hot looks like normal";
    EXPECT_NE(pictures[0], pictures[2]) << name << ": pressed looks like normal";
    EXPECT_NE(pictures[1], pictures[2]) << name << ": pressed looks like hot";
  }
}

// Every element the skin theme looks up, with the parts it draws them from.
TEST_F(AquaPacked, EveryElementTheThemeLooksUpExists) {
  // A backslash separates an element from the child the theme draws it from.
  const char* const names[] = {"Form",
                               "ToolWindow",
                               "Button\\Face",
                               "Button\\text",
                               "ScrollBar\\VertSlider",
                               "ScrollBar\\HorzSlider",
                               "ScrollBar\\VertFrame",
                               "ScrollBar\\HorzFrame",
                               "Edit\\Frame",
                               "Edit\\Button",
                               "Checkbox\\Checked",
                               "Checkbox\\Unchecked",
                               "Checkbox\\Mixed",
                               "RadioButton\\Checked",
                               "RadioButton\\Unchecked",
                               "GroupBox\\Frame",
                               "ProgressBar\\Frame",
                               "ProgressBar\\BarHorz",
                               "ProgressBar\\BarVert",
                               "ComboBox\\Button",
                               "TrackBar\\TrackHorz",
                               "TrackBar\\ThumbHorz",
                               "MenuBar\\Frame",
                               "MenuBar\\Item",
                               "PopupMenu\\Frame",
                               "PopupMenu\\Item",
                               "PopupMenu\\Separator",
                               "Header\\Frame",
                               "Header\\Section",
                               "StatusBar\\Frame",
                               "StatusBar\\Panel",
                               "StatusBar\\Gripper",
                               "Tabs\\Frame",
                               "Tabs\\Tab",
                               "Container\\Panel",
                               "Frame",
                               "ScrollBox\\Frame",
                               "Splitter",
                               "SpinButton\\Face",
                               "ControlBar\\Back",
                               "ControlBar\\Frame",
                               "ControlBar\\Face",
                               "Grid\\Cell",
                               "Grid\\Fixed",
                               "ListBox\\Frame",
                               "ListBox\\Item",
                               "Hint",
                               "SpeedButton\\Face",
                               "ToolBar\\Frame",
                               "ToolBar\\Face",
                               "Panel\\Frame"};
  for (const char* name : names) EXPECT_NE(skin_->GetObjectByName(name), nullptr) << name;
}

// A link naming an image the skin lacks, or a rectangle outside its image, would silently draw
// nothing: every link of every object must point inside an existing image.
TEST_F(AquaPacked, EveryPictureLinkLiesInsideAnImage) {
  int links = 0;
  // std::function lets the lambda call itself on every child object.
  std::function<void(const se::TSeSkinObject&)> check = [&](const se::TSeSkinObject& object) {
    std::map<std::string, std::map<std::string, std::string>> by_link;
    for (const auto& [property, value] : q88skin::StoredProperties(object)) {
      // Properties such as "Bitmap.Left" are split at the last dot and grouped by link name.
      const std::size_t dot = property.rfind('.');
      if (dot != std::string::npos) by_link[property.substr(0, dot)][property.substr(dot + 1)] = value;
    }
    for (auto& [link, fields] : by_link) {
      if (!fields.count("Left")) continue;  // a font, not a link
      const std::string what = object.Name() + "." + link;
      const int left = std::stoi(fields["Left"]), top = std::stoi(fields["Top"]);
      const int right = std::stoi(fields["Right"]), bottom = std::stoi(fields["Bottom"]);
      // A link without an image must have an all-zero rectangle.
      if (!fields.count("Name")) {
        EXPECT_TRUE(left == 0 && top == 0 && right == 0 && bottom == 0) << what << " has a rectangle but no image";
        continue;
      }
      std::string name = fields["Name"];
      // Strips the surrounding single quotes that stored string values carry.
      if (name.size() >= 2 && name.front() == '\'') name = name.substr(1, name.size() - 2);
      const te::TteBitmap* image = skin_->Bitmaps().GetBitmapByName(name);
      ASSERT_NE(image, nullptr) << what << " names a missing image " << name;
      // The rectangle must be non-empty and lie inside the image, with right and bottom exclusive,
      // so right may equal the width.
      EXPECT_TRUE(left >= 0 && top >= 0 && left < right && top < bottom && right <= image->Width() &&
                  bottom <= image->Height())
          << what << " leaves " << name;
      ++links;
    }
    for (int i = 0; i < object.GetCount(); ++i) check(*object.GetObject(i));
  };
  for (int i = 0; i < skin_->GetCount(); ++i) check(*skin_->GetObject(i));
  // Guards against passing because the walk found no links at all.
  EXPECT_GT(links, 100);
}

TEST_F(AquaPacked, WindowRegionLeavesTheTopCornersOut) {
  se::TSeSkinObject& form = Form({0, 0, 354, 390}, te::TteWindowButtons{te::kwbClose});
  // The caller owns the returned region and deletes it at the end.
  plat::HRGN region = form.GetRegion();
  ASSERT_NE(region, nullptr);
  // The three pixels at each top corner, including 353 (the width minus 1), lie outside, so the
  // top corners are cut.
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {353, 0}, {352, 0}, {353, 1}}) {
    EXPECT_FALSE(plat::PtInRegion(region, x, y)) << x << "," << y;
  }
  for (const auto& [x, y] :
       {std::pair{6, 0}, {177, 0}, {347, 0}, {0, 24}, {353, 24}, {0, 389}, {353, 389}, {177, 200}, {330, 10}}) {
    EXPECT_TRUE(plat::PtInRegion(region, x, y)) << x << "," << y;
  }
  plat::DeleteObject(region);
}

}  // namespace

// q88-skin preview on the headless display: the window holds every skinned control under the
// skinned frame, takes a skin written anew at once, and keeps the last good skin when the file
// holds one that cannot be read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/application.h"
#include "framework/controls/form.h"
#include "platform/display/display.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls/scroll_bar.h"
#include "platform/win/paint.h"
#include "platform/win/win.h"
#include "skin/controls/te_button.h"
#include "skin/controls/te_default_form.h"
#include "skin/controls/te_memo.h"
#include "skin/controls/te_scroll_bar.h"
#include "skin/theme/te_theme_manager.h"
#include "tools/skin/skin_file.h"
#include "tools/skin/skin_preview.h"

namespace {

namespace fs = std::filesystem;
using q88skin::SkinPreview;

void WriteInPlace(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class SkinPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("q88_skin_preview_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    file_ = (dir_ / "live.mskn").string();
    // The skin the build packs for the updater: real pictures, so a hue turn shows.
    good_ = q88skin::ReadWholeFile(std::string(Q88_BINARY_DIR) + "/skins/aqua.mskn");
    WriteInPlace(file_, good_);
    auto backend = std::make_unique<plat::display::HeadlessBackend>();
    display_ = backend.get();
    plat::display::InstallBackend(std::move(backend));
    app_ = std::make_unique<fw::TApplication>();
    app_->Initialize();
    form_ = app_->CreateOwned<fw::TForm>();
    preview_ = std::make_unique<SkinPreview>(*form_, file_);
  }
  void TearDown() override {
    preview_.reset();
    te::ReleaseTheme();
    app_.reset();
    fs::remove_all(dir_);
  }

  void Show() {
    form_->Show();
    Pump();
  }
  void Pump() {
    app_->ProcessMessages();
    plat::FlushWindowDrawing();
  }
  // A pixel of the window as 0xRRGGBB, in window coordinates.
  std::uint32_t Pixel(int x, int y) const {
    plat::RECT window{};
    plat::GetWindowRect(form_->WindowHandle(), &window);
    const std::vector<std::uint32_t> screen = display_->ComposeScreen();
    return screen[static_cast<std::size_t>(window.top + y) * display_->ScreenSize().cx + window.left + x] & 0xFFFFFF;
  }
  // The skin with every picture's hue turned: the same objects, other colours.
  std::string EditedSkin() const {
    q88skin::TLoadedSkin loaded = q88skin::LoadSkinFile(file_);
    loaded.skin->ChangeSkinSourceHue(120);
    return q88skin::SaveSkinBytes(*loaded.skin, q88skin::FilterOfVariant("mskn"));
  }

  fs::path dir_;
  std::string file_;
  std::string good_;
  plat::display::HeadlessBackend* display_ = nullptr;
  std::unique_ptr<fw::TApplication> app_;
  fw::TForm* form_ = nullptr;
  std::unique_ptr<SkinPreview> preview_;
};

TEST_F(SkinPreviewTest, WindowHoldsEverySkinnedControlUnderTheSkinnedFrame) {
  ASSERT_EQ(preview_->Reload(), std::nullopt);
  Show();
  ASSERT_NE(te::CurrentTheme(), nullptr);
  EXPECT_EQ(preview_->Reloads(), 1);

  auto* button = fw::As<te::TTeButton>(form_->FindComponent("Button"));
  auto* disabled = fw::As<te::TTeButton>(form_->FindComponent("DisabledButton"));
  auto* memo = fw::As<te::TTeMemo>(form_->FindComponent("Memo"));
  auto* bar = fw::As<te::TTeScrollBar>(form_->FindComponent("ScrollBar"));
  ASSERT_NE(button, nullptr);
  ASSERT_NE(disabled, nullptr);
  ASSERT_NE(memo, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(button->Enabled());
  EXPECT_FALSE(disabled->Enabled());
  EXPECT_TRUE(bar->Visible());
  // The memo has lines to scroll to, both ways.
  for (int which : {plat::SB_VERT, plat::SB_HORZ}) {
    plat::SCROLLINFO info;
    info.fMask = plat::SIF_ALL;
    ASSERT_TRUE(plat::GetScrollInfo(memo->WindowHandle(), which, &info));
    EXPECT_GT(info.nMax - info.nMin + 1, static_cast<int>(info.nPage)) << which;
  }
  // The skinner is on, with its caption buttons.
  te::TTeDefaultForm* skin = te::TTeDefaultForm::FindOn(form_);
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->BorderIcons().Contains(te::kbiClose));
  EXPECT_GT(te::RectWidth(skin->GetCaptionButtonRect(te::kbiClose)), 0);
  EXPECT_NE(form_->Caption().find("live.mskn"), std::string::npos);
}

TEST_F(SkinPreviewTest, AFileWrittenAnewIsShownAtOnceAndABadOneKeepsTheLastGoodSkin) {
  ASSERT_EQ(preview_->Reload(), std::nullopt);
  Show();
  std::string error;
  ASSERT_TRUE(preview_->Watch(error)) << error;
  EXPECT_EQ(preview_->CheckFile(error), SkinPreview::Poll::kUnchanged);
  const plat::RECT close = te::TTeDefaultForm::FindOn(form_)->GetCaptionButtonRect(te::kbiClose);
  // The caption strip above its text, left of the buttons.
  const int x = close.left / 2;
  const int y = close.top + 2;
  const std::uint32_t first = Pixel(x, y);

  // Another file in the folder is no reason to read the skin again.
  WriteInPlace((dir_ / "other.mskn").string(), good_);
  EXPECT_EQ(preview_->CheckFile(error), SkinPreview::Poll::kUnchanged);

  // An edit, saved the way the tool saves (a new file renamed over the old one).
  const std::string edited = EditedSkin();
  q88skin::WriteWholeFile(file_, edited);
  EXPECT_EQ(preview_->CheckFile(error), SkinPreview::Poll::kReloaded);
  EXPECT_EQ(preview_->Reloads(), 2);
  Pump();
  const std::uint32_t second = Pixel(x, y);
  EXPECT_NE(second, first) << "the edited caption shows";
  const te::TteTheme* shown = te::CurrentTheme();

  struct Bad {
    const char* what;
    std::string bytes;
  };
  const Bad bad[] = {{"cut in half", edited.substr(0, edited.size() / 2)}, {"not a skin", "garbage"}, {"empty", ""}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    WriteInPlace(file_, b.bytes);
    error.clear();
    EXPECT_EQ(preview_->CheckFile(error), SkinPreview::Poll::kFailed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(te::CurrentTheme(), shown) << "the last good skin stays";
    Pump();
    EXPECT_EQ(Pixel(x, y), second);
  }
  // Mended, in place this time.
  WriteInPlace(file_, good_);
  EXPECT_EQ(preview_->CheckFile(error), SkinPreview::Poll::kReloaded);
  Pump();
  EXPECT_EQ(Pixel(x, y), first);
}

TEST_F(SkinPreviewTest, CommandWantsOneFileAndADisplay) {
  const std::string command = "q88-skin";
  const std::string verb = "preview";
  auto run = [](std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return q88skin::RunSkinPreview(static_cast<int>(words.size()), argv.data(), "usage\n");
  };
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run({command, verb}), 2);
  EXPECT_EQ(run({command, verb, file_, "extra"}), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "usage\nusage\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run({command, verb, file_}), 1) << "the headless display is no place for a preview";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "q88-skin: " + file_ + ": the preview needs a display (set DISPLAY to an X11 display)\n");
}

}  // namespace

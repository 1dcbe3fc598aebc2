// The main window end to end: start-up, update runs against the simulated phone driven by clicks
// on its buttons, and every way the program ends.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <cctype>

#include "platform/sys/serial_port_list.h"
#include "tests/updater/updater_fixture.h"
#include "updater/image_file.h"
#include "updater/image_sums.h"

namespace q88::testing {
namespace {

constexpr unsigned kCom = 5;
// Three full blocks and a short one.
constexpr std::size_t kRunImageSize = 3 * 4000 + 345;

bromsim::SimOptions Phone(std::vector<bromsim::Fault> faults = {}, std::string edition = "Q88-TAVU-TW-D103-1") {
  bromsim::SimOptions options;
  options.edition = std::move(edition);
  options.faults = std::move(faults);
  return options;
}

// "<prefix>Sat Dec 12 18:21:32 2026" + LF + "."
void ExpectTimeStamped(const std::string& line, const std::string& prefix) {
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  const std::string stamp = line.substr(prefix.size());
  // '9' stands for a digit, 'a' for a letter; everything else stands for itself.
  const std::string shape = "aaa aaa 99 99:99:99 9999\n.";
  ASSERT_EQ(stamp.size(), shape.size()) << line;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(stamp[i]);
    const bool ok = shape[i] == '9' ? std::isdigit(c) != 0 : shape[i] == 'a' ? std::isalpha(c) != 0 : c == shape[i];
    EXPECT_TRUE(ok) << "at " << i << ": " << line;
  }
  const std::string days = "SunMonTueWedThuFriSat";
  const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const auto is_one_of = [](const std::string& names, const std::string& name) {
    const std::size_t at = names.find(name);
    return at != std::string::npos && at % 3 == 0;
  };
  EXPECT_TRUE(is_one_of(days, stamp.substr(0, 3))) << line;
  EXPECT_TRUE(is_one_of(months, stamp.substr(4, 3))) << line;
}

const std::vector<std::string> kSearchLines = {"開啟檔案完成", "自動尋找COM,....請稍後", "此程序可能需要30秒時間,請耐心等候!!"};

TEST_F(UpdaterTest, WindowComesUpWithItsInstructions) {
  WriteImage(PassingImage());
  TForm1* form = Launch();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(form->Caption(), "Tavu Q88  軟體更新程式");
  EXPECT_EQ(form->ClientWidth(), 354);
  EXPECT_EQ(form->ClientHeight(), 370);
  EXPECT_EQ(form->Icon()->Width(), 32);
  ASSERT_EQ(form->mReceive()->Lines()->Count(), 22);
  EXPECT_EQ(form->mReceive()->Lines()->Get(0), "作業系統支援：");
  EXPECT_EQ(form->mReceive()->Lines()->Get(8), "2. 請按下Download按鍵，做\"建立連線\"。");
  EXPECT_EQ(form->mReceive()->Lines()->Get(21), "");
  EXPECT_TRUE(form->Button_Download()->Enabled());
  EXPECT_TRUE(form->mReceive()->ReadOnly());

  // The message area's own output: a line and CR LF, appended to whatever is there.
  form->Clean_Memo();
  EXPECT_EQ(form->mReceive()->Text(), "");
  form->Print_Str_to_Memo("one");
  EXPECT_EQ(form->mReceive()->Text(), "one\r\n");
  form->Print_Str_to_Memo("two");
  EXPECT_EQ(form->mReceive()->Text(), "one\r\ntwo\r\n");
}

TEST_F(UpdaterTest, SuccessfulRunsSendTheImageLoadedAtEachRun) {
  WriteImage(PassingImage());
  SimulatedPhone phone(map_, kCom, Phone());
  TForm1* form = Launch();
  // Replaced after the start-up test: the run sends what the file holds now, without a new test.
  const auto first = RandomBytes(kRunImageSize, 1);
  WriteImage(first);
  Click(form->Button_Download());

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "燒錄完成.");
  EXPECT_FALSE(boxes_[0].start_enabled);
  const auto lines = SplitLines(boxes_[0].memo);
  ASSERT_EQ(lines.size(), 9u) << boxes_[0].memo;
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), kSearchLines);
  EXPECT_EQ(lines[3], "找到COM5");
  EXPECT_EQ(lines[4], "GetNationalCode");
  ExpectTimeStamped(lines[5], "清除FLASH開始: ");
  ExpectTimeStamped(lines[6], "清除FLASH結束: ");
  ExpectTimeStamped(lines[7], "開始傳送檔案: ");
  ExpectTimeStamped(lines[8], "結束傳送檔案: ");
  EXPECT_TRUE(form->Button_Download()->Enabled());
  EXPECT_GT(highest_bar_position_, 0);
  EXPECT_FALSE(form->Comport().Is_Open());

  // A second run starts from an empty message area and reads the file again.
  const auto second = RandomBytes(kRunImageSize - 1000, 2);
  WriteImage(second);
  Click(form->Button_Download());
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1].text, "燒錄完成.");
  EXPECT_EQ(SplitLines(boxes_[1].memo).front(), "開啟檔案完成");
  EXPECT_EQ(SplitLines(boxes_[1].memo).size(), 9u);

  const auto& report = phone.Report();
  EXPECT_EQ(report.image_size, second.size());
  EXPECT_EQ(report.erase_size, second.size());
  EXPECT_EQ(report.checksum_matched, true);
  EXPECT_TRUE(report.closing_byte);
  EXPECT_TRUE(report.violations.empty());
  EXPECT_EQ(phone.Image(), second);
}

TEST_F(UpdaterTest, TransferThatStopsAnsweringEndsInFailureAfterTheClosingByte) {
  WriteImage(PassingImage());
  SimulatedPhone phone(map_, kCom, Phone({{bromsim::FaultKind::kDropAck, 2}}));
  TForm1* form = Launch();
  WriteImage(RandomBytes(kRunImageSize, 3));
  Click(form->Button_Download());

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "燒錄失敗.");
  const auto lines = SplitLines(boxes_[0].memo);
  ASSERT_EQ(lines.size(), 9u);
  ExpectTimeStamped(lines[8], "結束傳送檔案: ");
  EXPECT_TRUE(form->Button_Download()->Enabled());
  EXPECT_FALSE(form->Comport().Is_Open());
  EXPECT_TRUE(phone.Report().closing_byte);
}

TEST_F(UpdaterTest, EraseTimeOutStopsBeforeTheTransferAndTheNextPressFindsThePhoneAgain) {
  WriteImage(PassingImage());
  auto phone = std::make_unique<SimulatedPhone>(map_, kCom, Phone({{bromsim::FaultKind::kEraseTimeout, 0}}));
  TForm1* form = Launch();
  WriteImage(RandomBytes(kRunImageSize, 4));
  Click(form->Button_Download());

  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "清除FLASH 失敗.");
  const auto lines = SplitLines(boxes_[0].memo);
  ASSERT_EQ(lines.size(), 6u);
  ExpectTimeStamped(lines[5], "清除FLASH開始: ");
  EXPECT_TRUE(form->Button_Download()->Enabled());
  EXPECT_TRUE(form->Comport().Is_Open()) << "the failed erase leaves the port as it is";
  const auto& report = phone->Report();
  EXPECT_FALSE(report.image_size.has_value());
  EXPECT_FALSE(report.closing_byte);

  // The user replugs the phone (a new line under the same port number) and presses again.
  phone.reset();
  SimulatedPhone replugged(map_, kCom, Phone());
  const auto image = RandomBytes(kRunImageSize, 12);
  WriteImage(image);
  Click(form->Button_Download());
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1].text, "燒錄完成.");
  EXPECT_EQ(SplitLines(boxes_[1].memo).at(3), "找到COM5");
  EXPECT_EQ(replugged.Image(), image);
}

// A file that cannot be loaded whole must never reach the phone: the buffer would still hold all
// or part of an older image.
TEST_F(UpdaterTest, ImageThatCannotBeLoadedEndsTheRunBeforeThePhoneIsTouched) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> spoil;
    std::string message;
  };
  const std::string name = kImageFileName;
  const std::vector<Case> cases = {
      {"removed", [](const std::string& path) { std::filesystem::remove(path); }, "Open file:" + name + " error!"},
      {"over 16 MiB",
       [](const std::string& path) { std::filesystem::resize_file(path, kImageCapacity + 1); },
       "Image file:" + name + " is larger than 16MB!"},
  };
  WriteImage(PassingImage());
  SimulatedPhone phone(map_, kCom, Phone());
  TForm1* form = Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteImage(RandomBytes(100, 5));
    c.spoil(ImagePath());
    boxes_.clear();
    Click(form->Button_Download());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, c.message);
    EXPECT_EQ(boxes_[0].memo, "");
    EXPECT_TRUE(form->Button_Download()->Enabled());
  }
  EXPECT_EQ(phone.Report().sync_cycles, 0u);
  EXPECT_FALSE(phone.Report().erase_size.has_value());
}

TEST_F(UpdaterTest, UnreadablePortListEndsTheRunWithTheStartButtonDisabled) {
  WriteImage(PassingImage());
  TForm1* form = Launch();
  plat::SetSerialDeviceMap(work_ + "/no-such-folder");
  Click(form->Button_Download());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, " Enumerate COM port fail! ");
  const auto lines = SplitLines(form->mReceive()->Text());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3], "找不到COM.");
  EXPECT_FALSE(form->Button_Download()->Enabled());
}

TEST_F(UpdaterTest, RefusedEditionEndsTheProgramBeforeAnythingIsErased) {
  WriteImage(PassingImage());
  SimulatedPhone phone(map_, kCom, Phone({}, "Q88-TAVU-TW-D103"), true, PhoneStart::kOnRequest);
  const int code = RunInChild([this] {
    TForm1* form = Launch();
    WriteImage(RandomBytes(kRunImageSize, 6));
    Click(form->Button_Download());
  }, {&phone});
  EXPECT_EQ(code, 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "偵測到手機國別版本錯誤,請檢查手機是否為台灣版 !!!");
  const auto& report = phone.Report();
  EXPECT_EQ(report.edition_requests, 1u);
  EXPECT_FALSE(report.erase_size.has_value());
}

TEST_F(UpdaterTest, FailedEditionReadInTheFirstRunIsRefused) {
  WriteImage(PassingImage());
  SimulatedPhone phone(map_, kCom, Phone({{bromsim::FaultKind::kVersionFail, 0}}), true, PhoneStart::kOnRequest);
  const int code = RunInChild([this] {
    TForm1* form = Launch();
    WriteImage(RandomBytes(kRunImageSize, 9));
    Click(form->Button_Download());
  }, {&phone});
  EXPECT_EQ(code, 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "偵測到手機國別版本錯誤,請檢查手機是否為台灣版 !!!");
  const auto lines = SplitLines(boxes_[0].memo);
  ASSERT_EQ(lines.size(), 6u) << boxes_[0].memo;
  EXPECT_EQ(lines[4], "GetNationalCode Error !!!");
  EXPECT_EQ(lines[5], "System Error: GetNationalCode TW Error !!!");
  EXPECT_FALSE(phone.Report().erase_size.has_value());
}

// The edition read in an earlier run must not stand in for one that cannot be read now (a failed
// read, or an empty answer): the second phone is refused and nothing of it is erased.
TEST_F(UpdaterTest, UnreadableEditionInALaterRunIsRefusedToo) {
  struct Case {
    const char* what;
    bromsim::SimOptions second_phone;
    std::string read_line;
  };
  const std::vector<Case> cases = {
      {"empty edition", Phone({}, ""), "GetNationalCode"},
      {"failed read", Phone({{bromsim::FaultKind::kVersionFail, 0}}), "GetNationalCode Error !!!"},
  };
  constexpr unsigned kSecondCom = kCom + 1;
  const std::string map = map_.path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteImage(PassingImage());
    std::filesystem::remove(work_ + "/boxes.log");
    // The child's plug-in of the last case outlived it; that phone is gone.
    std::filesystem::remove(map + "/com" + std::to_string(kSecondCom));
    SimulatedPhone first(map_, kCom, Phone(), true, PhoneStart::kOnRequest);
    SimulatedPhone second(map_, kSecondCom, c.second_phone, false, PhoneStart::kOnRequest);
    const int code = RunInChild([&] {
      TForm1* form = Launch();
      WriteImage(RandomBytes(kRunImageSize, 13));
      Click(form->Button_Download());
      // The first phone is unplugged and the second plugged in before the next press.
      std::filesystem::remove(map + "/com" + std::to_string(kCom));
      second.PlugIn();
      Click(form->Button_Download());
    }, {&first, &second});
    EXPECT_EQ(code, 0);
    ASSERT_EQ(boxes_.size(), 2u) << (boxes_.empty() ? "" : boxes_[0].text + "\n" + boxes_[0].memo);
    EXPECT_EQ(boxes_[0].text, "燒錄完成.");
    EXPECT_EQ(boxes_[1].text, "偵測到手機國別版本錯誤,請檢查手機是否為台灣版 !!!");
    const auto lines = SplitLines(boxes_[1].memo);
    ASSERT_EQ(lines.size(), 6u) << boxes_[1].memo;
    EXPECT_EQ(lines[3], "找到COM" + std::to_string(kSecondCom));
    EXPECT_EQ(lines[4], c.read_line);
    EXPECT_EQ(lines[5], "System Error: GetNationalCode TW Error !!!");
    EXPECT_TRUE(first.Report().erase_size.has_value());
    EXPECT_EQ(second.Report().edition_requests, 1u);
    EXPECT_FALSE(second.Report().erase_size.has_value()) << "the second phone was erased";
  }
}

// The phone may announce up to 255 bytes; the window keeps the first 64 and nothing beyond.
TEST_F(UpdaterTest, LongEditionIsCutToItsBufferAndAccepted) {
  WriteImage(PassingImage());
  SimulatedPhone phone(map_, kCom, Phone({{bromsim::FaultKind::kLongVersion, 255}}));
  TForm1* form = Launch();
  WriteImage(RandomBytes(kRunImageSize, 10));
  Click(form->Button_Download());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "燒錄完成.");
  std::string expected = "Q88-TAVU-TW-D103-1";
  expected.resize(64, '.');
  EXPECT_EQ(std::string(form->Phone_Version().data(), 64), expected);
}

TEST_F(UpdaterTest, ExitButtonDuringThePortSearchEndsTheProgramAtOnce) {
  WriteImage(PassingImage());
  SimulatedPhone phone(map_, kCom, Phone(), /*plugged_in=*/false, PhoneStart::kOnRequest);
  const auto start = std::chrono::steady_clock::now();
  const int code = RunInChild([this] {
    TForm1* form = Launch();
    ClickLater(form->Button_Exit_System(), 300);
    Click(form->Button_Download());
  }, {&phone});
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(boxes_.empty());
  // Without the exit button the search would go on for ever (the phone is never plugged in); the
  // bound is far above the 300 ms the click waits, for a loaded machine under the sanitizers.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST_F(UpdaterTest, StartUpWithoutAGoodImageShowsWhyAndEnds) {
  struct Case {
    const char* what;
    std::optional<std::vector<std::uint8_t>> image;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt, std::string("Read ") + kImageFileName + " Failed"},
      {"empty", std::vector<std::uint8_t>{}, "BIN files Error"},
      {"all bytes below 0x80", std::vector<std::uint8_t>(6'000'000, 0x41), "BIN files Error"},
      {"random", RandomBytes(5'000'000, 8), "BIN files Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(ImagePath());
    std::filesystem::remove(work_ + "/boxes.log");
    if (c.image) WriteImage(*c.image);
    const int code = RunInChild([this] {
      Launch();
      // Not reached: the start-up test ends the program.
    });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, c.message);
  }
}

TEST_F(UpdaterTest, ExitButtonEndsTheProgramWhenIdle) {
  WriteImage(PassingImage());
  const int code = RunInChild([this] {
    TForm1* form = Launch();
    Click(form->Button_Exit_System());
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace q88::testing

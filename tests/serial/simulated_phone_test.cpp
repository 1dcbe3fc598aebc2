// CComport against the simulated phone: a whole run, each injected fault, and port discovery.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <random>

#include "serial/brom_bytes.h"
#include "serial/comport.h"
#include "tests/serial/phone_fixture.h"
#include "tools/bromsim/sha256.h"

namespace q88 {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

Bytes RandomImage(std::size_t size) {
  // Seeding with the size gives the same bytes for a given size on every run.
  std::mt19937 random(static_cast<unsigned>(size));
  Bytes image(size);
  for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
  return image;
}

std::string Sha256Hex(const Bytes& data) {
  bromsim::Sha256 sha;
  sha.Update(data.data(), data.size());
  return sha.FinishHex();
}

TEST(SimulatedPhone, WholeRunFromDiscoveryToTheClosingByte) {
  testing::DeviceMap map;
  bromsim::SimOptions options;
  options.fillers = true;
  options.once = true;
  testing::SimulatedPhone phone(map, 7, options);
  testing::RecordingBar bar;
  CComport port;
  port.Set_ProgressBar(&bar);

  std::uint16_t number = 0;
  // Find_Brom_Port reports port 7 and leaves it open and synchronised for the commands that
  // follow.
  ASSERT_TRUE(port.Find_Brom_Port(number));
  EXPECT_EQ(number, 7);
  std::array<char, 64> version{};
  ASSERT_TRUE(port.Get_Version(version));
  EXPECT_EQ(std::string(version.data()), "Q88-TAVU-TW-D103-1");
  // Three full 4000-byte blocks and a 1233-byte tail exercise a partial last block.
  const Bytes image = RandomImage(4000 * 3 + 1233);
  const std::uint32_t size = static_cast<std::uint32_t>(image.size());
  ASSERT_TRUE(port.Erase_Flash(size));
  ASSERT_TRUE(port.Send_Image(size, image.data(), 4000, true));
  EXPECT_TRUE(port.Send_Finish());
  port.Close_Port();

  EXPECT_EQ(phone.WaitForEnd(), bromsim::SimEnd::kOnce);
  const bromsim::SimReport& report = phone.Report();
  // Fifty sync cycles make one complete synchronisation, as the forty-nine-cycle test below
  // confirms.
  EXPECT_EQ(report.sync_cycles, 50u);
  EXPECT_EQ(report.complete_syncs, 1u);
  EXPECT_EQ(report.edition_requests, 1u);
  EXPECT_EQ(report.erase_size, size);
  EXPECT_EQ(report.image_size, size);
  EXPECT_EQ(report.image_sha256, Sha256Hex(image));
  EXPECT_EQ(phone.Image(), image);
  EXPECT_EQ(report.checksum_matched, true);
  EXPECT_TRUE(report.closing_byte);
  // The message is built only when the check fails, which is when violations has a first entry.
  EXPECT_TRUE(report.violations.empty()) << report.violations.front();
}

enum class Step { kSync, kVersion, kErase, kSend };

struct FaultCase {
  const char* fault;
  Step fails_at;
};

// Lets gtest print a case as its fault string.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.fault; }

class InjectedFault : public ::testing::TestWithParam<FaultCase> {};

// Each fault makes exactly its step fail; the steps before it succeed.
TEST_P(InjectedFault, FailsTheStepItTargets) {
  const FaultCase& c = GetParam();
  testing::DeviceMap map;
  bromsim::SimOptions options;
  // The fault string must parse, since the optional result is dereferenced directly.
  options.faults.push_back(*bromsim::ParseFault(c.fault));
  testing::SimulatedPhone phone(map, 7, options);
  CComport port;
  ASSERT_TRUE(port.Open_Port("\\\\.\\COM7"));

  const Bytes image = RandomImage(12000);
  std::array<char, 64> version{};
  auto run = [&](Step step) {
    switch (step) {
      case Step::kSync: return port.Sync_Brom();
      case Step::kVersion: return port.Get_Version(version);
      case Step::kErase: return port.Erase_Flash(12000);
      case Step::kSend: return port.Send_Image(12000, image.data(), 4000, true);
    }
    return false;
  };
  // Steps run in order: each one before the target must pass, the target must fail, and later
  // steps are skipped.
  for (Step step : {Step::kSync, Step::kVersion, Step::kErase, Step::kSend}) {
    if (step == c.fails_at) {
      EXPECT_FALSE(run(step));
      break;
    }
    ASSERT_TRUE(run(step)) << "step " << static_cast<int>(step);
  }
  port.Close_Port();
  const bromsim::SimReport& report = phone.Report();
  ASSERT_EQ(report.faults_fired.size(), 1u);
  // The fired fault is named without its "@" argument, so "wrong-echo@X" becomes "wrong-echo".
  // Strings without "@" compare whole, because find gives npos and substr keeps everything.
  EXPECT_EQ(report.faults_fired[0], std::string(c.fault).substr(0, std::string(c.fault).find('@')));
}

INSTANTIATE_TEST_SUITE_P(Faults, InjectedFault,
                         ::testing::Values(FaultCase{"sync-fail", Step::kSync},  // 49 good cycles
                                           FaultCase{"wrong-echo@X", Step::kSync},
                                           FaultCase{"wrong-echo@R", Step::kVersion},
                                           FaultCase{"version-fail", Step::kVersion},
                                           FaultCase{"erase-over-100", Step::kErase},
                                           FaultCase{"erase-timeout", Step::kErase},
                                           FaultCase{"drop-ack@2", Step::kSend},
                                           FaultCase{"bad-checksum-ack", Step::kSend}),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           std::string name;
                           // Characters that are not alphanumeric become '_', so "wrong-echo@X"
                           // names its test "wrong_echo_X".
                           for (char c : std::string(info.param.fault)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(SimulatedPhone, FortyNineGoodCyclesAreNotASynchronisation) {
  testing::DeviceMap map;
  bromsim::SimOptions options;
  // A sync failure at cycle 50 lets 49 cycles succeed. Sync_Brom must still fail, and the report
  // counts 49.
  options.faults.push_back({bromsim::FaultKind::kSyncFail, 50});
  testing::SimulatedPhone phone(map, 7, options);
  CComport port;
  ASSERT_TRUE(port.Open_Port("\\\\.\\COM7"));
  EXPECT_FALSE(port.Sync_Brom());
  port.Close_Port();
  EXPECT_EQ(phone.Report().sync_cycles, 49u);
}

TEST(SimulatedPhone, LongEditionIsCutToTheDestination) {
  testing::DeviceMap map;
  bromsim::SimOptions options;
  options.faults.push_back({bromsim::FaultKind::kLongVersion, 100});
  testing::SimulatedPhone phone(map, 7, options);
  CComport port;
  ASSERT_TRUE(port.Open_Port("\\\\.\\COM7"));
  ASSERT_TRUE(port.Sync_Brom());
  std::array<char, 72> version{};
  // The destination is a 64-char span inside a 72-char array. Its last char is the edition's '.',
  // and index 64, beyond the span, must still be 0.
  ASSERT_TRUE(port.Get_Version(std::span<char>(version.data(), 64)));
  EXPECT_EQ(std::string(version.data(), 18), "Q88-TAVU-TW-D103-1");
  EXPECT_EQ(version[63], '.');
  EXPECT_EQ(version[64], 0);
  // A successful erase afterwards shows that the surplus edition bytes were consumed and did not
  // leak into the next reply.
  EXPECT_TRUE(port.Erase_Flash(100)) << "the line is clean for the next command";
  port.Close_Port();
}

TEST(SimulatedPhone, UnplugMidTransferFailsWithoutWaitingOutTheTimeLimits) {
  testing::DeviceMap map;
  bromsim::SimOptions options;
  // The phone unplugs after 6000 image bytes, in the middle of the second 4000-byte block.
  options.faults.push_back({bromsim::FaultKind::kUnplug, 6000});
  testing::SimulatedPhone phone(map, 7, options);
  CComport port;
  ASSERT_TRUE(port.Open_Port("\\\\.\\COM7"));
  ASSERT_TRUE(port.Sync_Brom());
  ASSERT_TRUE(port.Erase_Flash(20000));
  const Bytes image = RandomImage(20000);
  const auto start = Clock::now();
  EXPECT_FALSE(port.Send_Image(20000, image.data(), 4000, true));
  // Waiting out the acknowledgement's time limit would take at least that long.
  EXPECT_LT(Clock::now() - start, milliseconds(brom::kBlockAckWaitMs));
  EXPECT_FALSE(port.Send_Finish()) << "the line is gone";
  port.Close_Port();
  EXPECT_EQ(phone.WaitForEnd(), bromsim::SimEnd::kUnplugged);
  EXPECT_TRUE(phone.Report().unplugged);
  EXPECT_EQ(phone.Report().image_bytes, 6000u);
}

TEST(Find_Brom_Port, WaitsForALatePortAndKeepsTheWindowAlive) {
  testing::DeviceMap map;
  // The phone is left out of the map until the plug thread calls PlugIn after 500 ms.
  testing::SimulatedPhone phone(map, 7, {}, /*plugged_in=*/false);
  testing::RecordingBar bar;
  CComport port;
  port.Set_ProgressBar(&bar);
  std::atomic<int> pumped{0};
  std::atomic<int> pumped_before_plug_in{-1};
  port.Set_Message_Pump([&] { ++pumped; });
  std::thread plug([&] {
    std::this_thread::sleep_for(milliseconds(500));
    // The pump count taken just before plug-in shows that Find_Brom_Port pumped messages while no
    // port was listed.
    pumped_before_plug_in = pumped.load();
    phone.PlugIn();
  });
  std::uint16_t number = 0;
  const bool found = port.Find_Brom_Port(number);
  plug.join();
  ASSERT_TRUE(found);
  EXPECT_EQ(number, 7);
  EXPECT_TRUE(port.Is_Open());
  EXPECT_GE(pumped_before_plug_in.load(), 3) << "messages are processed while no port is listed";
  EXPECT_GE(bar.Max(), 100);
  ASSERT_GE(bar.positions.size(), 4u);
  EXPECT_EQ(bar.positions[0], 0);
  EXPECT_EQ(bar.positions[1], 1) << "one step per poll";
  EXPECT_EQ(bar.positions[2], 2);
  std::array<char, 64> version{};
  EXPECT_TRUE(port.Get_Version(version)) << "the port found is left open and synchronised";
  port.Close_Port();
}

TEST(Find_Brom_Port, SkipsAPortThatOpensButDoesNotAnswer) {
  testing::DeviceMap map;
  bromsim::SimOptions silent;
  // The device on COM3 opens but never answers. Discovery must pass it over for 9, and its report
  // shows no sync cycles.
  silent.faults.push_back({bromsim::FaultKind::kNoSync, 0});
  testing::SimulatedPhone other_device(map, 3, silent);
  testing::SimulatedPhone phone(map, 9);
  CComport port;
  std::uint16_t number = 0;
  ASSERT_TRUE(port.Find_Brom_Port(number));
  EXPECT_EQ(number, 9);
  port.Close_Port();
  EXPECT_EQ(other_device.Report().sync_cycles, 0u);
  EXPECT_EQ(phone.Report().complete_syncs, 1u);
}

TEST(Find_Brom_Port, EndsWithAMessageWhenThePortListCannotBeRead) {
  testing::DeviceMap map;
  // Deleting the map directory makes the port list unreadable. The only outcome is one message box
  // with this exact text.
  std::filesystem::remove_all(map.path());
  CComport port;
  std::vector<std::string> boxes;
  port.Set_Message_Box([&](std::string_view text) { boxes.emplace_back(text); });
  std::uint16_t number = 0;
  EXPECT_FALSE(port.Find_Brom_Port(number));
  EXPECT_EQ(boxes, (std::vector<std::string>{" Enumerate COM port fail! "}));
  EXPECT_FALSE(port.Is_Open());
}

}  // namespace
}  // namespace q88

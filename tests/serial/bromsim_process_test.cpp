// q88-bromsim as a program: it lists itself in the device map, serves one run with --once, writes
// the image and the report, and takes its device-map link away when it ends or is told to stop.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "serial/comport.h"
#include "tests/serial/phone_fixture.h"
#include "tools/bromsim/sha256.h"

namespace q88 {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class BromsimProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // Q88_BROMSIM_PROGRAM is a macro with the program's path, which the test skips ahead with a
    // failure if it is missing.
    program_ = Q88_BROMSIM_PROGRAM;
    ASSERT_TRUE(fs::exists(program_)) << program_ << " is not built";
  }
  void TearDown() override {
    // Kills and reaps a program still running after a failed test. Wait sets pid_ to -1 so this
    // step is skipped otherwise.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void Start(std::vector<std::string> args) {
    args.insert(args.begin(), program_);
    std::vector<char*> argv;
    // argv points into args' strings, which stay alive until posix_spawn returns.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid_, program_.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  }
  bool WaitFor(const std::function<bool()>& condition) {
    // Polls every 10 ms for up to 3000 rounds, about 30 seconds, then checks once more and returns
    // that result.
    for (int i = 0; i < 3000 && !condition(); ++i) std::this_thread::sleep_for(milliseconds(10));
    return condition();
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // -1 when the program did not exit normally, for example when a signal killed it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string program_;
  pid_t pid_ = -1;
};

TEST_F(BromsimProgram, ServesOneRunAndLeavesImageAndReport) {
  testing::DeviceMap map;
  const std::string saved = map.path() + "-image.bin";
  const std::string report = map.path() + "-report.json";
  Start({"--device-map", map.path(), "--com", "11", "--once", "--erase-ms", "200", "--fillers", "--save", saved,
         "--report", report});
  // The port must be listed in the device map before Find_Brom_Port can find it.
  ASSERT_TRUE(WaitFor([&] { return fs::is_symlink(map.path() + "/com11"); }));

  std::vector<std::uint8_t> image(9001);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i ^ (i >> 7));
  CComport port;
  std::uint16_t number = 0;
  ASSERT_TRUE(port.Find_Brom_Port(number));
  EXPECT_EQ(number, 11);
  ASSERT_TRUE(port.Erase_Flash(9001));
  ASSERT_TRUE(port.Send_Image(9001, image.data(), 4000, true));
  port.Delay(100);
  port.Send_Finish();
  port.Close_Port();

  // With --once the program exits 0 after the closing byte and removes its link.
  EXPECT_EQ(Wait(), 0);
  EXPECT_FALSE(fs::exists(map.path() + "/com11")) << "the port leaves the device map";
  EXPECT_EQ(Slurp(saved), std::string(image.begin(), image.end()));
  bromsim::Sha256 sha;
  sha.Update(image.data(), image.size());
  const std::string json = Slurp(report);
  EXPECT_NE(json.find("\"image_sha256\": \"" + sha.FinishHex() + "\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"sync_cycles\": 50,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"erase_size\": 9001,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"checksum_matched\": true,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"closing_byte\": true,"), std::string::npos) << json;
  EXPECT_NE(json.find("\"violations\": []"), std::string::npos) << json;
  fs::remove(saved);
  fs::remove(report);
}

TEST_F(BromsimProgram, TerminationRemovesTheDeviceMapEntry) {
  testing::DeviceMap map;
  Start({"--device-map", map.path(), "--com", "12"});
  ASSERT_TRUE(WaitFor([&] { return fs::is_symlink(map.path() + "/com12"); }));
  // SIGTERM still ends with exit status 0 and removes the link.
  kill(pid_, SIGTERM);
  EXPECT_EQ(Wait(), 0);
  EXPECT_FALSE(fs::exists(map.path() + "/com12"));
}

TEST_F(BromsimProgram, RefusesUnknownFaults) {
  testing::DeviceMap map;
  Start({"--device-map", map.path(), "--fault", "melt-down"});
  // An unknown fault name exits with status 2 before any device-map entry is made.
  EXPECT_EQ(Wait(), 2);
  EXPECT_TRUE(fs::is_empty(map.path()));
}

}  // namespace
}  // namespace q88

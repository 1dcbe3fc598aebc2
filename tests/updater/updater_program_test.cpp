// q88-updater as a program on the headless display: it runs unattended only when told to, ends
// with exit code 0 whichever way it ends, and never waits for ever on a box nobody can answer.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "tests/updater/updater_fixture.h"
#include "updater/image_sums.h"

namespace q88::testing {
namespace {

namespace fs = std::filesystem;

// Far above a run's few seconds, even under the sanitizers on a loaded machine; reaching it means
// the program hangs.
constexpr auto kHangLimit = std::chrono::seconds(120);

// Result of one program run; code keeps -1 when the process ended by a signal.
struct Ended {
  int code = -1;  // exit code; -1 when killed by a signal, -2 when it had to be stopped
  std::string out;
  std::string err;
};

// Whole file as bytes; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class UpdaterProgram : public UpdaterTest {
 protected:
  // Starts the updater in the work folder on the headless display with this test's device map.
  Ended Run(std::vector<std::string> args) {
    const std::string program = Q88_UPDATER_PROGRAM;
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    // The pointers borrow from args, which lives until the function returns, past posix_spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text = {"Q88_DISPLAY=headless", "Q88_DEVICE_MAP=" + map_.path()};
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view entry(*e);
      // Inherited entries with these two names are dropped so the program sees only this test's
      // values.
      if (!entry.starts_with("Q88_DISPLAY=") && !entry.starts_with("Q88_DEVICE_MAP=")) env_text.emplace_back(entry);
    }
    std::vector<char*> env;
    for (std::string& entry : env_text) env.push_back(entry.data());
    env.push_back(nullptr);

    const std::string out_path = work_ + "/stdout.txt";
    const std::string err_path = work_ + "/stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // stdout and stderr go to files in the work folder, emptied at each run.
    posix_spawn_file_actions_addopen(&files, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    Ended ended;
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << program;
      return ended;
    }
    const auto give_up = std::chrono::steady_clock::now() + kHangLimit;
    int status = 0;
    // Polls every 20 ms instead of blocking, so a hung program is killed at kHangLimit and reaped,
    // and reported as -2.
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > give_up) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ended.code = -2;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A stopped program keeps -2; one killed by a signal keeps -1.
    if (ended.code != -2 && WIFEXITED(status)) ended.code = WEXITSTATUS(status);
    ended.out = Slurp(out_path);
    ended.err = Slurp(err_path);
    return ended;
  }
};

TEST_F(UpdaterProgram, StartUpWithoutAGoodImageAnswersItsBoxAndEnds) {
  struct Case {
    const char* what;
    std::optional<std::vector<std::uint8_t>> image;
    std::string box;
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt, std::string("Read ") + kImageFileName + " Failed"},
      {"wrong", RandomBytes(1000, 11), "BIN files Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(ImagePath());
    if (c.image) WriteImage(*c.image);
    // With --auto-start each box the program shows is printed to stdout as "message box: <text>"
    // and a line feed.
    const Ended ended = Run({"--auto-start"});
    EXPECT_EQ(ended.code, 0) << ended.err;
    EXPECT_NE(ended.out.find("message box: " + c.box + "\n"), std::string::npos) << ended.out;
  }
}

// Run without --auto-start on the headless display the program must print one error line and end
// before any serial traffic.
TEST_F(UpdaterProgram, WithoutADisplayItRefusesToStartARunByItself) {
  WriteImage(PassingImage());
  SimulatedPhone phone(map_, 5, bromsim::SimOptions{});
  const Ended ended = Run({});
  EXPECT_EQ(ended.code, 0);
  EXPECT_NE(ended.err.find("--auto-start"), std::string::npos) << ended.err;
  // The only line feed is the last character, so the error is exactly one line.
  EXPECT_EQ(ended.err.find('\n'), ended.err.size() - 1) << "one line: " << ended.err;
  EXPECT_EQ(ended.out, "");
  EXPECT_EQ(phone.Report().sync_cycles, 0u) << "the phone was not touched";
}

TEST_F(UpdaterProgram, AutoStartFlashesThePhoneAndWritesAPicture) {
  const std::vector<std::uint8_t>& image = PassingImage();
  WriteImage(image);
  SimulatedPhone phone(map_, 5, bromsim::SimOptions{});
  const std::string png = work_ + "/updater.png";
  const Ended ended = Run({"--auto-start", "--png", png});
  EXPECT_EQ(ended.code, 0) << ended.err;
  EXPECT_NE(ended.out.find("message box: 燒錄完成.\n"), std::string::npos) << ended.out;
  EXPECT_EQ(ended.err, "");
  // Checks the eight-byte PNG signature; a missing file gives an empty string, which fails here
  // without throwing.
  EXPECT_EQ(Slurp(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(phone.Image(), image);
}

}  // namespace
}  // namespace q88::testing

/*
 * Runs the Q88_DFM_TOOL command-line tool as a child process and checks its exit codes and output
 * files. Text converted to binary must start with "TPF0" and convert back to the same bytes. The
 * embed command must produce source that names the registration function. A bad command line must
 * exit with 2, and bad or missing input must exit with 1.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

int RunTool(const std::string& arguments) {
  std::string command = std::string(Q88_DFM_TOOL) + " " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  // A child killed by a signal has no exit code, so it reports -1, which matches none of the
  // expected codes 0, 1 or 2.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DfmTool, ConvertsBothWaysAndFailsClearly) {
  // The process id in the directory name keeps test runs that happen at the same time from sharing
  // output files.
  fs::path dir = fs::temp_directory_path() / ("q88-dfm-test-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string sample = std::string(Q88_FRAMEWORK_TEST_DATA) + "/sample.dfm";
  const std::string binary = (dir / "sample.bin").string();
  const std::string text = (dir / "sample.txt").string();

  EXPECT_EQ(RunTool("binary " + sample + " -o " + binary), 0);
  EXPECT_EQ(Slurp(binary).substr(0, 4), "TPF0");
  EXPECT_EQ(RunTool("text " + binary + " -o " + text), 0);
  EXPECT_EQ(Slurp(text), Slurp(sample));
  EXPECT_EQ(RunTool("dump " + binary), 0);
  EXPECT_EQ(RunTool("embed " + sample + " --name TFORM1 -o " + (dir / "form.cpp").string()), 0);
  EXPECT_NE(Slurp(dir / "form.cpp").find("q88_register_resource_TFORM1"), std::string::npos);

  EXPECT_EQ(RunTool("--help"), 0);
  // Usage errors, such as no command or no -o target, exit with 2. Input that cannot be read or
  // parsed exits with 1.
  EXPECT_EQ(RunTool(""), 2);
  EXPECT_EQ(RunTool("binary " + sample), 2) << "no output named";
  EXPECT_EQ(RunTool("text " + sample), 1) << "text given where binary is expected";
  EXPECT_EQ(RunTool("text " + (dir / "missing").string()), 1);
  // The property has nothing after its equals sign, so the binary conversion must fail.
  std::ofstream(dir / "bad.dfm") << "object X: TX\r\n  A = \r\nend\r\n";
  EXPECT_EQ(RunTool("binary " + (dir / "bad.dfm").string() + " -o " + (dir / "bad.bin").string()), 1);
  // Every check above is an EXPECT, so the test always reaches this line and removes the temporary
  // directory.
  fs::remove_all(dir);
}

}  // namespace

// Bitmaps that live in static objects until the program ends: the program's statics die in an
// order nobody controls, and the drawing layer's teardown must be safe in any of them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace te {
namespace {

TEST(TeBitmapAtExit, StaticBitmapsOutlivingTheDrawingLayerEndCleanly) {
  const std::string program = Q88_STATIC_BITMAPS_PROGRAM;
  char dir[] = "/tmp/q88-static-exit-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string errors = std::string(dir) + "/stderr.txt";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &files, nullptr, argv, environ), 0) << program;
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  std::ifstream in(errors);
  const std::string said(std::istreambuf_iterator<char>(in), {});
  std::remove(errors.c_str());
  rmdir(dir);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << said;
  EXPECT_EQ(WEXITSTATUS(status), 0) << said;
  EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace te

/*
 * Runs a helper program as a child process on a chosen X display and stops it again. Start finds
 * the program on PATH and forks; the child points DISPLAY at the display, sends stdout and stderr
 * to /dev/null and execs it. Stop sends SIGTERM and reaps the child. pid_ holds the child between
 * the two calls and is -1 when none runs; the destructor calls Stop.
 */
#include "desktop_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string_view>

namespace q88::test {

std::string DesktopProgram::FindBinary(const std::string& name) {
  const char* path = std::getenv("PATH");
  // Without PATH, /usr/bin and then /bin are searched; the first executable match wins, and empty
  // means none was found.
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = dir + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

DesktopProgram::~DesktopProgram() { Stop(); }

bool DesktopProgram::Start(const std::string& name, const std::vector<std::string>& args, const std::string& display,
                           std::string& error) {
  const std::string binary = FindBinary(name);
  if (binary.empty()) {
    error = name + " not found on PATH";
    return false;
  }
  std::vector<std::string> argv_text{name};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  pid_ = fork();
  if (pid_ < 0) {
    error = "fork failed";
    return false;
  }
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // a crashed test leaves nothing behind
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
      dup2(null_fd, 1);
      dup2(null_fd, 2);
    }
    setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    // The parent has already returned true, so a failed exec shows only as this exit status.
    _exit(127);
  }
  return true;
}

void DesktopProgram::Stop() {
  // Does nothing when no child runs, so a second Stop or the destructor after a failed Start is
  // harmless; waitpid blocks until the child has exited.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

bool MaySkipWithout(const std::string&) {
  const char* required = std::getenv("Q88_REQUIRE_X11");
  // Only the exact value "1" makes a missing program a failure.
  return required == nullptr || std::string_view(required) != "1";
}

}  // namespace q88::test

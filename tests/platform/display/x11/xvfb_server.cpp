/*
 * Runs a private Xvfb for tests. Start finds the binary on PATH, forks, and execs it with
 * -displayfd so that the server picks a free display itself and writes the number down a pipe. The
 * parent reads that line before Start returns. Stop sends SIGTERM and reaps the child, and the
 * destructor calls Stop.
 */
#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace q88::test {

std::string XvfbServer::FindBinary() {
  const char* path = std::getenv("PATH");
  // When PATH is unset, the two standard binary directories are searched instead.
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    std::string candidate = dir + "/Xvfb";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

XvfbServer::~XvfbServer() { Stop(); }

bool XvfbServer::Start(std::string& error) {
  std::string binary = FindBinary();
  if (binary.empty()) {
    error = "Xvfb not found on PATH";
    return false;
  }
  int fds[2];
  // O_CLOEXEC keeps both pipe ends out of Xvfb. Only the write end is carried in, as descriptor 3.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error = "pipe failed";
    return false;
  }
  pid_ = fork();
  if (pid_ < 0) {
    error = "fork failed";
    return false;
  }
  if (pid_ == 0) {
    // A test that crashes must not leave its server behind.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // -displayfd: the server takes a free display number and writes it once it is ready.
    if (fds[1] == 3) {
      // If the write end is already 3, dup2 would change nothing and close-on-exec would stay set,
      // so the flag is cleared directly.
      fcntl(3, F_SETFD, 0);
    } else {
      dup2(fds[1], 3);
    }
    int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
      dup2(null_fd, 1);
      dup2(null_fd, 2);
    }
    execl(binary.c_str(), "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
          static_cast<char*>(nullptr));
    // This is reached only if execl fails.
    _exit(127);
  }
  // Closing the parent's copy of the write end means a server that dies without writing gives end
  // of file instead of a hang.
  close(fds[1]);
  std::string number;
  for (;;) {
    pollfd p{fds[0], POLLIN, 0};
    // Each byte may take up to 20 seconds. A timeout, an error, end of file or a newline ends the
    // number.
    if (poll(&p, 1, 20000) <= 0) break;
    char c = 0;
    if (read(fds[0], &c, 1) != 1) break;
    if (c == '\n') break;
    number.push_back(c);
  }
  close(fds[0]);
  if (number.empty()) {
    error = "Xvfb did not report a display number";
    Stop();
    return false;
  }
  display_name_ = ":" + number;
  return true;
}

void XvfbServer::Stop() {
  // A pid of 0 or less means no child is running, so repeated calls do nothing.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace q88::test

/*
 * Creates the simulated line and lists it. The constructor opens a pseudo-terminal, sets its slave
 * to raw mode and makes the master non-blocking before the simulator takes it with ReleaseMaster.
 * DeviceMapEntry publishes the slave's path as a comN symlink: it creates the link under a
 * temporary name, then renames it over the final name. The entry removes the link on Remove() or
 * on destruction. Every failure throws std::system_error carrying errno.
 */
#include "tools/bromsim/pseudo_terminal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace bromsim {

namespace {

// errno is read when the exception is built, so it must be called right after the failing call,
// before anything such as close() can change errno.
[[noreturn]] void Fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

void MakeDirectories(const std::string& path) {
  // The search starts at index 1 so that an absolute path's leading slash yields no empty prefix.
  // For example, "/a/b" creates "/a" and then "/a/b". Components that already exist (EEXIST) are
  // accepted.
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) Fail("cannot create the device-map directory");
    if (slash == std::string::npos) break;
  }
}

}  // namespace

PseudoTerminal::PseudoTerminal() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0) Fail("posix_openpt");
  if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
    close(master_);
    Fail("grantpt/unlockpt");
  }
  char name[128];
  if (ptsname_r(master_, name, sizeof name) != 0) {
    close(master_);
    Fail("ptsname");
  }
  slave_path_ = name;
  slave_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) {
    close(master_);
    Fail("open pseudo-terminal slave");
  }
  // Raw from the start: an echoing line discipline would send the updater's bytes straight back.
  termios tio{};
  tcgetattr(slave_, &tio);
  cfmakeraw(&tio);
  tio.c_cflag |= CLOCAL | CREAD;
  cfsetspeed(&tio, B115200);
  tcsetattr(slave_, TCSANOW, &tio);
  // The master never blocks: the simulator waits with poll().
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal() {
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

int PseudoTerminal::ReleaseMaster() {
  int fd = master_;
  master_ = -1;
  return fd;
}

DeviceMapEntry::DeviceMapEntry(const std::string& directory, unsigned number, const std::string& target) {
  MakeDirectories(directory);
  path_ = directory + "/com" + std::to_string(number);
  // The process id keeps concurrent instances from sharing a temporary name. A stale temporary
  // left behind by an earlier run is removed first.
  const std::string temporary = path_ + ".new" + std::to_string(getpid());
  unlink(temporary.c_str());
  if (symlink(target.c_str(), temporary.c_str()) != 0) Fail("cannot create the device-map link");
  // Renaming over the old link makes the port appear in one step.
  if (rename(temporary.c_str(), path_.c_str()) != 0) {
    unlink(temporary.c_str());
    Fail("cannot place the device-map link");
  }
}

void DeviceMapEntry::Remove() {
  // Clearing path_ makes the call idempotent, so the destructor's call after an explicit Remove()
  // does nothing.
  if (path_.empty()) return;
  unlink(path_.c_str());
  path_.clear();
}

}  // namespace bromsim

// A pseudo-terminal listed as COM<number> in a private device map, so tests talk to a port they
// control and never to the machine's own.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/sys/serial_port_list.h"

namespace plat::testing {

class PtyPort {
 public:
  explicit PtyPort(unsigned number = 5) {
    char dir[] = "/tmp/q88-serial-test-XXXXXX";
    map_ = mkdtemp(dir);
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master_);
    unlockpt(master_);
    char name[128];
    ptsname_r(master_, name, sizeof name);
    slave_path_ = name;
    // Keep a slave descriptor so the terminal (and its settings) outlives the port's handles.
    keeper_ = open(name, O_RDWR | O_NOCTTY);
    termios tio{};
    tcgetattr(keeper_, &tio);
    cfmakeraw(&tio);
    tcsetattr(keeper_, TCSANOW, &tio);
    std::filesystem::create_symlink(slave_path_, map_ + "/com" + std::to_string(number));
    SetSerialDeviceMap(map_);
  }
  ~PtyPort() {
    SetSerialDeviceMap(std::nullopt);
    CloseMaster();
    if (keeper_ >= 0) close(keeper_);
    std::filesystem::remove_all(map_);
  }

  int master() const { return master_; }
  // Bytes waiting on the port's side of the line, not yet taken by any reader.
  int PendingTowardsPort() const {
    int queued = -1;
    ioctl(keeper_, FIONREAD, &queued);
    return queued;
  }
  const std::string& map() const { return map_; }
  void CloseMaster() {
    if (master_ >= 0) close(master_);
    master_ = -1;
  }
  void Put(const std::string& bytes) const { (void)!write(master_, bytes.data(), bytes.size()); }

 private:
  std::string map_;
  std::string slave_path_;
  int master_ = -1;
  int keeper_ = -1;
};

}  // namespace plat::testing

// A window manager or compositing manager for one test, started on the test's own X display and
// stopped when the object goes away.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace q88::test {

class DesktopProgram {
 public:
  DesktopProgram() = default;
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // The program on PATH, or empty.
  static std::string FindBinary(const std::string& name);

  // Starts `name` with `args` on `display`; false with `error` set when it cannot be started.
  // Waiting until it has taken over the display is the caller's business (each program shows it
  // differently).
  bool Start(const std::string& name, const std::vector<std::string>& args, const std::string& display,
             std::string& error);
  void Stop();
  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// Whether a test may go on without `program`: false (a failure) when Q88_REQUIRE_X11=1 asks for
// the whole desktop test set, true (a skip) otherwise.
bool MaySkipWithout(const std::string& program);

}  // namespace q88::test

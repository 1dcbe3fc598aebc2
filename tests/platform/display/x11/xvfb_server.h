// A private Xvfb for one test: started on a display number the server picks itself, stopped when
// the object goes away.
#pragma once

#include <sys/types.h>

#include <string>

namespace q88::test {

class XvfbServer {
 public:
  XvfbServer() = default;
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // The Xvfb program on PATH, or empty.
  static std::string FindBinary();

  // Starts the server and waits until it accepts connections; false with `error` set on failure.
  bool Start(std::string& error);
  void Stop();

  const std::string& display_name() const { return display_name_; }

 private:
  pid_t pid_ = -1;
  std::string display_name_;
};

}  // namespace q88::test

// One open serial device: the descriptor and the Win32-side state that termios has no place for.
#pragma once

#include <linux/serial.h>

#include <optional>
#include <string>

#include "platform/serial/comm_types.h"

namespace plat {

class CommDevice {
 public:
  // Opens `path` for exclusive use. On failure returns nullopt and sets the last error.
  static std::optional<CommDevice> Open(const std::string& path);

  CommDevice(CommDevice&& other) noexcept;
  CommDevice& operator=(CommDevice&&) = delete;
  ~CommDevice();

  bool GetState(DCB& dcb);
  bool SetState(const DCB& dcb);
  bool SetQueues(DWORD in_queue, DWORD out_queue);
  COMMTIMEOUTS Timeouts() const { return timeouts_; }
  void SetTimeouts(const COMMTIMEOUTS& timeouts) { timeouts_ = timeouts; }
  bool Read(BYTE* buffer, DWORD count, DWORD& done);
  bool Write(const BYTE* buffer, DWORD count, DWORD& done);
  bool ClearError(DWORD& errors, COMSTAT& status);
  bool Purge(DWORD flags);
  bool Properties(COMMPROP& properties);

 private:
  explicit CommDevice(int fd) : fd_(fd) {}
  bool IsTerminal() const;
  bool SetModemLine(int line, bool on);
  std::optional<serial_icounter_struct> LineCounters() const;

  int fd_ = -1;
  DCB dcb_;
  COMMTIMEOUTS timeouts_;
  DWORD in_queue_ = 4096;
  DWORD out_queue_ = 4096;
  std::optional<serial_icounter_struct> counted_;  // line counters at the last error query
};

}  // namespace plat

#include "platform/serial/comm_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/serial/line_settings.h"

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

DWORD ErrorForOpen(int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
      return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EBUSY:
    case EWOULDBLOCK:
      return ERROR_ACCESS_DENIED;
    default:
      return ERROR_GEN_FAILURE;
  }
}

// Requests that a pseudo-terminal or a minimal driver does not implement count as done.
bool UnsupportedRequest(int error) { return error == ENOTTY || error == EINVAL; }

// `start` plus `total_ms`. Time-outs are a multiplier times a byte count plus a constant, which
// reaches about 1.8e19 ms; the clock counts nanoseconds in 64 bits and holds only about 9.2e12 ms,
// so a total beyond what is left of the clock's range means "never" rather than a wrapped value.
Clock::time_point DeadlineAfter(Clock::time_point start, std::uint64_t total_ms) {
  using std::chrono::milliseconds;
  const auto left = std::chrono::duration_cast<milliseconds>(Clock::time_point::max() - start).count();
  if (left <= 0 || total_ms >= static_cast<std::uint64_t>(left)) return Clock::time_point::max();
  return start + milliseconds(static_cast<milliseconds::rep>(total_ms));
}

// Milliseconds until `deadline`, rounded up so that a wait never ends before it.
int MillisecondsUntil(Clock::time_point deadline) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return 0;
  return left > 1000000 ? 1000000 : static_cast<int>(left);
}

}  // namespace

std::optional<CommDevice> CommDevice::Open(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) {
    SetLastError(ErrorForOpen(errno));
    return std::nullopt;
  }
  if (!S_ISCHR(st.st_mode)) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return std::nullopt;
  }
  int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    SetLastError(ErrorForOpen(errno));
    return std::nullopt;
  }
  // flock keeps out every process of ours, root included; TIOCEXCL keeps out other programs'
  // later opens (except root's).
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    close(fd);
    SetLastError(ErrorForOpen(error));
    return std::nullopt;
  }
  CommDevice device(fd);
  if (device.IsTerminal()) {
    ioctl(fd, TIOCEXCL);
    termios tio{};
    if (tcgetattr(fd, &tio) == 0) ReadTermiosIntoDcb(tio, device.dcb_);
  }
  return device;
}

CommDevice::CommDevice(CommDevice&& other) noexcept
    : fd_(other.fd_),
      dcb_(other.dcb_),
      timeouts_(other.timeouts_),
      in_queue_(other.in_queue_),
      out_queue_(other.out_queue_),
      counted_(other.counted_) {
  other.fd_ = -1;
}

CommDevice::~CommDevice() {
  if (fd_ < 0) return;
  // The exclusive flag lives on the terminal, which outlives this descriptor when another process
  // holds it open (a simulator keeping its pseudo-terminal); release it for the next open.
  if (IsTerminal()) ioctl(fd_, TIOCNXCL);
  close(fd_);
}

bool CommDevice::IsTerminal() const { return isatty(fd_) == 1; }

bool CommDevice::SetModemLine(int line, bool on) {
  // A pseudo-terminal has no modem lines; nothing to do then.
  return ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &line) == 0 || UnsupportedRequest(errno);
}

std::optional<serial_icounter_struct> CommDevice::LineCounters() const {
  serial_icounter_struct counters{};
  if (ioctl(fd_, TIOCGICOUNT, &counters) != 0) return std::nullopt;
  return counters;
}

bool CommDevice::GetState(DCB& dcb) {
  if (!IsTerminal()) {
    SetLastError(ERROR_INVALID_FUNCTION);
    return false;
  }
  termios tio{};
  if (tcgetattr(fd_, &tio) != 0) {
    SetLastError(ERROR_GEN_FAILURE);
    return false;
  }
  ReadTermiosIntoDcb(tio, dcb_);
  dcb = dcb_;
  dcb.DCBlength = sizeof(DCB);
  return true;
}

bool CommDevice::SetState(const DCB& dcb) {
  if (!IsTerminal()) {
    SetLastError(ERROR_INVALID_FUNCTION);
    return false;
  }
  termios tio{};
  if (tcgetattr(fd_, &tio) != 0) {
    SetLastError(ERROR_GEN_FAILURE);
    return false;
  }
  if (!ApplyDcbToTermios(dcb, tio)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  if (tcsetattr(fd_, TCSANOW, &tio) != 0) {
    SetLastError(ERROR_GEN_FAILURE);
    return false;
  }
  // DTR and RTS follow the block unless a handshake drives them.
  bool lines_set = true;
  if (dcb.fDtrControl != DTR_CONTROL_HANDSHAKE) {
    lines_set = SetModemLine(TIOCM_DTR, dcb.fDtrControl == DTR_CONTROL_ENABLE) && lines_set;
  }
  if (dcb.fRtsControl != RTS_CONTROL_HANDSHAKE && dcb.fRtsControl != RTS_CONTROL_TOGGLE) {
    lines_set = SetModemLine(TIOCM_RTS, dcb.fRtsControl == RTS_CONTROL_ENABLE) && lines_set;
  }
  if (!lines_set) {
    SetLastError(ERROR_GEN_FAILURE);
    return false;
  }
  dcb_ = dcb;
  return true;
}

bool CommDevice::SetQueues(DWORD in_queue, DWORD out_queue) {
  if (in_queue == 0 || out_queue == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  // The kernel sizes its own buffers; the values are kept for GetCommProperties.
  in_queue_ = in_queue;
  out_queue_ = out_queue;
  return true;
}

bool CommDevice::Read(BYTE* buffer, DWORD count, DWORD& done) {
  done = 0;
  if (count == 0) return true;
  const COMMTIMEOUTS& t = timeouts_;
  const bool return_at_once =
      t.ReadIntervalTimeout == MAXDWORD && t.ReadTotalTimeoutMultiplier == 0 && t.ReadTotalTimeoutConstant == 0;
  const std::uint64_t total_ms =
      std::uint64_t{t.ReadTotalTimeoutMultiplier} * count + t.ReadTotalTimeoutConstant;
  const bool has_total = total_ms != 0 && !return_at_once;
  const bool has_interval = t.ReadIntervalTimeout != 0 && t.ReadIntervalTimeout != MAXDWORD;
  const Clock::time_point start = Clock::now();
  const Clock::time_point total_deadline = DeadlineAfter(start, total_ms);
  Clock::time_point last_byte = start;

  bool hung_up = false;
  while (done < count) {
    ssize_t got = read(fd_, buffer + done, count - done);
    if (got > 0) {
      done += static_cast<DWORD>(got);
      last_byte = Clock::now();
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    // A raw line with no byte-count minimum reads 0 bytes when nothing is there, as a hung-up one
    // does; poll() tells them apart.
    if ((got < 0 && errno != EAGAIN) || hung_up) {
      SetLastError(ERROR_GEN_FAILURE);
      return false;
    }
    if (return_at_once) break;
    int wait_ms = -1;
    if (has_total) wait_ms = MillisecondsUntil(total_deadline);
    if (has_interval && done > 0) {
      int interval_ms = MillisecondsUntil(DeadlineAfter(last_byte, t.ReadIntervalTimeout));
      wait_ms = wait_ms < 0 ? interval_ms : std::min(wait_ms, interval_ms);
    }
    if (wait_ms == 0) break;
    pollfd p{fd_, POLLIN, 0};
    int ready = poll(&p, 1, wait_ms);
    if (ready < 0 && errno != EINTR) {
      SetLastError(ERROR_GEN_FAILURE);
      return false;
    }
    // Bytes that arrived before a hang-up are still delivered; the next empty read fails.
    if (ready > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) hung_up = true;
  }
  return true;
}

bool CommDevice::Write(const BYTE* buffer, DWORD count, DWORD& done) {
  done = 0;
  const COMMTIMEOUTS& t = timeouts_;
  const std::uint64_t total_ms =
      std::uint64_t{t.WriteTotalTimeoutMultiplier} * count + t.WriteTotalTimeoutConstant;
  const Clock::time_point deadline = DeadlineAfter(Clock::now(), total_ms);
  while (done < count) {
    ssize_t put = write(fd_, buffer + done, count - done);
    if (put > 0) {
      done += static_cast<DWORD>(put);
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && errno != EAGAIN) {
      SetLastError(ERROR_GEN_FAILURE);
      return false;
    }
    int wait_ms = total_ms ? MillisecondsUntil(deadline) : -1;
    if (wait_ms == 0) break;
    pollfd p{fd_, POLLOUT, 0};
    int ready = poll(&p, 1, wait_ms);
    if (ready < 0 && errno != EINTR) {
      SetLastError(ERROR_GEN_FAILURE);
      return false;
    }
    if (ready > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(p.revents & POLLOUT)) {
      SetLastError(ERROR_GEN_FAILURE);
      return false;
    }
  }
  return true;
}

bool CommDevice::ClearError(DWORD& errors, COMSTAT& status) {
  errors = 0;
  status = COMSTAT{};
  int queued = 0;
  if (ioctl(fd_, FIONREAD, &queued) != 0) {
    SetLastError(ERROR_GEN_FAILURE);
    return false;
  }
  status.cbInQue = static_cast<DWORD>(queued);
  int outgoing = 0;
  if (ioctl(fd_, TIOCOUTQ, &outgoing) == 0) status.cbOutQue = static_cast<DWORD>(outgoing);
  if (std::optional<serial_icounter_struct> now = LineCounters()) {
    if (counted_) {
      if (now->overrun != counted_->overrun) errors |= CE_OVERRUN;
      if (now->buf_overrun != counted_->buf_overrun) errors |= CE_RXOVER;
      if (now->parity != counted_->parity) errors |= CE_RXPARITY;
      if (now->frame != counted_->frame) errors |= CE_FRAME;
      if (now->brk != counted_->brk) errors |= CE_BREAK;
    }
    counted_ = now;
  }
  return true;
}

bool CommDevice::Purge(DWORD flags) {
  if (flags & ~(PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  const bool rx = flags & PURGE_RXCLEAR;
  const bool tx = flags & PURGE_TXCLEAR;
  if (!rx && !tx) return true;  // nothing is ever pending asynchronously here
  if (tcflush(fd_, rx && tx ? TCIOFLUSH : rx ? TCIFLUSH : TCOFLUSH) != 0) {
    SetLastError(ERROR_GEN_FAILURE);
    return false;
  }
  return true;
}

bool CommDevice::Properties(COMMPROP& p) {
  p = COMMPROP{};
  p.wPacketLength = sizeof(COMMPROP);
  p.wPacketVersion = 2;
  p.dwServiceMask = SP_SERIALCOMM;
  p.dwMaxTxQueue = 0;
  p.dwMaxRxQueue = 0;
  p.dwCurrentTxQueue = out_queue_;
  p.dwCurrentRxQueue = in_queue_;
  if (IsTerminal()) {
    p.dwProvSubType = PST_RS232;
    p.dwMaxBaud = 0x10000000;  // BAUD_USER: rates are set by number
    p.dwSettableBaud = 0x10000000;
    p.wSettableData = 0x000F;        // 5 to 8 data bits
    p.wSettableStopParity = 0x1F05;  // one and two stop bits; no, odd, even, mark, space parity
  } else {
    p.dwProvSubType = PST_UNSPECIFIED;
  }
  return true;
}

}  // namespace plat

/*
 * Implements the serial-port half of CComport. It opens a device at 115200 baud, 8 data bits, no
 * parity, one stop bit and no flow control. It provides blocking reads with a per-call total
 * timeout, whole-buffer writes, input-queue queries and purges, and the optional progress bar.
 * Every read, write and queue query first runs the message pump hook. All I/O goes through port_,
 * which Open_Port sets and Close_Port returns to INVALID_HANDLE_VALUE.
 */
#include "serial/comport.h"

#include <algorithm>
#include <climits>

#include "platform/serial/comm.h"
#include "platform/sys/system_time.h"

namespace q88 {

namespace {

constexpr plat::DWORD kLineRate = 115200;
// The driver queue sizes requested through SetupComm, the same for input and output.
constexpr plat::DWORD kQueueSize = 1024;
constexpr plat::DWORD kSettleMs = 100;

}  // namespace

void CComport::Process_Messages() {
  if (pump_) pump_();
}

bool CComport::Open_Port(const char* name) {
  // Any device already open is released first, so reopening does not leave a handle behind.
  Close_Port();
  port_ = plat::CreateFileA(name, plat::GENERIC_READ | plat::GENERIC_WRITE, 0, nullptr, plat::OPEN_EXISTING, 0,
                            nullptr);
  if (port_ == plat::INVALID_HANDLE_VALUE) return false;
  // On a failure below the device stays open; the next Open_Port or Close_Port releases it.
  if (!Config_Port(kLineRate)) return false;
  if (!plat::SetupComm(port_, kQueueSize, kQueueSize)) return false;
  // Bytes already waiting are discarded, so the first protocol read sees only answers to what is
  // sent next.
  if (Get_InQueue() != 0 && !Purge_Port()) return false;
  return true;
}

void CComport::Close_Port() {
  if (port_ == plat::INVALID_HANDLE_VALUE) return;
  plat::CloseHandle(port_);
  port_ = plat::INVALID_HANDLE_VALUE;
}

bool CComport::Config_Port(plat::DWORD baud) {
  plat::DCB dcb;
  if (!plat::GetCommState(port_, &dcb)) return false;
  dcb.BaudRate = baud;
  dcb.fBinary = 1;
  dcb.fParity = 0;
  dcb.fOutxCtsFlow = 0;
  dcb.fOutxDsrFlow = 0;
  dcb.fDtrControl = plat::DTR_CONTROL_DISABLE;
  dcb.fDsrSensitivity = 0;
  dcb.fTXContinueOnXoff = 0;
  dcb.fOutX = 0;
  dcb.fInX = 0;
  dcb.fErrorChar = 0;
  dcb.fNull = 0;
  dcb.fRtsControl = plat::RTS_CONTROL_DISABLE;
  dcb.fAbortOnError = 0;
  dcb.ByteSize = 8;
  dcb.Parity = plat::NOPARITY;
  dcb.StopBits = plat::ONESTOPBIT;
  if (!plat::SetCommState(port_, &dcb)) return false;
  // Some adapters need a moment after the line changes before they pass bytes reliably.
  Delay(kSettleMs);
  return true;
}

bool CComport::Read_Data(void* buffer, plat::DWORD count, plat::DWORD timeout_ms) {
  // A zero timeout keeps whatever timeouts were last set on the port.
  if (timeout_ms != 0) {
    plat::COMMTIMEOUTS timeouts;
    timeouts.ReadIntervalTimeout = 0;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    // With no interval or per-byte timeout, ReadFile returns when `count` bytes have arrived or
    // after `timeout_ms` in total. A short read counts as failure.
    timeouts.ReadTotalTimeoutConstant = timeout_ms;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = 0;
    if (!plat::SetCommTimeouts(port_, &timeouts)) return false;
  }
  Process_Messages();
  plat::DWORD done = 0;
  return plat::ReadFile(port_, buffer, count, &done, nullptr) && done == count;
}

bool CComport::Write_Data(const void* buffer, plat::DWORD count) {
  Process_Messages();
  plat::DWORD done = 0;
  return plat::WriteFile(port_, buffer, count, &done, nullptr) && done == count;
}

plat::DWORD CComport::Get_InQueue() {
  Process_Messages();
  plat::DWORD errors = 0;
  plat::COMSTAT status;
  // A failed query, or any pending line error, reports an empty queue. The call also clears the
  // error state.
  if (!plat::ClearCommError(port_, &errors, &status) || errors != 0) return 0;
  return status.cbInQue;
}

bool CComport::Purge_Port() { return plat::PurgeComm(port_, plat::PURGE_TXCLEAR | plat::PURGE_RXCLEAR); }

void CComport::Delay(plat::DWORD ms) { plat::Sleep(ms); }

bool CComport::Set_ProgressBar(ComportProgressBar* bar) {
  // A second attachment is refused, and the first bar stays.
  if (bar_) return false;
  bar_ = bar;
  return true;
}

bool CComport::Progress_Reset(int maximum) {
  // Without a bar, progress calls do nothing and report success.
  if (!bar_) return true;
  bar_->SetMin(0);
  bar_->SetMax(maximum);
  bar_->SetPosition(0);
  return true;
}

bool CComport::Progress_Step(int amount) {
  if (!bar_) return true;
  // Summed in long long, so a step added near INT_MAX is clamped instead of overflowing.
  const long long position = static_cast<long long>(bar_->Position()) + amount;
  const int clamped = static_cast<int>(std::clamp<long long>(position, INT_MIN, INT_MAX));
  bar_->SetPosition(clamped);
  // A bar that fills empties again.
  if (position >= bar_->Max()) {
    bar_->SetPosition(0);
    return false;
  }
  return true;
}

}  // namespace q88

/*
 * Exercises the Win32-style serial calls against a pseudo-terminal that PtyPort lists as COM5 in a
 * private device map. The test plays the far end on the master side with Put, read and
 * CloseMaster, while the code under test holds the slave through a port HANDLE. The cases cover
 * exclusive opening by COM name, line settings, ReadFile and WriteFile time-out rules, closing a
 * handle during a call, queue status and purge, hang-up, and stale handles. Time limits are
 * measured with steady_clock and kept generous, because loaded or sanitized runs can be slow.
 */
#include "platform/serial/comm.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/platform/serial/pty_port.h"

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Share mode 0 with OPEN_EXISTING is an exclusive open. Callers pass both the \\.\COMn device path
// and the bare name.
HANDLE Open(const char* name) {
  return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

// Only the total read constant is set. An ASSERT inside a void helper returns from this helper
// only, so the calling test goes on.
void SetReadTimeout(HANDLE port, DWORD total_ms) {
  COMMTIMEOUTS t;
  t.ReadTotalTimeoutConstant = total_ms;
  ASSERT_TRUE(SetCommTimeouts(port, &t));
}

// Reads at most 256 bytes per call until count bytes have arrived. End of file or an error stops
// early, so the result can be shorter than count.
std::string ReadMaster(int master, std::size_t count) {
  std::string bytes;
  while (bytes.size() < count) {
    char buffer[256];
    ssize_t got = read(master, buffer, std::min(sizeof buffer, count - bytes.size()));
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

TEST(CreateFileA, OpensMappedPortsExclusivelyByComName) {
  testing::PtyPort pty(5);
  HANDLE port = Open("\\\\.\\COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);

  // The error is cleared first, so the code checked next can only come from this failed open.
  SetLastError(0);
  EXPECT_EQ(Open("COM5"), INVALID_HANDLE_VALUE) << "a port in use is not opened twice";
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);

  EXPECT_TRUE(CloseHandle(port));
  HANDLE again = Open("COM5");
  EXPECT_NE(again, INVALID_HANDLE_VALUE) << "closing releases the port";
  EXPECT_TRUE(CloseHandle(again));
  // A handle that has already been closed is refused and reports ERROR_INVALID_HANDLE.
  EXPECT_FALSE(CloseHandle(again));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

  // COM6 has no entry in the map, and LPT names are not ports. Both report ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(Open("\\\\.\\COM6"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Open("\\\\.\\LPT1"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST(CreateFileA, NonTerminalDeviceOpensButIsNoSerialPort) {
  testing::PtyPort pty(5);
  // /dev/null is mapped as COM3. It opens, but it is not a terminal, so GetCommState fails while
  // GetCommProperties still reports PST_UNSPECIFIED instead of PST_RS232.
  std::filesystem::create_symlink("/dev/null", pty.map() + "/com3");
  HANDLE port = Open("COM3");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  DCB dcb;
  EXPECT_FALSE(GetCommState(port, &dcb));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FUNCTION);
  COMMPROP properties;
  ASSERT_TRUE(GetCommProperties(port, &properties));
  EXPECT_EQ(properties.dwProvSubType, PST_UNSPECIFIED);
  CloseHandle(port);
}

TEST(CommState, PseudoTerminalTakesTheUpdaterLineSettings) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  DCB dcb;
  ASSERT_TRUE(GetCommState(port, &dcb));
  dcb.BaudRate = 115200;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  dcb.fDtrControl = DTR_CONTROL_DISABLE;
  dcb.fRtsControl = RTS_CONTROL_DISABLE;
  EXPECT_TRUE(SetCommState(port, &dcb)) << "modem-line requests a pseudo-terminal rejects are not errors";
  DCB back;
  ASSERT_TRUE(GetCommState(port, &back));
  EXPECT_EQ(back.BaudRate, 115200u);
  EXPECT_EQ(back.ByteSize, 8);
  // The queue size asked for here is what GetCommProperties reports back as dwCurrentRxQueue.
  EXPECT_TRUE(SetupComm(port, 1024, 1024));
  COMMPROP properties;
  ASSERT_TRUE(GetCommProperties(port, &properties));
  EXPECT_EQ(properties.dwProvSubType, PST_RS232);
  EXPECT_EQ(properties.dwCurrentRxQueue, 1024u);
  CloseHandle(port);
}

TEST(ReadFile, WaitsTheWholeTotalTimeoutAndReturnsWhatArrived) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  SetReadTimeout(port, 100);
  BYTE byte = 0;
  // done starts at 7, so the 0 checked below proves the time-out wrote it.
  DWORD done = 7;
  auto start = Clock::now();
  EXPECT_TRUE(ReadFile(port, &byte, 1, &done, nullptr)) << "a time-out is not an error";
  EXPECT_EQ(done, 0u);
  EXPECT_GE(Clock::now() - start, milliseconds(100));

  // Bytes that trickle in are collected until the count is reached.
  SetReadTimeout(port, 60000);
  // The far end sends 3 bytes, pauses 50 ms, then sends 2. The 5-byte read collects both parts
  // long before its 60 s limit.
  std::thread phone([&] {
    pty.Put("abc");
    std::this_thread::sleep_for(milliseconds(50));
    pty.Put("de");
  });
  char text[5];
  start = Clock::now();
  EXPECT_TRUE(ReadFile(port, text, 5, &done, nullptr));
  phone.join();
  EXPECT_EQ(done, 5u);
  EXPECT_EQ(std::string(text, 5), "abcde");
  EXPECT_LT(Clock::now() - start, milliseconds(30000)) << "returns as soon as all bytes are there";

  // A zero-length read succeeds at once with done 0.
  EXPECT_TRUE(ReadFile(port, text, 0, &done, nullptr));
  EXPECT_EQ(done, 0u);
  CloseHandle(port);
}

TEST(ReadFile, IntervalAndImmediateTimeouts) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  COMMTIMEOUTS at_once;
  // ReadIntervalTimeout MAXDWORD with no total time-outs returns whatever is queued. Here that is
  // 2 bytes, although 8 were asked for.
  at_once.ReadIntervalTimeout = MAXDWORD;
  ASSERT_TRUE(SetCommTimeouts(port, &at_once));
  pty.Put("xy");
  // The pause gives both bytes time to reach the slave side before the read starts.
  std::this_thread::sleep_for(milliseconds(20));
  char text[8];
  DWORD done = 0;
  auto start = Clock::now();
  EXPECT_TRUE(ReadFile(port, text, 8, &done, nullptr));
  EXPECT_EQ(done, 2u);
  // Returns what is there without waiting (waiting would mean waiting for ever: there is no total
  // time-out); the bound leaves room for a loaded machine under the sanitizers.
  EXPECT_LT(Clock::now() - start, milliseconds(30000));

  COMMTIMEOUTS interval;
  interval.ReadIntervalTimeout = 30;
  interval.ReadTotalTimeoutConstant = 120000;
  // An interval of 30 ms with a 120 s total: after "z" nothing more arrives, so the 30 ms gap ends
  // the read with 1 byte.
  ASSERT_TRUE(SetCommTimeouts(port, &interval));
  COMMTIMEOUTS back;
  ASSERT_TRUE(GetCommTimeouts(port, &back));
  EXPECT_EQ(back.ReadIntervalTimeout, 30u);
  pty.Put("z");
  start = Clock::now();
  EXPECT_TRUE(ReadFile(port, text, 8, &done, nullptr));
  EXPECT_EQ(done, 1u);
  EXPECT_LT(Clock::now() - start, milliseconds(60000)) << "a pause after the first byte ends the read";
  CloseHandle(port);
}

TEST(WriteFile, BytesReachTheOtherEnd) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  std::string data(10000, '\0');
  // Values i * 7 taken modulo 256 run through every byte value, including 0 and the control codes.
  // The far end reads concurrently so the write is never left waiting on a full line.
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
  std::string received;
  std::thread phone([&] { received = ReadMaster(pty.master(), data.size()); });
  DWORD done = 0;
  EXPECT_TRUE(WriteFile(port, data.data(), static_cast<DWORD>(data.size()), &done, nullptr));
  phone.join();
  EXPECT_EQ(done, data.size());
  EXPECT_EQ(received, data) << "every byte value passes unchanged, none is translated";
  // A zero-length write with a null buffer succeeds.
  EXPECT_TRUE(WriteFile(port, nullptr, 0, &done, nullptr));
  CloseHandle(port);
}

// A multiplier times the byte count can exceed what the clock holds (MAXDWORD times 4000 bytes is
// about 1.7e13 ms); such a limit is "no limit", not one that has already passed.
TEST(CommTimeouts, HugeMultipliersMeanNoLimitForReadsAndWrites) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  COMMTIMEOUTS huge;
  huge.ReadTotalTimeoutMultiplier = MAXDWORD;
  huge.ReadTotalTimeoutConstant = MAXDWORD;
  huge.WriteTotalTimeoutMultiplier = MAXDWORD;
  huge.WriteTotalTimeoutConstant = MAXDWORD;
  ASSERT_TRUE(SetCommTimeouts(port, &huge));

  // The far end sends after 100 ms. With MAXDWORD × 4000 + MAXDWORD as the limit, the read has to
  // wait that long instead of timing out at once.
  const std::string sent(4000, 'r');
  std::thread phone([&] {
    std::this_thread::sleep_for(milliseconds(100));
    pty.Put(sent);
  });
  std::string got(sent.size(), '\0');
  DWORD done = 0;
  EXPECT_TRUE(ReadFile(port, got.data(), static_cast<DWORD>(got.size()), &done, nullptr));
  phone.join();
  EXPECT_EQ(done, sent.size()) << "the read waited for every byte";
  EXPECT_TRUE(got == sent);

  // More than the line holds, so the write must wait for the far end to take some.
  const std::string data(1000000, 'w');
  // expected starts at the full size, so the reader keeps draining until the write returns. It is
  // atomic because the main thread lowers it to done while the reader loop checks it.
  std::atomic<std::size_t> expected{data.size()};
  std::size_t received = 0;
  std::thread reader([&] {
    std::this_thread::sleep_for(milliseconds(100));
    // Takes what the write delivers; a write that gave up early lowers `expected`.
    while (received < expected) {
      pollfd p{pty.master(), POLLIN, 0};
      // The 50 ms poll makes the loop recheck expected, rather than block in read once no more
      // bytes come.
      if (poll(&p, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t got = read(pty.master(), buffer, sizeof buffer);
      if (got > 0) received += static_cast<std::size_t>(got);
    }
  });
  EXPECT_TRUE(WriteFile(port, data.data(), static_cast<DWORD>(data.size()), &done, nullptr));
  expected = done;
  reader.join();
  EXPECT_EQ(done, data.size()) << "the write waited until every byte was taken";
  CloseHandle(port);
}

// Closing a handle while another thread is inside a call on it leaves that call a live device: the
// call finishes normally and the device is closed after it.
TEST(CloseHandle, CallInProgressOnAnotherThreadFinishesOnItsDevice) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  SetReadTimeout(port, 120000);
  char text[3] = {};
  DWORD done = 0;
  BOOL read_ok = FALSE;
  // Checks the bytes waiting on the slave side every 10 ms, for up to 6000 tries (about 60 s), and
  // returns whether count was reached.
  const auto wait_for_pending = [&](int count) {
    for (int i = 0; i < 6000 && pty.PendingTowardsPort() != count; ++i) std::this_thread::sleep_for(milliseconds(10));
    return pty.PendingTowardsPort() == count;
  };
  // The first byte waits on the line before the reader starts; once it is gone the reader is
  // inside ReadFile.
  pty.Put("a");
  ASSERT_TRUE(wait_for_pending(1));
  std::thread reader([&] { read_ok = ReadFile(port, text, 3, &done, nullptr); });
  EXPECT_TRUE(wait_for_pending(0));
  // The close succeeds at once even though the other thread is still inside ReadFile.
  EXPECT_TRUE(CloseHandle(port));
  // The pause lets the close take effect before the remaining bytes "bc" arrive.
  std::this_thread::sleep_for(milliseconds(20));
  pty.Put("bc");
  reader.join();
  EXPECT_TRUE(read_ok);
  EXPECT_EQ(done, 3u);
  EXPECT_EQ(std::string(text, 3), "abc");

  DCB dcb;
  EXPECT_FALSE(GetCommState(port, &dcb)) << "the handle itself is gone";
  HANDLE again = Open("COM5");
  EXPECT_NE(again, INVALID_HANDLE_VALUE) << "the device was released when the read ended";
  CloseHandle(again);
}

TEST(ClearCommError, ReportsTheInputQueueAndPurgeEmptiesIt) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  pty.Put("12345");
  std::this_thread::sleep_for(milliseconds(30));
  // errors is preset to 99 so the 0 checked below proves ClearCommError wrote it. The 30 ms pause
  // lets all 5 bytes reach the input queue.
  DWORD errors = 99;
  COMSTAT status;
  ASSERT_TRUE(ClearCommError(port, &errors, &status));
  EXPECT_EQ(errors, 0u) << "a pseudo-terminal has no line errors";
  EXPECT_EQ(status.cbInQue, 5u);
  EXPECT_TRUE(PurgeComm(port, PURGE_TXCLEAR | PURGE_RXCLEAR));
  ASSERT_TRUE(ClearCommError(port, &errors, &status));
  EXPECT_EQ(status.cbInQue, 0u);
  // A flag value outside the PURGE_ bits makes the call fail.
  EXPECT_FALSE(PurgeComm(port, 0x100));
  CloseHandle(port);
}

TEST(ReadFile, HangUpFailsAtOnceInsteadOfWaitingOutTheTimeout) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  SetReadTimeout(port, 120000);
  pty.Put("k");
  std::this_thread::sleep_for(milliseconds(20));
  // The master is closed with "k" already sent. The read, allowed 120 s, must still fail promptly
  // with ERROR_GEN_FAILURE, and a write then fails the same way.
  pty.CloseMaster();
  char text[4];
  DWORD done = 0;
  auto start = Clock::now();
  EXPECT_FALSE(ReadFile(port, text, 4, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
  EXPECT_LT(Clock::now() - start, milliseconds(60000));
  EXPECT_FALSE(WriteFile(port, "x", 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
  CloseHandle(port);
}

TEST(CommCalls, StaleOrForeignHandlesAreRejected) {
  testing::PtyPort pty(5);
  HANDLE port = Open("COM5");
  ASSERT_NE(port, INVALID_HANDLE_VALUE);
  CloseHandle(port);
  HANDLE reopened = Open("COM5");
  ASSERT_NE(reopened, INVALID_HANDLE_VALUE);
  BYTE byte;
  DWORD done;
  DCB dcb;
  // The old handle stays invalid after the same port is reopened, and INVALID_HANDLE_VALUE is
  // refused as well, while the new handle works.
  EXPECT_FALSE(ReadFile(port, &byte, 1, &done, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(GetCommState(port, &dcb));
  EXPECT_FALSE(PurgeComm(INVALID_HANDLE_VALUE, PURGE_RXCLEAR));
  EXPECT_TRUE(GetCommState(reopened, &dcb));
  CloseHandle(reopened);
}

}  // namespace
}  // namespace plat

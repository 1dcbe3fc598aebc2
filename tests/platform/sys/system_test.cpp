/*
 * Checks process and system calls against POSIX behaviour. GetVersionExA must fill the version
 * record and refuse a bad size. Sleep must wait at least as long as asked, and GetLocalTime must
 * match the C library's local time. ExitProcess must end a forked child with its code, without
 * flushing stdio or running atexit handlers.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/sys/os_version.h"
#include "platform/sys/process.h"
#include "platform/sys/system_time.h"

namespace plat {
namespace {

TEST(GetVersionExA, ReportsNtFiveOneAndChecksTheRecordSize) {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  // Preset to another platform so the check below shows that the call overwrites the field.
  info.dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_EQ(info.dwMajorVersion, 5u);
  EXPECT_EQ(info.dwMinorVersion, 1u);

  OSVERSIONINFOA short_record{};
  // A size field other than sizeof the record is refused with ERROR_INVALID_PARAMETER.
  short_record.dwOSVersionInfoSize = 100;
  EXPECT_FALSE(GetVersionExA(&short_record));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(GetVersionExA(nullptr));
}

TEST(Sleep, NeverReturnsEarly) {
  const auto start = std::chrono::steady_clock::now();
  Sleep(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST(GetLocalTime, AgreesWithTheCRuntime) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  std::time_t t = std::time(nullptr);
  std::tm local{};
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets below.
  localtime_r(&t, &local);
  EXPECT_EQ(now.wYear, local.tm_year + 1900);
  EXPECT_EQ(now.wMonth, local.tm_mon + 1);
  EXPECT_EQ(now.wDayOfWeek, local.tm_wday);
  EXPECT_LT(now.wMilliseconds, 1000);
}

// The process ends at once: buffered output is lost and exit handlers do not run.
TEST(ExitProcess, EndsAtOnceWithTheCodeAndWithoutCleanUp) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(pipe_fds[1], STDOUT_FILENO);
    close(pipe_fds[0]);
    std::atexit([] { (void)!write(STDOUT_FILENO, "atexit", 6); });
    std::setvbuf(stdout, nullptr, _IOFBF, 4096);
    std::fputs("buffered", stdout);
    ExitProcess(3);
  }
  // The parent closes its write end so that read reports end of file once the child is gone;
  // otherwise read would block.
  close(pipe_fds[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  char buffer[32];
  EXPECT_EQ(read(pipe_fds[0], buffer, sizeof buffer), 0) << "neither buffered output nor exit handlers";
  close(pipe_fds[0]);
}

}  // namespace
}  // namespace plat

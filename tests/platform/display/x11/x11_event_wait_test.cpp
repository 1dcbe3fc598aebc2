// The message loop's wait: time-outs, wake-ups from other threads, and events.
#include "x11_fixture.h"

#include <X11/extensions/XTest.h>

#include <sys/resource.h>

#include <thread>

namespace q88::test {
namespace {

// WaitForEvents is checked three ways: a 300 ms time-out returns false after at least 295 ms
// having used under 100 ms of processor time (user plus system, from getrusage); an endless wait
// returns true when another thread calls Wake after 30 ms; and an endless wait returns true once
// an XTest click on a shown window arrives, a further 50 ms wait then letting its records through.
// Last, TickCount has to advance at least 15 across a 20 ms sleep.
TEST_F(X11Test, WaitEndsOnTimeoutWakeOrEvent) {
  // Sleeping, not spinning: the wait costs next to no processor time.
  auto cpu_ms = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000L + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
  };
  long cpu_before = cpu_ms();
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(backend_->WaitForEvents(300));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(295));
  EXPECT_LT(cpu_ms() - cpu_before, 100);

  std::thread waker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    backend_->Wake();
  });
  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(backend_->WaitForEvents(-1));
  waker.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

  TestSurface surface(50, 50, 0xFF000000);
  NativeWindow window = ShowWindow({0, 0, 50, 50}, surface);
  sink_.records.clear();
  ClickAt(20, 20, Button1);
  EXPECT_TRUE(backend_->WaitForEvents(-1));
  backend_->WaitForEvents(50);
  ASSERT_FALSE(sink_.OfKind(InputRecord::kButton).empty());
  EXPECT_EQ(sink_.OfKind(InputRecord::kButton)[0].window, window);

  // Tick counts run on.
  plat::DWORD before = backend_->TickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GE(backend_->TickCount() - before, 15u);
}

}  // namespace
}  // namespace q88::test

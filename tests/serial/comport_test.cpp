/*
 * Tests CComport's port life cycle, time-limited reads, message pump and progress bar. Each test
 * uses a ScriptedLine on a temporary device map, so the far end of the line is under the test's
 * control. Open_Port takes a device path of the form "\\.\COMn", resolved through the map's comN
 * entry.
 */
#include "serial/comport.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/serial/phone_fixture.h"

namespace q88 {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(CComport, OpenFailsOnMissingPortAndLeavesItClosed) {
  testing::DeviceMap map;
  CComport port;
  // There is no com4 entry in the map, so the open fails. Close_Port on a port that never opened
  // must then do nothing harmful.
  EXPECT_FALSE(port.Open_Port("\\\\.\\COM4"));
  EXPECT_FALSE(port.Is_Open());
  port.Close_Port();  // harmless when closed
}

TEST(CComport, OpenConfiguresTheLineAndDiscardsStaleInput) {
  testing::DeviceMap map;
  testing::ScriptedLine line(map, 4);
  // Bytes are written before the open, with a 20 ms pause to let them arrive, so the zero queue
  // afterwards shows that Open_Port purged them.
  line.Answer({1, 2, 3});
  std::this_thread::sleep_for(milliseconds(20));
  CComport port;
  ASSERT_TRUE(port.Open_Port("\\\\.\\COM4"));
  EXPECT_EQ(port.Get_InQueue(), 0u) << "bytes from before the open are purged";

  CComport other;
  // The first port holds the line, so a second open fails until the first closes. The later open
  // at the end of the test shows the line is released again.
  EXPECT_FALSE(other.Open_Port("\\\\.\\COM4")) << "the port is held exclusively";
  other.Close_Port();
  port.Close_Port();
  EXPECT_FALSE(port.Is_Open());
  EXPECT_TRUE(other.Open_Port("\\\\.\\COM4"));
  other.Close_Port();
}

TEST(CComport, ReadWaitsItsTimeLimitAndZeroLengthTransfersSucceed) {
  testing::DeviceMap map;
  testing::ScriptedLine line(map, 4);
  CComport port;
  ASSERT_TRUE(port.Open_Port("\\\\.\\COM4"));
  std::uint8_t byte = 0;
  const auto start = Clock::now();
  // With no answer, a read limited to 100 ms fails after at least that long. The 20 s bound leaves
  // room for a loaded machine.
  EXPECT_FALSE(port.Read_Data(&byte, 1, 100));
  const auto waited = Clock::now() - start;
  EXPECT_GE(waited, milliseconds(100));
  EXPECT_LT(waited, milliseconds(20000)) << "the time limit ends the read";

  const auto quick = Clock::now();
  // Zero-length transfers succeed at once. Waiting out the 120 s limit would break the 60 s bound.
  EXPECT_TRUE(port.Read_Data(&byte, 0, 120000));
  EXPECT_TRUE(port.Write_Data(&byte, 0));
  EXPECT_LT(Clock::now() - quick, milliseconds(60000)) << "nothing to wait for";

  line.Answer({0x42, 0x43});
  std::uint8_t two[2];
  EXPECT_TRUE(port.Read_Data(two, 2, 1000));
  EXPECT_EQ(two[1], 0x43);
  EXPECT_TRUE(port.Write_Data("hi", 2));
  EXPECT_EQ(line.Sent(2), (std::vector<std::uint8_t>{'h', 'i'}));
  port.Close_Port();
  EXPECT_FALSE(port.Write_Data("x", 1)) << "a closed port writes nothing";
  EXPECT_EQ(port.Get_InQueue(), 0u);
}

TEST(CComport, MessagesArePumpedBeforeEveryReadWriteAndQueueQuery) {
  testing::DeviceMap map;
  testing::ScriptedLine line(map, 4);
  CComport port;
  int pumped = 0;
  port.Set_Message_Pump([&] { ++pumped; });
  ASSERT_TRUE(port.Open_Port("\\\\.\\COM4"));
  const int after_open = pumped;
  std::uint8_t byte = 0;
  port.Write_Data(&byte, 1);
  port.Read_Data(&byte, 1, 10);
  port.Get_InQueue();
  // Write, read and the queue query each pump exactly once. Counting from after the open leaves
  // out any pumping Open_Port does.
  EXPECT_EQ(pumped - after_open, 3);
  port.Close_Port();
}

TEST(CComport, ProgressStepsWrapAtTheMaximum) {
  CComport port;
  EXPECT_TRUE(port.Progress_Reset(10)) << "without a bar nothing happens";
  EXPECT_TRUE(port.Progress_Step(50));

  testing::RecordingBar bar, second;
  EXPECT_TRUE(port.Set_ProgressBar(&bar));
  EXPECT_FALSE(port.Set_ProgressBar(&second)) << "the first bar stays";
  EXPECT_TRUE(port.Progress_Reset(10));
  EXPECT_EQ(bar.Max(), 10);
  EXPECT_EQ(bar.Position(), 0);

  struct Step {
    int amount;
    bool result;
    int position;
  };
  // With maximum 10, steps of 3 and 6 reach 9. A step of 1 would reach 10, so it returns false and
  // the position wraps to 0. A step of 4 gives 4, and 20 overshoots, giving false and 0 again.
  const Step steps[] = {{3, true, 3}, {6, true, 9}, {1, false, 0}, {4, true, 4}, {20, false, 0}};
  for (const Step& s : steps) {
    EXPECT_EQ(port.Progress_Step(s.amount), s.result) << s.amount;
    EXPECT_EQ(bar.Position(), s.position) << s.amount;
  }
  // The rejected second bar is never told anything.
  EXPECT_TRUE(second.positions.empty());
}

}  // namespace
}  // namespace q88

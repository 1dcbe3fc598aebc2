/*
 * Tests the COM port enumeration layer by layer. Is_Com_Name classifies port names, and
 * Select_Com_Numbers filters registry values and asks a probe callback about some of them.
 * Fill_Com_List copies the numbers into a caller's buffer and returns a status code.
 * Enum_Com_Ports and Probe_Com_Port run against a temporary device map of symlinks and
 * pseudo-terminals. The selection tests inject a recording lambda as the probe, so both the result
 * and which ports were probed are checked. The device-map tests rely on DeviceMap making its
 * directory the process's port list until it is destroyed.
 */
#include "serial/com_port_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/serial/comm.h"
#include "platform/sys/registry.h"
#include "platform/sys/serial_port_list.h"
#include "tests/serial/phone_fixture.h"

namespace q88 {
namespace {

TEST(Is_Com_Name, AcceptsComFollowedByDigitsOnly) {
  struct Case {
    const char* text;
    bool accepted;
  };
  // The table fixes the rule: "COM" in any case, then one or more digits and nothing else. A
  // trailing space, sign or letter rejects the name, and the digit run has no length limit, so
  // COM99999999 passes.
  const Case cases[] = {
      {"COM1", true},   {"com12", true}, {"Com007", true}, {"COM", false},   {"COMX1", false},
      {"LPT1", false},  {"COM1 ", false}, {"COM-1", false}, {"COM1a", false}, {"", false},
      {"CO", false},    {"COM99999999", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Is_Com_Name(c.text), c.accepted) << c.text;
  // A null pointer must give false.
  EXPECT_FALSE(Is_Com_Name(nullptr));
}

TEST(Select_Com_Numbers, NtRulesProbeOnlyPortsOneToThree) {
  // With the NT flag, a value qualifies when its name starts with "\Device\" in any case, its type
  // is REG_SZ, and its data is COM plus a number. COM70000 is left out because 70000 is beyond the
  // 65535 a uint16_t holds.
  const std::vector<ComRegistryValue> values = {
      {"\\Device\\Serial0", plat::REG_SZ, "COM1"},      // probed, passes
      {"\\Device\\Serial1", plat::REG_SZ, "COM2"},      // probed, fails
      {"\\Device\\USBSER000", plat::REG_SZ, "COM12"},   // not probed
      {"\\device\\vcp0", plat::REG_SZ, "COM7"},         // prefix in any case
      {"\\Device\\Serial2", plat::REG_SZ, "COM"},       // no number
      {"\\Device\\Serial3", plat::REG_SZ, "COMX1"},
      {"\\Device\\Parallel0", plat::REG_SZ, "LPT1"},
      {"\\Device\\Serial4", plat::REG_DWORD, "COM9"},   // not text
      {"Serial5", plat::REG_SZ, "COM10"},               // name without the prefix
      {"\\Device\\Serial6", plat::REG_SZ, "COM70000"},  // beyond a port number
      {"\\Device\\Serial7", plat::REG_SZ, "COM0"},      // not probed on NT
  };
  std::vector<std::uint16_t> probed;
  // The probe records every number it is asked about and fails only port 2. The second expectation
  // can then show exactly which ports were probed.
  auto probe = [&](std::uint16_t n) {
    probed.push_back(n);
    return n != 2;
  };
  // Traced: COM1 is probed and kept, and COM2 is probed and dropped. COM12, COM7 and COM0 are kept
  // without a probe. The result keeps registry order and is not sorted.
  EXPECT_EQ(Select_Com_Numbers(values, true, probe), (std::vector<std::uint16_t>{1, 12, 7, 0}));
  EXPECT_EQ(probed, (std::vector<std::uint16_t>{1, 2}));
}

TEST(Select_Com_Numbers, OtherPlatformsWantComNamesAndProbeEveryPort) {
  // Without the NT flag, the value name itself must be a COM name, and "com5" in lower case
  // counts. The device-path name is skipped even though its data is COM3.
  const std::vector<ComRegistryValue> values = {
      {"COM1", plat::REG_SZ, "COM1"},
      {"COM12", plat::REG_SZ, "COM12"},
      {"com5", plat::REG_SZ, "COM5"},
      {"\\Device\\Serial0", plat::REG_SZ, "COM3"},
  };
  std::vector<std::uint16_t> probed;
  auto probe = [&](std::uint16_t n) {
    probed.push_back(n);
    return n != 5;
  };
  // Every qualifying port is probed here, so 5 is dropped by the probe, while 12 passes beyond the
  // NT range.
  EXPECT_EQ(Select_Com_Numbers(values, false, probe), (std::vector<std::uint16_t>{1, 12}));
  EXPECT_EQ(probed, (std::vector<std::uint16_t>{1, 12, 5}));
}

TEST(Fill_Com_List, StatusCodesAndSortedList) {
  std::uint16_t list[4] = {9, 9, 9, 9};
  std::uint32_t count = 4;
  // The input {7, 3, 12} comes back sorted as 3, 7, 12 with count 3. The unused fourth slot is
  // changed from 9 to 0.
  EXPECT_EQ(Fill_Com_List(std::vector<std::uint16_t>{7, 3, 12}, list, &count), kEnumComOk);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(std::vector<std::uint16_t>(list, list + 4), (std::vector<std::uint16_t>{3, 7, 12, 0}));

  std::uint16_t small[2] = {5, 5};
  count = 2;
  // With room for 2 of 3 ports, the status is kEnumComTooMany and count is rewritten to 3. The
  // caller can size a buffer from it, and the list is untouched.
  EXPECT_EQ(Fill_Com_List(std::vector<std::uint16_t>{7, 3, 12}, small, &count), kEnumComTooMany);
  EXPECT_EQ(count, 3u) << "the count says how many are needed";
  EXPECT_EQ(small[0], 5) << "the list is left as it was";

  count = 4;
  // Status order: an empty vector gives None, nullopt gives NoKey, and a null list, a null count
  // or a zero capacity gives BadArguments.
  EXPECT_EQ(Fill_Com_List(std::vector<std::uint16_t>{}, list, &count), kEnumComNone);
  EXPECT_EQ(Fill_Com_List(std::nullopt, list, &count), kEnumComNoKey);
  EXPECT_EQ(Fill_Com_List(std::vector<std::uint16_t>{1}, nullptr, &count), kEnumComBadArguments);
  EXPECT_EQ(Fill_Com_List(std::vector<std::uint16_t>{1}, list, nullptr), kEnumComBadArguments);
  count = 0;
  EXPECT_EQ(Fill_Com_List(std::vector<std::uint16_t>{1}, list, &count), kEnumComBadArguments);
}

TEST(Enum_Com_Ports, ReadsTheRegistryKeyOfTheDeviceMap) {
  testing::DeviceMap map;
  std::uint16_t list[255];
  std::uint32_t count = 255;
  // An empty but existing device map means no ports, not a missing key.
  EXPECT_EQ(Enum_Com_Ports(list, &count), kEnumComNone);

  testing::ScriptedLine high(map, 12);
  testing::ScriptedLine low(map, 2);  // a terminal: the probe passes
  // /dev/null is not a serial line. com3 falls in the probed range and is dropped, while com40 is
  // outside it and is listed unprobed, giving the sorted 2, 12, 40.
  std::filesystem::create_symlink("/dev/null", map.path() + "/com3");  // not RS-232: the probe fails
  std::filesystem::create_symlink("/dev/null", map.path() + "/com40");  // not probed
  count = 255;
  ASSERT_EQ(Enum_Com_Ports(list, &count), kEnumComOk);
  EXPECT_EQ(std::vector<std::uint16_t>(list, list + count), (std::vector<std::uint16_t>{2, 12, 40}));

  count = 2;
  EXPECT_EQ(Enum_Com_Ports(list, &count), kEnumComTooMany);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(Enum_Com_Ports(nullptr, &count), kEnumComBadArguments);

  // A device map pointing at a directory that does not exist stands for an absent registry key.
  plat::SetSerialDeviceMap(map.path() + "/missing");
  count = 255;
  EXPECT_EQ(Enum_Com_Ports(list, &count), kEnumComNoKey);
}

TEST(Probe_Com_Port, PassesBusyPortsAndRs232PortsOnly) {
  testing::DeviceMap map;
  testing::ScriptedLine line(map, 2);
  std::filesystem::create_symlink("/dev/null", map.path() + "/com3");
  EXPECT_TRUE(Probe_Com_Port(2));
  EXPECT_FALSE(Probe_Com_Port(3));
  EXPECT_FALSE(Probe_Com_Port(1)) << "a port that is not there";

  // Share mode 0 holds COM2 exclusively. The probe must still report a port that another handle
  // has open.
  plat::HANDLE busy = plat::CreateFileA("COM2", plat::GENERIC_READ | plat::GENERIC_WRITE, 0, nullptr,
                                        plat::OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(busy, plat::INVALID_HANDLE_VALUE);
  EXPECT_TRUE(Probe_Com_Port(2)) << "a port in use is listed";
  plat::CloseHandle(busy);
}

}  // namespace
}  // namespace q88

/*
 * Tests how serial ports are found and listed. Kernel tty names map to COM numbers and NT-style
 * value names, a sysfs-like tree is scanned for ports that are present, and a directory of comN
 * links forms a device map whose entries override system ports. ListSerialPorts and the emulated
 * SerialComm registry key read from the map chosen by SetSerialDeviceMap or Q88_DEVICE_MAP.
 * TempDir gives each test a fresh directory under /tmp that is removed afterwards. ExplicitMap
 * also clears the chosen map on destruction, so later tests see the default again.
 */
#include "platform/sys/serial_port_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sys/registry.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    char name[] = "/tmp/q88-sys-test-XXXXXX";
    // mkdtemp fills in the XXXXXX in place and returns that buffer, which is copied into path_
    // before the buffer goes out of scope.
    path_ = mkdtemp(name);
  }
  ~TempDir() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

TEST(SerialPortNumbering, KernelNamesMapToComNumbersAndValueNames) {
  struct Case {
    const char* tty;
    unsigned number;  // 0: not a port
    const char* value_name;
  };
  // Example ranges: ttyS0 to ttyS31 become COM1 to COM32, ttyUSB0 to ttyUSB31 become COM33 to
  // COM64, and ttyACM starts at COM65, so ttyACM12 is COM77, written as USBSER012 with three
  // digits. Other names, or numbers out of range, give no entry.
  const Case cases[] = {
      {"ttyS0", 1, "\\Device\\Serial0"},       {"ttyS31", 32, "\\Device\\Serial31"},
      {"ttyS32", 0, nullptr},                   {"ttyUSB0", 33, "\\Device\\VCP0"},
      {"ttyUSB31", 64, "\\Device\\VCP31"},      {"ttyACM0", 65, "\\Device\\USBSER000"},
      {"ttyACM12", 77, "\\Device\\USBSER012"},  {"ttySAC0", 0, nullptr},
      {"tty1", 0, nullptr},                     {"ttyUSB", 0, nullptr},
      {"ttyACM-1", 0, nullptr},                 {"console", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tty);
    std::optional<SerialPortEntry> entry = SystemSerialPortFor(c.tty);
    if (c.number == 0) {
      EXPECT_FALSE(entry);
      continue;
    }
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->number, c.number);
    EXPECT_EQ(entry->value_name, c.value_name);
    EXPECT_EQ(entry->device, std::string("/dev/") + c.tty);
  }
}

TEST(SerialPortScan, ListsOnlyPresentDevicesAndKnownUarts) {
  TempDir sys;
  // A device link marks a device as present, and the type file holds the UART type number.
  auto add = [&](const std::string& name, bool device_link, const char* type) {
    fs::create_directories(sys.path() + "/" + name);
    if (device_link) fs::create_directory_symlink("/", sys.path() + "/" + name + "/device");
    if (type) std::ofstream(sys.path() + "/" + name + "/type") << type << "\n";
  };
  add("ttyS0", true, "4");     // a 16550A
  add("ttyS1", true, "0");     // legacy port slot without a UART
  add("ttyS2", false, "4");    // no device behind it
  add("ttyUSB1", true, nullptr);
  add("ttyACM0", true, nullptr);
  add("ttyACM1", false, nullptr);
  add("tty5", true, nullptr);

  // Only ttyS0 (present, nonzero UART type), ttyUSB1 and ttyACM0 (present) are kept. Device paths
  // are built from the given /fakedev root instead of /dev.
  std::vector<SerialPortEntry> ports = ScanSystemSerialPorts(sys.path(), "/fakedev");
  std::vector<SerialPortEntry> expected = {
      {1, "/fakedev/ttyS0", "\\Device\\Serial0"},
      {34, "/fakedev/ttyUSB1", "\\Device\\VCP1"},
      {65, "/fakedev/ttyACM0", "\\Device\\USBSER000"},
  };
  EXPECT_EQ(ports, expected);
}

TEST(SerialDeviceMap, ReadsComLinksToCharacterDevices) {
  TempDir map;
  std::ofstream(map.path() + "/plain-file") << "x";
  fs::create_symlink("/dev/null", map.path() + "/com7");
  fs::create_symlink("/dev/null", map.path() + "/COM3");            // any case
  fs::create_symlink(map.path() + "/plain-file", map.path() + "/com12");  // not a device
  fs::create_symlink("/nonexistent/ttyX", map.path() + "/com13");  // dangling
  fs::create_symlink("/dev/null", map.path() + "/com0");
  fs::create_symlink("/dev/null", map.path() + "/comx");
  fs::create_symlink("/dev/null", map.path() + "/com70000");
  fs::create_symlink("/dev/null", map.path() + "/com7.new42");

  // Only com links to character devices with a valid number count: com7 and COM3, listed in number
  // order. A plain file, a dangling link, com0, comx, com70000 and trailing text are dropped.
  std::optional<std::vector<SerialPortEntry>> ports = ReadSerialDeviceMap(map.path());
  ASSERT_TRUE(ports);
  ASSERT_EQ(ports->size(), 2u);
  EXPECT_EQ((*ports)[0].number, 3u);
  EXPECT_EQ((*ports)[1].number, 7u);
  EXPECT_EQ((*ports)[1].device, "/dev/null");

  // A missing directory, or a file in place of one, gives nullopt rather than an empty list.
  EXPECT_FALSE(ReadSerialDeviceMap(map.path() + "/missing"));
  EXPECT_FALSE(ReadSerialDeviceMap(map.path() + "/plain-file"));
}

TEST(SerialDeviceMap, MapEntriesOverrideSystemPortsOfTheSameNumber) {
  std::vector<SerialPortEntry> system = {{1, "/dev/ttyS0", "\\Device\\Serial0"}, {65, "/dev/ttyACM0", "\\Device\\USBSER000"}};
  std::vector<SerialPortEntry> map = {{65, "/dev/pts/3", "\\Device\\Mapped65"}, {7, "/dev/pts/4", "\\Device\\Mapped7"}};
  // The merged list is in number order, and for COM65 the map entry replaces the system one.
  std::vector<SerialPortEntry> merged = MergeSerialPorts(system, map);
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0].number, 1u);
  EXPECT_EQ(merged[1].number, 7u);
  EXPECT_EQ(merged[2], map[0]);
}

class ExplicitMap : public ::testing::Test {
 protected:
  ~ExplicitMap() override { SetSerialDeviceMap(std::nullopt); }
  TempDir map_;
};

TEST_F(ExplicitMap, IsTheWholePortListAndAMissingOneIsUnreadable) {
  fs::create_symlink("/dev/null", map_.path() + "/com9");
  SetSerialDeviceMap(map_.path());
  // Once a map is set, it is the whole list and system ports are not added. If that directory is
  // missing, the list is unreadable (nullopt) rather than empty.
  std::optional<std::vector<SerialPortEntry>> ports = ListSerialPorts();
  ASSERT_TRUE(ports);
  ASSERT_EQ(ports->size(), 1u);
  EXPECT_EQ((*ports)[0].number, 9u);

  SetSerialDeviceMap(map_.path() + "/missing");
  EXPECT_FALSE(ListSerialPorts());
}

TEST_F(ExplicitMap, EnvironmentVariableSelectsTheMapWhenNoneIsSet) {
  fs::create_symlink("/dev/null", map_.path() + "/com4");
  setenv("Q88_DEVICE_MAP", map_.path().c_str(), 1);
  std::optional<std::vector<SerialPortEntry>> ports = ListSerialPorts();
  // The variable is removed straight after the call, before any assertion can return early, so it
  // does not leak into later tests.
  unsetenv("Q88_DEVICE_MAP");
  ASSERT_TRUE(ports);
  ASSERT_EQ(ports->size(), 1u);
  EXPECT_EQ((*ports)[0].number, 4u);
}

TEST(SerialDeviceMap, DefaultFollowsXdgConfigHome) {
  const char* old = getenv("XDG_CONFIG_HOME");
  // The old value is copied out now, because the setenv below may invalidate the pointer that
  // getenv returned.
  std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(DefaultSerialDeviceMap(), "/cfg/q88-updater/devices");
  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

TEST_F(ExplicitMap, RegistryKeyListsThePortsAsNtValues) {
  fs::create_symlink("/dev/null", map_.path() + "/com12");
  fs::create_symlink("/dev/null", map_.path() + "/com5");
  SetSerialDeviceMap(map_.path());

  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "hardware\\DeviceMap\\SerialComm", 0,
                          KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, &key),
            static_cast<LONG>(ERROR_SUCCESS));
  std::vector<std::pair<std::string, std::string>> values;
  for (DWORD i = 0;; ++i) {
    char name[512];
    BYTE data[512];
    DWORD name_size = sizeof name, data_size = sizeof data, type = 0;
    // Enumeration stops at ERROR_NO_MORE_ITEMS. Values come in port order (5 before 12), named
    // \Device\Mapped<n> with the data COMn.
    LONG result = RegEnumValueA(key, i, name, &name_size, nullptr, &type, data, &data_size);
    if (result == static_cast<LONG>(ERROR_NO_MORE_ITEMS)) break;
    ASSERT_EQ(result, static_cast<LONG>(ERROR_SUCCESS));
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(name_size, std::strlen(name));
    EXPECT_EQ(data_size, std::strlen(reinterpret_cast<char*>(data)) + 1) << "text data counts its terminator";
    values.emplace_back(name, reinterpret_cast<char*>(data));
  }
  std::vector<std::pair<std::string, std::string>> expected = {{"\\Device\\Mapped5", "COM5"},
                                                               {"\\Device\\Mapped12", "COM12"}};
  EXPECT_EQ(values, expected);

  char small[4];
  DWORD small_size = sizeof small;
  // A 4-byte buffer cannot hold the value name, so the call reports ERROR_MORE_DATA.
  EXPECT_EQ(RegEnumValueA(key, 0, small, &small_size, nullptr, nullptr, nullptr, nullptr),
            static_cast<LONG>(ERROR_MORE_DATA));
  EXPECT_EQ(RegCloseKey(key), static_cast<LONG>(ERROR_SUCCESS));
  EXPECT_EQ(RegCloseKey(key), static_cast<LONG>(ERROR_INVALID_HANDLE));
  DWORD size = 10;
  EXPECT_EQ(RegEnumValueA(key, 0, small, &size, nullptr, nullptr, nullptr, nullptr),
            static_cast<LONG>(ERROR_INVALID_HANDLE));
}

TEST_F(ExplicitMap, RegistryKeyFailsToOpenWhenWrongOrUnreadable) {
  SetSerialDeviceMap(map_.path());
  HKEY key = nullptr;
  // Only the SerialComm key exists and it opens read-only, so write access is refused. With an
  // unreadable map even that key is not found, and key is left null.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\PARALLEL", 0, KEY_READ, &key),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_SET_VALUE, &key),
            static_cast<LONG>(ERROR_ACCESS_DENIED));
  SetSerialDeviceMap(map_.path() + "/missing");
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(key, nullptr);
}

}  // namespace
}  // namespace plat

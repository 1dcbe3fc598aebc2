// q88-ports: the serial ports the updater sees, and a quick talk with a boot ROM.
//
//   q88-ports [--device-map DIR]                  list: COM<n> TAB device TAB status
//   q88-ports [--device-map DIR] sync COM<n>      synchronise once; exit 0 when all 50 cycles answered
//   q88-ports [--device-map DIR] edition COM<n>   synchronise and print the phone's edition string
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/serial/com_name.h"
#include "platform/sys/serial_port_list.h"
#include "serial/com_port_list.h"
#include "serial/comport.h"
#include "tools/ports/port_status.h"

namespace {

// Named in the ModemManager warning as the rule file to install.
constexpr char kUdevRule[] = "packaging/udev/70-q88-bootrom.rules";

void Usage(FILE* out) {
  std::fprintf(out,
               "usage: q88-ports [--device-map DIR]                 list the serial ports\n"
               "       q88-ports [--device-map DIR] sync COM<n>     synchronise with a boot ROM\n"
               "       q88-ports [--device-map DIR] edition COM<n>  print the phone's edition string\n");
}

// Exit status is 1 only when the device map cannot be read; an empty list still returns 0 after a
// note on stderr. Each port prints as COM<n>, device and status word separated by tabs, with any
// detail in parentheses, for example "COM3<TAB>device<TAB>busy (in use by another program)".
int List() {
  std::optional<std::vector<plat::SerialPortEntry>> ports = plat::ListSerialPorts();
  if (!ports) {
    std::fprintf(stderr, "q88-ports: the device map %s is not a readable directory\n",
                 plat::ExplicitSerialDeviceMap().value_or("?").c_str());
    return 1;
  }
  if (ports::ModemManagerRunning()) {
    std::fprintf(stderr,
                 "warning: ModemManager is running; it probes newly plugged ttyACM ports and can upset a boot\n"
                 "         ROM. Install %s into /etc/udev/rules.d/ (then run\n"
                 "         'udevadm control --reload') or stop ModemManager while updating.\n",
                 kUdevRule);
  }
  for (const plat::SerialPortEntry& port : *ports) {
    // CheckPort takes a 16-bit number, so ports numbered above 0xFFFF are left out of the listing.
    if (port.number > 0xFFFF) continue;
    ports::PortStatus status = ports::CheckPort(static_cast<std::uint16_t>(port.number), port.device);
    // The temporary string built from detail lives until the end of the whole statement, so its
    // c_str stays valid while printf runs.
    std::printf("COM%u\t%s\t%s%s%s\n", port.number, port.device.c_str(), status.word.c_str(),
                status.detail.empty() ? "" : " (", status.detail.empty() ? "" : (status.detail + ")").c_str());
  }
  if (ports->empty()) std::fprintf(stderr, "q88-ports: no serial ports\n");
  return 0;
}

// Returns 2 for a name that is not of the form COM<n>, and 1 when opening, synchronising or
// reading the edition fails. Any command other than "sync" reads the edition; main passes only
// "sync" or "edition".
int Talk(std::string_view command, const char* port_name) {
  std::optional<unsigned> number = plat::ComNumberOfName(port_name);
  if (!number) {
    std::fprintf(stderr, "q88-ports: '%s' is not a port name like COM7\n", port_name);
    return 2;
  }
  q88::CComport port;
  const std::string path = q88::Com_Device_Path(static_cast<std::uint16_t>(*number));
  if (!port.Open_Port(path.c_str())) {
    std::fprintf(stderr, "q88-ports: cannot open COM%u (error %u)\n", *number, plat::GetLastError());
    // Close_Port is called even after a failed open.
    port.Close_Port();
    return 1;
  }
  int result = 0;
  if (!port.Sync_Brom()) {
    std::fprintf(stderr, "q88-ports: COM%u did not answer the synchronisation\n", *number);
    result = 1;
  } else if (command == "sync") {
    std::printf("COM%u: boot ROM answered all synchronisation cycles\n", *number);
  } else {
    // The buffer is zeroed and the span is one byte shorter than it, so the last byte stays a
    // terminator for printf.
    char edition[256] = {};
    if (port.Get_Version(std::span<char>(edition, sizeof edition - 1))) {
      std::printf("%s\n", edition);
    } else {
      std::fprintf(stderr, "q88-ports: COM%u: reading the edition failed\n", *number);
      result = 1;
    }
  }
  port.Close_Port();
  return result;
}

}  // namespace

// Arguments that start with '-' must come before the command. --device-map consumes the next
// argument and may be given more than once; any other dash argument prints the usage text and
// exits with status 2.
int main(int argc, char** argv) {
  int i = 1;
  while (i < argc && argv[i][0] == '-') {
    const std::string_view arg = argv[i];
    if (arg == "--device-map" && i + 1 < argc) {
      plat::SetSerialDeviceMap(std::string(argv[i + 1]));
      i += 2;
    } else if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    } else {
      Usage(stderr);
      return 2;
    }
  }
  if (i == argc) return List();
  const std::string_view command = argv[i];
  // sync and edition need exactly one port name after them; anything else prints the usage text.
  if ((command == "sync" || command == "edition") && i + 2 == argc) return Talk(command, argv[i + 1]);
  Usage(stderr);
  return 2;
}

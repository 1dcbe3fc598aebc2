// Port discovery: wait for the phone's boot-ROM port among the system's serial ports.
#include <string>

#include "serial/com_port_list.h"
#include "serial/comport.h"

namespace q88 {

namespace {

constexpr plat::DWORD kPollIntervalMs = 100;
constexpr int kPollsPerBar = 100;
constexpr char kEnumerateFailed[] = " Enumerate COM port fail! ";

}  // namespace

bool CComport::Find_Brom_Port(std::uint16_t& number) {
  Progress_Reset(kPollsPerBar);
  for (;;) {
    // While no listed port opens, nothing else in a poll would let the window repaint or its exit
    // button work, so every poll runs the pump itself.
    Process_Messages();
    Delay(kPollIntervalMs);
    Progress_Step(1);

    std::uint16_t list[kMaxPolledPorts];
    std::uint32_t count = kMaxPolledPorts;
    const int status = Enum_Com_Ports(list, &count);
    if (status == kEnumComNone) {
      count = 0;
    } else if (status != kEnumComOk) {
      if (message_box_) message_box_(kEnumerateFailed);
      return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::string path = Com_Device_Path(list[i]);
      if (!Open_Port(path.c_str())) continue;
      if (Sync_Brom()) {
        number = list[i];
        return true;
      }
      Close_Port();
    }
  }
}

}  // namespace q88

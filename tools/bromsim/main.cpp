// q88-bromsim: a simulated Q88 boot ROM on a pseudo-terminal, listed in a device map as COMn.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/sys/serial_port_list.h"
#include "tools/bromsim/brom_simulator.h"
#include "tools/bromsim/pseudo_terminal.h"

namespace {

// Set only by the signal handler. Run and WaitSeconds poll it, which is why it is atomic.
std::atomic<bool> stop_requested{false};

void OnSignal(int) { stop_requested = true; }

void Usage(FILE* out) {
  std::fprintf(out,
               "usage: q88-bromsim [options]\n"
               "  --com N              port number in the device map (default 7)\n"
               "  --device-map DIR     device-map directory (default: $Q88_DEVICE_MAP, else\n"
               "                       ${XDG_CONFIG_HOME:-~/.config}/q88-updater/devices)\n"
               "  --edition TEXT       edition string (default Q88-TAVU-TW-D103-1)\n"
               "  --baud B             pace the line like an 8N1 line at B baud (default: full speed)\n"
               "  --plug-in-after S    list the port only after S seconds\n"
               "  --erase-ms MS        how long the erase takes (default 1000)\n"
               "  --fillers            send 0x55 fillers before acknowledgements\n"
               "  --fault KIND[@WHEN]  inject a fault (repeatable):\n%s"
               "  --save FILE          write the received image to FILE\n"
               "  --report FILE        write a JSON report to FILE on exit\n"
               "  --once               exit after one complete run (closing byte after an erase)\n",
               bromsim::FaultHelp().c_str());
}

bool ParseUnsigned(const char* text, unsigned& value) {
  std::string_view s(text);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc{} && end == s.data() + s.size();
}

// Sleeps up to `seconds`, returning early when a stop is requested.
void WaitSeconds(unsigned seconds) {
  // Sleeps in 50 ms steps, 20 per second, so a stop is noticed within 50 ms. For example, 3
  // seconds is at most 60 sleeps.
  for (unsigned i = 0; i < seconds * 20 && !stop_requested; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace

int main(int argc, char** argv) {
  bromsim::SimOptions options;
  // The tool's default erase lasts one second, unlike the SimOptions default of 0, which reports
  // the whole erase at once.
  options.erase_ms = 1000;
  unsigned com = 7;
  unsigned plug_in_after = 0;
  std::string device_map;
  std::string save_path;
  std::string report_path;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Consumes the next argument and advances i. If it is missing, the program exits with status
    // 2.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "q88-bromsim: %s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    auto number = [&](const char* name) {
      unsigned n = 0;
      if (!ParseUnsigned(value(name), n)) {
        // argv[i] already names the rejected value here, because value() advanced i.
        std::fprintf(stderr, "q88-bromsim: %s needs a number, not '%s'\n", name, argv[i]);
        std::exit(2);
      }
      return n;
    };
    if (arg == "--com") {
      com = number("--com");
      if (com == 0 || com > 65535) {
        std::fprintf(stderr, "q88-bromsim: --com must be 1..65535\n");
        return 2;
      }
    } else if (arg == "--device-map") {
      device_map = value("--device-map");
    } else if (arg == "--edition") {
      options.edition = value("--edition");
    } else if (arg == "--baud") {
      options.baud = number("--baud");
    } else if (arg == "--plug-in-after") {
      plug_in_after = number("--plug-in-after");
    } else if (arg == "--erase-ms") {
      options.erase_ms = number("--erase-ms");
    } else if (arg == "--fillers") {
      options.fillers = true;
    } else if (arg == "--fault") {
      const char* text = value("--fault");
      std::optional<bromsim::Fault> fault = bromsim::ParseFault(text);
      if (!fault) {
        std::fprintf(stderr, "q88-bromsim: unknown fault '%s'; known faults:\n%s", text, bromsim::FaultHelp().c_str());
        return 2;
      }
      options.faults.push_back(*fault);
    } else if (arg == "--save") {
      save_path = value("--save");
    } else if (arg == "--report") {
      report_path = value("--report");
    } else if (arg == "--once") {
      options.once = true;
    } else if (arg == "--help" || arg == "-h") {
      Usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "q88-bromsim: unknown option '%s'\n", argv[i]);
      Usage(stderr);
      return 2;
    }
  }
  // Uses an explicitly configured device map if there is one, otherwise the default location.
  if (device_map.empty()) device_map = plat::ExplicitSerialDeviceMap().value_or(plat::DefaultSerialDeviceMap());

  // Each of the three stop signals only sets the flag, so Run can end its exchange and return
  // normally.
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  // With SIGPIPE ignored, a write to a descriptor whose other end is gone returns an error instead
  // of ending the process.
  signal(SIGPIPE, SIG_IGN);

  bromsim::SimReport report;
  bromsim::SimEnd end = bromsim::SimEnd::kStopped;
  try {
    bromsim::PseudoTerminal line;
    // The simulator owns the master from here on. The slave stays open in `line`, and members are
    // destroyed in reverse order, so the simulator closes the master before `line` closes the
    // slave.
    bromsim::BromSimulator simulator(line.ReleaseMaster(), options);
    // The pseudo-terminal already exists during the wait. Only its device-map link is delayed.
    if (plug_in_after) {
      std::fprintf(stderr, "q88-bromsim: %s, listed as COM%u in %u s\n", line.SlavePath().c_str(), com, plug_in_after);
      WaitSeconds(plug_in_after);
    }
    // A stop during the wait skips the listing and the run. The end stays kStopped and the report
    // stays empty.
    if (!stop_requested) {
      bromsim::DeviceMapEntry entry(device_map, com, line.SlavePath());
      std::fprintf(stderr, "q88-bromsim: COM%u = %s (%s)\n", com, line.SlavePath().c_str(), entry.Path().c_str());
      end = simulator.Run(stop_requested);
      // Unplugging takes the port off the list straight away, as the system does with a USB device.
      entry.Remove();
    }
    // The report is copied here because the simulator is destroyed when the try block ends.
    report = simulator.Report();
    if (!save_path.empty()) {
      // Writes whatever the last transfer kept, possibly nothing. Images above keep_image_limit
      // were not kept.
      std::ofstream out(save_path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(simulator.Image().data()),
                static_cast<std::streamsize>(simulator.Image().size()));
      if (!out) std::fprintf(stderr, "q88-bromsim: cannot write %s\n", save_path.c_str());
    }
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "q88-bromsim: %s\n", error.what());
    return 1;
  }
  // The report is written on every path that reaches here, including a stop before the port was
  // listed.
  if (!report_path.empty()) {
    std::ofstream out(report_path);
    out << bromsim::ReportJson(report);
    if (!out) std::fprintf(stderr, "q88-bromsim: cannot write %s\n", report_path.c_str());
  }
  std::printf("%s\n", bromsim::ReportSummary(report).c_str());
  (void)end;
  // The exit status is 0 however the run ended. The report and the summary carry the outcome.
  return 0;
}

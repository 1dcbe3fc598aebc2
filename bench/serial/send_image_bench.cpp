// Image transfer speed over a pseudo-terminal.
//
// SendImage/full_speed: Send_Image of an 8 MiB image to the simulated phone at full speed (best of
// three), as a ratio of the raw rate of the same kind of pseudo-terminal moving the same 4000-byte blocks with
// 1-byte acknowledgements by plain read/write, measured in the same run (goal: at least 0.5).
// SendImage/115200: a 256 KiB image to the simulator paced like a 115200-baud 8N1 line; the ratio
// is the wire time of the bytes (11520 bytes per second) over the measured time (goal: >= 0.97).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "platform/sys/serial_port_list.h"
#include "serial/comport.h"
#include "tools/bromsim/brom_simulator.h"
#include "tools/bromsim/pseudo_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t kBlock = 4000;

std::vector<std::uint8_t> Image(std::size_t size) {
  std::mt19937 random(1);
  std::vector<std::uint8_t> image(size);
  for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
  return image;
}

void WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t put = write(fd, data, size);
    if (put > 0) {
      data += put;
      size -= static_cast<std::size_t>(put);
    } else {
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, 100);
    }
  }
}

bool ReadAll(int fd, std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t got = read(fd, data, size);
    if (got > 0) {
      data += got;
      size -= static_cast<std::size_t>(got);
    } else if (got < 0 && errno != EAGAIN && errno != EINTR) {
      return false;
    } else {
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 100);
    }
  }
  return true;
}

// Seconds to move `image` over a fresh raw pseudo-terminal in acknowledged blocks.
double RawPtySeconds(const std::vector<std::uint8_t>& image) {
  bromsim::PseudoTerminal line;
  const int master = line.ReleaseMaster();
  const int slave = open(line.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  termios tio{};
  tcgetattr(slave, &tio);
  cfmakeraw(&tio);
  tcsetattr(slave, TCSANOW, &tio);
  std::thread phone([&] {
    std::vector<std::uint8_t> block(kBlock);
    const std::uint8_t ack = 0xAA;
    for (std::size_t done = 0; done + kBlock <= image.size(); done += kBlock) {
      if (!ReadAll(master, block.data(), kBlock)) return;
      WriteAll(master, &ack, 1);
    }
  });
  const auto start = Clock::now();
  std::uint8_t ack = 0;
  for (std::size_t done = 0; done + kBlock <= image.size(); done += kBlock) {
    WriteAll(slave, image.data() + done, kBlock);
    ReadAll(slave, &ack, 1);
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  phone.join();
  close(slave);
  close(master);
  return seconds;
}

// Seconds that Send_Image takes for `image` against the simulator; 0 when the transfer fails.
double SendImageSeconds(const std::vector<std::uint8_t>& image, unsigned baud) {
  char dir[] = "/tmp/q88-bench-XXXXXX";
  const std::string map = mkdtemp(dir);
  plat::SetSerialDeviceMap(map);
  double seconds = 0;
  {
    bromsim::PseudoTerminal line;
    bromsim::SimOptions options;
    options.baud = baud;
    bromsim::BromSimulator simulator(line.ReleaseMaster(), options);
    bromsim::DeviceMapEntry entry(map, 7, line.SlavePath());
    std::atomic<bool> stop{false};
    std::thread phone([&] { simulator.Run(stop); });
    q88::CComport port;
    const std::uint32_t size = static_cast<std::uint32_t>(image.size());
    if (port.Open_Port("\\\\.\\COM7") && port.Erase_Flash(size)) {
      const auto start = Clock::now();
      const bool sent = port.Send_Image(size, image.data(), kBlock, true);
      seconds = sent ? std::chrono::duration<double>(Clock::now() - start).count() : 0;
    }
    port.Close_Port();
    stop = true;
    phone.join();
    if (simulator.Report().checksum_matched != true) seconds = 0;
  }
  plat::SetSerialDeviceMap(std::nullopt);
  std::filesystem::remove_all(map);
  return seconds;
}

void BM_SendImageFullSpeed(benchmark::State& state) {
  const std::vector<std::uint8_t> image = Image(8u << 20);
  for (auto _ : state) {
    // The machine is shared: the best of three alternating runs of each keeps a passing load from
    // deciding the ratio.
    double raw = 1e9, send = 1e9;
    for (int round = 0; round < 3; ++round) {
      raw = std::min(raw, RawPtySeconds(image));
      const double seconds = SendImageSeconds(image, 0);
      if (seconds == 0) {
        state.SkipWithError("transfer failed");
        return;
      }
      send = std::min(send, seconds);
    }
    state.SetIterationTime(send);
    state.counters["raw_MBps"] = image.size() / raw / 1e6;
    state.counters["send_MBps"] = image.size() / send / 1e6;
    state.counters["ratio_to_raw"] = raw / send;
  }
}
BENCHMARK(BM_SendImageFullSpeed)->Name("SendImage/full_speed/8MiB")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SendImage115200(benchmark::State& state) {
  const std::vector<std::uint8_t> image = Image(256u << 10);
  for (auto _ : state) {
    const double send = SendImageSeconds(image, 115200);
    if (send == 0) {
      state.SkipWithError("transfer failed");
      return;
    }
    // Bytes on the wire during Send_Image: size, image and checksum out; one acknowledgement per
    // block and the closing 0xA5 back (the directions overlap only at block ends).
    const double wire_bytes = 4.0 + image.size() + 2 + image.size() / kBlock + 1;
    const double wire = wire_bytes / 11520.0;
    state.SetIterationTime(send);
    state.counters["wire_s"] = wire;
    state.counters["run_s"] = send;
    state.counters["ratio_to_wire"] = wire / send;
  }
}
BENCHMARK(BM_SendImage115200)->Name("SendImage/115200/256KiB")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// What the simulated boot ROM received, for its summary line and JSON report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bromsim {

struct SimReport {
  unsigned sync_cycles = 0;      // good synchronisation cycles, all told
  unsigned complete_syncs = 0;   // runs of 50 good cycles in a row
  unsigned edition_requests = 0;
  std::optional<std::uint32_t> erase_size;
  std::optional<std::uint32_t> image_size;  // announced
  std::uint64_t image_bytes = 0;             // received
  std::string image_sha256;                  // of the bytes received, once the image is complete
  std::optional<bool> checksum_matched;
  bool closing_byte = false;
  bool unplugged = false;
  std::vector<std::string> faults_fired;
  std::vector<std::string> violations;
};

std::string ReportJson(const SimReport& report);
std::string ReportSummary(const SimReport& report);

}  // namespace bromsim

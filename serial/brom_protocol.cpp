// The boot-ROM download protocol on top of CComport's reads and writes.
#include <algorithm>
#include <array>
#include <climits>

#include "serial/brom_bytes.h"
#include "serial/comport.h"
#include "serial/image_checksum.h"

namespace q88 {

namespace {

// Clamps a byte count to the int range that the progress bar takes. For example, a size of
// 3000000000 becomes INT_MAX (2147483647), so the bar's maximum and steps never turn negative.
int AsBarValue(std::uint32_t value) { return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX)); }

}  // namespace

bool CComport::Read_Byte(std::uint8_t& byte, plat::DWORD timeout_ms) { return Read_Data(&byte, 1, timeout_ms); }

bool CComport::Write_Byte(std::uint8_t byte) { return Write_Data(&byte, 1); }

bool CComport::Write_Size(std::uint32_t size) {
  // The size goes out least significant byte first. For example, 4000 (0x00000FA0) is sent as A0
  // 0F 00 00.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                                 static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)};
  return Write_Data(bytes, sizeof bytes);
}

// Called after the caller has written `command` itself. It expects that byte echoed back, then
// runs the three-byte confirmation. Any timeout or unexpected byte returns false, and the
// remaining bytes of the exchange are not sent.
bool CComport::Cmd_Handshake(std::uint8_t command) {
  std::uint8_t answer = 0;
  if (!Read_Byte(answer, brom::kEchoWaitMs) || answer != command) return false;
  if (!Write_Byte(brom::kConfirmRequest)) return false;
  if (!Read_Byte(answer, brom::kEchoWaitMs) || answer != brom::kConfirmAnswer) return false;
  return Write_Byte(brom::kConfirmEnd);
}

// Filler bytes are skipped, and each read gets the full timeout again. A steady stream of filler
// therefore keeps the wait going with no overall limit. Any byte other than filler or `expected`
// fails.
bool CComport::Wait_Ack(std::uint8_t expected, plat::DWORD timeout_ms) {
  for (;;) {
    std::uint8_t answer = 0;
    if (!Read_Byte(answer, timeout_ms)) return false;
    if (answer == expected) return true;
    if (answer != brom::kFiller) return false;
  }
}

// Every one of the kSyncCycles cycles must complete. A single missing echo or probe answer fails
// the whole synchronisation, and port discovery then closes that port and moves on.
bool CComport::Sync_Brom() {
  for (int cycle = 0; cycle < brom::kSyncCycles; ++cycle) {
    if (!Write_Byte(brom::kCmdSync) || !Cmd_Handshake(brom::kCmdSync)) return false;
    if (!Write_Byte(brom::kProbe)) return false;
    std::uint8_t answer = 0;
    if (!Read_Byte(answer, brom::kProbeWaitMs) || answer != brom::kProbeAnswer) return false;
  }
  return true;
}

bool CComport::Get_Version(std::span<char> destination) {
  if (!Write_Byte(brom::kCmdReadEdition) || !Cmd_Handshake(brom::kCmdReadEdition)) return false;
  std::uint8_t length = 0;
  if (!Read_Byte(length, brom::kEditionWaitMs)) return false;
  // A zero length leaves `destination` untouched and still counts as success.
  if (length == 0) return true;
  // The whole announced string is taken off the line, so nothing of it is left to confuse the next
  // exchange, but only as much as the destination holds is kept.
  std::array<char, 255> text{};
  // `length` is a byte, so at most 255, which `text` always holds.
  if (!Read_Data(text.data(), length, brom::kEditionWaitMs)) return false;
  std::copy_n(text.begin(), std::min<std::size_t>(length, destination.size()), destination.begin());
  return true;
}

bool CComport::Erase_Flash(std::uint32_t size) {
  Progress_Reset(brom::kMaxPercent);
  if (!Write_Byte(brom::kCmdErase) || !Cmd_Handshake(brom::kCmdErase)) return false;
  if (!Write_Size(size)) return false;
  std::uint8_t last = 0;
  for (;;) {
    std::uint8_t report = 0;
    if (!Read_Byte(report, brom::kEraseReportWaitMs)) return false;
    // Values 0 to 100 are percentages, and the bar only moves forward. For example, reports 10,
    // 10, 25, 20 step it by 10, then 0, then 15, then 0.
    if (report <= brom::kMaxPercent) {
      if (report > last) {
        Progress_Step(report - last);
        last = report;
      }
      continue;
    }
    if (report != brom::kDone) return false;
    // Bytes still queued after kDone are purged. A queue query that fails reads as 0, so it skips
    // the purge.
    if (Get_InQueue() != 0 && !Purge_Port()) return false;
    return true;
  }
}

bool CComport::Send_Image(std::uint32_t size, const std::uint8_t* data, std::uint32_t block, bool with_checksum) {
  // A zero block would make `size % block` divide by zero.
  if (block == 0) return false;
  if (size != 0 && !data) return false;
  Progress_Reset(AsBarValue(size));
  if (!Write_Size(size)) return false;
  Delay(brom::kAfterSizePauseMs);
  // For example, size 10000 with block 4000 gives tail 2000 and full 2: two acknowledged 4000-byte
  // blocks, then 2000 unacknowledged bytes.
  const std::uint32_t tail = size % block;
  const std::uint32_t full = (size - tail) / block;
  for (std::uint32_t i = 0; i < full; ++i) {
    if (!Write_Data(data + std::size_t{i} * block, block)) return false;
    if (!Wait_Ack(brom::kProbeAnswer, brom::kBlockAckWaitMs)) return false;
    Progress_Step(AsBarValue(block));
  }
  // The tail goes out unacknowledged (also when empty); the closing acknowledgement covers it.
  if (!Write_Data(data ? data + std::size_t{full} * block : nullptr, tail)) return false;
  Progress_Step(AsBarValue(tail));
  if (with_checksum) {
    // The checksum covers the whole image, not only the tail.
    const std::array<std::uint8_t, 2> sum = Image_Checksum(data, size);
    if (!Write_Data(sum.data(), 2)) return false;
  }
  return Wait_Ack(brom::kDone, brom::kImageAckWaitMs);
}

bool CComport::Send_Finish() { return Write_Byte(brom::kFinish); }

}  // namespace q88

// Bytes and time limits of the boot-ROM download protocol.
#pragma once

#include <cstdint>

namespace q88::brom {

constexpr std::uint8_t kCmdSync = 0x58;
constexpr std::uint8_t kCmdReadEdition = 0x52;
constexpr std::uint8_t kCmdErase = 0x56;
constexpr std::uint8_t kFinish = 0x60;
constexpr std::uint8_t kConfirmRequest = 0xA3;  // updater, after the echo of a command
constexpr std::uint8_t kConfirmAnswer = 0x5C;   // boot ROM, complement of 0xA3
constexpr std::uint8_t kConfirmEnd = 0xA5;      // updater, closes the confirmation
constexpr std::uint8_t kProbe = 0x55;           // updater, last step of a synchronisation cycle
constexpr std::uint8_t kProbeAnswer = 0xAA;     // boot ROM: probe answer and block acknowledgement
constexpr std::uint8_t kFiller = 0x55;          // boot ROM, while the updater waits for an acknowledgement
constexpr std::uint8_t kDone = 0xA5;            // boot ROM: erase finished, image received
constexpr std::uint8_t kMaxPercent = 100;

constexpr int kSyncCycles = 50;
constexpr std::uint32_t kBlockSize = 4000;

constexpr std::uint32_t kEchoWaitMs = 3000;
constexpr std::uint32_t kProbeWaitMs = 100;
constexpr std::uint32_t kEditionWaitMs = 1000;
constexpr std::uint32_t kEraseReportWaitMs = 3000;
constexpr std::uint32_t kBlockAckWaitMs = 2000;
constexpr std::uint32_t kImageAckWaitMs = 4000;
constexpr std::uint32_t kAfterSizePauseMs = 20;

}  // namespace q88::brom

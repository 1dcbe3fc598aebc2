/*
 * Plays the device side of a serial download protocol over one file descriptor. Run reads command
 * bytes and Dispatch hands each to the sync, edition or erase handler, which first echoes it
 * through Confirm. An erase sends progress bytes and then ReceiveImage takes the image in blocks,
 * answers each full block, and checks a two-byte XOR checksum. Results and protocol complaints go
 * into report_, and armed faults from the options alter chosen answers. Run returns only when the
 * descriptor is already closed or an Ended is thrown.
 */
#include "tools/bromsim/brom_simulator.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "tools/bromsim/sha256.h"

namespace bromsim {

namespace {

constexpr std::uint8_t kSync = 0x58, kEdition = 0x52, kErase = 0x56, kFinish = 0x60;
constexpr std::uint8_t kConfirmRequest = 0xA3, kConfirmAnswer = 0x5C, kConfirmEnd = 0xA5;
constexpr std::uint8_t kProbe = 0x55, kProbeAnswer = 0xAA, kFiller = 0x55, kDone = 0xA5, kNak = 0xEE;
// This many back-to-back sync rounds count as one complete sync in the report.
constexpr unsigned kSyncCycles = 50;
// Upper bound on each wait, so a stop request is seen within about this time while reading,
// writing or pausing.
constexpr int kStopCheckMs = 50;

std::string Hex(std::uint8_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

// XORs `data` (starting at image offset `offset`) into the even/odd checksum pair, eight bytes at a
// time where the offset allows.
void XorPairs(std::uint8_t sum[2], const std::uint8_t* data, std::size_t size, std::uint64_t offset) {
  std::size_t i = 0;
  // At an odd offset data[0] belongs to the odd half of the pair, so it is taken alone and the
  // word loop starts at an even image offset.
  if (offset & 1) {
    if (size == 0) return;
    sum[1] ^= data[0];
    i = 1;
  }
  std::uint64_t words = 0;
  // Each word starts at an even offset, so byte b of every word keeps parity b & 1; the fold
  // copies bytes back in memory order, so byte order does not matter.
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    words ^= word;
  }
  std::uint8_t folded[8];
  std::memcpy(folded, &words, 8);
  for (int b = 0; b < 8; ++b) sum[b & 1] ^= folded[b];
  // For offset 3 and size 10: data[0] goes to sum[1], data[1..8] form one word, and data[9] sits
  // at offset 12 and goes to sum[0].
  for (; i < size; ++i) sum[(offset + i) & 1] ^= data[i];
}

}  // namespace

BromSimulator::BromSimulator(int master_fd, SimOptions options)
    : fd_(master_fd), options_(std::move(options)), clock_(options_.baud) {
  // A block of 0 would make ReceiveImage divide by zero, so it becomes 4000.
  if (options_.block == 0) options_.block = 4000;
}

BromSimulator::~BromSimulator() {
  if (fd_ >= 0) close(fd_);
}

SimEnd BromSimulator::Run(const std::atomic<bool>& stop) {
  // Every blocking wait polls this flag, so it must outlive the call.
  stop_ = &stop;
  if (fd_ < 0) return SimEnd::kLineClosed;
  try {
    for (;;) {
      std::uint8_t byte;
      // A byte that Expect read but did not match is replayed as the next command instead of being
      // lost.
      if (pending_) {
        byte = *pending_;
        pending_.reset();
      } else {
        // With no timeout, Take either returns the byte or throws, so the dereference always has a
        // value.
        byte = *Next(-1);
      }
      Dispatch(byte);
    }
  } catch (const Ended& ended) {
    return ended.end;
  }
}

void BromSimulator::CheckStop() {
  if (stop_ && stop_->load()) throw Ended{SimEnd::kStopped};
}

std::optional<std::uint8_t> BromSimulator::Next(int timeout_ms) {
  std::uint8_t byte = 0;
  if (Take(&byte, 1, timeout_ms) == 1) return byte;
  return std::nullopt;
}

std::size_t BromSimulator::Take(std::uint8_t* buffer, std::size_t count, int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  // A negative timeout means wait forever; EAGAIN, EINTR and a zero-byte read just poll again, and
  // any other read error ends the session.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
  std::size_t done = 0;
  while (done < count) {
    CheckStop();
    ssize_t got = read(fd_, buffer + done, count - done);
    if (got > 0) {
      clock_.Received(static_cast<std::size_t>(got));
      done += static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno != EAGAIN && errno != EINTR) throw Ended{SimEnd::kLineClosed};
    int wait = kStopCheckMs;
    if (timeout_ms >= 0) {
      // Rounding up means 0.4 ms left gives a 1 ms poll instead of a zero-length one that would
      // spin.
      auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) break;
      wait = static_cast<int>(std::min<long long>(left, kStopCheckMs));
    }
    pollfd p{fd_, POLLIN, 0};
    poll(&p, 1, wait);
  }
  return done;
}

void BromSimulator::Send(const std::uint8_t* data, std::size_t count) {
  clock_.Sending(count);
  std::size_t done = 0;
  while (done < count) {
    CheckStop();
    ssize_t put = write(fd_, data + done, count - done);
    if (put > 0) {
      done += static_cast<std::size_t>(put);
      continue;
    }
    if (put < 0 && errno != EAGAIN && errno != EINTR) throw Ended{SimEnd::kLineClosed};
    pollfd p{fd_, POLLOUT, 0};
    poll(&p, 1, kStopCheckMs);
  }
}

void BromSimulator::SendAck(std::uint8_t byte) {
  if (options_.fillers) {
    const std::uint8_t fillers[2] = {kFiller, kFiller};
    Send(fillers, sizeof fillers);
  }
  SendByte(byte);
}

void BromSimulator::PauseMs(unsigned ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    CheckStop();
    // Sleeps in steps of at most kStopCheckMs, so a stop request cuts a long pause short.
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
        until - std::chrono::steady_clock::now(), std::chrono::milliseconds(kStopCheckMs)));
  }
}

const Fault* BromSimulator::Armed(FaultKind kind) const {
  for (const Fault& fault : options_.faults) {
    if (fault.kind == kind) return &fault;
  }
  return nullptr;
}

// Each fault name is recorded once, however often it triggers.
void BromSimulator::Fired(FaultKind kind) {
  const std::string name(FaultName(kind));
  if (std::find(report_.faults_fired.begin(), report_.faults_fired.end(), name) == report_.faults_fired.end()) {
    report_.faults_fired.push_back(name);
  }
}

void BromSimulator::Violation(const std::string& text) {
  // A flood of identical complaints (a stray program talking to the port) is kept to one of each.
  if (report_.violations.size() < 100 &&
      std::find(report_.violations.begin(), report_.violations.end(), text) == report_.violations.end()) {
    report_.violations.push_back(text);
  }
}

bool BromSimulator::Expect(std::uint8_t byte, const char* what) {
  // A miss is recorded, not thrown; the caller abandons the command and Run goes back to waiting.
  std::optional<std::uint8_t> got = Next(static_cast<int>(options_.stall_ms));
  if (!got) {
    Violation(std::string("no ") + what);
    return false;
  }
  if (*got != byte) {
    Violation(std::string("expected ") + what + " " + Hex(byte) + ", got " + Hex(*got));
    pending_ = *got;
    return false;
  }
  return true;
}

bool BromSimulator::Confirm(std::uint8_t command) {
  const Fault* wrong_echo = Armed(FaultKind::kWrongEcho);
  if (wrong_echo && wrong_echo->when == command) {
    Fired(FaultKind::kWrongEcho);
    // Sends the complement, e.g. 0x58 gives 0xA7, and skips the handshake so the command is
    // abandoned.
    SendByte(static_cast<std::uint8_t>(~command));
    return false;
  }
  SendByte(command);
  if (!Expect(kConfirmRequest, "confirmation request")) return false;
  SendByte(kConfirmAnswer);
  return Expect(kConfirmEnd, "confirmation end");
}

bool BromSimulator::Take32(std::uint32_t& value, const char* what) {
  std::uint8_t bytes[4];
  const std::size_t got = Take(bytes, 4, static_cast<int>(options_.stall_ms));
  if (got != 4) {
    Violation(std::string("incomplete ") + what + " (" + std::to_string(got) + " of 4 bytes)");
    return false;
  }
  // Little-endian: bytes 01 02 03 04 give 0x04030201.
  value = std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
          (std::uint32_t{bytes[3]} << 24);
  return true;
}

void BromSimulator::Dispatch(std::uint8_t byte) {
  switch (byte) {
    case kSync:
      Sync();
      return;
    case kEdition:
      // Any command other than sync breaks the run, so the kSyncCycles rounds must come back to
      // back.
      sync_run_ = 0;
      Edition();
      return;
    case kErase:
      sync_run_ = 0;
      Erase();
      return;
    case kFinish:
      sync_run_ = 0;
      report_.closing_byte = true;
      // In once mode, a finish ends the session only after an erase has started; an earlier one is
      // only noted.
      if (options_.once && run_erased_) throw Ended{SimEnd::kOnce};
      return;
    default:
      sync_run_ = 0;
      Violation("unexpected byte " + Hex(byte) + " while waiting for a command");
      return;
  }
}

void BromSimulator::Sync() {
  if (Armed(FaultKind::kNoSync)) {
    Fired(FaultKind::kNoSync);
    return;
  }
  if (!Confirm(kSync) || !Expect(kProbe, "probe byte")) {
    sync_run_ = 0;
    return;
  }
  ++sync_run_;
  const Fault* fail = Armed(FaultKind::kSyncFail);
  // `when` counts rounds in the current run: with 3, the third consecutive round gets the answer
  // with its low bit flipped and the run restarts.
  if (fail && sync_run_ == fail->when) {
    Fired(FaultKind::kSyncFail);
    SendByte(static_cast<std::uint8_t>(kProbeAnswer ^ 0x01));
    sync_run_ = 0;
    return;
  }
  SendByte(kProbeAnswer);
  ++report_.sync_cycles;
  if (sync_run_ == kSyncCycles) {
    ++report_.complete_syncs;
    sync_run_ = 0;
  }
}

void BromSimulator::Edition() {
  if (!Confirm(kEdition)) return;
  ++report_.edition_requests;
  // The length goes out in one byte, so the text is cut to 255.
  std::string text = options_.edition.substr(0, 255);
  if (const Fault* longer = Armed(FaultKind::kLongVersion)) {
    Fired(FaultKind::kLongVersion);
    const std::size_t length = std::min<unsigned>(longer->when, 255);
    text.resize(length, '.');
  }
  const std::uint8_t length = static_cast<std::uint8_t>(text.size());
  std::size_t sent = text.size();
  if (Armed(FaultKind::kVersionFail)) {
    Fired(FaultKind::kVersionFail);
    // The full length is still announced but only half the text follows, e.g. 5 of 10.
    sent /= 2;
  }
  SendByte(length);
  Send(reinterpret_cast<const std::uint8_t*>(text.data()), sent);
}

void BromSimulator::Erase() {
  if (!Confirm(kErase)) return;
  std::uint32_t size = 0;
  if (!Take32(size, "erase size")) return;
  // A new erase clears everything recorded about an earlier image, so the report covers only the
  // latest transfer.
  report_.erase_size = size;
  report_.image_size.reset();
  report_.image_bytes = 0;
  report_.image_sha256.clear();
  report_.checksum_matched.reset();
  report_.closing_byte = false;
  run_erased_ = true;
  if (Armed(FaultKind::kEraseTimeout)) {
    Fired(FaultKind::kEraseTimeout);
    return;
  }
  const Fault* over = Armed(FaultKind::kEraseOver100);
  // With no erase time the progress goes 0, 10, ... 100 at once; otherwise 1 percent at a time,
  // erase_ms / 100 apart (3000 ms gives 30 ms).
  const unsigned step = options_.erase_ms == 0 ? 10 : 1;
  for (unsigned percent = 0; percent <= 100; percent += step) {
    if (percent > 0 && options_.erase_ms > 0) PauseMs(options_.erase_ms / 100);
    SendByte(static_cast<std::uint8_t>(percent));
    // Sends 200 after the first value at or above `when` and abandons the erase before kDone.
    if (over && percent >= over->when) {
      Fired(FaultKind::kEraseOver100);
      SendByte(200);
      return;
    }
  }
  SendByte(kDone);
  ReceiveImage();
}

void BromSimulator::Unplug() {
  Fired(FaultKind::kUnplug);
  report_.unplugged = true;
  // Setting -1 keeps the destructor from closing the descriptor again.
  close(fd_);
  fd_ = -1;
  throw Ended{SimEnd::kUnplugged};
}

void BromSimulator::ReceiveImage() {
  std::uint32_t size = 0;
  if (!Take32(size, "image size")) return;
  report_.image_size = size;
  // A mismatch is only recorded; the transfer goes on with the image size.
  if (report_.erase_size && *report_.erase_size != size) {
    Violation("image size " + std::to_string(size) + " differs from erase size " + std::to_string(*report_.erase_size));
  }
  const Fault* unplug = Armed(FaultKind::kUnplug);
  const Fault* drop = Armed(FaultKind::kDropAck);
  // Images over keep_image_limit are hashed as they arrive instead of being stored.
  const bool keep = size <= options_.keep_image_limit;
  image_.clear();
  if (keep) image_.reserve(size);
  Sha256 sha;
  std::uint8_t sum[2] = {0, 0};
  std::uint64_t received = 0;
  std::uint32_t blocks = 0;
  // The buffer is at most 64 KiB; a larger block arrives in several reads and is answered when the
  // total reaches its boundary.
  std::vector<std::uint8_t> chunk(std::min<std::size_t>(options_.block, 1 << 16));
  while (received < size) {
    if (unplug && received >= unplug->when) Unplug();
    // Reads stop at the next block boundary: block 4000, received 3500, size 10000 gives 500.
    std::uint64_t want = std::min<std::uint64_t>(options_.block - received % options_.block, size - received);
    want = std::min<std::uint64_t>(want, chunk.size());
    // Reads also stop at the unplug offset, so Unplug fires after exactly `when` bytes.
    if (unplug) want = std::min<std::uint64_t>(want, unplug->when - received);
    const std::size_t got = Take(chunk.data(), static_cast<std::size_t>(want), static_cast<int>(options_.stall_ms));
    const std::uint64_t offset = received;
    received += got;
    report_.image_bytes = received;
    // A full block is acknowledged before it is looked at, as a ROM that buffers the block and
    // writes it to flash while the next one arrives; the hashing then overlaps the next transfer.
    bool dropped = false;
    // Only a complete read ending on a block boundary is answered; a final block shorter than
    // `block` gets no answer of its own.
    if (got == want && received % options_.block == 0) {
      ++blocks;
      // Block number `when`, counted from 1, gets no answer; it is still added to the checksum and
      // then the transfer is abandoned.
      dropped = drop && blocks == drop->when;
      if (!dropped) SendAck(kProbeAnswer);
    }
    XorPairs(sum, chunk.data(), got, offset);
    if (keep) {
      image_.insert(image_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    } else {
      sha.Update(chunk.data(), got);
    }
    if (got < want) {
      Violation("image stalled after " + std::to_string(received) + " of " + std::to_string(size) + " bytes");
      return;
    }
    if (dropped) {
      Fired(FaultKind::kDropAck);
      return;
    }
  }
  // Catches an unplug offset equal to the image size, which the loop's own check never reaches.
  if (unplug && received >= unplug->when) Unplug();
  // A kept image is hashed once the phone has answered, so the hashing never delays an answer.
  auto record_hash = [&] {
    if (keep) sha.Update(image_.data(), image_.size());
    report_.image_sha256 = sha.FinishHex();
  };
  std::uint8_t checksum[2];
  const std::size_t got = Take(checksum, 2, static_cast<int>(options_.stall_ms));
  if (got != 2) {
    Violation("checksum bytes missing");
    record_hash();
    return;
  }
  report_.checksum_matched = checksum[0] == sum[0] && checksum[1] == sum[1];
  if (!*report_.checksum_matched) Violation("checksum bytes " + Hex(checksum[0]) + " " + Hex(checksum[1]) + " wrong");
  // The fault answers kNak even when the checksum matched.
  if (Armed(FaultKind::kBadChecksumAck)) {
    Fired(FaultKind::kBadChecksumAck);
    SendAck(kNak);
  } else {
    SendAck(*report_.checksum_matched ? kDone : kNak);
  }
  record_hash();
}

}  // namespace bromsim

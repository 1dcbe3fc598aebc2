/*
 * Gives streams generic helpers built only on the virtual Read, Write and Seek, plus an in-memory
 * stream that keeps its bytes in a growable vector with a cursor.
 */
#include "framework/classes/stream.h"

#include <algorithm>
#include <cstring>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"

namespace fw {

const TClassInfo& TStream::StaticClass() {
  static const auto info = MakeClassInfo<TStream>("TStream");
  return *info;
}

const TClassInfo& TMemoryStream::StaticClass() {
  static const auto info = MakeClassInfo<TMemoryStream>("TMemoryStream");
  return *info;
}

// Measured by seeking to the end and back, so the position is unchanged afterwards.
std::int64_t TStream::Size() {
  std::int64_t here = Position();
  std::int64_t end = Seek(0, TSeekOrigin::kEnd);
  Seek(here, TSeekOrigin::kBeginning);
  return end;
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  // A short read or write raises; a zero count skips the call entirely.
  if (count != 0 && Read(buffer, count) != count) throw EReadError(msg::kReadError);
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError(msg::kWriteError);
}

std::vector<std::uint8_t> TStream::ReadToEnd() {
  std::vector<std::uint8_t> out;
  std::uint8_t chunk[4096];
  for (;;) {
    std::size_t got = Read(chunk, sizeof chunk);
    if (got == 0) break;
    out.insert(out.end(), chunk, chunk + got);
  }
  return out;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  // Seek allows a position past the end; reading there yields nothing.
  if (position_ >= data_.size()) return 0;
  std::size_t n = std::min(count, data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  // Writing past the end grows the buffer and zero-fills any gap: size 10, position 15, 4 bytes
  // written gives size 19 with bytes 10 to 14 zero.
  if (position_ + count > data_.size()) data_.resize(position_ + count);
  std::memcpy(data_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = origin == TSeekOrigin::kBeginning ? 0
                      : origin == TSeekOrigin::kCurrent ? static_cast<std::int64_t>(position_)
                                                        : static_cast<std::int64_t>(data_.size());
  std::int64_t target = base + offset;
  // Only negative targets are refused; a target past the end is kept.
  if (target < 0) throw EStreamError("Invalid stream position");
  position_ = static_cast<std::size_t>(target);
  return target;
}

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

void TMemoryStream::SetSize(std::size_t size) {
  data_.resize(size);
  // Shrinking pulls the position back to the new end.
  position_ = std::min(position_, size);
}

}  // namespace fw

/*
 * Implements the bounds-checked reads of TByteSource. Every read calls Need before pos_ moves, so
 * a failed read throws and leaves the position unchanged. Multi-byte integers are little-endian,
 * and floats reinterpret the bits of the integer read. Counted data checks its count against the
 * bytes left before anything is allocated.
 */
#include "framework/streaming/byte_source.h"

#include <cstring>

#include "framework/classes/exceptions.h"
#include "framework/streaming/float80.h"

namespace fw {

void TByteSource::Need(std::size_t count) const {
  if (count > Remaining()) throw EReadError(msg::kReadError);
}

std::uint8_t TByteSource::PeekByte() const {
  Need(1);
  // Peeking does not advance pos_.
  return bytes_[pos_];
}

std::uint8_t TByteSource::ReadByte() {
  Need(1);
  return bytes_[pos_++];
}

std::int16_t TByteSource::ReadInt16() {
  auto b = ReadBytes(2);
  return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

std::int32_t TByteSource::ReadInt32() {
  auto b = ReadBytes(4);
  std::uint32_t v = 0;
  // The value is built from the last byte down, so bytes 01 02 03 04 give 0x04030201.
  for (int i = 3; i >= 0; --i) v = (v << 8) | b[static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(v);
}

std::int64_t TByteSource::ReadInt64() {
  auto b = ReadBytes(8);
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | b[static_cast<std::size_t>(i)];
  return static_cast<std::int64_t>(v);
}

float TByteSource::ReadSingle() {
  std::uint32_t bits = static_cast<std::uint32_t>(ReadInt32());
  // The bits of the little-endian integer are copied into the float unchanged.
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

double TByteSource::ReadDouble() {
  std::uint64_t bits = static_cast<std::uint64_t>(ReadInt64());
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

long double TByteSource::ReadExtended() {
  auto b = ReadBytes(10);
  std::uint8_t raw[10];
  std::memcpy(raw, b.data(), 10);
  return DecodeExtended(raw);
}

std::span<const std::uint8_t> TByteSource::ReadBytes(std::size_t count) {
  Need(count);
  // The returned span views the source's own bytes and is valid only as long as they are.
  auto out = bytes_.subspan(pos_, count);
  pos_ += count;
  return out;
}

std::string TByteSource::ReadShortString() {
  // The single length byte limits short strings to 255 bytes.
  std::size_t len = ReadByte();
  auto b = ReadBytes(len);
  return std::string(b.begin(), b.end());
}

std::size_t TByteSource::ReadCount(std::size_t unit) {
  std::int32_t count = ReadInt32();
  // Dividing by the unit avoids overflow in count * unit; e.g. a wide string claiming 10
  // characters with 15 bytes left fails, since 15 / 2 is 7.
  if (count < 0 || static_cast<std::size_t>(count) > Remaining() / unit) throw EReadError(msg::kReadError);
  return static_cast<std::size_t>(count);
}

std::span<const std::uint8_t> TByteSource::ReadSizedBytes() { return ReadBytes(ReadCount(1)); }

std::string TByteSource::ReadLongString() {
  auto b = ReadSizedBytes();
  return std::string(b.begin(), b.end());
}

std::u16string TByteSource::ReadWideString() {
  std::size_t count = ReadCount(2);
  auto b = ReadBytes(count * 2);
  std::u16string out(count, u'\0');
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<char16_t>(b[2 * i] | (b[2 * i + 1] << 8));
  return out;
}

}  // namespace fw

// Byte streams: TStream is what binary properties read from and write to; TMemoryStream keeps its
// bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/classes/object.h"

namespace fw {

enum class TSeekOrigin { kBeginning, kCurrent, kEnd };

class TStream : public TObject {
  Q88_CLASS(TStream, TObject)
 public:
  // Read and Write move at most `count` bytes and return how many moved.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

  std::int64_t Position() { return Seek(0, TSeekOrigin::kCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::kBeginning); }
  std::int64_t Size();
  // Exactly `count` bytes, or "Stream read error" / "Stream write error".
  void ReadBuffer(void* buffer, std::size_t count);
  void WriteBuffer(const void* buffer, std::size_t count);
  // The rest of the stream, from the current position.
  std::vector<std::uint8_t> ReadToEnd();
};

class TMemoryStream : public TStream {
  Q88_CLASS(TMemoryStream, TStream)
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::span<const std::uint8_t> bytes) : data_(bytes.begin(), bytes.end()) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

  void Clear();
  void SetSize(std::size_t size);
  const std::vector<std::uint8_t>& Bytes() const { return data_; }
  std::span<const std::uint8_t> View() const { return data_; }

 private:
  std::vector<std::uint8_t> data_;
  std::size_t position_ = 0;
};

}  // namespace fw

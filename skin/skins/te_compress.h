// Compression and decompression streams over zlib (the zlib stream format: a 2-byte header,
// deflate data, an Adler-32 trailer).
//
// TCompressionStream deflates what is written into it and writes the result to a destination
// stream; the data is complete once Finish has run (the destructor finishes too, quietly).
// TDecompressionStream inflates from a source stream as it is read. Both are iostreams with the
// bad-bit exception enabled, so zlib failures reach the caller as ECompressionError /
// EDecompressionError ("error"), and using a stream in the wrong direction raises the same class
// with "Invalid stream operation".
#pragma once

#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "framework/classes/exceptions.h"

namespace te {

class EZlibError : public fw::EStreamError {
  using fw::EStreamError::EStreamError;
};
class ECompressionError : public EZlibError {
  using EZlibError::EZlibError;
};
class EDecompressionError : public EZlibError {
  using EZlibError::EZlibError;
};

namespace zmsg {
inline constexpr const char* kError = "error";
inline constexpr const char* kInvalidStreamOp = "Invalid stream operation";
}  // namespace zmsg

// zlib's levels: 1 is the fastest, -1 zlib's default (6).
inline constexpr int kZlibFastest = 1;
inline constexpr int kZlibDefault = -1;

class TCompressionStream : public std::iostream {
 public:
  TCompressionStream(std::ostream& dest, int level);
  ~TCompressionStream() override;
  TCompressionStream(const TCompressionStream&) = delete;
  TCompressionStream& operator=(const TCompressionStream&) = delete;

  // Writes the rest of the compressed data and the trailer; later writes are refused.
  void Finish();

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

class TDecompressionStream : public std::iostream {
 public:
  // Reads at most `max_output` inflated bytes; asking for more raises EDecompressionError, so a
  // small input cannot make the reader hold an unbounded amount of data.
  explicit TDecompressionStream(std::istream& source,
                                std::uint64_t max_output = std::numeric_limits<std::uint64_t>::max());
  ~TDecompressionStream() override;
  TDecompressionStream(const TDecompressionStream&) = delete;
  TDecompressionStream& operator=(const TDecompressionStream&) = delete;

  // Inflated bytes handed out so far.
  std::uint64_t TotalOut() const;

 private:
  class Buffer;
  std::unique_ptr<Buffer> buffer_;
};

// The whole rest of `source` inflated (at most `max_output` bytes, else EDecompressionError).
std::string InflateAll(std::istream& source, std::uint64_t max_output);
// `data` deflated at `level`.
std::string DeflateAll(std::string_view data, int level);

}  // namespace te

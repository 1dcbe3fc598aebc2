// An input stream over bytes held elsewhere, seekable, so record readers can check how many bytes
// are left before they allocate. The bytes must outlive the stream.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <streambuf>

namespace se {

class TSeByteInStream : public std::istream {
 public:
  explicit TSeByteInStream(std::span<const std::uint8_t> bytes) : std::istream(nullptr), buffer_(bytes) {
    rdbuf(&buffer_);
  }

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(std::span<const std::uint8_t> bytes) {
      char* begin = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
      setg(begin, begin, begin + bytes.size());
    }

   protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
      const off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback()
                                                                                       : egptr() - eback();
      const off_type target = base + off;
      if (target < 0 || target > egptr() - eback()) return pos_type(off_type(-1));
      setg(eback(), eback() + target, egptr());
      return pos_type(target);
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode mode) override {
      return seekoff(off_type(pos), std::ios_base::beg, mode);
    }
  };

  Buffer buffer_;
};

}  // namespace se

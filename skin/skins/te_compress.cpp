#include "skin/skins/te_compress.h"

#include "skin/graphics/te_stream_string.h"

#include <zlib.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <vector>

namespace te {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

// Input collects in the put area; each time it fills up it is deflated into `out_` and written on.
class TCompressionStream::Buffer : public std::streambuf {
 public:
  Buffer(std::ostream& dest, int level) : dest_(dest), in_(kChunk), out_(kChunk) {
    if (deflateInit(&z_, level) != Z_OK) throw ECompressionError(zmsg::kError);
    setp(in_.data(), in_.data() + in_.size());
  }
  ~Buffer() override { deflateEnd(&z_); }

  void Finish() {
    if (finished_) return;
    Deflate(Z_FINISH);
    finished_ = true;
    setp(nullptr, nullptr);
  }

 protected:
  int_type overflow(int_type ch) override {
    if (finished_) throw ECompressionError(zmsg::kInvalidStreamOp);
    Deflate(Z_NO_FLUSH);
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }
  int sync() override {
    if (!finished_) Deflate(Z_NO_FLUSH);
    return 0;
  }
  int_type underflow() override { throw ECompressionError(zmsg::kInvalidStreamOp); }

 private:
  // Deflates the pending input; with Z_FINISH also everything zlib still holds.
  void Deflate(int flush) {
    z_.next_in = reinterpret_cast<Bytef*>(pbase());
    z_.avail_in = static_cast<uInt>(pptr() - pbase());
    for (;;) {
      z_.next_out = reinterpret_cast<Bytef*>(out_.data());
      z_.avail_out = static_cast<uInt>(out_.size());
      const int rc = deflate(&z_, flush);
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) throw ECompressionError(zmsg::kError);
      const std::size_t produced = out_.size() - z_.avail_out;
      if (produced > 0) {
        dest_.write(out_.data(), static_cast<std::streamsize>(produced));
        if (!dest_) throw fw::EWriteError(fw::msg::kWriteError);
      }
      if (flush == Z_FINISH ? rc == Z_STREAM_END : (z_.avail_in == 0 && z_.avail_out != 0)) break;
    }
    setp(in_.data(), in_.data() + in_.size());
  }

  std::ostream& dest_;
  std::vector<char> in_;
  std::vector<char> out_;
  z_stream z_{};
  bool finished_ = false;
};

TCompressionStream::TCompressionStream(std::ostream& dest, int level)
    : std::iostream(nullptr), buffer_(std::make_unique<Buffer>(dest, level)) {
  rdbuf(buffer_.get());
  exceptions(std::ios::badbit);
}

TCompressionStream::~TCompressionStream() {
  try {
    buffer_->Finish();
  } catch (...) {
    // A destructor cannot report; callers that need to know call Finish themselves.
  }
}

void TCompressionStream::Finish() {
  flush();
  buffer_->Finish();
}

// Inflated bytes are handed out from the get area; compressed bytes are read from the source a
// chunk at a time.
class TDecompressionStream::Buffer : public std::streambuf {
 public:
  Buffer(std::istream& source, std::uint64_t max_output)
      : source_(source), max_output_(max_output), in_(kChunk), out_(kChunk) {
    if (inflateInit(&z_) != Z_OK) throw EDecompressionError(zmsg::kError);
  }
  ~Buffer() override { inflateEnd(&z_); }

  std::uint64_t TotalOut() const { return total_out_ - static_cast<std::uint64_t>(egptr() - gptr()); }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    while (!ended_) {
      const std::size_t produced = Inflate(out_.data(), out_.size());
      if (produced > 0) {
        setg(out_.data(), out_.data(), out_.data() + produced);
        return traits_type::to_int_type(*gptr());
      }
    }
    return traits_type::eof();
  }

  // Inflates into `dest` until something comes out or the data ends; returns the bytes made.
  std::size_t Inflate(char* dest, std::size_t capacity) {
    while (!ended_) {
      if (z_.avail_in == 0 && !source_done_) {
        source_.read(in_.data(), static_cast<std::streamsize>(in_.size()));
        const std::streamsize got = source_.gcount();
        if (got < static_cast<std::streamsize>(in_.size())) source_done_ = true;
        z_.next_in = reinterpret_cast<Bytef*>(in_.data());
        z_.avail_in = static_cast<uInt>(got);
      }
      z_.next_out = reinterpret_cast<Bytef*>(dest);
      z_.avail_out = static_cast<uInt>(capacity);
      const int rc = inflate(&z_, Z_NO_FLUSH);
      const std::size_t produced = capacity - z_.avail_out;
      if (rc == Z_STREAM_END) {
        ended_ = true;
      } else if (rc == Z_BUF_ERROR) {
        // No progress was possible: the compressed data ends early. The reader sees the end of
        // the stream and reports the short read itself.
        if (z_.avail_in == 0 && source_done_ && produced == 0) ended_ = true;
      } else if (rc != Z_OK) {
        throw EDecompressionError(zmsg::kError);
      } else if (produced == 0 && z_.avail_in == 0 && source_done_) {
        ended_ = true;
      }
      if (produced > 0) {
        if (produced > max_output_ - total_out_) {
          throw EDecompressionError("Inflated data is larger than " + std::to_string(max_output_) + " bytes");
        }
        total_out_ += produced;
        return produced;
      }
    }
    return 0;
  }

  int_type overflow(int_type) override { throw EDecompressionError(zmsg::kInvalidStreamOp); }

  // Large reads inflate straight into the caller's buffer instead of going through the get area.
  std::streamsize xsgetn(char* s, std::streamsize n) override {
    std::streamsize done = 0;
    while (done < n) {
      if (gptr() < egptr()) {
        const std::streamsize more = std::min<std::streamsize>(n - done, egptr() - gptr());
        traits_type::copy(s + done, gptr(), static_cast<std::size_t>(more));
        gbump(static_cast<int>(more));
        done += more;
        continue;
      }
      if (ended_) break;
      const auto want = static_cast<std::size_t>(std::min<std::streamsize>(n - done, 1 << 30));
      if (want >= out_.size()) {
        const std::size_t produced = Inflate(s + done, want);
        if (produced == 0) break;
        done += static_cast<std::streamsize>(produced);
      } else if (traits_type::eq_int_type(underflow(), traits_type::eof())) {
        break;
      }
    }
    return done;
  }

 private:
  std::istream& source_;
  std::uint64_t max_output_;
  std::uint64_t total_out_ = 0;
  std::vector<char> in_;
  std::vector<char> out_;
  z_stream z_{};
  bool source_done_ = false;
  bool ended_ = false;
};

TDecompressionStream::TDecompressionStream(std::istream& source, std::uint64_t max_output)
    : std::iostream(nullptr), buffer_(std::make_unique<Buffer>(source, max_output)) {
  rdbuf(buffer_.get());
  exceptions(std::ios::badbit);
}

TDecompressionStream::~TDecompressionStream() = default;

std::uint64_t TDecompressionStream::TotalOut() const { return buffer_->TotalOut(); }

std::string InflateAll(std::istream& source, std::uint64_t max_output) {
  TDecompressionStream in(source, max_output);
  // Read straight into the result, doubling its room; it grows only as data really arrives.
  std::string data;
  std::size_t size = 0;
  // Skins inflate to a few times their stored size; start there when the source can tell.
  const std::int64_t stored = te::RemainingBytes(source);
  std::size_t room = kChunk;
  if (stored > 0) {
    const std::uint64_t cap = max_output == std::numeric_limits<std::uint64_t>::max() ? max_output : max_output + 1;
    room = static_cast<std::size_t>(std::min<std::uint64_t>(std::max<std::uint64_t>(std::uint64_t(stored) * 4, kChunk), cap));
    room = std::max<std::size_t>(room, 1);
  }
  for (;;) {
    data.resize(room);
    in.read(data.data() + size, static_cast<std::streamsize>(room - size));
    const auto got = static_cast<std::size_t>(in.gcount());
    size += got;
    if (size < room) break;
    room *= 2;
  }
  data.resize(size);
  return data;
}

std::string DeflateAll(std::string_view data, int level) {
  std::ostringstream out;
  TCompressionStream z(out, level);
  z.write(data.data(), static_cast<std::streamsize>(data.size()));
  z.Finish();
  return out.str();
}

}  // namespace te

// The bitmap record of skin streams.
#include <cstdlib>
#include <istream>
#include <ostream>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_stream_string.h"

namespace te {

namespace {

// Without a way to ask a stream for its length, a record may still not claim more than this:
// 16384 x 16384 pixels (1 GiB) is far beyond any skin image.
constexpr std::int64_t kMaxUncheckedPixels = std::int64_t{16384} * 16384;

}  // namespace

void TteBitmap::LoadFromStream(std::istream& in) {
  std::string name = ReadString(in);
  const std::int32_t width = ReadInt32(in);
  const std::int32_t height = ReadInt32(in);
  const std::int64_t w = std::llabs(static_cast<std::int64_t>(width));
  const std::int64_t h = std::llabs(static_cast<std::int64_t>(height));
  const std::int64_t pixels = w * h;
  // A record must hold the pixels it announces; checking before allocating keeps a corrupt size
  // from reserving memory the stream could never fill.
  const std::int64_t remaining = RemainingBytes(in);
  if ((remaining >= 0 && pixels > remaining / 4) || (remaining < 0 && pixels > kMaxUncheckedPixels)) {
    throw TteStreamError("Bitmap record is truncated or too large");
  }
  name_ = std::move(name);
  try {
    SetSize(width, height);
  } catch (const TteBitmapError&) {
    // No storage: the pixels are passed over and the bitmap stays empty.
  }
  if (Empty() || width_ != width || height_ != h) {
    // Skipped, not left in the stream, so whatever follows the record is still read in step.
    in.ignore(static_cast<std::streamsize>(pixels) * 4);
    if (in.gcount() != static_cast<std::streamsize>(pixels) * 4) throw TteStreamError("Stream read error");
    return;
  }
  ReadExact(in, bits_, static_cast<std::size_t>(pixels) * 4);
  if (height <= 0) FlipHorz();
}

void TteBitmap::SaveToStream(std::ostream& out) const {
  WriteString(out, name_);
  WriteInt32(out, width_);
  WriteInt32(out, height_);
  out.write(reinterpret_cast<const char*>(bits_), static_cast<std::streamsize>(width_) * height_ * 4);
}

}  // namespace te

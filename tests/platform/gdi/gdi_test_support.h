// Small fixtures for pixel tests: a memory DC over a zero-filled top-down DIB section.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi.h"

namespace plat::testing {

class MemoryCanvas {
 public:
  MemoryCanvas(int width, int height, std::uint32_t fill = 0);
  ~MemoryCanvas();
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t& At(int x, int y) { return bits_[y * width_ + x]; }
  std::uint32_t At(int x, int y) const { return bits_[y * width_ + x]; }
  void Fill(std::uint32_t value);
  // One character per pixel, rows separated by '\n': '#' where the pixel equals `ink`, '.' where
  // it equals `background`, '?' otherwise.
  std::string Picture(std::uint32_t ink, std::uint32_t background) const;

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// Parses a picture in the format above into a width x height set of expectations.
std::string Lines(std::initializer_list<const char*> rows);

}  // namespace plat::testing

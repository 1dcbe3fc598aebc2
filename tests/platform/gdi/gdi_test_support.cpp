/*
 * Implements MemoryCanvas, a memory DC with a top-down 32-bit DIB section selected into it, whose
 * pixels the tests read and write straight through At. Picture and Lines turn a canvas and an
 * expected pattern into strings of the same form, so that a test can compare them with a single
 * equality.
 */
#include "gdi_test_support.h"

#include <gtest/gtest.h>

namespace plat::testing {

MemoryCanvas::MemoryCanvas(int width, int height, std::uint32_t fill) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so row 0 is the top row, as At's y * width + x
  // indexing assumes.
  info.bmiHeader.biHeight = -height;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<std::uint32_t*>(bits);
  dc_ = CreateCompatibleDC(nullptr);
  // The previously selected object is kept so that the destructor can select it back before
  // deleting the DC and the bitmap.
  old_ = SelectObject(dc_, bitmap_);
  Fill(fill);
}

MemoryCanvas::~MemoryCanvas() {
  // Restoring the old object first deselects the bitmap, so it is not still selected into the DC
  // when it is deleted.
  SelectObject(dc_, old_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

void MemoryCanvas::Fill(std::uint32_t value) {
  for (int i = 0; i < width_ * height_; ++i) bits_[i] = value;
}

std::string MemoryCanvas::Picture(std::uint32_t ink, std::uint32_t background) const {
  std::string out;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      std::uint32_t p = At(x, y);
      out += p == ink ? '#' : p == background ? '.' : '?';
    }
    out += '\n';
  }
  return out;
}

// Joins the rows, each followed by '\n', which is the same layout Picture produces.
std::string Lines(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* r : rows) {
    out += r;
    out += '\n';
  }
  return out;
}

}  // namespace plat::testing

// A 32-bit pixel buffer that device contexts draw into.
//
// Pixels are 32-bit words 0xAARRGGBB stored little-endian (blue, green, red, alpha in memory).
// Rows may run bottom-up in memory, as in a bottom-up DIB section: then `stride` is negative and
// `top_row` points at the last row of the allocation. Window backing stores and DIB sections are
// both surfaces; a device context holds a shared reference so that a surface outlives a resize of
// its window while an old DC is still around.
//
// Every drawing call that writes into a surface adds the written device rectangle to `dirty`, so
// the display can present only what changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/types.h"

namespace plat {

struct Surface {
  std::uint8_t* top_row = nullptr;  // address of row 0, the top row
  std::ptrdiff_t stride = 0;        // bytes from a row to the row below it; negative when bottom-up
  int width = 0;
  int height = 0;
  std::vector<RECT> dirty;          // device rectangles written since the display last took them

  std::uint32_t* Row(int y) const { return reinterpret_cast<std::uint32_t*>(top_row + stride * y); }
  void MarkDirty(const RECT& r);    // clips to the surface; ignores empty rectangles
  std::vector<RECT> TakeDirty();    // returns and clears the dirty list

  // A surface that owns its zero-filled pixels (top-down); used for window backing stores.
  static std::shared_ptr<Surface> Allocate(int width, int height);
  // The same with rows stored bottom-up when `bottom_up` (as in a bottom-up DIB section).
  static std::shared_ptr<Surface> Allocate(int width, int height, bool bottom_up);

  // The first byte of the pixel memory (the bottom row when bottom-up).
  void* LowestAddress() const;
  RECT Bounds() const { return RECT{0, 0, width, height}; }

 private:
  std::vector<std::uint32_t> owned_;
};

}  // namespace plat

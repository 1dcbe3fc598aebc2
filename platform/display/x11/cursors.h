// Pointer cursors by shape, from the core cursor font, created once per shape and kept.
#pragma once

#include "platform/display/x11/xlib.h"

#include <array>

#include "platform/display/backend.h"

namespace plat::display::x11 {

// The cursor-font glyph for a shape; -1 for the hidden cursor, which has no glyph.
int CursorFontGlyph(CursorShape shape);

class CursorCache {
 public:
  explicit CursorCache(Display* display) : display_(display) {}
  ~CursorCache();
  CursorCache(const CursorCache&) = delete;
  CursorCache& operator=(const CursorCache&) = delete;

  Cursor Get(CursorShape shape);

 private:
  Cursor CreateBlank();

  Display* display_;
  std::array<Cursor, static_cast<std::size_t>(CursorShape::kHidden) + 1> cursors_{};
};

}  // namespace plat::display::x11

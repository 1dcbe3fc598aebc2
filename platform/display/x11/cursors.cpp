/*
 * Maps cursor shapes to glyphs of the core cursor font and builds each shape's Cursor on the first
 * Get for it, keeping it in a per-shape array that the destructor frees. The hidden shape has no
 * glyph and gets a blank 1x1 pixmap cursor instead.
 */
#include "platform/display/x11/cursors.h"

#include <X11/cursorfont.h>

namespace plat::display::x11 {

int CursorFontGlyph(CursorShape shape) {
  switch (shape) {
    case CursorShape::kArrow: return XC_left_ptr;
    case CursorShape::kIBeam: return XC_xterm;
    case CursorShape::kWait: return XC_watch;
    case CursorShape::kCross: return XC_crosshair;
    // The font has no diagonal double arrows; its corner arrows point the same ways.
    case CursorShape::kSizeNWSE: return XC_bottom_right_corner;
    case CursorShape::kSizeNESW: return XC_bottom_left_corner;
    case CursorShape::kSizeWE: return XC_sb_h_double_arrow;
    case CursorShape::kSizeNS: return XC_sb_v_double_arrow;
    case CursorShape::kSizeAll: return XC_fleur;
    case CursorShape::kNo: return XC_X_cursor;
    case CursorShape::kHand: return XC_hand2;
    // The -1 tells Get to build a blank pixmap cursor instead of asking the font.
    case CursorShape::kHidden: return -1;
  }
  // Reached only for values outside the enumerators; they get the plain pointer.
  return XC_left_ptr;
}

CursorCache::~CursorCache() {
  for (Cursor cursor : cursors_) {
    if (cursor != None) XFreeCursor(display_, cursor);
  }
}

Cursor CursorCache::CreateBlank() {
  static const char kEmpty[1] = {0};
  Pixmap mask = XCreateBitmapFromData(display_, DefaultRootWindow(display_), kEmpty, 1, 1);
  XColor black{};
  // The same 1-bit pixmap serves as source and mask, and its single bit is clear, so no pixel of
  // the cursor is drawn and the colours never show.
  Cursor cursor = XCreatePixmapCursor(display_, mask, mask, &black, &black, 0, 0);
  // The server keeps what the cursor needs, so the pixmap can go at once.
  XFreePixmap(display_, mask);
  return cursor;
}

Cursor CursorCache::Get(CursorShape shape) {
  auto index = static_cast<std::size_t>(shape);
  // Out-of-range shape values share slot 0 rather than index past the array.
  if (index >= cursors_.size()) index = 0;
  // The array starts zeroed, so None marks a shape whose cursor is not yet created.
  if (cursors_[index] == None) {
    int glyph = CursorFontGlyph(shape);
    cursors_[index] = glyph < 0 ? CreateBlank() : XCreateFontCursor(display_, static_cast<unsigned>(glyph));
  }
  return cursors_[index];
}

}  // namespace plat::display::x11

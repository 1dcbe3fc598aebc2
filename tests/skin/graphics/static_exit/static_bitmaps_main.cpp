// A program that keeps bitmaps in static objects until it ends, as a program with a process-wide
// off-screen buffer does. Both bitmaps exist before the drawing layer is first used, so whatever
// that layer keeps for the whole process is set up after them; at exit the bitmaps are torn down
// last and must still find it intact. Exits 0 when the drawing worked; a teardown fault shows as a
// crash or a sanitizer report instead.
#include <cstdio>

#include "framework/graphics/canvas.h"
#include "skin/graphics/te_bitmap.h"

// Fontconfig keeps its caches for the life of the process on purpose, as in the test programs.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

te::TteBitmap g_tile;

te::TteBitmap& SharedBuffer() {
  static te::TteBitmap buffer;
  return buffer;
}

}  // namespace

int main() {
  te::TteBitmap& buffer = SharedBuffer();
  g_tile.SetSize(8, 8);
  g_tile.Clear(0xFF204060);
  buffer.SetSize(64, 16);
  buffer.Clear(0xFFFFFFFF);
  // The buffer's canvas keeps a font selected into its context until the bitmap goes.
  fw::TCanvas* canvas = buffer.GetCanvas();
  canvas->TextOut(10, 0, "kept");
  g_tile.Draw(canvas->Handle(), 0, 0);
  if (buffer.Bits()[0] != g_tile.Bits()[0]) {
    std::fprintf(stderr, "the tile was not drawn into the buffer\n");
    return 1;
  }
  return 0;
}

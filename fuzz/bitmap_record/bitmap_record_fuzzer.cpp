// Feeds arbitrary bytes to the bitmap record reader, then exercises what was read: a record may
// fail with a stream error, but must never crash or reserve memory the input could not fill.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_bitmap_link.h"
#include "skin/graphics/te_stream_string.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  te::TteBitmap bitmap;
  try {
    bitmap.LoadFromStream(in);
  } catch (const te::TteStreamError&) {
    return 0;
  }
  // Whatever loaded must save back to a record of the size it announces.
  std::ostringstream out;
  bitmap.SaveToStream(out);
  const std::size_t expected = 12 + bitmap.Name().size() + 4 * static_cast<std::size_t>(bitmap.Width()) * bitmap.Height();
  if (out.str().size() != expected) __builtin_trap();
  if (bitmap.Empty()) return 0;

  // A link record may follow; its rectangle comes from the input and may be anything.
  te::TteBitmapLink link;
  try {
    link.LoadFromStream(in);
  } catch (const te::TteStreamError&) {
    link.SetRect(te::RECT{0, 0, bitmap.Width(), bitmap.Height()});
  }
  link.Bitmap = &bitmap;
  link.CheckingMasked(te::RECT{1, 1, 1, 1});
  bitmap.CheckingAlphaBlend();
  te::TteBitmap target;
  target.SetSize(16, 16);
  link.Draw(target, -3, 2);
  bitmap.Draw(target, te::RECT{-5, -5, 21, 9}, link.Rect());
  bitmap.Tile(target, te::RECT{0, 0, 16, 16}, link.Rect());
  target.MergeDraw(bitmap, -2, 3, link.Rect());
  bitmap.ChangeBitmapHue(17);
  return 0;
}

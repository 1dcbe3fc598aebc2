// Skin streams from anywhere. The input is read three ways: as a whole skin stream (the
// signature picks one of the four filters, compressed ones included), and as a bare payload by
// the maximum-layout reader and by the plain-layout reader. Each read either succeeds or raises
// one of the layer's stream, conversion or image errors. What a read accepted must write in the
// maximum layout and read back to the same images and objects, and copy by Assign.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <span>
#include <string>
#include <vector>

#include "framework/classes/exceptions.h"
#include "skin/graphics/te_bitmap.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/skins/se_byte_stream.h"
#include "skin/skins/se_skin_filter.h"
#include "skin/skins/se_skin_records.h"
#include "skin/skins/se_skin_source.h"

namespace {

// Images (names, sizes, flags, pixels) and objects (their component streams) of a skin.
std::string Contents(const se::TSeSkinSource& skin) {
  std::string out;
  for (int i = 0; i < skin.Bitmaps().Count(); ++i) {
    const te::TteBitmap& image = *skin.Bitmaps().GetImage(i);
    out += image.Name() + '|' + std::to_string(image.Width()) + 'x' + std::to_string(image.Height()) +
           (image.Transparent ? "t" : "-") + (image.AlphaBlend ? "a" : "-");
    if (!image.Empty()) {
      out.append(reinterpret_cast<const char*>(image.Bits()), std::size_t(image.Width()) * image.Height() * 4);
    }
  }
  for (int i = 0; i < skin.GetCount(); ++i) {
    const std::vector<std::uint8_t> bytes = se::SkinObjectToBytes(*skin.GetObject(i));
    out += skin.GetObject(i)->ClassName();
    out.append(bytes.begin(), bytes.end());
  }
  return out;
}

template <class F>
bool Reads(F&& read) {
  try {
    read();
    return true;
  } catch (const fw::Exception&) {
  } catch (const te::TteStreamError&) {
  } catch (const te::TteBitmapError&) {
  }
  return false;
}

void CheckRoundTrip(se::TSeSkinSource& skin) {
  std::ostringstream out;
  se::TSeSkinFilterMaxCompression writer;
  writer.SetSkinSource(&skin);
  try {
    writer.WriteSkin(out);
  } catch (const fw::EWriteError&) {
    return;  // more images or objects than the layout's count words can hold
  }
  const std::string bytes = out.str();
  se::TSeSkinSource again;
  std::istringstream in(bytes);
  again.LoadFromStream(in);
  // Loading clears Masked on client objects; do the same before comparing.
  skin.CheckingObject();
  if (Contents(again) != Contents(skin)) std::abort();
  se::TSeSkinSource copy;
  copy.Assign(&skin);
  if (Contents(copy) != Contents(skin)) std::abort();
}

void ReadPayload(se::TSeSkinFilter& filter, std::span<const std::uint8_t> data) {
  se::TSeSkinSource skin;
  filter.SetSkinSource(&skin);
  se::TSeByteInStream in(data);
  if (Reads([&] { filter.ReadSkinSource(in); })) CheckRoundTrip(skin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  {
    se::TSeSkinSource skin;
    se::TSeByteInStream in(bytes);
    if (Reads([&] { skin.LoadFromStream(in); })) CheckRoundTrip(skin);
  }
  se::TSeSkinFilterMaxCompression maximum;
  ReadPayload(maximum, bytes);
  se::TSeSkinFilter plain;
  ReadPayload(plain, bytes);
  return 0;
}

// The payload of a skin stream in its two layouts.
//
//   5 header texts (stream strings)
//   bitmap count word, then the image records
//   object count word, then the object records
//   colour, system colour and font blocks (which of them: see the object count word)
//
// Plain layout: a plain image count, image records without flag bytes, text object records.
// Maximum layout: image count | 0x00FFF000, image records followed by their Transparent and
// AlphaBlend bytes, binary object records. Both write object count | 0x00FF0000 and all three
// blocks. The maximum reader also takes older forms (see ReadMaxImages).
#include <cstdlib>
#include <istream>
#include <ostream>
#include <string>

#include "framework/classes/exceptions.h"
#include "framework/graphics/bmp_file.h"
#include "framework/graphics/dib_image.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/skins/se_skin_filter.h"
#include "skin/skins/se_skin_records.h"
#include "skin/skins/se_skin_source.h"

namespace se {

namespace {

constexpr std::uint32_t kFlaggedImagesMarker = 0x00FFF000;
constexpr std::uint32_t kUnflaggedImagesMarker = 0x000F0000;
constexpr std::uint32_t kThreeBlocksMarker = 0x00FF0000;
constexpr std::uint32_t kTwoBlocksMarker = 0x000F0000;
// Counts must stay below the marker bits to survive being or-ed with them.
constexpr std::uint32_t kMaxFlaggedImages = 0xFFF;
constexpr std::uint32_t kMaxObjects = 0xFFFF;

std::uint32_t ReadWord(std::istream& in) { return static_cast<std::uint32_t>(te::ReadInt32(in)); }
void WriteWord(std::ostream& out, std::uint32_t word) { te::WriteInt32(out, static_cast<std::int32_t>(word)); }

void ReadHeader(std::istream& in, TSeSkinSource& source) {
  source.SetSkinName(te::ReadString(in));
  source.SetSkinVersion(te::ReadString(in));
  source.SetAuthor(te::ReadString(in));
  source.SetAuthorEMail(te::ReadString(in));
  source.SetAuthorURL(te::ReadString(in));
}

void WriteHeader(std::ostream& out, const TSeSkinSource& source) {
  te::WriteString(out, source.SkinName());
  te::WriteString(out, source.SkinVersion());
  te::WriteString(out, source.Author());
  te::WriteString(out, source.AuthorEMail());
  te::WriteString(out, source.AuthorURL());
}

// Looks at the size an image record announces before the record is read, and refuses sizes the
// rest of the layer could not hold. The stream is left at the record's start.
void CheckImageSize(std::istream& in, std::uint32_t index) {
  const std::istream::pos_type start = in.tellg();
  if (start == std::istream::pos_type(-1)) return;  // the record reader's own bound applies
  const std::int32_t name_length = te::ReadInt32(in);
  if (name_length < 0) throw fw::EReadError("Invalid string length in stream");
  in.ignore(name_length);
  if (in.gcount() != name_length) throw fw::EReadError(fw::msg::kReadError);
  const std::int64_t width = std::llabs(static_cast<std::int64_t>(te::ReadInt32(in)));
  const std::int64_t height = std::llabs(static_cast<std::int64_t>(te::ReadInt32(in)));
  in.seekg(start);
  if (width > fw::kMaxImageSide || height > fw::kMaxImageSide ||
      static_cast<std::uint64_t>(width * height) > fw::kMaxImagePixels) {
    throw fw::EReadError("Image " + std::to_string(index) + " is too large (" + std::to_string(width) + " x " +
                         std::to_string(height) + ")");
  }
}

std::unique_ptr<te::TteBitmap> ReadImageRecord(std::istream& in, std::uint32_t index) {
  CheckImageSize(in, index);
  auto image = std::make_unique<te::TteBitmap>();
  image->LoadFromStream(in);
  return image;
}

// Images stored without their flags get them from their pixels: near-magenta becomes the key
// colour, any key-coloured pixel makes the image transparent, any partial alpha makes it blend.
void ComputeFlags(te::TteBitmap& image) {
  image.CheckingTransparent(0xFFFF00FF);
  image.CheckingTransparent(te::teTransparent);
  image.CheckingAlphaBlend();
}

void ReadPlainImages(std::istream& in, TSeSkinSource& source, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<te::TteBitmap> image = ReadImageRecord(in, i);
    ComputeFlags(*image);
    source.Bitmaps().Add(std::move(image));
  }
}

bool ReadFlagByte(std::istream& in) {
  char flag = 0;
  te::ReadExact(in, &flag, 1);
  return flag != 0;
}

void ReadFlaggedImages(std::istream& in, TSeSkinSource& source, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<te::TteBitmap> image = ReadImageRecord(in, i);
    // Stored flags are kept as they are, even where the pixels would say otherwise.
    image->Transparent = ReadFlagByte(in);
    image->AlphaBlend = ReadFlagByte(in);
    source.Bitmaps().Add(std::move(image));
  }
}

// Old skins store each image as a name and a bitmap file.
void ReadBmpImages(std::istream& in, TSeSkinSource& source, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) {
    auto image = std::make_unique<te::TteBitmap>();
    image->SetName(te::ReadString(in));
    // A stream string is exactly the int32 size and the bytes of the file.
    const std::string file = te::ReadString(in);
    const fw::TBmpFile bmp =
        fw::ReadBmpFile(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
    image->SetSize(bmp.image.width, bmp.image.height);
    if (!image->Empty()) {
      std::copy(bmp.image.pixels.begin(), bmp.image.pixels.end(), image->Bits());
      // Only 32-bit files carry alpha; the others are opaque pictures.
      if (bmp.image.bits_per_pixel != 32) image->SetAlpha(255);
    }
    image->CheckingTransparent(te::teTransparent);
    image->CheckingAlphaBlend();
    source.Bitmaps().Add(std::move(image));
  }
}

void ReadObjectsAndTables(std::istream& in, TSeSkinSource& source, bool binary) {
  const std::uint32_t word = ReadWord(in);
  int blocks = 0;
  std::uint32_t count = word;
  if ((word & kThreeBlocksMarker) == kThreeBlocksMarker) {
    count = word & 0xFF00FFFFu;
    blocks = 3;
  } else if ((word & kTwoBlocksMarker) == kTwoBlocksMarker) {
    count = word & 0xFFF0FFFFu;
    blocks = 2;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<TSeSkinObject> object = binary ? LoadSkinObjectBinary(in) : LoadSkinObject(in);
    if (object) source.AddLoaded(std::move(object));
  }
  if (blocks == 0) {
    source.FillColorsAndFonts();
    return;
  }
  source.Colors().LoadFromStream(in);
  if (blocks == 3) source.SysColors().LoadFromStream(in);
  source.Fonts().LoadFromStream(in);
}

void WriteObjectsAndTables(std::ostream& out, const TSeSkinSource& source, bool binary) {
  const auto count = static_cast<std::uint32_t>(source.GetCount());
  if (count > kMaxObjects) throw fw::EWriteError("Too many skin objects to store");
  WriteWord(out, count | kThreeBlocksMarker);
  for (int i = 0; i < source.GetCount(); ++i) {
    if (binary) {
      SaveSkinObjectBinary(out, *source.GetObject(i));
    } else {
      SaveSkinObject(out, *source.GetObject(i));
    }
  }
  source.Colors().SaveToStream(out);
  source.SysColors().SaveToStream(out);
  source.Fonts().SaveToStream(out);
}

}  // namespace

void TSeSkinFilter::ReadSkinSource(std::istream& in) {
  TSeSkinSource& source = Source();
  ReadHeader(in, source);
  ReadPlainImages(in, source, ReadWord(in));
  ReadObjectsAndTables(in, source, false);
}

void TSeSkinFilter::WriteSkinSource(std::ostream& out) {
  const TSeSkinSource& source = Source();
  WriteHeader(out, source);
  const te::TteBitmapList& images = source.Bitmaps();
  WriteWord(out, static_cast<std::uint32_t>(images.Count()));
  for (int i = 0; i < images.Count(); ++i) images.GetImage(i)->SaveToStream(out);
  WriteObjectsAndTables(out, source, false);
}

void TSeSkinFilterMaxCompression::ReadSkinSource(std::istream& in) {
  TSeSkinSource& source = Source();
  ReadHeader(in, source);
  const std::uint32_t word = ReadWord(in);
  if ((word & kFlaggedImagesMarker) == kFlaggedImagesMarker) {
    ReadFlaggedImages(in, source, word & 0xFF000FFFu);
  } else if ((word & kUnflaggedImagesMarker) == kUnflaggedImagesMarker) {
    ReadPlainImages(in, source, word & 0xFFF0FFFFu);
  } else {
    ReadBmpImages(in, source, word);
  }
  ReadObjectsAndTables(in, source, true);
}

void TSeSkinFilterMaxCompression::WriteSkinSource(std::ostream& out) {
  const TSeSkinSource& source = Source();
  WriteHeader(out, source);
  const te::TteBitmapList& images = source.Bitmaps();
  const auto count = static_cast<std::uint32_t>(images.Count());
  if (count > kMaxFlaggedImages) throw fw::EWriteError("Too many images to store in this skin layout");
  WriteWord(out, count | kFlaggedImagesMarker);
  for (int i = 0; i < images.Count(); ++i) {
    const te::TteBitmap& image = *images.GetImage(i);
    image.SaveToStream(out);
    const char flags[2] = {static_cast<char>(image.Transparent ? 1 : 0), static_cast<char>(image.AlphaBlend ? 1 : 0)};
    out.write(flags, 2);
  }
  WriteObjectsAndTables(out, source, true);
}

}  // namespace se

/*
 * Implements the shared parts of TGraphic: the Transparent and Modified flags, the change
 * notification, and loading and saving files through in-memory streams handed to LoadFromStream
 * and SaveToStream. It also defines the "Data" property that carries that stream form inside
 * components.
 */
#include "framework/graphics/graphic.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "framework/classes/prop_list.h"
#include "framework/graphics/graphics_errors.h"
#include "framework/streaming/filer.h"

namespace fw {

const TClassInfo& TGraphic::StaticClass() {
  static const auto info = MakeClassInfo<TGraphic>("TGraphic");
  return *info;
}

void TGraphic::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed();
}

void TGraphic::SetModified(bool modified) {
  // Setting the flag goes through Changed and so fires OnChange; clearing it only resets the flag.
  if (modified) {
    Changed();
  } else {
    modified_ = false;
  }
}

void TGraphic::Changed() {
  modified_ = true;
  OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EStreamError("Cannot open file \"" + path + "\"");
  // The whole file is read into memory first and decoded from a memory stream.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TMemoryStream stream(bytes);
  LoadFromStream(stream);
}

void TGraphic::SaveToFile(const std::string& path) const {
  TMemoryStream stream;
  // The image is encoded before the file is opened, so an encoding error throws without truncating
  // an existing file.
  SaveToStream(stream);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw EStreamError("Cannot create file \"" + path + "\"");
  out.write(reinterpret_cast<const char*>(stream.Bytes().data()), static_cast<std::streamsize>(stream.Bytes().size()));
  if (!out) throw EWriteError(msg::kWriteError);
}

void TGraphic::DefineProperties(TFiler& filer) {
  // !Empty() tells the filer whether there is data to write.
  filer.DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, !Empty());
}

void TGraphic::ReadData(TStream& stream) { LoadFromStream(stream); }

void TGraphic::WriteData(TStream& stream) const { SaveToStream(stream); }

}  // namespace fw

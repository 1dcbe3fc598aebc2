// TFiler: what a persistent object's DefineProperties sees, on reading and on writing. It declares
// data the object streams itself under a property name: values through the reader or writer
// (DefineProperty), or raw bytes (DefineBinaryProperty, stored as one binary value).
//
//   void TStrings::DefineProperties(TFiler& filer) {
//     filer.DefineProperty("Strings", [this](TReader& r) { ReadData(r); },
//                          [this](TWriter& w) { WriteData(w); }, Count() > 0);
//   }
#pragma once

#include <functional>
#include <string>

namespace fw {

class TReader;
class TWriter;
class TStream;

class TFiler {
 public:
  using TReaderProc = std::function<void(TReader&)>;
  using TWriterProc = std::function<void(TWriter&)>;
  using TStreamProc = std::function<void(TStream&)>;

  virtual ~TFiler() = default;

  // `has_data` says whether the writer stores the property at all.
  virtual void DefineProperty(const std::string& name, const TReaderProc& read, const TWriterProc& write,
                              bool has_data) = 0;
  virtual void DefineBinaryProperty(const std::string& name, const TStreamProc& read, const TStreamProc& write,
                                    bool has_data) = 0;
};

}  // namespace fw

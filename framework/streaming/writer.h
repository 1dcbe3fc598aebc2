// TWriter: writes components as a binary component stream. Each component is written as its class
// name, its name, the published properties whose values differ from their declared defaults (and
// whose stored rule allows), the data its DefineProperties declares, then its children as
// GetChildren lists them. Integers go in the smallest tag that holds them, strings as 8-bit text up
// to 255 bytes and long text beyond, as UTF-8 or wide text when they are not plain ASCII, colours
// and character sets by name where they have one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/component.h"
#include "framework/streaming/filer.h"
#include "framework/streaming/value_type.h"

namespace fw {

struct TPropInfo;

class TWriter : public TFiler {
 public:
  TWriter() = default;

  // Writes the signature and `root` with its children.
  void WriteRootComponent(TComponent& root);
  void WriteComponent(TComponent& component);

  const std::vector<std::uint8_t>& Bytes() const { return out_; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(out_); }
  TComponent* Root() const { return root_; }

  // Values, for DefineProperty writers.
  void WriteValue(TValueType type) { out_.push_back(static_cast<std::uint8_t>(type)); }
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  void WriteInteger(std::int64_t value);
  void WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }
  void WriteFloat(long double value);
  void WriteSingle(float value);
  void WriteCurrency(std::int64_t scaled_by_10000);
  void WriteDate(double value);
  // UTF-8 text: tag 6 or 12 when it is plain ASCII (or not UTF-8 at all), else tag 20.
  void WriteString(std::string_view value);
  void WriteWideString(std::u16string_view value);
  void WriteIdent(std::string_view ident);
  void WriteBinary(std::span<const std::uint8_t> data);
  // 8-bit text as it stands: tag 6 up to 255 bytes, tag 12 beyond.
  void WriteAnsiString(std::string_view value);
  // A property name, which is at most 255 bytes.
  void WritePropName(std::string_view name) { WriteShortString(name); }
  // One length byte and the text (class and object names, set members).
  void WriteShortString(std::string_view text);
  // The start of an object: the prefix byte with `flags` (and the child position when flagged),
  // then the class and object names. A class name of 240 characters or more gets an empty
  // prefix byte in front, because its length byte alone would be taken for one.
  void WriteObjectStart(unsigned flags, std::int64_t child_position, std::string_view class_name,
                        std::string_view name);
  void WriteRawByte(std::uint8_t byte) { out_.push_back(byte); }
  void WriteSignature() { out_.insert(out_.end(), kStreamSignature, kStreamSignature + 4); }

  void DefineProperty(const std::string& name, const TReaderProc& read, const TWriterProc& write,
                      bool has_data) override;
  void DefineBinaryProperty(const std::string& name, const TStreamProc& read, const TStreamProc& write,
                            bool has_data) override;

 private:
  void WriteProperties(TPersistent& instance);
  void WriteProperty(TPersistent& instance, const TPropInfo& info);
  void WriteCollection(class TCollection& collection);
  std::string ReferenceName(const TComponent* component) const;
  void WriteRaw32(std::uint32_t value);
  void WriteRaw64(std::uint64_t value);
  void WriteBytes(const void* data, std::size_t size);

  std::vector<std::uint8_t> out_;
  TComponent* root_ = nullptr;
  std::string prefix_;
};

}  // namespace fw

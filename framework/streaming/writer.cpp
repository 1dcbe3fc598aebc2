/*
 * Serialises a component tree into the in-memory byte vector out_, with every multi-byte value
 * written low byte first. WriteRootComponent writes the signature and pins root_, then
 * WriteComponent recurses: object start, properties, a list end, children, another list end.
 * WriteProperties writes the stored published properties, then lets DefineProperties call back
 * into DefineProperty or DefineBinaryProperty. Two pieces of state are shared across the
 * recursion. prefix_ is put in front of property names of nested persistent objects and is cleared
 * inside collections. root_ decides how component references are named and which method handlers
 * are written.
 */
#include "framework/streaming/writer.h"

#include <cmath>
#include <cstring>

#include "framework/classes/charsets.h"
#include "framework/classes/collection.h"
#include "framework/classes/colors.h"
#include "framework/classes/exceptions.h"
#include "framework/classes/scope_exit.h"
#include "framework/classes/stream.h"
#include "framework/classes/text_utils.h"
#include "framework/streaming/float80.h"

namespace fw {

namespace {

// An empty view counts as ASCII; the first unit of 0x80 or above makes it false.
bool IsAsciiWide(std::u16string_view text) {
  for (char16_t c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

}  // namespace

void TWriter::WriteBytes(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  out_.insert(out_.end(), p, p + size);
}

// Little-endian, so 0x01020304 goes out as 04 03 02 01.
void TWriter::WriteRaw32(std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void TWriter::WriteRaw64(std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The length check comes before anything is pushed, so a refused name adds no bytes; the message
// quotes at most the first 64 bytes.
void TWriter::WriteShortString(std::string_view text) {
  if (text.size() > 255) throw EWriteError("Name too long: " + std::string(text.substr(0, 64)));
  out_.push_back(static_cast<std::uint8_t>(text.size()));
  WriteBytes(text.data(), text.size());
}

void TWriter::WriteObjectStart(unsigned flags, std::int64_t child_position, std::string_view class_name,
                               std::string_view name) {
  // Only the low four flag bits reach the prefix byte. The child position follows only with
  // ffChildPos, as an ordinary tagged integer.
  if (flags != 0 || class_name.size() >= 0xF0) {
    WriteRawByte(static_cast<std::uint8_t>(0xF0 | (flags & 0x0F)));
    if (flags & ffChildPos) WriteInteger(child_position);
  }
  WriteShortString(class_name);
  WriteShortString(name);
}

// Picks the smallest tag that holds the value: 100 gives vaInt8 64, 200 gives vaInt16 C8 00, and
// -129 gives vaInt16 7F FF.
void TWriter::WriteInteger(std::int64_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) {
    WriteValue(vaInt8);
    out_.push_back(static_cast<std::uint8_t>(value));
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    WriteValue(vaInt16);
    out_.push_back(static_cast<std::uint8_t>(value));
    out_.push_back(static_cast<std::uint8_t>(value >> 8));
  } else if (value >= INT32_MIN && value <= INT32_MAX) {
    WriteValue(vaInt32);
    WriteRaw32(static_cast<std::uint32_t>(value));
  } else {
    WriteValue(vaInt64);
    WriteRaw64(static_cast<std::uint64_t>(value));
  }
}

// Always ten bytes in EncodeExtended's form, whatever precision long double has on the platform.
void TWriter::WriteFloat(long double value) {
  WriteValue(vaExtended);
  std::uint8_t bytes[10];
  EncodeExtended(value, bytes);
  WriteBytes(bytes, 10);
}

// The raw IEEE bits of the float, not a converted value.
void TWriter::WriteSingle(float value) {
  WriteValue(vaSingle);
  std::uint32_t bits;
  std::memcpy(&bits, &value, 4);
  WriteRaw32(bits);
}

void TWriter::WriteCurrency(std::int64_t scaled_by_10000) {
  WriteValue(vaCurrency);
  WriteRaw64(static_cast<std::uint64_t>(scaled_by_10000));
}

void TWriter::WriteDate(double value) {
  WriteValue(vaDate);
  std::uint64_t bits;
  std::memcpy(&bits, &value, 8);
  WriteRaw64(bits);
}

void TWriter::WriteString(std::string_view value) {
  // Plain ASCII, or bytes that are not valid UTF-8, go out as they stand through WriteAnsiString.
  // Two-byte "é" in UTF-8 becomes vaUTF8String with count 2.
  if (IsAscii(value) || !IsValidUtf8(value)) {
    WriteAnsiString(value);
    return;
  }
  if (value.size() > INT32_MAX) throw EWriteError("String too long");
  WriteValue(vaUTF8String);
  WriteRaw32(static_cast<std::uint32_t>(value.size()));
  WriteBytes(value.data(), value.size());
}

void TWriter::WriteAnsiString(std::string_view value) {
  // 255 bytes still fit the one-byte length of vaString; 256 bytes switch to vaLString with a
  // 32-bit count.
  if (value.size() <= 255) {
    WriteValue(vaString);
    WriteShortString(value);
    return;
  } else {
    WriteValue(vaLString);
  }
  if (value.size() > INT32_MAX) throw EWriteError("String too long");
  WriteRaw32(static_cast<std::uint32_t>(value.size()));
  WriteBytes(value.data(), value.size());
}

void TWriter::WriteWideString(std::u16string_view value) {
  // Plain-ASCII wide text is narrowed to UTF-8, so it lands in vaString or vaLString. The count of
  // vaWString is in UTF-16 units, and the INT32_MAX / 2 limit keeps its byte size within a signed
  // 32-bit range.
  if (IsAsciiWide(value)) {
    WriteString(Utf16ToUtf8(value));
    return;
  }
  if (value.size() > INT32_MAX / 2) throw EWriteError("String too long");
  WriteValue(vaWString);
  WriteRaw32(static_cast<std::uint32_t>(value.size()));
  for (char16_t c : value) {
    out_.push_back(static_cast<std::uint8_t>(c));
    out_.push_back(static_cast<std::uint8_t>(c >> 8));
  }
}

void TWriter::WriteIdent(std::string_view ident) {
  // The match is case-sensitive: "true" is written as a vaIdent with its name, not as vaTrue.
  if (ident == "False") {
    WriteValue(vaFalse);
  } else if (ident == "True") {
    WriteValue(vaTrue);
  } else if (ident == "nil") {
    WriteValue(vaNil);
  } else {
    WriteValue(vaIdent);
    WriteShortString(ident);
  }
}

void TWriter::WriteBinary(std::span<const std::uint8_t> data) {
  if (data.size() > INT32_MAX) throw EWriteError("Binary value too long");
  WriteValue(vaBinary);
  WriteRaw32(static_cast<std::uint32_t>(data.size()));
  WriteBytes(data.data(), data.size());
}

// The read procedure is not used here. Nothing at all is written when has_data is false or there
// is no writer, so the name never appears without a value.
void TWriter::DefineProperty(const std::string& name, const TReaderProc&, const TWriterProc& write, bool has_data) {
  if (!has_data || !write) return;
  WritePropName(prefix_ + name);
  write(*this);
}

void TWriter::DefineBinaryProperty(const std::string& name, const TStreamProc&, const TStreamProc& write,
                                   bool has_data) {
  if (!has_data || !write) return;
  // The data is gathered first, so its length is known before the vaBinary count is written.
  TMemoryStream data;
  write(data);
  WritePropName(prefix_ + name);
  WriteBinary(data.View());
}

void TWriter::WriteRootComponent(TComponent& root) {
  WriteSignature();
  // root_ is restored when this returns, so a later WriteRootComponent starts fresh.
  ScopedValue<TComponent*> scoped_root(root_, &root);
  WriteComponent(root);
}

void TWriter::WriteComponent(TComponent& component) {
  // Nested calls keep the outer root; only a top-level call with no root uses the component
  // itself. csWriting is cleared by the scope guard even if writing throws.
  ScopedValue<TComponent*> scoped_root(root_, root_ != nullptr ? root_ : &component);
  component.IncludeState(csWriting);
  ScopeExit writing_done([&component] { component.ExcludeState(csWriting); });
  WriteObjectStart(0, 0, component.ClassName(), component.Name());
  WriteProperties(component);
  // The first list end closes the property list, and the second closes the child list.
  WriteListEnd();
  component.GetChildren([this](TComponent* child) { WriteComponent(*child); }, root_);
  WriteListEnd();
}

void TWriter::WriteProperties(TPersistent& instance) {
  // Published properties are written first, in the order the class lists them, then the data from
  // DefineProperties.
  for (const TPropInfo* info : instance.ClassType().Properties()) {
    if (info->IsStored(instance)) WriteProperty(instance, *info);
  }
  instance.DefineProperties(*this);
}

std::string TWriter::ReferenceName(const TComponent* component) const {
  // An empty result makes the caller skip the property. The root, components owned by the root and
  // unowned components get their bare name; others get "Owner.Name", or nothing when the owner is
  // unnamed.
  if (component == nullptr || component->Name().empty()) return {};
  if (component == root_ || component->Owner() == root_ || component->Owner() == nullptr) return component->Name();
  if (component->Owner()->Name().empty()) return {};
  return component->Owner()->Name() + "." + component->Name();
}

void TWriter::WriteProperty(TPersistent& instance, const TPropInfo& info) {
  const std::string name = prefix_ + info.name;
  switch (info.kind) {
    case TPropKind::kInteger:
    case TPropKind::kInt64:
    case TPropKind::kBoolean:
    case TPropKind::kEnumeration:
    case TPropKind::kSet:
    case TPropKind::kColor:
    case TPropKind::kCharset: {
      std::int64_t value = info.get_ordinal(instance);
      // A property equal to its declared default is left out; one with no default is always
      // written.
      if (info.default_ordinal && *info.default_ordinal == value) return;
      WritePropName(name);
      if (info.kind == TPropKind::kBoolean) {
        WriteBoolean(value != 0);
      } else if (info.kind == TPropKind::kEnumeration && !info.enum_info->Name(value).empty()) {
        WriteIdent(info.enum_info->Name(value));
      } else if (info.kind == TPropKind::kSet) {
        // Members are written by name for each set bit, and the list ends with an empty name. A
        // set bit whose enumeration has no name is dropped.
        WriteValue(vaSet);
        for (unsigned bit = 0; bit < 64; ++bit) {
          if ((static_cast<std::uint64_t>(value) >> bit) & 1) {
            std::string_view member = info.enum_info->Name(bit);
            if (!member.empty()) WriteShortString(member);
          }
        }
        WriteShortString("");
      } else if (info.kind == TPropKind::kColor) {
        std::string_view ident = ColorToIdent(static_cast<TColor>(value));
        if (!ident.empty()) {
          WriteIdent(ident);
        } else {
          // The low 32 bits are written as a signed number, so 0xFF000000 becomes -16777216 and
          // takes vaInt32.
          WriteInteger(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
        }
      } else if (info.kind == TPropKind::kCharset && !CharsetToIdent(static_cast<TFontCharset>(value)).empty()) {
        WriteIdent(CharsetToIdent(static_cast<TFontCharset>(value)));
      } else {
        WriteInteger(value);
      }
      return;
    }
    case TPropKind::kFloat: {
      double value = info.get_float(instance);
      if (info.default_float && *info.default_float == value) return;
      WritePropName(name);
      switch (info.float_type) {
        case TFloatType::kSingle: WriteSingle(static_cast<float>(value)); break;
        case TFloatType::kCurrency:
          // Scaling by 10000 must stay within int64: 922337203685477 × 10000 is just under
          // INT64_MAX. For example, 1.5 is written as 15000.
          if (!std::isfinite(value) || std::fabs(value) >= 922337203685477.0) throw EWriteError(msg::kInvalidPropertyValue);
          WriteCurrency(std::llround(value * 10000.0));
          break;
        case TFloatType::kDate: WriteDate(value); break;
        case TFloatType::kExtended:
        case TFloatType::kDouble: WriteFloat(value); break;
      }
      return;
    }
    case TPropKind::kString: {
      std::string value = info.get_string(instance);
      if (value == info.default_string) return;
      WritePropName(name);
      WriteString(value);
      return;
    }
    case TPropKind::kWideString: {
      std::u16string value = info.get_wide(instance);
      if (value == info.default_wide) return;
      WritePropName(name);
      WriteWideString(value);
      return;
    }
    case TPropKind::kObject: {
      TObject* object = info.get_object(instance);
      if (auto* collection = As<TCollection>(object)) {
        // An empty collection is left out entirely, name included.
        if (collection->Count() == 0) return;
        WritePropName(name);
        WriteCollection(*collection);
      } else if (auto* sub = As<TPersistent>(object)) {
        // A nested persistent object gets no name of its own; its properties are written inline as
        // "Name.Sub".
        ScopedValue<std::string> scoped_prefix(prefix_, name + ".");
        WriteProperties(*sub);
      }
      return;
    }
    case TPropKind::kComponent: {
      std::string reference = ReferenceName(As<TComponent>(info.get_object(instance)));
      if (reference.empty()) return;
      WritePropName(name);
      WriteIdent(reference);
      return;
    }
    case TPropKind::kIgnored: return;
    case TPropKind::kMethod: {
      TMethod method = info.get_method(instance);
      // Only handlers bound to root_ are written, by the handler's name.
      if (!method.Assigned() || method.data != root_) return;
      WritePropName(name);
      WriteIdent(method.code->name);
      return;
    }
  }
}

void TWriter::WriteCollection(TCollection& collection) {
  // Item property names stand alone. Each item is a list of its properties, and a final list end
  // closes the collection.
  ScopedValue<std::string> scoped_prefix(prefix_, std::string());
  WriteValue(vaCollection);
  for (int i = 0; i < collection.Count(); ++i) {
    WriteListBegin();
    WriteProperties(*collection.Items(i));
    WriteListEnd();
  }
  WriteListEnd();
}

}  // namespace fw

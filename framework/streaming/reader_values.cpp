// The value half of TReader: tags and the values they carry, for property readers and
// DefineProperty readers alike.
#include "framework/streaming/reader.h"

#include "framework/classes/text_utils.h"
#include "framework/streaming/reader_values.h"

namespace fw {

using reader_detail::InvalidValue;
using reader_detail::IsIntegerTag;

// The count is raised before the test and lowered again on failure, because a constructor that
// throws never reaches the destructor that would undo it.
TReader::NestingGuard::NestingGuard(TReader& reader) : reader_(reader) {
  if (++reader_.nesting_ > kMaxStreamNesting) {
    --reader_.nesting_;
    throw EReadError("Stream nesting too deep");
  }
}

// Only peeks, so the tag byte stays in the source. Any byte above vaUTF8String, the last tag
// accepted, is rejected as a bad image instead of being cast to an unknown enumerator.
TValueType TReader::NextValue() const {
  std::uint8_t tag = source_.PeekByte();
  if (tag > vaUTF8String) throw EReadError(msg::kInvalidImage);
  return static_cast<TValueType>(tag);
}

TValueType TReader::ReadValue() {
  TValueType t = NextValue();
  source_.ReadByte();
  return t;
}

void TReader::CheckValue(TValueType expected) {
  if (ReadValue() != expected) InvalidValue();
}

bool TReader::EndOfList() const { return source_.PeekByte() == vaNull; }

// Each integer tag is followed by a payload of its own width. The vaInt8 byte is taken as signed,
// so 0xFF yields -1.
std::int64_t TReader::ReadInt64() {
  switch (ReadValue()) {
    case vaInt8: return static_cast<std::int8_t>(source_.ReadByte());
    case vaInt16: return source_.ReadInt16();
    case vaInt32: return source_.ReadInt32();
    case vaInt64: return source_.ReadInt64();
    default: InvalidValue();
  }
}

// Any integer tag is accepted, vaInt64 included, as long as the value fits in 32 bits. For
// example, 3000000000 stored as vaInt64 is rejected.
std::int32_t TReader::ReadInteger() {
  std::int64_t v = ReadInt64();
  if (v < INT32_MIN || v > INT32_MAX) InvalidValue();
  return static_cast<std::int32_t>(v);
}

bool TReader::ReadBoolean() {
  TValueType t = ReadValue();
  if (t != vaFalse && t != vaTrue) InvalidValue();
  return t == vaTrue;
}

// Integer tags are widened, so a value stored as vaInt8 5 reads as 5.0. Currency holds
// ten-thousandths in an int64, so a stored 12345 reads as 1.2345.
long double TReader::ReadFloat() {
  TValueType t = NextValue();
  if (IsIntegerTag(t)) return static_cast<long double>(ReadInt64());
  ReadValue();
  switch (t) {
    case vaExtended: return source_.ReadExtended();
    case vaSingle: return source_.ReadSingle();
    case vaDate: return source_.ReadDouble();
    case vaCurrency: return static_cast<long double>(source_.ReadInt64()) / 10000.0L;
    default: InvalidValue();
  }
}

std::string TReader::ReadString() {
  switch (ReadValue()) {
    case vaString: return source_.ReadShortString();
    case vaLString:
    case vaUTF8String: return source_.ReadLongString();
    case vaWString: return Utf16ToUtf8(source_.ReadWideString());
    default: InvalidValue();
  }
}

// A vaWString payload is returned unconverted. Every other tag goes through ReadString, so a tag
// that is not a string still fails there.
std::u16string TReader::ReadWideString() {
  if (NextValue() == vaWString) {
    ReadValue();
    return source_.ReadWideString();
  }
  // The 8-bit code page of this system is UTF-8.
  return Utf8ToUtf16(ReadString());
}

// vaNull gives an empty string instead of an error.
std::string TReader::ReadIdent() {
  switch (ReadValue()) {
    case vaIdent: return source_.ReadShortString();
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    case vaNull: return "";
    default: InvalidValue();
  }
}

// A set body is a run of short-string member names, ended by an empty one.
void TReader::SkipSetBody() {
  while (!source_.ReadShortString().empty()) {
  }
}

// Each call counts one nesting level, recursive calls for list elements and item values included.
// Deep input therefore ends in a read error before the stack runs out.
void TReader::SkipValue() {
  NestingGuard guard(*this);
  switch (ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil: break;
    case vaList:
      while (!EndOfList()) SkipValue();
      ReadListEnd();
      break;
    case vaInt8: source_.ReadBytes(1); break;
    case vaInt16: source_.ReadBytes(2); break;
    case vaInt32:
    case vaSingle: source_.ReadBytes(4); break;
    case vaInt64:
    case vaCurrency:
    case vaDate: source_.ReadBytes(8); break;
    case vaExtended: source_.ReadBytes(10); break;
    case vaString:
    case vaIdent: source_.ReadShortString(); break;
    case vaLString:
    case vaUTF8String:
    case vaBinary: source_.ReadLongString(); break;
    case vaWString: source_.ReadWideString(); break;
    case vaSet: SkipSetBody(); break;
    case vaCollection:
      while (!EndOfList()) {
        // An item may be preceded by an integer index. Each item is then a list of name/value
        // pairs closed by vaNull, and a last vaNull closes the collection.
        if (IsIntegerTag(NextValue())) ReadInt64();
        ReadListBegin();
        while (!EndOfList()) {
          source_.ReadShortString();
          SkipValue();
        }
        ReadListEnd();
      }
      ReadListEnd();
      break;
  }
}

}  // namespace fw

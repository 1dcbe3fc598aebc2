/*
 * Converts a binary component stream into its indented text form in a single pass over the bytes.
 * BinaryToText reads through a TByteSource and appends to one output string. ConvertObject writes
 * an object's header, then its properties through ConvertProperty and ConvertValue, then its
 * children recursively; each list ends with a null tag. level_ tracks indentation, while depth_
 * counts recursion and is checked by Nest. Strings go through WriteQuoted, which splits them into
 * quoted runs and #codes and wraps long ones; text_ or wide_ tells AppendUnits which string is
 * being written.
 */
#include <charconv>
#include <cstring>
#include <string>

#include "framework/classes/exceptions.h"
#include "framework/classes/text_utils.h"
#include "framework/streaming/byte_source.h"
#include "framework/streaming/object_text.h"
#include "framework/streaming/value_type.h"

namespace fw {

namespace {

// Strings longer than this many source units start on their own line and wrap with " +" once a
// line would pass this length.
constexpr std::size_t kStringLineLength = 64;

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
// Binary values of at least this many bytes go on separate lines, with this many bytes on each
// line.
constexpr std::size_t kBinaryLineBytes = 32;

// std::to_chars without a format gives the shortest text that reads back to the same value.
std::string FormatNumber(long double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatNumber(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatNumber(float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// An extended float keeps a decimal point or an exponent so that it reads back as a float.
std::string FormatExtended(long double value) {
  std::string text = FormatNumber(value);
  // Example: 3 formats as "3" and becomes "3.0"; "1e+20", "inf" and "nan" already contain one of
  // these letters and stay as they are.
  if (text.find_first_of(".eEni") == std::string::npos) text += ".0";
  return text;
}

// Currency is an integer count of ten-thousandths; written exactly.
std::string FormatCurrency(std::int64_t scaled) {
  bool negative = scaled < 0;
  // The magnitude is taken in unsigned arithmetic, so the most negative value also gets a correct
  // magnitude.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / 10000);
  // Example: 12345 gives "1" and fraction 2345, so "1.2345"; 10050 gives fraction 50, padded to
  // "0050" and trimmed to "005", so "1.005"; -15000 gives "-1.5".
  std::uint64_t fraction = magnitude % 10000;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    digits.insert(0, 4 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    text += '.';
    text += digits;
  }
  return text;
}

// Names in the text form are identifiers, dotted for paths; anything else could not be read back.
bool IsTextName(std::string_view name) {
  // Example: "Font.Name" and "_x1" pass; "1abc", ".x", "a-b" and the empty name fail.
  if (name.empty() || IsDigitChar(name[0]) || name[0] == '.') return false;
  for (char c : name) {
    if (!IsDigitChar(c) && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.')) return false;
  }
  return true;
}

std::string CheckedName(std::string name, bool may_be_empty = false) {
  // Only object names may be empty; class and property names may not. The error message shows at
  // most 32 characters of the name.
  if ((may_be_empty && name.empty()) || IsTextName(name)) return name;
  throw EReadError("Name cannot be written as text: " + name.substr(0, 32));
}

class BinaryToText {
 public:
  explicit BinaryToText(std::span<const std::uint8_t> binary) : source_(binary) {}

  std::string Convert() {
    // The four signature bytes are checked before anything else, and a stream shorter than four
    // bytes gets the same error.
    if (source_.Remaining() < 4 || std::memcmp(source_.ReadBytes(4).data(), kStreamSignature, 4) != 0) {
      throw EReadError(msg::kInvalidImage);
    }
    ConvertObject();
    return std::move(out_);
  }

 private:
  // Counts recursion in depth_ for the scope of one object or value and raises once
  // kMaxStreamNesting is exceeded. The count is restored on exit, including when an exception
  // unwinds.
  class Nest {
   public:
    explicit Nest(int& depth) : depth_(depth) {
      if (++depth_ > kMaxStreamNesting) {
        --depth_;
        throw EReadError("Stream nesting too deep");
      }
    }
    ~Nest() { --depth_; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;

   private:
    int& depth_;
  };

  void Indent() { out_.append(static_cast<std::size_t>(level_) * 2, ' '); }
  void NewLine() {
    out_ += "\r\n";
    Indent();
  }
  // Property, child and item lists all end at a vaNull tag; it is peeked here and consumed
  // separately by ReadListEnd.
  bool EndOfList() const { return source_.PeekByte() == vaNull; }
  void ReadListEnd() {
    if (source_.ReadByte() != vaNull) throw EReadError(msg::kInvalidImage);
  }

  std::int64_t ReadIntegerValue(std::uint8_t tag) {
    switch (tag) {
      // The int8 case sign-extends the byte. Callers check the tag first, and any other tag falls
      // through to the 64-bit read.
      case vaInt8: return static_cast<std::int8_t>(source_.ReadByte());
      case vaInt16: return source_.ReadInt16();
      case vaInt32: return source_.ReadInt32();
      default: return source_.ReadInt64();
    }
  }

  void ConvertObject() {
    Nest nest(depth_);
    unsigned flags = 0;
    std::int64_t position = 0;
    // A byte whose high four bits are all set is a prefix carrying flags in its low four bits;
    // without one, the object starts directly with its class name.
    if ((source_.PeekByte() & 0xF0) == 0xF0) {
      flags = source_.ReadByte() & 0x0F;
      if (flags & ffChildPos) {
        std::uint8_t tag = source_.ReadByte();
        if (tag != vaInt8 && tag != vaInt16 && tag != vaInt32 && tag != vaInt64) throw EReadError(msg::kInvalidImage);
        position = ReadIntegerValue(tag);
      }
    }
    std::string class_name = CheckedName(source_.ReadShortString());
    std::string object_name = CheckedName(source_.ReadShortString(), true);
    Indent();
    // ffInherited takes precedence when both flags are set. Example: ffChildPos with position 2,
    // name Button1 and class TButton gives "object Button1: TButton [2]".
    out_ += (flags & ffInherited) ? "inherited " : (flags & ffInline) ? "inline " : "object ";
    if (!object_name.empty()) {
      out_ += object_name;
      out_ += ": ";
    }
    out_ += class_name;
    if (flags & ffChildPos) out_ += " [" + std::to_string(position) + "]";
    out_ += "\r\n";
    // Properties and children are indented one level deeper than the header, and each of the two
    // lists is closed by vaNull.
    ++level_;
    while (!EndOfList()) ConvertProperty();
    ReadListEnd();
    while (!EndOfList()) ConvertObject();
    ReadListEnd();
    --level_;
    Indent();
    out_ += "end\r\n";
  }

  void ConvertProperty() {
    std::string name = CheckedName(source_.ReadShortString());
    Indent();
    out_ += name;
    out_ += " = ";
    ConvertValue();
    out_ += "\r\n";
  }

  // Numbers other than integers and extended floats get a suffix (s, c or d), so the text keeps
  // the type the value was stored with.
  void ConvertValue() {
    Nest nest(depth_);
    std::uint8_t tag = source_.ReadByte();
    switch (tag) {
      // Each list item goes on its own deeper line, and ")" follows the last item directly.
      case vaList:
        out_ += "(";
        ++level_;
        while (!EndOfList()) {
          NewLine();
          ConvertValue();
        }
        ReadListEnd();
        --level_;
        out_ += ")";
        break;
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64: out_ += std::to_string(ReadIntegerValue(tag)); break;
      case vaExtended: out_ += FormatExtended(source_.ReadExtended()); break;
      case vaSingle: out_ += FormatNumber(source_.ReadSingle()) + "s"; break;
      case vaCurrency: out_ += FormatCurrency(source_.ReadInt64()) + "c"; break;
      case vaDate: out_ += FormatNumber(source_.ReadDouble()) + "d"; break;
      case vaString: WriteText(source_.ReadShortString()); break;
      case vaLString: WriteText(source_.ReadLongString()); break;
      case vaWString: WriteWideText(source_.ReadWideString()); break;
      // UTF-8 strings are converted to UTF-16, so their non-ASCII characters come out as #codes,
      // as in wide strings.
      case vaUTF8String: WriteWideText(Utf8ToUtf16(source_.ReadLongString())); break;
      case vaIdent: out_ += CheckedName(source_.ReadShortString()); break;
      case vaFalse: out_ += "False"; break;
      case vaTrue: out_ += "True"; break;
      case vaNil: out_ += "nil"; break;
      case vaBinary: WriteBinary(source_.ReadSizedBytes()); break;
      // A set is a run of short strings ended by an empty one; e.g. members fsBold and fsItalic
      // give "[fsBold, fsItalic]".
      case vaSet: {
        out_ += "[";
        bool first = true;
        for (;;) {
          std::string member = source_.ReadShortString();
          if (member.empty()) break;
          if (!first) out_ += ", ";
          out_ += CheckedName(std::move(member));
          first = false;
        }
        out_ += "]";
        break;
      }
      case vaCollection: ConvertCollection(); break;
      default: throw EReadError(msg::kInvalidImage);
    }
  }

  // Items are enclosed in < and >. An item may start with an integer order value, shown as " [n]",
  // and must then have a vaList of properties closed by vaNull.
  void ConvertCollection() {
    out_ += "<";
    ++level_;
    while (!EndOfList()) {
      NewLine();
      out_ += "item";
      std::uint8_t tag = source_.PeekByte();
      if (tag == vaInt8 || tag == vaInt16 || tag == vaInt32 || tag == vaInt64) {
        out_ += " [" + std::to_string(ReadIntegerValue(source_.ReadByte())) + "]";
      }
      out_ += "\r\n";
      if (source_.ReadByte() != vaList) throw EReadError(msg::kInvalidImage);
      ++level_;
      while (!EndOfList()) ConvertProperty();
      ReadListEnd();
      --level_;
      Indent();
      out_ += "end";
    }
    ReadListEnd();
    --level_;
    out_ += ">";
  }

  void WriteBinary(std::span<const std::uint8_t> data) {
    static const char kHex[] = "0123456789ABCDEF";
    out_ += "{";
    // Example: 40 bytes give two indented lines, holding 32 bytes and 8 bytes; 5 bytes stay inline
    // between the braces.
    bool multiline = data.size() >= kBinaryLineBytes;
    if (multiline) ++level_;
    for (std::size_t i = 0; i < data.size(); ++i) {
      if (multiline && i % kBinaryLineBytes == 0) NewLine();
      out_ += kHex[data[i] >> 4];
      out_ += kHex[data[i] & 15];
    }
    if (multiline) --level_;
    out_ += "}";
  }

  // One piece of a string: `length` units of the source, shown either as a #code or quoted.
  struct Piece {
    std::size_t length;
    bool as_code;
    unsigned code;
    unsigned second_code = 0;  // the low half of a surrogate pair
  };

  template <class Next>
  void WriteQuoted(std::size_t total, Next next_piece) {
    // Line length counts source units, not output characters, so a code such as #13 counts as one.
    // Example: a 100-character ASCII string starts on a new deeper line with 64 characters, then "
    // +", then 36 characters.
    bool multiline = total > kStringLineLength;
    if (multiline) {
      ++level_;
      NewLine();
    }
    bool quoted = false;
    std::size_t on_line = 0;
    for (std::size_t i = 0; i < total;) {
      Piece piece = next_piece(i);
      // A piece is never split. Before a piece that would pass the limit, any open quote is closed
      // and the string continues after " +" on a fresh line; the first piece on a line is always
      // taken, whatever its length.
      if (on_line > 0 && on_line + piece.length > kStringLineLength) {
        if (quoted) out_ += "'";
        quoted = false;
        out_ += " +";
        NewLine();
        on_line = 0;
      }
      // Codes sit outside the quotes, so an open quoted run is closed first; e.g. a'b becomes
      // 'a'#39'b'.
      if (piece.as_code) {
        if (quoted) out_ += "'";
        quoted = false;
        AppendCode(piece.code);
        if (piece.second_code != 0) AppendCode(piece.second_code);
      } else {
        if (!quoted) out_ += "'";
        quoted = true;
        AppendUnits(i, piece.length);
      }
      on_line += piece.length;
      i += piece.length;
    }
    if (quoted) out_ += "'";
    if (multiline) --level_;
  }

  void WriteText(const std::string& text) {
    if (text.empty()) {
      out_ += "''";
      return;
    }
    text_ = &text;
    wide_ = nullptr;
    WriteQuoted(text.size(), [&text](std::size_t i) {
      auto c = static_cast<unsigned char>(text[i]);
      // Control characters and the quote character become codes; all other ASCII is quoted as it
      // is.
      if (c < 32 || c == '\'') return Piece{1, true, c};
      if (c < 0x80) return Piece{1, false, 0};
      // A multi-byte character stays on one line; a stray byte stands alone.
      std::size_t len = Utf8SequenceLength(text, i);
      return Piece{len == 0 ? 1 : len, false, 0};
    });
  }

  void WriteWideText(const std::u16string& text) {
    if (text.empty()) {
      out_ += "''";
      return;
    }
    text_ = nullptr;
    wide_ = &text;
    WriteQuoted(text.size(), [&text](std::size_t i) {
      char16_t c = text[i];
      // A valid surrogate pair is one piece of two units written as two codes, so a wrap never
      // separates the halves; every other unit from 0x80 up becomes a single code.
      bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      if (pair) return Piece{2, true, c, text[i + 1]};
      if (c < 32 || c == u'\'' || c >= 0x80) return Piece{1, true, c};
      return Piece{1, false, 0};
    });
  }

  void AppendCode(unsigned code) {
    out_ += '#';
    out_ += std::to_string(code);
  }

  void AppendUnits(std::size_t start, std::size_t length) {
    if (text_ != nullptr) {
      out_.append(*text_, start, length);
    } else {
      // Wide units reaching this point are printable ASCII other than the quote, so narrowing each
      // one to char keeps it unchanged.
      for (std::size_t k = 0; k < length; ++k) out_ += static_cast<char>((*wide_)[start + k]);
    }
  }

  TByteSource source_;
  std::string out_;
  int level_ = 0;
  int depth_ = 0;
  // Exactly one of text_ and wide_ is set, during WriteText or WriteWideText, to the string that
  // AppendUnits copies from.
  const std::string* text_ = nullptr;
  const std::u16string* wide_ = nullptr;
};

}  // namespace

std::string ObjectBinaryToText(std::span<const std::uint8_t> binary) { return BinaryToText(binary).Convert(); }

bool IsBinaryComponentStream(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), kStreamSignature, 4) == 0;
}

}  // namespace fw

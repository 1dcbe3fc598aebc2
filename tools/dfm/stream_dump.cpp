#include "tools/dfm/stream_dump.h"

#include <cstdio>
#include <exception>

#include "framework/classes/exceptions.h"
#include "framework/streaming/byte_source.h"
#include "framework/streaming/value_type.h"

namespace q88dfm {

namespace {

class Dumper {
 public:
  explicit Dumper(std::span<const std::uint8_t> bytes) : source_(bytes) {}

  std::string Run() {
    try {
      Line("signature " + Printable(source_.ReadBytes(4)));
      Object();
      if (!source_.AtEnd()) Line(std::to_string(source_.Remaining()) + " bytes follow the object");
    } catch (const std::exception& e) {
      Line(std::string("error: ") + e.what());
    }
    return out_;
  }

 private:
  static std::string Printable(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (std::uint8_t b : bytes) out += (b >= 32 && b < 127) ? static_cast<char>(b) : '?';
    return out;
  }
  // Text as it stands, with control characters as \xNN.
  static std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (unsigned char c : text) {
      if (c < 32) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
        out += buffer;
      } else {
        out += static_cast<char>(c);
      }
    }
    out += '\'';
    return out;
  }

  void Line(const std::string& text) {
    char offset[16];
    std::snprintf(offset, sizeof offset, "%08zX  ", start_);
    out_ += offset;
    out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    out_ += text;
    out_ += '\n';
    start_ = source_.Position();
  }

  void Object() {
    if (++depth_ > fw::kMaxStreamNesting) throw fw::EReadError("Stream nesting too deep");
    std::string prefix;
    if ((source_.PeekByte() & 0xF0) == 0xF0) {
      unsigned flags = source_.ReadByte() & 0x0F;
      prefix = "prefix flags " + std::to_string(flags) + " ";
      if (flags & fw::ffChildPos) {
        std::uint8_t tag = source_.ReadByte();
        prefix += "position ";
        prefix += std::to_string(tag == fw::vaInt8    ? static_cast<std::int8_t>(source_.ReadByte())
                                 : tag == fw::vaInt16 ? source_.ReadInt16()
                                 : tag == fw::vaInt32 ? source_.ReadInt32()
                                                      : source_.ReadInt64());
        prefix += ' ';
      }
    }
    std::string class_name = source_.ReadShortString();
    std::string name = source_.ReadShortString();
    Line(prefix + "object " + name + ": " + class_name);
    ++depth_;
    while (source_.PeekByte() != fw::vaNull) {
      std::string property = source_.ReadShortString();
      Value(property + " = ");
    }
    source_.ReadByte();
    Line("end of properties");
    while (source_.PeekByte() != fw::vaNull) Object();
    source_.ReadByte();
    --depth_;
    Line("end of children");
    --depth_;
  }

  // Lists the value as `label` followed by its tag and contents.
  void Value(const std::string& label) {
    if (++depth_ > 3 * fw::kMaxStreamNesting) throw fw::EReadError("Stream nesting too deep");
    std::uint8_t tag = source_.ReadByte();
    std::string tag_name(fw::EnumInfo(fw::TValueType{}).Name(tag));
    if (tag_name.empty()) throw fw::EReadError("unknown tag " + std::to_string(tag));
    std::string text = label + tag_name;
    switch (tag) {
      case fw::vaInt8: text += " " + std::to_string(static_cast<std::int8_t>(source_.ReadByte())); break;
      case fw::vaInt16: text += " " + std::to_string(source_.ReadInt16()); break;
      case fw::vaInt32: text += " " + std::to_string(source_.ReadInt32()); break;
      case fw::vaInt64: text += " " + std::to_string(source_.ReadInt64()); break;
      case fw::vaExtended: text += " " + std::to_string(static_cast<double>(source_.ReadExtended())); break;
      case fw::vaSingle: text += " " + std::to_string(source_.ReadSingle()); break;
      case fw::vaDate: text += " " + std::to_string(source_.ReadDouble()); break;
      case fw::vaCurrency: text += " " + std::to_string(source_.ReadInt64()) + "/10000"; break;
      case fw::vaString:
      case fw::vaIdent: text += " " + Quoted(source_.ReadShortString()); break;
      case fw::vaLString:
      case fw::vaUTF8String: text += " " + Quoted(source_.ReadLongString()); break;
      case fw::vaWString: text += " " + std::to_string(source_.ReadWideString().size()) + " characters"; break;
      case fw::vaBinary: text += " " + std::to_string(source_.ReadSizedBytes().size()) + " bytes"; break;
      case fw::vaSet:
        for (std::string m = source_.ReadShortString(); !m.empty(); m = source_.ReadShortString()) text += " " + m;
        break;
      case fw::vaList:
        Line(text);
        ++depth_;
        while (source_.PeekByte() != fw::vaNull) Value("");
        source_.ReadByte();
        --depth_;
        text = "end of list";
        break;
      case fw::vaCollection:
        Line(text);
        while (source_.PeekByte() != fw::vaNull) {
          std::uint8_t next = source_.PeekByte();
          ++depth_;
          if (next == fw::vaInt8 || next == fw::vaInt16 || next == fw::vaInt32 || next == fw::vaInt64) {
            Value("item order ");
          }
          if (source_.ReadByte() != fw::vaList) throw fw::EReadError(fw::msg::kInvalidImage);
          Line("item");
          ++depth_;
          while (source_.PeekByte() != fw::vaNull) {
            std::string property = source_.ReadShortString();
            Value(property + " = ");
          }
          source_.ReadByte();
          depth_ -= 2;
        }
        source_.ReadByte();
        text = "end of collection";
        break;
      default: break;
    }
    Line(text);
    --depth_;
  }

  fw::TByteSource source_;
  std::string out_;
  std::size_t start_ = 0;
  int depth_ = 0;
};

}  // namespace

std::string DumpStream(std::span<const std::uint8_t> bytes) { return Dumper(bytes).Run(); }

}  // namespace q88dfm

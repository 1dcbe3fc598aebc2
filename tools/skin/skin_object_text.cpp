/*
 * Converts skin objects to and from an indented component text in which children appear as nested
 * object blocks instead of inside the "Objects = {...}" value. Each object's own text comes from
 * serializing it to component binary and converting that to text. StoredProperties reads property
 * lines from that text, and NestedObjectText drops the Objects value and splices the children in
 * before the closing "end". ParseNestedObjects goes the other way with a stack of Frames: each
 * gathers one object's lines, and at its "end" BuildObject creates the object by class name, reads
 * the lines back through text-to-binary and attaches the children already built.
 */
#include "tools/skin/skin_object_text.h"

#include "framework/classes/charsets.h"
#include "framework/classes/exceptions.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "skin/skins/se_skin_records.h"
#include "tools/dfm/concat.h"

namespace q88skin {

namespace {

using q88dfm::Concat;

// Splits on '\n' and drops one trailing '\r' per line, so CRLF and LF text split alike; a final
// newline gives no empty last line, and empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    at = end + 1;
  }
  return lines;
}

// Counts leading spaces only, not tabs; a line of nothing but spaces counts its whole length.
int IndentOf(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? static_cast<int>(line.size()) : static_cast<int>(first);
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> OwnTextLines(const se::TSeSkinObject& object) {
  return SplitLines(fw::ObjectBinaryToText(se::SkinObjectToBytes(object)));
}

// Only at indent 2, the property level under a top-level header, is "Objects = " taken as the
// children value.
bool IsObjectsProperty(std::string_view line) {
  return IndentOf(line) == 2 && line.substr(2).starts_with("Objects = ");
}

// "object Name: TClass", "inherited ...", "inline ..."; a property that happens to be called
// "object" is followed by " = " instead.
bool IsObjectHeader(std::string_view body) {
  for (std::string_view keyword : {"object ", "inherited ", "inline "}) {
    if (body.starts_with(keyword)) return !Trim(body.substr(keyword.size())).starts_with("=");
  }
  return false;
}

// From e.g. "object Frame: TFoo [2]" it skips the keyword, cuts at " [" and keeps what follows the
// colon, giving "TFoo"; a header with no name, "object TFoo", keeps the whole rest.
std::string ClassOfHeader(std::string_view header) {
  std::string_view rest = header.substr(header.find(' ') + 1);
  if (const std::size_t bracket = rest.find(" ["); bracket != std::string_view::npos) rest = rest.substr(0, bracket);
  if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) rest = rest.substr(colon + 1);
  return std::string(Trim(rest));
}

// One open object while parsing: its header's indent and line number, the header, its own lines
// with the header's indent removed, and the children that have already closed inside it.
struct Frame {
  int indent;
  int line;
  std::string header;
  std::string text;  // the object's own text, dedented
  std::vector<std::unique_ptr<se::TSeSkinObject>> children;
};

std::unique_ptr<se::TSeSkinObject> BuildObject(Frame& frame) {
  const std::string class_name = ClassOfHeader(frame.header);
  const fw::TClassInfo* cls = se::ResolveSkinObjectClass(class_name);
  std::unique_ptr<se::TSeSkinObject> object = cls ? se::CreateSkinObject(*cls) : nullptr;
  // A class name that does not resolve and a class that yields no object are both reported as
  // unknown.
  if (object == nullptr) {
    throw fw::EReadError(Concat({"Line ", std::to_string(frame.line), ": unknown skin object class ", class_name}));
  }
  try {
    // Errors from reading the object's own text are rethrown as EReadError naming the header's
    // line.
    fw::ReadComponentFromBytes(*object, fw::ObjectTextToBinary(frame.text));
  } catch (const fw::Exception& e) {
    throw fw::EReadError(Concat({"Object at line ", std::to_string(frame.line), ": ", e.what()}));
  }
  // Set after the read, so it replaces any charset the text carried.
  object->SetCharset(fw::charset::DEFAULT_CHARSET);
  // Children are added in the order they closed, which is their order in the text.
  for (auto& child : frame.children) object->Add(std::move(child));
  return object;
}

}  // namespace

TPropertyTexts StoredProperties(const se::TSeSkinObject& object) {
  TPropertyTexts properties;
  const std::vector<std::string> lines = OwnTextLines(object);
  bool in_objects = false;
  // The header is the first line and "end" the last; properties sit one level deeper and values
  // that continue on further lines sit deeper still.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    // An indent-2 line starts a new property; one without " = " is skipped, and the Objects line
    // turns on the skipping of its continuation lines until the next indent-2 line.
    if (IndentOf(line) == 2) {
      in_objects = IsObjectsProperty(line);
      if (in_objects) continue;
      const std::size_t eq = line.find(" = ");
      if (eq == std::string::npos) continue;
      properties.emplace_back(line.substr(2, eq - 2), std::string(Trim(std::string_view(line).substr(eq + 3))));
    } else if (!in_objects && !properties.empty()) {
      std::string& value = properties.back().second;
      if (!value.empty()) value += ' ';
      value.append(Trim(line));
    }
  }
  return properties;
}

std::string NestedObjectText(const se::TSeSkinObject& object, int indent) {
  const std::vector<std::string> lines = OwnTextLines(object);
  const std::string pad(static_cast<std::size_t>(indent), ' ');
  std::string out;
  bool skipping = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The Objects value is dropped from its first line up to the line holding '}'.
    if (skipping) {
      skipping = line.find('}') == std::string::npos;
      continue;
    }
    if (IsObjectsProperty(line)) {
      skipping = line.find('}') == std::string::npos;
      continue;
    }
    // Just before the object's own "end", the children are written two spaces deeper, which is
    // where ParseNestedObjects looks for child headers.
    if (i + 1 == lines.size()) {
      for (int c = 0; c < object.GetCount(); ++c) out += NestedObjectText(*object.GetObject(c), indent + 2);
    }
    out.append(pad).append(line).append("\n");
  }
  return out;
}

std::vector<std::unique_ptr<se::TSeSkinObject>> ParseNestedObjects(std::string_view text, int first_line) {
  std::vector<std::unique_ptr<se::TSeSkinObject>> result;
  std::vector<Frame> stack;
  // Lines are numbered from first_line, so messages match the caller's file when the text starts
  // partway in.
  int number = first_line - 1;
  for (const std::string& line : SplitLines(text)) {
    ++number;
    const int indent = IndentOf(line);
    const std::string_view body = std::string_view(line).substr(static_cast<std::size_t>(indent));
    if (stack.empty()) {
      // Blank lines between top-level objects are skipped; anything else there must be a header.
      if (body.empty()) continue;
      if (!IsObjectHeader(body)) {
        throw fw::EParserError(Concat({"Line ", std::to_string(number), ": an object was expected"}));
      }
      // The frame's text starts with the dedented header line, and every line added ends in CRLF.
      stack.push_back(Frame{indent, number, std::string(body), Concat({body, "\r\n"}), {}});
      continue;
    }
    Frame& top = stack.back();
    // An "end" at the header's indent closes the frame: the object is built at once and handed to
    // its parent, or to the result at top level.
    if (indent == top.indent && body == "end") {
      top.text += "end\r\n";
      std::unique_ptr<se::TSeSkinObject> object = BuildObject(top);
      stack.pop_back();
      if (stack.empty()) {
        result.push_back(std::move(object));
      } else {
        stack.back().children.push_back(std::move(object));
      }
    } else if (indent == top.indent + 2 && IsObjectHeader(body)) {
      // A new frame is refused when kMaxObjectNesting frames are already open, so the depth never
      // exceeds that constant.
      if (static_cast<int>(stack.size()) >= se::kMaxObjectNesting) {
        throw fw::EReadError(Concat({"Line ", std::to_string(number), ": skin objects are nested too deeply"}));
      }
      stack.push_back(Frame{indent, number, std::string(body), Concat({body, "\r\n"}), {}});
    } else if (indent <= top.indent && !body.empty()) {
      throw fw::EParserError(Concat({"Line ", std::to_string(number), ": 'end' was expected"}));
    } else {
      // Any other line, blank or property, joins the object's text with the header's indent cut
      // off; a line shorter than that indent becomes empty.
      top.text.append(std::string_view(line).substr(std::min<std::size_t>(line.size(), top.indent))).append("\r\n");
    }
  }
  if (!stack.empty()) {
    throw fw::EParserError(Concat({"Line ", std::to_string(stack.back().line), ": the object has no 'end'"}));
  }
  return result;
}

}  // namespace q88skin

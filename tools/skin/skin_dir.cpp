/*
 * Converts a skin to and from an editable folder. ExtractSkin writes each non-empty image as a
 * numbered PNG, then builds skin.txt from the header fields, image lines, the three tables and the
 * objects' text. PackSkin reads skin.txt back line by line into a new skin, loading each PNG as
 * its image line is met. Both directions share the kHeader and kTables lists and the %XX escaping.
 */
#include "tools/skin/skin_dir.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

#include "framework/classes/exceptions.h"
#include "platform/display/headless/png_file.h"
#include "tools/dfm/concat.h"
#include "tools/skin/png_read.h"
#include "tools/skin/skin_file.h"
#include "tools/skin/skin_object_text.h"

namespace q88skin {

namespace {

using q88dfm::Concat;

constexpr const char* kDescription = "skin.txt";

// Writes bytes below 0x20, 0x7F and '%' as %XX in uppercase hex, so a tab becomes %09. With
// `spaces`, a space becomes %20 too. Bytes from 0x80 up pass through, so UTF-8 stays readable.
std::string Escape(std::string_view text, bool spaces) {
  std::string out;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '%' || (spaces && c == ' ')) {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", c);
      out += code;
    } else {
      out += ch;
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

[[noreturn]] void Fail(int line, std::string_view what) {
  throw fw::EReadError(Concat({kDescription, " line ", std::to_string(line), ": ", what}));
}

// Reverses Escape. Each '%' needs two hex digits of either case (%2f gives '/'). A trailing "%4"
// fails with the line number.
std::string Unescape(std::string_view text, int line) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0) Fail(line, "a % must be followed by two hexadecimal digits");
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// A file name made from the image's position and name, safe on any file system.
std::string ImageFileName(int index, const std::string& name) {
  // The three-digit index keeps files in image order and distinct when names coincide. For
  // example, image 7 named "Btn Up" gives 007_Btn_Up.png.
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%03d_", index);
  std::string file = prefix;
  // Only the first 60 bytes of the name are used. Every other byte, including each byte of a UTF-8
  // character, becomes '_'.
  for (char c : name.substr(0, 60)) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '-' || c == '_';
    file += safe ? c : '_';
  }
  return file + ".png";
}

// The table sections in the order ExtractSkin writes them. PackSkin accepts them in any order.
const std::pair<const char*, TTable> kTables[] = {
    {"colors", TTable::kColors}, {"sys_colors", TTable::kSysColors}, {"fonts", TTable::kFonts}};

struct HeaderField {
  const char* key;
  std::string (*get)(const se::TSeSkinSource&);
  void (*set)(se::TSeSkinSource&, const std::string&);
};

const HeaderField kHeader[] = {
    {"skin_name", [](const se::TSeSkinSource& s) { return s.SkinName(); },
     [](se::TSeSkinSource& s, const std::string& v) { s.SetSkinName(v); }},
    {"skin_version", [](const se::TSeSkinSource& s) { return s.SkinVersion(); },
     [](se::TSeSkinSource& s, const std::string& v) { s.SetSkinVersion(v); }},
    {"author", [](const se::TSeSkinSource& s) { return s.Author(); },
     [](se::TSeSkinSource& s, const std::string& v) { s.SetAuthor(v); }},
    {"author_email", [](const se::TSeSkinSource& s) { return s.AuthorEMail(); },
     [](se::TSeSkinSource& s, const std::string& v) { s.SetAuthorEMail(v); }},
    {"author_url", [](const se::TSeSkinSource& s) { return s.AuthorURL(); },
     [](se::TSeSkinSource& s, const std::string& v) { s.SetAuthorURL(v); }},
};

// Fields are split on whitespace, which is why Escape encodes spaces in image lines. Exactly four
// fields are allowed. Each image is appended to the bitmaps, so line order becomes image order.
void AddImage(se::TSeSkinSource& skin, const std::filesystem::path& dir, std::string_view rest, int line) {
  std::istringstream fields{std::string(rest)};
  std::string file, transparent, alpha_blend, name;
  fields >> file >> transparent >> alpha_blend >> name;
  std::string extra;
  if (name.empty() || (fields >> extra)) Fail(line, "expected: image: FILE transparent=0|1 alpha_blend=0|1 NAME");
  // Only key=0 and key=1 are accepted. Fail throws, so the lambda never falls off its end.
  auto flag = [&](const std::string& field, std::string_view key) {
    if (field == Concat({key, "=0"})) return false;
    if (field == Concat({key, "=1"})) return true;
    Fail(line, Concat({"expected ", key, "=0 or ", key, "=1"}));
  };
  auto image = std::make_unique<te::TteBitmap>();
  image->SetName(Unescape(name, line));
  image->Transparent = flag(transparent, "transparent");
  image->AlphaBlend = flag(alpha_blend, "alpha_blend");
  // "-" marks an empty image: no PNG is read and the bitmap is left unsized.
  if (file != "-") {
    const std::string file_name = Unescape(file, line);
    if (file_name.find('/') != std::string::npos || file_name == "..") Fail(line, "image files must lie in the folder");
    TPngImage png;
    try {
      png = ReadPng((dir / file_name).string());
    } catch (const fw::Exception& e) {
      Fail(line, e.what());
    }
    image->SetSize(png.width, png.height);
    std::copy(png.pixels.begin(), png.pixels.end(), image->Bits());
  }
  skin.Bitmaps().Add(std::move(image));
}

}  // namespace

void ExtractSkin(const se::TSeSkinSource& skin, const std::string& dir) {
  std::error_code ec;
  // Success is judged by whether the folder exists afterwards, so an existing folder is accepted
  // and ec is not consulted.
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir)) throw fw::EWriteError(Concat({"cannot make the folder ", dir}));
  std::string text = "# A skin for q88-skin pack: header texts, images, tables, objects.\n";
  for (const HeaderField& field : kHeader) {
    text.append(field.key).append(": ").append(Escape(field.get(skin), false)).append("\n");
  }
  for (int i = 0; i < skin.Bitmaps().Count(); ++i) {
    const te::TteBitmap& image = *skin.Bitmaps().GetImage(i);
    std::string file = "-";
    // Empty images get no PNG and are written as "-", which AddImage reads back as an empty image.
    if (!image.Empty()) {
      file = ImageFileName(i, image.Name());
      const std::vector<std::uint32_t> pixels(image.Bits(), image.Bits() + std::size_t(image.Width()) * image.Height());
      std::string error;
      if (!plat::display::WritePng((std::filesystem::path(dir) / file).string(), image.Width(), image.Height(), pixels,
                                   &error)) {
        throw fw::EWriteError(error);
      }
    }
    text.append("image: ").append(file).append(image.Transparent ? " transparent=1" : " transparent=0");
    text.append(image.AlphaBlend ? " alpha_blend=1 " : " alpha_blend=0 ").append(Escape(image.Name(), true)).append("\n");
  }
  for (const auto& [title, table] : kTables) {
    text.append(title).append(":\n");
    for (const auto& [name, value] : TableEntries(skin, table)) {
      text.append("  ").append(Escape(name, true)).append(": ").append(Escape(value, false)).append("\n");
    }
  }
  text.append("objects:\n");
  // Objects must come last, because PackSkin hands everything after "objects:" to the object
  // parser.
  for (int i = 0; i < skin.GetCount(); ++i) text += NestedObjectText(*skin.GetObject(i));
  WriteWholeFile((std::filesystem::path(dir) / kDescription).string(), text);
}

// Lines may end in '\n' or '\r\n'. Blank and '#' lines are skipped. Lines indented by two spaces
// add entries to the open table. Any other line first closes that table, which applies its entries
// to the skin.
std::unique_ptr<se::TSeSkinSource> PackSkin(const std::string& dir) {
  const std::string text = ReadWholeFile((std::filesystem::path(dir) / kDescription).string());
  auto skin = std::make_unique<se::TSeSkinSource>();
  TTableEntries entries;
  const TTable* section = nullptr;
  auto finish_section = [&] {
    if (section != nullptr) SetTableEntries(*skin, *section, entries);
    section = nullptr;
    entries.clear();
  };
  std::size_t at = 0;
  int line_number = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    ++line_number;
    if (line.empty() || line.starts_with("#")) continue;
    // The split is at the first ": ", so a value may contain ": " but a name must escape it. For
    // example, "  Name: a: b" gives value "a: b".
    if (section != nullptr && line.starts_with("  ")) {
      const std::size_t colon = line.find(": ");
      if (colon == std::string_view::npos) Fail(line_number, "expected: NAME: VALUE");
      entries.emplace_back(Unescape(line.substr(2, colon - 2), line_number),
                           Unescape(line.substr(colon + 2), line_number));
      continue;
    }
    // Closing a table runs SetTableEntries' count and name checks. Its error is blamed on the line
    // before the one that closed it.
    try {
      finish_section();
    } catch (const fw::Exception& e) {
      Fail(line_number - 1, e.what());
    }
    if (line == "objects:") {
      try {
        // The rest of the text is parsed at once as objects, numbered from the next line. The min
        // covers "objects:" as the last line with no newline, where at is one past the end.
        for (auto& object : ParseNestedObjects(std::string_view(text).substr(std::min(at, text.size())),
                                               line_number + 1)) {
          skin->AddLoaded(std::move(object));
        }
      } catch (const fw::Exception& e) {
        throw fw::EReadError(Concat({kDescription, ": ", e.what()}));
      }
      return skin;
    }
    bool known = false;
    // A table title opens that section. A title seen twice applies its entries again.
    for (const auto& [title, table] : kTables) {
      if (line == Concat({title, ":"})) {
        section = &table;
        known = true;
      }
    }
    if (known) continue;
    if (line.starts_with("image: ")) {
      AddImage(*skin, dir, line.substr(7), line_number);
      continue;
    }
    // A header key takes "key: value", or a bare "key:" for an empty text. A repeated key
    // overwrites the earlier value.
    for (const HeaderField& field : kHeader) {
      const std::string key = Concat({field.key, ": "});
      if (line.starts_with(key)) {
        field.set(*skin, Unescape(line.substr(key.size()), line_number));
        known = true;
      } else if (line == Concat({field.key, ":"})) {
        field.set(*skin, "");
        known = true;
      }
    }
    if (!known) Fail(line_number, Concat({"unknown line: ", line.substr(0, 40)}));
  }
  // Reached only when skin.txt has no "objects:" line. Any table still open is applied here.
  finish_section();
  return skin;
}

}  // namespace q88skin

/*
 * Reads and writes whole skin files, and moves the skin's three tables between their binary stream
 * form and name/value lists. LoadSkinFile reads all bytes, records the variant named by the
 * signature and the layout of the filter that applies, then loads the skin from that stream.
 * TableEntries and SetTableEntries go through each table's own SaveToStream and LoadFromStream.
 */
#include "tools/skin/skin_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/classes/exceptions.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/skins/se_byte_stream.h"
#include "tools/dfm/concat.h"

namespace q88skin {

namespace {

using q88dfm::Concat;

std::string_view ExpectedName(TTable table, std::size_t index) {
  switch (table) {
    case TTable::kColors: return index < te::ThemeColorNames.size() ? te::ThemeColorNames[index] : "";
    case TTable::kSysColors: return index < te::kSysColorCount ? te::SysColors[index].ident : "";
    case TTable::kFonts: return index < te::ThemeFontNames.size() ? te::ThemeFontNames[index] : "";
  }
  return "";
}

std::size_t EntryCount(TTable table) {
  switch (table) {
    case TTable::kColors: return te::kThemeColorCount;
    case TTable::kSysColors: return te::kSysColorCount;
    case TTable::kFonts: return te::kThemeFontCount;
  }
  return 0;
}

const char* TableName(TTable table) {
  switch (table) {
    case TTable::kColors: return "colors";
    case TTable::kSysColors: return "sys_colors";
    case TTable::kFonts: return "fonts";
  }
  return "";
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw fw::EStreamError("cannot open the file");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw fw::EStreamError("cannot read the file");
  return bytes;
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  // Writes a sibling .tmp file and renames it over `path`, so the target is replaced only after
  // every byte is written. On failure, the temporary file is removed.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check makes a failed final flush count as a write error.
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      throw fw::EWriteError("cannot write the file");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    std::remove(temporary.c_str());
    throw fw::EWriteError(Concat({"cannot write the file: ", ec.message()}));
  }
}

TLoadedSkin LoadSkinFile(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  se::TSeByteInStream in(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  TLoadedSkin loaded;
  const se::TSeSkinFilterClass by_sign = se::GetThemeFilterBySign(in);
  // A file whose signature names no filter is loaded with the default filter but reported as
  // variant "none". Layout is "maximum" only for the maximum-compression filter.
  const se::TSeSkinFilterClass used = by_sign ? by_sign : se::DefaultFilter();
  loaded.variant = by_sign ? by_sign->file_extension() : "none";
  loaded.layout = used == &se::TSeSkinFilterMaxCompression::ClassInfo() ? "maximum" : "plain";
  loaded.skin = std::make_unique<se::TSeSkinSource>();
  loaded.skin->LoadFromStream(in);
  return loaded;
}

// Matches the variant against each registered filter's extension, for example "zukn". Returns null
// when none match, which OutputFilter reports.
se::TSeSkinFilterClass FilterOfVariant(const std::string& variant) {
  for (se::TSeSkinFilterClass cls : se::SkinFilters()) {
    if (cls->file_extension() == variant) return cls;
  }
  return nullptr;
}

std::string SaveSkinBytes(se::TSeSkinSource& skin, se::TSeSkinFilterClass filter) {
  std::ostringstream out;
  std::unique_ptr<se::TSeSkinFilter> writer = filter->create();
  writer->SetSkinSource(&skin);
  writer->WriteSkin(out);
  return out.str();
}

TTableEntries TableEntries(const se::TSeSkinSource& skin, TTable table) {
  std::ostringstream block;
  switch (table) {
    case TTable::kColors: skin.Colors().SaveToStream(block); break;
    case TTable::kSysColors: skin.SysColors().SaveToStream(block); break;
    case TTable::kFonts: skin.Fonts().SaveToStream(block); break;
  }
  std::istringstream in(block.str());
  std::size_t count = 0;
  // The sys_colors block starts with an int32 count. The other two start with one byte holding the
  // highest index, so a byte of 9 means 10 entries. Each entry is three strings: name, ":" and
  // value.
  if (table == TTable::kSysColors) {
    count = static_cast<std::size_t>(te::ReadInt32(in));
  } else {
    char highest = 0;
    te::ReadExact(in, &highest, 1);
    count = static_cast<std::uint8_t>(highest) + std::size_t{1};
  }
  TTableEntries entries;
  for (std::size_t i = 0; i < count; ++i) {
    std::string name = te::ReadString(in);
    te::ReadString(in);  // ":"
    entries.emplace_back(std::move(name), te::ReadString(in));
  }
  return entries;
}

void SetTableEntries(se::TSeSkinSource& skin, TTable table, const TTableEntries& entries) {
  // The count must equal the table's fixed size, and each name must equal the name for its
  // position. So entries cannot be reordered, added or dropped.
  if (entries.size() != EntryCount(table)) {
    throw fw::EReadError(Concat({"the ", TableName(table), " table needs ", std::to_string(EntryCount(table)),
                                 " entries, not ", std::to_string(entries.size())}));
  }
  std::ostringstream block;
  if (table == TTable::kSysColors) {
    te::WriteInt32(block, static_cast<std::int32_t>(entries.size()));
  } else {
    const char highest = static_cast<char>(entries.size() - 1);
    block.write(&highest, 1);
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].first != ExpectedName(table, i)) {
      throw fw::EReadError(Concat({"entry ", std::to_string(i), " of the ", TableName(table), " table is ",
                                   ExpectedName(table, i), ", not ", entries[i].first}));
    }
    te::WriteString(block, entries[i].first);
    te::WriteString(block, ":");
    te::WriteString(block, entries[i].second);
  }
  // The rebuilt block goes through the table's own LoadFromStream, so that loader's parsing
  // applies to the values.
  std::istringstream in(block.str());
  switch (table) {
    case TTable::kColors: skin.Colors().LoadFromStream(in); break;
    case TTable::kSysColors: skin.SysColors().LoadFromStream(in); break;
    case TTable::kFonts: skin.Fonts().LoadFromStream(in); break;
  }
}

}  // namespace q88skin

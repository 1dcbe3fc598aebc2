// Reading and writing whole skin files for the tool, and the skin's three tables as text.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skin/skins/se_skin_filter.h"
#include "skin/skins/se_skin_source.h"

namespace q88skin {

struct TLoadedSkin {
  std::unique_ptr<se::TSeSkinSource> skin;
  std::string variant;  // "uskn", "zukn", "xskn", "mskn" by signature, or "none"
  std::string layout;   // "plain" or "maximum"
};

// The bytes of a file; raises fw::EStreamError when it cannot be read.
std::string ReadWholeFile(const std::string& path);
// Writes all of `bytes` (to a temporary name first, so a failed write leaves no half file).
void WriteWholeFile(const std::string& path, const std::string& bytes);

// Reads a skin by its signature (a stream without one is read by the default filter).
TLoadedSkin LoadSkinFile(const std::string& path);
// The filter for a variant name ("uskn", ...), or null.
se::TSeSkinFilterClass FilterOfVariant(const std::string& variant);
std::string SaveSkinBytes(se::TSeSkinSource& skin, se::TSeSkinFilterClass filter);

enum class TTable { kColors, kSysColors, kFonts };
using TTableEntries = std::vector<std::pair<std::string, std::string>>;
// (entry name, value text) in stream order, as the table's stream block stores them.
TTableEntries TableEntries(const se::TSeSkinSource& skin, TTable table);
// Sets the table from (name, value) pairs in stream order; the names must be the table's own.
void SetTableEntries(se::TSeSkinSource& skin, TTable table, const TTableEntries& entries);

}  // namespace q88skin

// Chooses font files through fontconfig: the face for a LOGFONT and the fallback face for a
// character the chosen face lacks. docs/fonts.md describes the chain.
#pragma once

#include <string>

#include "platform/core/types.h"
#include "platform/gdi/font.h"

namespace plat {

struct FontFile {
  std::string path;
  int index = 0;            // face index inside a collection
  std::string family;       // the family fontconfig reports
  bool bold = false;        // the file's own weight is bold or heavier
  bool italic = false;      // the file's own slant is italic or oblique
  bool operator==(const FontFile& o) const { return path == o.path && index == o.index; }
};

// The face name fontconfig is asked for: Windows UI names map to look-alikes first.
std::string SubstituteFaceName(const std::string& requested);

// Never fails while any font is installed; `found` is false only when fontconfig has no font.
FontFile MatchFont(const LOGFONTW& lf, bool* found);

// A face that has `c`, preferring Traditional Chinese faces for CJK characters or when
// `prefer_traditional_chinese`; `found` is false when no installed face has it.
FontFile MatchFallback(char32_t c, bool bold, bool italic, bool prefer_traditional_chinese, bool* found);

bool IsCjk(char32_t c);

}  // namespace plat

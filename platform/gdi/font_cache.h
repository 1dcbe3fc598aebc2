// Opened faces, resolved fonts and rendered glyphs. A FontInstance is what a LOGFONT resolves
// to: a primary face at a pixel size with GDI-style metrics, plus fallback faces for the
// characters it lacks. Everything here is cached for the life of the process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/types.h"
#include "platform/gdi/font.h"
#include "platform/gdi/font_match.h"
#include "platform/gdi/gdi_object_table.h"

namespace plat {

// An 8-bit coverage image placed relative to the pen position on the baseline.
struct Glyph {
  int left = 0;   // from the pen position to the first column
  int top = 0;    // from the baseline up to the first row
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<std::uint8_t> coverage;
};

// One face file opened at one pixel size, with optional synthetic bold and slant.
class SizedFace {
 public:
  SizedFace(FT_Face face, bool embolden, bool oblique) : face_(face), embolden_(embolden), oblique_(oblique) {}
  ~SizedFace();
  SizedFace(const SizedFace&) = delete;
  SizedFace& operator=(const SizedFace&) = delete;

  FT_Face face() const { return face_; }
  unsigned CharIndex(char32_t c) const { return FT_Get_Char_Index(face_, c); }
  const Glyph& GetGlyph(unsigned index);

 private:
  FT_Face face_;
  bool embolden_;
  bool oblique_;
  std::unordered_map<unsigned, Glyph> glyphs_;
};

struct FontInstance {
  LOGFONTW logfont;
  std::string family;
  SizedFace* primary = nullptr;
  int pixel_size = 0;  // em size in pixels
  int ascent = 0;
  int descent = 0;
  int internal_leading = 0;
  int external_leading = 0;
  int ave_char_width = 0;
  int max_char_width = 0;
  int underline_offset = 1;  // below the baseline
  int underline_thickness = 1;
  int strikeout_offset = 3;  // above the baseline
  bool prefer_traditional_chinese = false;
  bool bold = false;
  bool italic = false;

  int Height() const { return ascent + descent; }
  // The face and glyph index that draw `c` (the primary face's missing glyph when none has it).
  std::pair<SizedFace*, unsigned> Lookup(char32_t c);

  std::vector<SizedFace*> fallbacks;
  std::unordered_map<char32_t, std::pair<SizedFace*, unsigned>> lookups;
};

// The instance for a font object, resolved on first use; null only when no font is installed.
FontInstance* ResolveFont(FontData& font);

}  // namespace plat

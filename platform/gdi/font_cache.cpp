/*
 * Turns a wide logical font into a cached FontInstance and rasterises glyphs through FreeType.
 * ResolveFont asks the matcher for a file and opens it once as a probe to derive GDI-style metrics
 * from its OS/2 and hhea tables. It then gets the primary SizedFace from a process-wide map keyed
 * by file, index, size and synthetic style. FontInstance::Lookup maps each character to a face and
 * glyph index: the primary face first, then fallbacks it already holds, then a newly matched face,
 * remembering each answer. SizedFace::GetGlyph renders and remembers coverage images per glyph
 * index, and nothing is ever erased from these maps.
 */
#include "platform/gdi/font_cache.h"

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace plat {

namespace {

// The library is created on the first call only. A failed initialisation is remembered as null,
// after which OpenFace returns null for every file.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return library;
}

// Rounds to the nearest integer: 1638 units at 16 ppem with 2048 units per em gives 12.797, which
// becomes 13. The divisor must be nonzero.
int Scale(long units, int ppem, int units_per_em) {
  return static_cast<int>(std::lround(static_cast<double>(units) * ppem / units_per_em));
}

// Faces by file, collection index, size and synthetic style.
using FaceKey = std::tuple<std::string, int, int, bool, bool>;

// Owns every SizedFace. Entries are never erased, so the raw pointers GetFace hands out stay valid
// for the whole process.
std::map<FaceKey, std::unique_ptr<SizedFace>>& Faces() {
  static std::map<FaceKey, std::unique_ptr<SizedFace>> faces;
  return faces;
}

FT_Face OpenFace(const FontFile& file) {
  FT_Face face = nullptr;
  if (!Library() || FT_New_Face(Library(), file.path.c_str(), file.index, &face) != 0) return nullptr;
  return face;
}

// Scalable faces take the pixel size directly; faces with only bitmaps select one of their fixed
// strikes instead.
bool SetPixelSize(FT_Face face, int ppem) {
  if (FT_IS_SCALABLE(face)) return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)) == 0;
  // A bitmap-only face: the strike nearest in height.
  if (face->num_fixed_sizes <= 0) return false;
  int best = 0;
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    // Only a strictly smaller distance replaces best, so when two strikes are equally near, the
    // earlier one wins.
    if (std::abs(face->available_sizes[i].height - ppem) < std::abs(face->available_sizes[best].height - ppem)) best = i;
  }
  return FT_Select_Size(face, best) == 0;
}

// On a cache miss a new FT_Face is opened. If sizing fails, the face is released and null is
// returned without caching the failure, so a later call tries again.
SizedFace* GetFace(const FontFile& file, int ppem, bool embolden, bool oblique) {
  FaceKey key{file.path, file.index, ppem, embolden, oblique};
  auto& faces = Faces();
  auto it = faces.find(key);
  if (it != faces.end()) return it->second.get();
  FT_Face face = OpenFace(file);
  if (!face) return nullptr;
  if (!SetPixelSize(face, ppem)) {
    FT_Done_Face(face);
    return nullptr;
  }
  auto sized = std::make_unique<SizedFace>(face, embolden, oblique);
  SizedFace* raw = sized.get();
  faces.emplace(key, std::move(sized));
  return raw;
}

// Expands FreeType's bitmap into one byte per pixel, row by row, with a stride equal to the width.
// With a negative pitch, row y is read from offset (height - 1 - y) times the absolute pitch. Mono
// bitmaps hold 8 pixels per byte, most significant bit first, and each pixel maps to 0 or 255.
// Gray levels are stretched to the 0–255 range, so with 16 levels a value of 8 becomes 136. Any
// other pixel mode leaves the coverage at zero.
void CopyBitmap(const FT_Bitmap& bitmap, Glyph& g) {
  g.width = static_cast<int>(bitmap.width);
  g.height = static_cast<int>(bitmap.rows);
  g.coverage.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), 0);
  for (int y = 0; y < g.height; ++y) {
    const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    if (bitmap.pitch < 0) row = bitmap.buffer + static_cast<std::ptrdiff_t>(g.height - 1 - y) * -bitmap.pitch;
    std::uint8_t* out = &g.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width)];
    for (int x = 0; x < g.width; ++x) {
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        out[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        out[x] = static_cast<std::uint8_t>(bitmap.num_grays == 256 ? row[x] : row[x] * 255 / (bitmap.num_grays - 1));
      }
    }
  }
}

}  // namespace

SizedFace::~SizedFace() { FT_Done_Face(face_); }

// Results are cached per index even when loading or rendering fails; the stored glyph is then
// empty, or holds only an advance. Emboldening and slanting change the slot before the advance is
// read.
const Glyph& SizedFace::GetGlyph(unsigned index) {
  auto it = glyphs_.find(index);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) == 0) {
    FT_GlyphSlot slot = face_->glyph;
    if (embolden_) FT_GlyphSlot_Embolden(slot);
    if (oblique_) FT_GlyphSlot_Oblique(slot);
    // The advance is in 26.6 fixed point, and adding 32 before the shift rounds it to the nearest
    // pixel: 640 + 32 = 672, and 672 >> 6 = 10.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
      g.left = slot->bitmap_left;
      g.top = slot->bitmap_top;
      CopyBitmap(slot->bitmap, g);
    }
  }
  // The returned reference stays valid as the map grows, because unordered_map does not move its
  // elements when it rehashes.
  return glyphs_.emplace(index, std::move(g)).first->second;
}

// Characters below 0x20 never trigger a fallback search, so they keep the primary face's index
// even when it is 0. Misses are cached too, so a character that no face has costs only one
// fontconfig query.
std::pair<SizedFace*, unsigned> FontInstance::Lookup(char32_t c) {
  auto it = lookups.find(c);
  if (it != lookups.end()) return it->second;
  std::pair<SizedFace*, unsigned> found{primary, primary->CharIndex(c)};
  if (found.second == 0 && c >= 0x20) {
    for (SizedFace* f : fallbacks) {
      if (unsigned index = f->CharIndex(c)) {
        found = {f, index};
        break;
      }
    }
    if (found.second == 0) {
      bool ok = false;
      FontFile file = MatchFallback(c, bold, italic, prefer_traditional_chinese, &ok);
      if (ok) {
        // Synthetic styles follow the request when the fallback face lacks them.
        SizedFace* f = GetFace(file, pixel_size, bold && !file.bold, italic && !file.italic);
        // A fallback that resolves to the same cached face as the primary is skipped, since the
        // primary is already known to lack c.
        if (f && f != primary) {
          if (unsigned index = f->CharIndex(c)) {
            // Only faces that really contain c are added to the fallbacks, so later characters try
            // them before asking fontconfig again.
            fallbacks.push_back(f);
            found = {f, index};
          }
        }
      }
    }
  }
  lookups.emplace(c, found);
  return found;
}

// The cache key is the raw bytes of the whole LOGFONTW. Two font objects therefore share an
// instance only when every field matches, including any bytes after the face name's terminator.
FontInstance* ResolveFont(FontData& font) {
  if (font.instance) return font.instance.get();
  // Instances are shared between font objects with the same LOGFONT.
  static std::map<std::string, std::shared_ptr<FontInstance>> instances;
  std::string key(reinterpret_cast<const char*>(&font.logfont), sizeof(LOGFONTW));
  auto it = instances.find(key);
  if (it != instances.end()) {
    font.instance = it->second;
    return font.instance.get();
  }
  const LOGFONTW& lf = font.logfont;
  bool found = false;
  FontFile file = MatchFont(lf, &found);
  // Failures are not cached, so a later call for the same font tries matching again.
  if (!found) return nullptr;
  FT_Face probe = OpenFace(file);
  if (!probe) return nullptr;
  // A face that reports zero units per em is treated as having 2048.
  int units = probe->units_per_EM > 0 ? probe->units_per_EM : 2048;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(probe, FT_SFNT_OS2));
  auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(probe, FT_SFNT_HHEA));
  // Line metrics come from usWinAscent and usWinDescent when the face has an OS/2 table, and
  // otherwise from FreeType's ascender and negated descender. If their sum is zero or less, the em
  // is split 80/20 instead, for example 1638 and 409 for 2048 units.
  long win_ascent = os2 ? os2->usWinAscent : probe->ascender;
  long win_descent = os2 ? os2->usWinDescent : -probe->descender;
  if (win_ascent + win_descent <= 0) {
    win_ascent = units * 4 / 5;
    win_descent = units / 5;
  }
  auto inst = std::make_shared<FontInstance>();
  inst->logfont = lf;
  inst->family = file.family;
  inst->bold = lf.lfWeight >= FW_SEMIBOLD;
  inst->italic = lf.lfItalic != 0;
  inst->prefer_traditional_chinese = lf.lfCharSet == CHINESEBIG5_CHARSET;
  // Negative heights give the em size, positive ones the cell (ascent + descent) size.
  if (lf.lfHeight < 0) {
    inst->pixel_size = -lf.lfHeight;
  } else if (lf.lfHeight > 0) {
    // Example: lfHeight 16, with a Windows ascent of 1854 and descent of 434 (sum 2288) over 2048
    // units, gives 16 × 2048 / 2288 = 14.32, so the em is 14 px.
    inst->pixel_size = std::max(1, Scale(lf.lfHeight, units, static_cast<int>(win_ascent + win_descent)));
  } else {
    inst->pixel_size = 12;
  }
  // The cap of 2048 px applies to every branch above.
  inst->pixel_size = std::min(inst->pixel_size, 2048);
  int ppem = inst->pixel_size;
  if (FT_IS_SCALABLE(probe)) {
    inst->ascent = Scale(win_ascent, ppem, units);
    // With a positive lfHeight, the descent takes up the rounding, so ascent plus descent equals
    // the requested cell height exactly.
    inst->descent = lf.lfHeight > 0 ? lf.lfHeight - inst->ascent : Scale(win_descent, ppem, units);
    if (hhea) {
      // External leading is how much taller the hhea line (ascender, descender and line gap) is
      // than the Windows ascent plus descent, clamped at 0.
      long gap = (hhea->Ascender - hhea->Descender + hhea->Line_Gap) - (win_ascent + win_descent);
      inst->external_leading = std::max(0, Scale(gap, ppem, units));
    }
    inst->ave_char_width = os2 && os2->xAvgCharWidth > 0 ? Scale(os2->xAvgCharWidth, ppem, units) : ppem / 2;
    inst->max_char_width = Scale(probe->max_advance_width, ppem, units);
    inst->underline_offset = std::max(1, Scale(-probe->underline_position, ppem, units));
    inst->underline_thickness = std::max(1, Scale(probe->underline_thickness, ppem, units));
    inst->strikeout_offset = os2 && os2->yStrikeoutPosition > 0 ? Scale(os2->yStrikeoutPosition, ppem, units)
                                                                : inst->ascent / 3;
  }
  // The probe was needed only for metrics. The primary face is opened again through the cache so
  // that it is shared with other instances of the same file, size and style.
  FT_Done_Face(probe);
  inst->primary = GetFace(file, ppem, inst->bold && !file.bold, inst->italic && !file.italic);
  if (!inst->primary) return nullptr;
  // Faces with only bitmaps got no metrics above, so these come from the selected strike, rounded
  // from 26.6. The average width is half the maximum advance, and the underline fields keep their
  // struct defaults.
  if (!FT_IS_SCALABLE(inst->primary->face())) {
    const FT_Size_Metrics& m = inst->primary->face()->size->metrics;
    inst->ascent = static_cast<int>((m.ascender + 32) >> 6);
    inst->descent = static_cast<int>((-m.descender + 32) >> 6);
    inst->ave_char_width = static_cast<int>((m.max_advance + 32) >> 6) / 2;
    inst->max_char_width = static_cast<int>((m.max_advance + 32) >> 6);
    inst->strikeout_offset = inst->ascent / 3;
  }
  // Internal leading is the cell height beyond the em size: an ascent of 15 plus a descent of 4 at
  // a 16 px em gives 3.
  inst->internal_leading = std::max(0, inst->Height() - ppem);
  // Both the cache and the font object hold the shared_ptr, so the instance lives as long as
  // either one does.
  instances.emplace(key, inst);
  font.instance = inst;
  return inst.get();
}

}  // namespace plat

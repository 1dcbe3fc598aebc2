/*
 * Chooses font files through fontconfig in two cases: the best face for a wide logical font, and a
 * face that contains one given character. Both build a pattern, let fontconfig apply its
 * configuration and defaults, and turn the chosen pattern into a FontFile through Describe. A
 * single process-wide configuration is created on first use, and one mutex serialises every query
 * that uses it.
 */
#include "platform/gdi/font_match.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "platform/gdi/codepage.h"

namespace plat {

namespace {

// Where the Windows look-alike faces of fonts-wine live; fontconfig does not scan it by default.
constexpr const char* kLookAlikeDir = "/usr/share/wine/fonts";

// The first call initialises fontconfig and registers cleanup at exit. It adds the extra directory
// only if it exists, and the error_code overload keeps a filesystem error from throwing.
FcConfig* Config() {
  static FcConfig* config = [] {
    FcInit();
    // Releases fontconfig's caches at exit so that leak checkers see a clean process.
    std::atexit([] { FcFini(); });
    FcConfig* c = FcConfigGetCurrent();
    std::error_code ec;
    if (std::filesystem::is_directory(kLookAlikeDir, ec)) {
      FcConfigAppFontAddDir(c, reinterpret_cast<const FcChar8*>(kLookAlikeDir));
    }
    return c;
  }();
  return config;
}

// Each byte is passed to tolower as an unsigned char, so bytes above 127 in UTF-8 names do not
// become negative arguments.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return s;
}

// Fields that are missing keep their defaults: an empty path, index 0, regular weight and roman
// slant. Demibold and heavier count as bold, and any slant other than roman, oblique included,
// counts as italic.
FontFile Describe(FcPattern* font) {
  FontFile f;
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) f.path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(font, FC_INDEX, 0, &f.index);
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) f.family = reinterpret_cast<const char*>(family);
  int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(font, FC_SLANT, 0, &slant);
  f.bold = weight >= FC_WEIGHT_DEMIBOLD;
  f.italic = slant != FC_SLANT_ROMAN;
  return f;
}

// The request has only two values on each axis, bold or regular weight and italic or roman slant,
// and it also asks for a scalable face.
void AddStyle(FcPattern* p, bool bold, bool italic) {
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_SCALABLE, FcTrue);
}

std::mutex& Lock() {
  static std::mutex m;
  return m;
}

}  // namespace

// Tests fixed code-point ranges, among them the unified ideographs, Hangul syllables
// (U+AC00–U+D7AF), halfwidth and fullwidth forms, and all of planes 2 and 3. Anything outside
// these ranges returns false, including Hangul Jamo at U+1100.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Matching ignores ASCII case because both sides are lowercase. For example, "MS Shell Dlg 2"
// becomes "Tahoma". Names not in any list are returned unchanged, in their original case.
std::string SubstituteFaceName(const std::string& requested) {
  std::string name = Lower(requested);
  // The classic dialog faces all look like Tahoma here; the look-alike of fonts-wine keeps their
  // metrics where it is installed, and fontconfig falls back to a plain sans face where not.
  static const char* const kTahomaLike[] = {"", "ms sans serif", "ms shell dlg", "ms shell dlg 2", "microsoft sans serif",
                                            "system", "ms ui gothic", "default"};
  for (const char* alias : kTahomaLike) {
    if (name == alias) return "Tahoma";
  }
  // Traditional Chinese system faces.
  static const char* const kMing[] = {"mingliu", "pmingliu", "\xe7\xb4\xb0\xe6\x98\x8e\xe9\xab\x94",
                                      "\xe6\x96\xb0\xe7\xb4\xb0\xe6\x98\x8e\xe9\xab\x94"};
  for (const char* alias : kMing) {
    if (name == alias) return "Noto Sans CJK TC";
  }
  if (name == "courier new" || name == "courier" || name == "fixedsys" || name == "terminal") return "monospace";
  return requested;
}

// Families are added in priority order: the substituted name, then monospace for fixed-pitch
// requests, then sans-serif. Only the low two pitch bits are tested, so the family bits in the
// high nibble do not affect the fixed-pitch check.
FontFile MatchFont(const LOGFONTW& lf, bool* found) {
  std::lock_guard<std::mutex> lock(Lock());
  std::size_t len = 0;
  while (len < LF_FACESIZE && lf.lfFaceName[len]) ++len;
  std::string family = SubstituteFaceName(Utf16ToUtf8(std::u16string_view(lf.lfFaceName, len)));
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if ((lf.lfPitchAndFamily & 0x03) == FIXED_PITCH) {
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("monospace"));
  }
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  // Big5 requests add a Traditional Chinese language hint, so matches that cover CJK lean toward
  // Traditional Chinese faces.
  if (lf.lfCharSet == CHINESEBIG5_CHARSET) FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("zh-tw"));
  AddStyle(p, lf.lfWeight >= FW_SEMIBOLD, lf.lfItalic != 0);
  FcConfigSubstitute(Config(), p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcPattern* match = FcFontMatch(Config(), p, &result);
  FcPatternDestroy(p);
  FontFile f;
  if (match) {
    f = Describe(match);
    FcPatternDestroy(match);
  }
  // found tells only whether the match named a file; the pointer may be null, in which case it is
  // skipped.
  if (found) *found = !f.path.empty();
  return f;
}

// MatchFont takes fontconfig's single best match, but this function walks the sorted list. It
// accepts the first font whose own charset really contains c, because the sort can rank fonts
// lacking c ahead of it. Each candidate is completed with FcFontRenderPrepare before Describe
// reads its file and style.
FontFile MatchFallback(char32_t c, bool bold, bool italic, bool prefer_traditional_chinese, bool* found) {
  std::lock_guard<std::mutex> lock(Lock());
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  // The language hint is added for any CJK character, even when no Traditional Chinese preference
  // was asked for.
  if (prefer_traditional_chinese || IsCjk(c)) FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("zh-tw"));
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, c);
  FcPatternAddCharSet(p, FC_CHARSET, wanted);
  AddStyle(p, bold, italic);
  FcConfigSubstitute(Config(), p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcFontSet* set = FcFontSort(Config(), p, FcFalse, nullptr, &result);
  FontFile f;
  bool ok = false;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcCharSet* has = nullptr;
    if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, c)) continue;
    FcPattern* font = FcFontRenderPrepare(Config(), p, set->fonts[i]);
    if (!font) continue;
    f = Describe(font);
    FcPatternDestroy(font);
    ok = !f.path.empty();
    if (ok) break;
  }
  // All three fontconfig objects are released on every path, whether or not a face was found.
  if (set) FcFontSetDestroy(set);
  FcCharSetDestroy(wanted);
  FcPatternDestroy(p);
  if (found) *found = ok;
  return f;
}

}  // namespace plat

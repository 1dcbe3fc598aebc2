// The skin filters: each writes and reads one variant of the skin stream. Every variant starts
// with a 5-byte signature (four letters and a 0 byte); three of them deflate the rest behind the
// marker "ZULZ". Two payload layouts exist: the plain layout (objects as text records, images
// without flag bytes) and the maximum layout (objects as binary records, images with their
// Transparent and AlphaBlend bytes).
//
//   filter                          signature  extension  compression          layout
//   TSeSkinFilterUncompressed       "_UCT"     uskn       none                 plain
//   TSeSkinFilterCompressed         "_DCT"     zukn       zlib level 1         plain
//   TSeSkinFilterUltraCompressed    "_TCT"     xskn       zlib default level   plain
//   TSeSkinFilterMaxCompression     "_MCT"     mskn       zlib default level   maximum
//
// A filter class is reached through its class record (TSeSkinFilterClass); the registry keeps
// the registered classes in registration order, the four above at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "framework/classes/persistent.h"

namespace se {

class TSeSkinSource;
class TSeSkinFilter;

using TTeFilterSign = std::array<char, 5>;

// The class record of a filter: its name, its factory and its class functions.
struct TSeSkinFilterClassInfo {
  const char* class_name;
  std::unique_ptr<TSeSkinFilter> (*create)();
  std::string (*file_extension)();
  std::string (*filter_name)();
};
using TSeSkinFilterClass = const TSeSkinFilterClassInfo*;

// Written after the signature by the compressing filters.
inline constexpr std::array<char, 4> ZuZSign = {'Z', 'U', 'L', 'Z'};
// The largest payload a compressed skin may inflate to; larger ones are refused while inflating.
inline constexpr std::uint64_t kMaxInflatedSkin = std::uint64_t{256} << 20;

class TSeSkinFilter : public fw::TPersistent {
  Q88_CLASS(TSeSkinFilter, fw::TPersistent)
 public:
  TSeSkinFilter();

  // The payload alone (everything after the signature and the compression marker).
  virtual void ReadSkinSource(std::istream& in);
  virtual void WriteSkinSource(std::ostream& out);

  static const TSeSkinFilterClassInfo& ClassInfo();
  static std::string GetFileExtension() { return ""; }
  static std::string GetFilterName() { return ""; }

  // The whole stream: signature, then the payload. A stream that does not start with this
  // filter's signature is read from its first byte.
  virtual void ReadSkin(std::istream& in);
  virtual void WriteSkin(std::ostream& out);

  void SetSkinSource(TSeSkinSource* source) { source_ = source; }
  TSeSkinSource* SkinSource() const { return source_; }
  const TTeFilterSign& Sign() const { return sign_; }

 protected:
  // Reads the signature; when it is not ours the stream goes back to where it was.
  void SkipSign(std::istream& in) const;
  TSeSkinSource& Source() const;
  // The compressing variants: the marker "ZULZ", then the payload deflated at `level`.
  void ReadZlibSkin(std::istream& in);
  void WriteZlibSkin(std::ostream& out, int level);

  TTeFilterSign sign_;
  TSeSkinSource* source_ = nullptr;
};

class TSeSkinFilterUncompressed : public TSeSkinFilter {
  Q88_CLASS(TSeSkinFilterUncompressed, TSeSkinFilter)
 public:
  TSeSkinFilterUncompressed();
  static const TSeSkinFilterClassInfo& ClassInfo();
  static std::string GetFileExtension() { return "uskn"; }
  static std::string GetFilterName() { return "Uncompressed Skin"; }
  void ReadSkin(std::istream& in) override;
  void WriteSkin(std::ostream& out) override;
};

class TSeSkinFilterCompressed : public TSeSkinFilter {
  Q88_CLASS(TSeSkinFilterCompressed, TSeSkinFilter)
 public:
  TSeSkinFilterCompressed();
  static const TSeSkinFilterClassInfo& ClassInfo();
  static std::string GetFileExtension() { return "zukn"; }
  static std::string GetFilterName() { return "Compressed Skin"; }
  void ReadSkin(std::istream& in) override;
  void WriteSkin(std::ostream& out) override;
};

class TSeSkinFilterUltraCompressed : public TSeSkinFilter {
  Q88_CLASS(TSeSkinFilterUltraCompressed, TSeSkinFilter)
 public:
  TSeSkinFilterUltraCompressed();
  static const TSeSkinFilterClassInfo& ClassInfo();
  static std::string GetFileExtension() { return "xskn"; }
  static std::string GetFilterName() { return "Ultra Compressed Skin"; }
  void ReadSkin(std::istream& in) override;
  void WriteSkin(std::ostream& out) override;
};

class TSeSkinFilterMaxCompression : public TSeSkinFilterUltraCompressed {
  Q88_CLASS(TSeSkinFilterMaxCompression, TSeSkinFilterUltraCompressed)
 public:
  TSeSkinFilterMaxCompression();
  static const TSeSkinFilterClassInfo& ClassInfo();
  static std::string GetFileExtension() { return "mskn"; }
  static std::string GetFilterName() { return "Maximum Compressed"; }
  void ReadSkinSource(std::istream& in) override;
  void WriteSkinSource(std::ostream& out) override;
};

// ---- the registry ----
const std::vector<TSeSkinFilterClass>& SkinFilters();
void RegisterSkinFilter(TSeSkinFilterClass cls);
void UnregisterSkinFilter(TSeSkinFilterClass cls);
// Used when neither a signature nor an extension decides; TSeSkinFilterCompressed at start-up.
TSeSkinFilterClass DefaultFilter();
void SetDefaultFilter(TSeSkinFilterClass cls);

// The first registered filter whose signature starts the stream, or null; the stream is left
// where it was in every case, also when reading fails.
TSeSkinFilterClass GetThemeFilterBySign(std::istream& in);
// The first registered filter whose extension is that of the file name (ignoring case), or null.
TSeSkinFilterClass GetThemeFilterByExtension(const std::string& file_name);
// "Name (*.ext)|*.ext" for every registered filter, joined by "|".
std::string GetDialogFilter3();

// The signature a filter class writes (from a temporary instance).
TTeFilterSign SignOf(TSeSkinFilterClass cls);

}  // namespace se

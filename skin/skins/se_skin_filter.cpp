// The filter classes, their registry, signatures and the container around the payload.
#include "skin/skins/se_skin_filter.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "platform/core/ascii.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/skins/se_byte_stream.h"
#include "skin/skins/se_skin_source.h"
#include "skin/skins/te_compress.h"

namespace se {

namespace {

// The factory stored in each class record; each call makes a new default-constructed filter of
// type T.
template <class T>
std::unique_ptr<TSeSkinFilter> CreateFilter() {
  return std::make_unique<T>();
}

// One record per T, built on first call and kept for the program's lifetime, so every ClassInfo()
// call for a class returns the same address. The registry lookups and UnregisterSkinFilter compare
// these addresses.
template <class T>
const TSeSkinFilterClassInfo& FilterClassOf(const char* name) {
  static const TSeSkinFilterClassInfo info{name, &CreateFilter<T>, &T::GetFileExtension, &T::GetFilterName};
  return info;
}

// Takes the four letters of a string literal and puts a 0 byte fifth; "_UCT" gives '_', 'U', 'C',
// 'T', 0.
constexpr TTeFilterSign MakeSign(const char (&letters)[5]) {
  return TTeFilterSign{letters[0], letters[1], letters[2], letters[3], '\0'};
}

// A function-local static, built on first use with the four built-in classes in this order; sign
// and extension lookups try classes in this order.
std::vector<TSeSkinFilterClass>& Registry() {
  static std::vector<TSeSkinFilterClass> filters = {
      &TSeSkinFilterUncompressed::ClassInfo(), &TSeSkinFilterCompressed::ClassInfo(),
      &TSeSkinFilterUltraCompressed::ClassInfo(), &TSeSkinFilterMaxCompression::ClassInfo()};
  return filters;
}

TSeSkinFilterClass& DefaultFilterSlot() {
  static TSeSkinFilterClass filter = &TSeSkinFilterCompressed::ClassInfo();
  return filter;
}

// Puts the stream back where it was when this guard was made (also on errors); streams that
// cannot tell their position are left as they are.
class RestorePosition {
 public:
  // tellg on a stream that cannot report its position gives -1, which the destructor treats as
  // nothing to restore.
  explicit RestorePosition(std::istream& in) : in_(in), start_(in.tellg()) {}
  ~RestorePosition() {
    if (active_ && start_ != std::istream::pos_type(-1)) {
      // A short read leaves failbit set, and seekg would fail on such a stream, so the flags are
      // cleared first.
      in_.clear();
      in_.seekg(start_);
    }
  }
  void Cancel() { active_ = false; }
  RestorePosition(const RestorePosition&) = delete;
  RestorePosition& operator=(const RestorePosition&) = delete;

 private:
  std::istream& in_;
  std::istream::pos_type start_;
  bool active_ = true;
};

// The next 5 bytes, or nothing when the stream has fewer.
bool ReadSign(std::istream& in, TTeFilterSign& sign) {
  // gcount reports what the read actually delivered, so a stream shorter than five bytes returns
  // false.
  in.read(sign.data(), static_cast<std::streamsize>(sign.size()));
  return in.gcount() == static_cast<std::streamsize>(sign.size());
}

}  // namespace

// ---- class records ----

const fw::TClassInfo& TSeSkinFilter::StaticClass() {
  static const auto info = fw::MakeClassInfo<TSeSkinFilter>("TSeSkinFilter");
  return *info;
}
const fw::TClassInfo& TSeSkinFilterUncompressed::StaticClass() {
  static const auto info = fw::MakeClassInfo<TSeSkinFilterUncompressed>("TSeSkinFilterUncompressed");
  return *info;
}
const fw::TClassInfo& TSeSkinFilterCompressed::StaticClass() {
  static const auto info = fw::MakeClassInfo<TSeSkinFilterCompressed>("TSeSkinFilterCompressed");
  return *info;
}
const fw::TClassInfo& TSeSkinFilterUltraCompressed::StaticClass() {
  static const auto info = fw::MakeClassInfo<TSeSkinFilterUltraCompressed>("TSeSkinFilterUltraCompressed");
  return *info;
}
const fw::TClassInfo& TSeSkinFilterMaxCompression::StaticClass() {
  static const auto info = fw::MakeClassInfo<TSeSkinFilterMaxCompression>("TSeSkinFilterMaxCompression");
  return *info;
}

const TSeSkinFilterClassInfo& TSeSkinFilter::ClassInfo() {
  return FilterClassOf<TSeSkinFilter>("TSeSkinFilter");
}
const TSeSkinFilterClassInfo& TSeSkinFilterUncompressed::ClassInfo() {
  return FilterClassOf<TSeSkinFilterUncompressed>("TSeSkinFilterUncompressed");
}
const TSeSkinFilterClassInfo& TSeSkinFilterCompressed::ClassInfo() {
  return FilterClassOf<TSeSkinFilterCompressed>("TSeSkinFilterCompressed");
}
const TSeSkinFilterClassInfo& TSeSkinFilterUltraCompressed::ClassInfo() {
  return FilterClassOf<TSeSkinFilterUltraCompressed>("TSeSkinFilterUltraCompressed");
}
const TSeSkinFilterClassInfo& TSeSkinFilterMaxCompression::ClassInfo() {
  return FilterClassOf<TSeSkinFilterMaxCompression>("TSeSkinFilterMaxCompression");
}

// The base signature "0000" differs from each of the four built-in signatures.
TSeSkinFilter::TSeSkinFilter() : sign_(MakeSign("0000")) {}
TSeSkinFilterUncompressed::TSeSkinFilterUncompressed() { sign_ = MakeSign("_UCT"); }
TSeSkinFilterCompressed::TSeSkinFilterCompressed() { sign_ = MakeSign("_DCT"); }
TSeSkinFilterUltraCompressed::TSeSkinFilterUltraCompressed() { sign_ = MakeSign("_TCT"); }
TSeSkinFilterMaxCompression::TSeSkinFilterMaxCompression() { sign_ = MakeSign("_MCT"); }

// ---- the container ----

TSeSkinSource& TSeSkinFilter::Source() const {
  // Throws when SetSkinSource was never called or was given null.
  if (source_ == nullptr) throw fw::EStreamError("The skin filter has no skin source");
  return *source_;
}

void TSeSkinFilter::SkipSign(std::istream& in) const {
  // Only an exact five-byte match consumes the signature. On a short stream or another signature
  // the guard rewinds, and the payload is then read from where the stream started.
  RestorePosition restore(in);
  TTeFilterSign sign{};
  if (ReadSign(in, sign) && sign == sign_) restore.Cancel();
}

void TSeSkinFilter::ReadSkin(std::istream& in) {
  SkipSign(in);
  ReadSkinSource(in);
}

void TSeSkinFilter::WriteSkin(std::ostream& out) {
  out.write(sign_.data(), static_cast<std::streamsize>(sign_.size()));
  WriteSkinSource(out);
}

void TSeSkinFilter::ReadZlibSkin(std::istream& in) {
  SkipSign(in);
  char marker[4];
  te::ReadExact(in, marker, sizeof marker);  // not compared: any 4 bytes are accepted
  // Inflation is refused past kMaxInflatedSkin (256 << 20 bytes). The whole payload is held in
  // memory before the objects are parsed.
  const std::string payload = te::InflateAll(in, kMaxInflatedSkin);
  TSeByteInStream inflated(std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
  ReadSkinSource(inflated);
}

void TSeSkinFilter::WriteZlibSkin(std::ostream& out, int level) {
  out.write(sign_.data(), static_cast<std::streamsize>(sign_.size()));
  out.write(ZuZSign.data(), static_cast<std::streamsize>(ZuZSign.size()));
  // The signature and marker go out uncompressed. Finish must come after WriteSkinSource so the
  // deflated tail reaches `out`.
  te::TCompressionStream deflated(out, level);
  WriteSkinSource(deflated);
  deflated.Finish();
}

void TSeSkinFilterUncompressed::ReadSkin(std::istream& in) { TSeSkinFilter::ReadSkin(in); }
void TSeSkinFilterUncompressed::WriteSkin(std::ostream& out) { TSeSkinFilter::WriteSkin(out); }
// Compressed and Ultra read identically and differ only in write level. The maximum filter
// inherits Ultra's ReadSkin and WriteSkin and changes only the payload layout.
void TSeSkinFilterCompressed::ReadSkin(std::istream& in) { ReadZlibSkin(in); }
void TSeSkinFilterCompressed::WriteSkin(std::ostream& out) { WriteZlibSkin(out, te::kZlibFastest); }
void TSeSkinFilterUltraCompressed::ReadSkin(std::istream& in) { ReadZlibSkin(in); }
void TSeSkinFilterUltraCompressed::WriteSkin(std::ostream& out) { WriteZlibSkin(out, te::kZlibDefault); }

// ---- the registry ----

const std::vector<TSeSkinFilterClass>& SkinFilters() { return Registry(); }

void RegisterSkinFilter(TSeSkinFilterClass cls) {
  // Null is ignored. A class already registered is appended again, so it can appear twice.
  if (cls != nullptr) Registry().push_back(cls);
}

void UnregisterSkinFilter(TSeSkinFilterClass cls) {
  auto& filters = Registry();
  // Removes every entry equal to cls, built-ins included; a class that was never registered
  // changes nothing.
  filters.erase(std::remove(filters.begin(), filters.end(), cls), filters.end());
}

TSeSkinFilterClass DefaultFilter() { return DefaultFilterSlot(); }
void SetDefaultFilter(TSeSkinFilterClass cls) {
  if (cls != nullptr) DefaultFilterSlot() = cls;
}

// Builds and discards an instance only to read its signature; cls must not be null.
TTeFilterSign SignOf(TSeSkinFilterClass cls) { return cls->create()->Sign(); }

TSeSkinFilterClass GetThemeFilterBySign(std::istream& in) {
  RestorePosition restore(in);
  TTeFilterSign sign{};
  // A stream of fewer than five bytes gives null. The guard rewinds on every return path.
  if (!ReadSign(in, sign)) return nullptr;
  for (TSeSkinFilterClass cls : SkinFilters()) {
    // The first match in registry order wins.
    if (SignOf(cls) == sign) return cls;
  }
  return nullptr;
}

TSeSkinFilterClass GetThemeFilterByExtension(const std::string& file_name) {
  // The extension is everything after the last dot: "a.b.zukn" gives "zukn". A name with no dot
  // gives null, and "x." gives an empty extension.
  const std::size_t dot = file_name.rfind('.');
  if (dot == std::string::npos) return nullptr;
  const std::string_view extension = std::string_view(file_name).substr(dot + 1);
  for (TSeSkinFilterClass cls : SkinFilters()) {
    if (plat::EqualsIgnoringAsciiCase(extension, cls->file_extension())) return cls;
  }
  return nullptr;
}

std::string GetDialogFilter3() {
  std::string result;
  for (TSeSkinFilterClass cls : SkinFilters()) {
    std::string pattern = "*.";
    pattern.append(cls->file_extension());
    if (!result.empty()) result.append("|");
    // With the start-up registry the first entry is "Uncompressed Skin (*.uskn)|*.uskn", and
    // entries are joined by "|".
    result.append(cls->filter_name()).append(" (").append(pattern).append(")|").append(pattern);
  }
  return result;
}

}  // namespace se

/*
 * Stores skin objects as binary or text records and reads them back. It also plugs ReadChildren
 * and WriteChildren into skin object streaming, so a parent's children travel as nested records
 * inside its own component bytes. Loading a record resolves its class and builds the object from
 * the record bytes, and that build calls back into the loaders for each child, so reading
 * recurses. NestingGuard keeps a thread-local depth and byte count that bound this recursion. The
 * saving and loading functions call InstallSkinRecordStreaming first, so children are always
 * streamed as records.
 */
#include "skin/skins/se_skin_records.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/classes/charsets.h"
#include "framework/classes/exceptions.h"
#include "framework/classes/stream.h"
#include "framework/streaming/component_io.h"
#include "framework/streaming/object_text.h"
#include "skin/graphics/te_stream_string.h"
#include "skin/skins/se_byte_stream.h"
#include "skin/skins/se_skin_filter.h"

namespace se {

namespace {

// Records hold their children's records, so reading one keeps its bytes while the children are
// read. Depth and the bytes held along the current chain are bounded, so a crafted stream of
// deeply nested records cannot multiply the memory it takes.
thread_local int g_depth = 0;
// The sum of the sizes held by live NestingGuards on this thread. Each guard gives its share back
// when it ends, so together with g_depth this covers only the chain of records being read now.
thread_local std::uint64_t g_held = 0;

// Counts one level and `bytes` for as long as it lives. Both checks run before anything is added,
// so a refused record leaves the counters as they were.
class NestingGuard {
 public:
  explicit NestingGuard(std::uint64_t bytes) : bytes_(bytes) {
    if (g_depth >= kMaxObjectNesting) throw fw::EReadError("Skin objects are nested too deeply");
    // Comparing against the room that is left, instead of computing g_held + bytes, cannot wrap
    // around. The min keeps that room from going below zero.
    if (bytes > kMaxInflatedSkin - std::min(g_held, kMaxInflatedSkin)) {
      throw fw::EReadError("Skin object records are too large");
    }
    ++g_depth;
    g_held += bytes_;
  }
  ~NestingGuard() {
    --g_depth;
    g_held -= bytes_;
  }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  std::uint64_t bytes_;
};

// Exactly `size` bytes, grown as they arrive so a corrupt size cannot reserve more than the
// stream holds.
std::vector<std::uint8_t> ReadBytes(std::istream& in, std::uint32_t size) {
  std::vector<std::uint8_t> bytes;
  std::size_t left = size;
  while (left > 0) {
    // At most 1 MiB is added per step. A size of 2.5 MiB reads 1 MiB, then 1 MiB, then 0.5 MiB,
    // and a stream that ends early throws after at most one unfilled chunk.
    const std::size_t chunk = std::min<std::size_t>(left, 1 << 20);
    const std::size_t at = bytes.size();
    bytes.resize(at + chunk);
    in.read(reinterpret_cast<char*>(bytes.data() + at), static_cast<std::streamsize>(chunk));
    if (static_cast<std::size_t>(in.gcount()) != chunk) throw fw::EReadError(fw::msg::kReadError);
    left -= chunk;
  }
  return bytes;
}

std::uint32_t ReadSize(std::istream& in) {
  const std::int32_t size = te::ReadInt32(in);
  // Once cast to unsigned, a negative int32 would become a size above 2 GiB, so it is refused
  // here.
  if (size < 0) throw fw::EReadError("Invalid skin object record size");
  return static_cast<std::uint32_t>(size);
}

std::unique_ptr<TSeSkinObject> CreateAndRead(const fw::TClassInfo& cls, std::span<const std::uint8_t> stream) {
  std::unique_ptr<TSeSkinObject> object = CreateSkinObject(cls);
  // No object could be made for the class. The caller gets null, as for an unknown class, and the
  // record's bytes have already been consumed.
  if (object == nullptr) return nullptr;
  fw::ReadComponentFromBytes(*object, stream);
  object->SetCharset(fw::charset::DEFAULT_CHARSET);
  return object;
}

void ReadChildren(fw::TStream& data, TSeSkinObject& parent) {
  // The value normally sits in a memory stream already; read it in place.
  std::vector<std::uint8_t> copy;
  std::span<const std::uint8_t> bytes;
  if (auto* memory = dynamic_cast<fw::TMemoryStream*>(&data)) {
    // The view starts at the memory stream's current position, so bytes consumed before the value
    // are left out.
    bytes = memory->View().subspan(static_cast<std::size_t>(memory->Position()));
  } else {
    copy = data.ReadToEnd();
    bytes = copy;
  }
  TSeByteInStream in(bytes);
  const auto word = static_cast<std::uint32_t>(te::ReadInt32(in));
  const bool binary = (word & kChildWordMarker) == kChildWordMarker;
  // The word means binary records only when all four marker bits are set. The mask clears just
  // those bits: 0x000F0003 gives 3 binary records, while a plain 3 gives 3 text records.
  const std::uint32_t count = binary ? (word & 0xFFF0FFFFu) : word;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::unique_ptr<TSeSkinObject> child = binary ? LoadSkinObjectBinary(in) : LoadSkinObject(in);
    // A child of an unknown class comes back null and is dropped. Its record has still been read,
    // so the next child starts in step.
    if (child) parent.Add(std::move(child));
  }
}

void WriteChildren(fw::TStream& data, const TSeSkinObject& parent) {
  std::ostringstream out;
  // The count written here always carries the marker, so saved children are always binary records,
  // whatever form they were read in.
  te::WriteInt32(out, static_cast<std::int32_t>(static_cast<std::uint32_t>(parent.GetCount()) | kChildWordMarker));
  for (int i = 0; i < parent.GetCount(); ++i) SaveSkinObjectBinary(out, *parent.GetObject(i));
  const std::string bytes = out.str();
  data.WriteBuffer(bytes.data(), bytes.size());
}

}  // namespace

const fw::TClassInfo* ResolveSkinObjectClass(std::string_view name) {
  if (const fw::TClassInfo* cls = GetSkinObjectClass(name)) return cls;
  // Names of three characters or fewer are not retried. For longer names, "TxxLabel" is tried as
  // "TSeLabel" and then as "TTwLabel", and only characters 1 and 2 change.
  if (name.size() <= 3) return nullptr;
  std::string retry(name);
  for (const char* infix : {"Se", "Tw"}) {
    retry[1] = infix[0];
    retry[2] = infix[1];
    if (const fw::TClassInfo* cls = GetSkinObjectClass(retry)) return cls;
  }
  return nullptr;
}

std::vector<std::uint8_t> SkinObjectToBytes(const TSeSkinObject& object) {
  // Installed before writing, so the object's children are written through WriteChildren.
  InstallSkinRecordStreaming();
  // Writing does not change the object; the framework writer simply takes no const components.
  return fw::WriteComponentToBytes(const_cast<TSeSkinObject&>(object));
}

void SaveSkinObjectBinary(std::ostream& out, const TSeSkinObject& object) {
  const std::vector<std::uint8_t> bytes = SkinObjectToBytes(object);
  te::WriteString(out, object.ClassName());
  te::WriteInt32(out, static_cast<std::int32_t>(bytes.size()));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::unique_ptr<TSeSkinObject> LoadSkinObjectBinary(std::istream& in) {
  InstallSkinRecordStreaming();
  const std::string class_name = te::ReadString(in);
  const std::uint32_t size = ReadSize(in);
  // The guard is taken before the class is resolved, so a skipped record also counts against the
  // limits. It stays held while CreateAndRead reads the children, whose own guards stack on top of
  // this one.
  NestingGuard guard(size);
  const fw::TClassInfo* cls = ResolveSkinObjectClass(class_name);
  if (cls == nullptr) {
    // Skipped by its size, so the records after it are still read in step.
    in.ignore(static_cast<std::streamsize>(size));
    if (in.gcount() != static_cast<std::streamsize>(size)) throw fw::EReadError(fw::msg::kReadError);
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes = ReadBytes(in, size);
  return CreateAndRead(*cls, bytes);
}

void SaveSkinObject(std::ostream& out, const TSeSkinObject& object) {
  te::WriteString(out, object.ClassName());
  te::WriteString(out, fw::ObjectBinaryToText(SkinObjectToBytes(object)));
}

std::unique_ptr<TSeSkinObject> LoadSkinObject(std::istream& in) {
  InstallSkinRecordStreaming();
  const std::string class_name = te::ReadString(in);
  const std::string text = te::ReadString(in);
  // The text's length is what this level holds. It is checked before conversion, so an oversized
  // text is refused before any binary copy is made.
  NestingGuard guard(text.size());
  const fw::TClassInfo* cls = ResolveSkinObjectClass(class_name);
  if (cls == nullptr) return nullptr;
  const std::vector<std::uint8_t> bytes = fw::ObjectTextToBinary(text);
  return CreateAndRead(*cls, bytes);
}

void InstallSkinRecordStreaming() {
  // A function-local static is initialised once, even under concurrent calls, so the hooks are set
  // a single time.
  static const bool installed = [] {
    SetChildRecordStreaming(TSeChildRecordStreaming{&ReadChildren, &WriteChildren});
    return true;
  }();
  (void)installed;
}

}  // namespace se

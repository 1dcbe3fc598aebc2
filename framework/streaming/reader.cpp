/*
 * Reads a binary component stream into a root component and the components it owns. Reading runs
 * in three phases. First the stream is parsed into components and property values. Then references
 * to components and methods, kept as fixups, are resolved against the root. Last, Loaded runs on
 * every component in the order it was read. TReader is also the TFiler handed to DefineProperties,
 * so objects read their own data through DefineProperty while pending_name_ holds the property
 * being looked for. If parsing or fixing up fails, the loading and reading states are cleared and
 * the error propagates.
 */
#include "framework/streaming/reader.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "framework/classes/charsets.h"
#include "framework/classes/class_registry.h"
#include "framework/classes/collection.h"
#include "framework/classes/colors.h"
#include "framework/classes/exceptions.h"
#include "framework/classes/scope_exit.h"
#include "framework/classes/stream.h"
#include "framework/classes/text_utils.h"
#include "framework/streaming/reader_values.h"

namespace fw {

using reader_detail::InvalidValue;
using reader_detail::IsIntegerTag;

namespace {

// Empty until SetFindGlobalComponent installs a finder. It is shared by all readers, and
// FindReference consults it only for names the root cannot supply.
TFindGlobalComponent& GlobalFinder() {
  static TFindGlobalComponent finder;
  return finder;
}

}  // namespace

void SetFindGlobalComponent(TFindGlobalComponent finder) { GlobalFinder() = std::move(finder); }

// A component or method reference from the stream, resolved after the stream ends; alive lets
// resolution skip instances destroyed in the meantime.
struct TReader::Fixup {
  std::weak_ptr<const void> alive;
  TObject* instance;
  const TPropInfo* info;
  std::string name;
};


TReader::TReader(std::span<const std::uint8_t> data) : source_(data) {}

TReader::~TReader() = default;

// ---- defined properties ----

void TReader::DefineProperty(const std::string& name, const TReaderProc& read, const TWriterProc&, bool) {
  // Only the first definition matching the pending name reads, and only if it has a reader. All
  // other definitions are ignored, so DefineProperties can declare every property it has.
  if (pending_found_ || !read || !SameText(name, pending_name_)) return;
  pending_found_ = true;
  read(*this);
}

void TReader::DefineBinaryProperty(const std::string& name, const TStreamProc& read, const TStreamProc&, bool) {
  if (pending_found_ || !read || !SameText(name, pending_name_)) return;
  pending_found_ = true;
  // A binary property must be a vaBinary value; its bytes reach the object's reader as a memory
  // stream.
  CheckValue(vaBinary);
  TMemoryStream data(source_.ReadSizedBytes());
  read(data);
}

// ---- components ----

void TReader::ReadSignature() {
  // A stream shorter than four bytes fails as an invalid image, not as a read error.
  auto sig = source_.Remaining() >= 4 ? source_.ReadBytes(4) : std::span<const std::uint8_t>();
  if (sig.size() != 4 || std::memcmp(sig.data(), kStreamSignature, 4) != 0) throw EReadError(msg::kInvalidImage);
}

void TReader::ReadPrefix(unsigned& flags, std::int64_t& child_pos) {
  flags = 0;
  // -1 means the stream stored no child position.
  child_pos = -1;
  std::uint8_t b = source_.PeekByte();
  if ((b & 0xF0) != 0xF0) return;
  source_.ReadByte();
  flags = b & 0x0F;
  if (flags & ffChildPos) child_pos = ReadInt64();
}

void TReader::ReadRootComponent(TComponent& root) {
  root_ = &root;
  // Clearing leftovers lets one reader serve more than one root. The root goes into loaded_ first,
  // so its Loaded runs before any child's.
  fixups_.clear();
  loaded_.clear();
  root.IncludeState(csLoading);
  root.IncludeState(csReading);
  loaded_.emplace_back(&root, root.Lifetime());
  try {
    ReadSignature();
    unsigned flags;
    std::int64_t child_pos;
    ReadPrefix(flags, child_pos);
    source_.ReadShortString();  // the class name: the root exists already
    root.SetName(source_.ReadShortString());
    ReadBody(root);
    root.ExcludeState(csReading);
    // Fixups are resolved only after the whole stream is read, so a reference may name a component
    // that appears later.
    ResolveFixups();
  } catch (...) {
    // RunLoaded runs outside this block and handles its own failures.
    AbandonLoading();
    throw;
  }
  RunLoaded();
}

std::unique_ptr<TComponent> TReader::ReadRootComponent() {
  // Peek at the class name to create the root, then read the stream from its start.
  const TByteSource start = source_;
  ReadSignature();
  unsigned flags;
  std::int64_t child_pos;
  ReadPrefix(flags, child_pos);
  std::string class_name = source_.ReadShortString();
  source_ = start;
  const TClassInfo* cls = FindClass(class_name);
  // If reading into the new root fails, the unique_ptr destroys it as the exception leaves.
  if (cls == nullptr || !cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate()) {
    throw EClassNotFound(msg::ClassNotFound(class_name));
  }
  std::unique_ptr<TComponent> root = CreateInstanceOf<TComponent>(*cls);
  ReadRootComponent(*root);
  return root;
}

void TReader::ReadBody(TComponent& component) {
  while (!EndOfList()) ReadProperty(component);
  ReadListEnd();
  while (!EndOfList()) ReadComponent(&component);
  ReadListEnd();
}

TComponent* TReader::ReadComponent(TComponent* parent) {
  NestingGuard guard(*this);
  unsigned flags;
  std::int64_t child_pos;
  ReadPrefix(flags, child_pos);
  std::string class_name = source_.ReadShortString();
  std::string name = source_.ReadShortString();

  TComponent* component = nullptr;
  bool created = false;
  if (flags & ffInherited) {
    // An inherited component already exists and is found among the root's components by name.
    component = root_->FindComponent(name);
    if (component == nullptr) throw EReadError("Ancestor for '" + name + "' not found");
    // Reading one component twice could make it its own ancestor in the parent chain.
    for (const auto& entry : loaded_) {
      if (entry.first == component) throw EReadError("Component " + name + " appears twice in the stream");
    }
  } else {
    const TClassInfo* cls = FindClass(class_name);
    if (cls == nullptr || !cls->InheritsFrom(TComponent::StaticClass()) || !cls->CanCreate()) {
      throw EClassNotFound(msg::ClassNotFound(class_name));
    }
    std::unique_ptr<TComponent> fresh = CreateInstanceOf<TComponent>(*cls);
    fresh->IncludeState(csLoading);
    fresh->SetName(name);
    // The root takes ownership; the component is named and in the loading state before it is
    // inserted.
    component = root_->InsertComponent(std::move(fresh));
    created = true;
  }
  // This weak pointer shows whether the component still exists if reading its body throws.
  std::weak_ptr<const void> alive = component->Lifetime();
  try {
    component->IncludeState(csLoading);
    component->IncludeState(csReading);
    if (flags & ffInline) component->IncludeState(csInline);
    component->SetParentComponent(parent);
    loaded_.emplace_back(component, alive);
    ReadBody(*component);
    component->ExcludeState(csReading);
  } catch (...) {
    // On failure, only a component this call created is freed, and only while it is still alive
    // and owned.
    if (created && !alive.expired() && component->Owner() != nullptr) component->Free();
    throw;
  }
  return component;
}

void TReader::ReadProperty(TPersistent& instance) {
  // Example: "Font.Name" reads Font as an object property of the instance, then Name on the object
  // Font returns. An empty segment, as in "Font..Name" or after a trailing dot, is refused.
  std::string path = source_.ReadShortString();
  TPersistent* target = &instance;
  std::string_view rest = path;
  for (;;) {
    std::size_t dot = rest.find('.');
    std::string_view segment = rest.substr(0, dot);
    if (segment.empty()) throw EReadError(msg::PropertyNotFound(path));
    const TPropInfo* info = target->ClassType().FindProperty(segment);
    if (dot == std::string_view::npos) {
      if (info != nullptr) {
        ReadPropValue(*target, *info);
        return;
      }
      // A last segment that names no published property is offered to the target's
      // DefineProperties; if no definition claims it, the property is unknown.
      pending_name_ = std::string(segment);
      pending_found_ = false;
      target->DefineProperties(*this);
      bool found = pending_found_;
      // Clearing the pending name after the call keeps it from matching definitions outside this
      // lookup.
      pending_name_.clear();
      pending_found_ = false;
      if (!found) throw EReadError(msg::PropertyNotFound(path));
      return;
    }
    if (info == nullptr || info->kind != TPropKind::kObject) throw EReadError(msg::PropertyNotFound(path));
    target = As<TPersistent>(info->get_object(*target));
    if (target == nullptr) throw EReadError(msg::PropertyNotFound(path));
    rest.remove_prefix(dot + 1);
  }
}

std::int64_t TReader::ReadOrdinal(const TPropInfo& info) {
  // The next tag is peeked once, so Boolean, colour and charset properties can take an identifier
  // as well as their usual value.
  TValueType t = NextValue();
  switch (info.kind) {
    case TPropKind::kInteger:
    case TPropKind::kInt64: return ReadInt64();
    case TPropKind::kBoolean: {
      if (t == vaIdent) {
        std::string ident = ReadIdent();
        if (SameText(ident, "False")) return 0;
        if (SameText(ident, "True")) return 1;
        InvalidValue();
      }
      return ReadBoolean() ? 1 : 0;
    }
    case TPropKind::kEnumeration: {
      auto value = info.enum_info->Value(ReadIdent());
      if (!value) InvalidValue();
      return *value;
    }
    case TPropKind::kSet: {
      CheckValue(vaSet);
      std::uint64_t bits = 0;
      for (;;) {
        std::string member = source_.ReadShortString();
        if (member.empty()) break;
        auto value = info.enum_info->Value(member);
        // Members map to bits by ordinal, up to 64; e.g. ordinals 0 and 3 give 9.
        if (!value || *value >= 64) InvalidValue();
        bits |= std::uint64_t{1} << *value;
      }
      return static_cast<std::int64_t>(bits);
    }
    case TPropKind::kColor: {
      if (t == vaIdent) {
        auto color = IdentToColor(ReadIdent());
        if (!color) InvalidValue();
        return *color;
      }
      std::int64_t v = ReadInt64();
      // Colours above 0x7FFFFFFF are stored as negative 32-bit integers.
      return v < 0 && v >= INT32_MIN ? static_cast<std::int64_t>(static_cast<std::uint32_t>(v)) : v;
    }
    case TPropKind::kCharset: {
      if (t == vaIdent) {
        auto charset = IdentToCharset(ReadIdent());
        if (!charset) InvalidValue();
        return *charset;
      }
      return ReadInt64();
    }
    // Other kinds have no ordinal value and are refused.
    default: InvalidValue();
  }
}

void TReader::ReadPropValue(TPersistent& instance, const TPropInfo& info) {
  switch (info.kind) {
    case TPropKind::kInteger:
    case TPropKind::kInt64:
    case TPropKind::kBoolean:
    case TPropKind::kEnumeration:
    case TPropKind::kSet:
    case TPropKind::kColor:
    case TPropKind::kCharset: info.set_ordinal(instance, ReadOrdinal(info)); break;
    case TPropKind::kFloat: info.set_float(instance, ReadFloatFor(info)); break;
    case TPropKind::kIgnored: SkipValue(); break;
    case TPropKind::kString: info.set_string(instance, ReadString()); break;
    case TPropKind::kWideString: info.set_wide(instance, ReadWideString()); break;
    case TPropKind::kObject: {
      TObject* object = info.get_object(instance);
      // An object property accepts nil, which clears it only where a setter exists, or a
      // collection value, read into the collection it already holds.
      if (NextValue() == vaNil) {
        ReadValue();
        if (info.set_object) info.set_object(instance, nullptr);
      } else if (NextValue() == vaCollection && object != nullptr && object->Is<TCollection>()) {
        ReadCollection(*static_cast<TCollection*>(object));
      } else {
        InvalidValue();
      }
      break;
    }
    case TPropKind::kComponent:
    case TPropKind::kMethod: {
      TValueType t = NextValue();
      if (t == vaNil) {
        ReadValue();
        if (info.kind == TPropKind::kComponent) {
          info.set_object(instance, nullptr);
        } else {
          info.set_method(instance, TMethod{});
        }
      } else if (t == vaIdent || (info.kind == TPropKind::kComponent && (t == vaString || t == vaLString))) {
        std::string name = t == vaIdent ? ReadIdent() : ReadString();
        fixups_.push_back(Fixup{instance.Lifetime(), &instance, &info, std::move(name)});
      } else {
        InvalidValue();
      }
      break;
    }
  }
}

double TReader::ReadFloatFor(const TPropInfo& info) {
  long double value = ReadFloat();
  // Values the property cannot hold are refused rather than converted with undefined results.
  long double limit = info.float_type == TFloatType::kSingle     ? std::numeric_limits<float>::max()
                      : info.float_type == TFloatType::kCurrency ? 922337203685477.5807L
                                                                 : std::numeric_limits<double>::max();
  if (std::isfinite(value) && std::fabs(value) > limit) InvalidValue();
  // The value takes the precision the property is stored with, so that writing it back is stable.
  switch (info.float_type) {
    case TFloatType::kCurrency:
      if (!std::isfinite(value)) InvalidValue();
      // Example: 1.23456 times 10000 rounds to 12346, which gives 1.2346.
      return static_cast<double>(std::llround(value * 10000.0L)) / 10000.0;
    case TFloatType::kSingle: return static_cast<float>(value);
    default: return static_cast<double>(value);
  }
}

void TReader::ReadCollection(TCollection& collection) {
  NestingGuard guard(*this);
  CheckValue(vaCollection);
  collection.BeginUpdate();
  // EndUpdate runs on every exit, including exceptions.
  ScopeExit end_update([&collection] { collection.EndUpdate(); });
  // Existing items are removed, so the stream's items replace them.
  collection.Clear();
  while (!EndOfList()) {
    if (IsIntegerTag(NextValue())) ReadInt64();  // the item's order value; items are read in order
    ReadListBegin();
    TCollectionItem* item = collection.Add();
    while (!EndOfList()) ReadProperty(*item);
    ReadListEnd();
  }
  ReadListEnd();
}

// ---- after the stream ----

TComponent* TReader::FindReference(const std::string& name) const {
  std::string_view rest = name;
  std::size_t dot = rest.find('.');
  std::string_view first = rest.substr(0, dot);
  TComponent* current = nullptr;
  // Example: "Form1.Button1.Edit" starts at the root if the root is named Form1, else at an owned
  // Form1, else at the global finder's result. It then looks up Button1 in that component and Edit
  // in Button1; any missing step gives null.
  if (!root_->Name().empty() && SameText(first, root_->Name())) {
    current = root_;
  } else if (TComponent* owned = root_->FindComponent(first)) {
    current = owned;
  } else if (GlobalFinder()) {
    current = GlobalFinder()(first);
  }
  while (current != nullptr && dot != std::string_view::npos) {
    rest.remove_prefix(dot + 1);
    dot = rest.find('.');
    current = current->FindComponent(rest.substr(0, dot));
  }
  return current;
}

void TReader::ResolveFixups() {
  // The list is moved out first, so fixups_ ends up empty whether or not a lookup throws.
  std::vector<Fixup> pending = std::move(fixups_);
  fixups_.clear();
  for (const Fixup& fixup : pending) {
    // The object may have gone since (a collection read twice, say).
    if (fixup.alive.expired()) continue;
    if (fixup.info->kind == TPropKind::kComponent) {
      TComponent* target = FindReference(fixup.name);
      if (target == nullptr) throw EReadError("Component " + fixup.name + " not found");
      fixup.info->set_object(*fixup.instance, target);
    } else {
      // Method names are looked up on the root, and the method is bound to the root.
      const TMethodInfo* method = root_->MethodAddress(fixup.name);
      if (method == nullptr) throw EReadError("Method " + fixup.name + " not found");
      fixup.info->set_method(*fixup.instance, TMethod{root_, method});
    }
  }
}

void TReader::RunLoaded() {
  // Components get Loaded in read order, root first; any destroyed since reading are skipped.
  auto loaded = std::move(loaded_);
  loaded_.clear();
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    auto& [component, alive] = loaded[i];
    if (alive.expired()) continue;
    try {
      component->Loaded();
    } catch (...) {
      // The rest will not be told; at least they do not stay in the loading state.
      for (std::size_t k = i; k < loaded.size(); ++k) {
        // The range starts at i, so the component whose Loaded threw also leaves the loading
        // state.
        if (!loaded[k].second.expired()) loaded[k].first->ExcludeState(csLoading);
      }
      throw;
    }
  }
}

void TReader::AbandonLoading() {
  // Pending fixups are dropped, so no reference is set after a failed read.
  fixups_.clear();
  for (auto& [component, alive] : loaded_) {
    if (alive.expired()) continue;
    component->ExcludeState(csLoading);
    component->ExcludeState(csReading);
  }
  loaded_.clear();
}

}  // namespace fw

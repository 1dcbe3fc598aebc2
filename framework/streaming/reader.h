// TReader: reads a binary component stream into components. It creates children by registered
// class name (owned by the root), sets published properties through the class tables (dotted names
// reach sub-objects: "Font.Color"), hands unpublished data to DefineProperties, fills collections,
// and after the whole stream resolves component and method references by name against the root;
// then it calls Loaded on every component read, in creation order, the root first.
//
// Whatever the bytes, the reader either succeeds or raises one of the framework's exceptions:
// "Invalid stream format", "Stream read error", "Property X does not exist", "Class X not found",
// "Invalid property value" and the like. It never reads past the end of its span.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/classes/component.h"
#include "framework/streaming/byte_source.h"
#include "framework/streaming/filer.h"
#include "framework/streaming/value_type.h"

namespace fw {

class TCollection;
struct TPropInfo;

// Finds a component named in a reference that the root does not own (for example "OtherForm.Button1"
// names "OtherForm" here). The application may install one; the default finds nothing.
using TFindGlobalComponent = std::function<TComponent*(std::string_view name)>;
void SetFindGlobalComponent(TFindGlobalComponent finder);

class TReader : public TFiler {
 public:
  explicit TReader(std::span<const std::uint8_t> data);
  ~TReader() override;

  // Reads a whole stream (signature included) into an existing root.
  void ReadRootComponent(TComponent& root);
  // Reads a whole stream, creating the root from its registered class.
  std::unique_ptr<TComponent> ReadRootComponent();

  TComponent* Root() const { return root_; }
  std::size_t Position() const { return source_.Position(); }

  // Values, for DefineProperty readers.
  TValueType NextValue() const;
  TValueType ReadValue();
  void CheckValue(TValueType expected);
  bool EndOfList() const;
  void ReadListBegin() { CheckValue(vaList); }
  void ReadListEnd() { CheckValue(vaNull); }
  std::int64_t ReadInt64();
  std::int32_t ReadInteger();
  bool ReadBoolean();
  long double ReadFloat();
  // 8-bit, long, wide and UTF-8 strings; wide text comes back as UTF-8.
  std::string ReadString();
  std::u16string ReadWideString();
  // Identifiers, False, True and nil.
  std::string ReadIdent();
  void SkipValue();

  void DefineProperty(const std::string& name, const TReaderProc& read, const TWriterProc& write,
                      bool has_data) override;
  void DefineBinaryProperty(const std::string& name, const TStreamProc& read, const TStreamProc& write,
                            bool has_data) override;

 private:
  struct Fixup;
  // Counts nesting while reading lists, collections and components; too deep is a read error.
  class NestingGuard {
   public:
    explicit NestingGuard(TReader& reader);
    ~NestingGuard() { --reader_.nesting_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

   private:
    TReader& reader_;
  };

  void ReadSignature();
  void ReadPrefix(unsigned& flags, std::int64_t& child_pos);
  void ReadBody(TComponent& component);
  TComponent* ReadComponent(TComponent* parent);
  void ReadProperty(TPersistent& instance);
  void ReadPropValue(TPersistent& instance, const TPropInfo& info);
  void ReadCollection(TCollection& collection);
  double ReadFloatFor(const TPropInfo& info);
  std::int64_t ReadOrdinal(const TPropInfo& info);
  void ResolveFixups();
  TComponent* FindReference(const std::string& name) const;
  void RunLoaded();
  void AbandonLoading();
  void SkipSetBody();

  TByteSource source_;
  TComponent* root_ = nullptr;
  int nesting_ = 0;
  // The property DefineProperties is being asked about, and whether some definition took it.
  std::string pending_name_;
  bool pending_found_ = false;
  std::vector<Fixup> fixups_;
  std::vector<std::pair<TComponent*, std::weak_ptr<const void>>> loaded_;
};

}  // namespace fw

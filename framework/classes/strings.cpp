/*
 * TStrings builds adding, searching, text joining and splitting, assignment and streaming on top
 * of the abstract Count, Get, Insert, Delete and Clear. It also counts nested
 * BeginUpdate/EndUpdate calls and calls SetUpdateState only when the count leaves or returns to
 * zero. TStringList keeps the lines in a vector and raises OnChanging before and OnChange after
 * each edit, but only outside an update; inside one, its SetUpdateState raises each event once for
 * the whole batch.
 */
#include "framework/classes/strings.h"

#include "framework/classes/exceptions.h"
#include "framework/classes/prop_list.h"
#include "framework/classes/scope_exit.h"
#include "framework/classes/text_utils.h"
#include "framework/streaming/filer.h"
#include "framework/streaming/reader.h"
#include "framework/streaming/writer.h"

namespace fw {

const TClassInfo& TStrings::StaticClass() {
  static const auto info = MakeClassInfo<TStrings>("TStrings");
  return *info;
}

const TClassInfo& TStringList::StaticClass() {
  static const auto info = MakeClassInfo<TStringList>("TStringList");
  return *info;
}

// Delete and Insert run inside one update, so a TStringList raises one OnChanging/OnChange pair
// instead of two.
void TStrings::Put(int index, const std::string& text) {
  BeginUpdate();
  ScopeExit end_update([this] { EndUpdate(); });
  Delete(index);
  Insert(index, text);
}

int TStrings::Add(const std::string& text) {
  int index = Count();
  Insert(index, text);
  return index;
}

void TStrings::AddStrings(const TStrings& other) {
  BeginUpdate();
  for (int i = 0; i < other.Count(); ++i) Add(other.Get(i));
  EndUpdate();
}

int TStrings::IndexOf(std::string_view text) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameText(Get(i), text)) return i;
  }
  return -1;
}

// For the lines "a" and "b" the result is "a\r\nb\r\n"; an empty list gives "".
std::string TStrings::Text() const {
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    out += Get(i);
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(std::string_view text) {
  BeginUpdate();
  ScopeExit end_update([this] { EndUpdate(); });
  Clear();
  // Trace of "a\r\nb\nc\r": "a" then skip CR LF (2), "b" then skip LF (1), "c" then skip CR (1),
  // and start reaches the end, so no empty line is added. "a\r\r" gives "a" and "", because a lone
  // CR is one break.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      Add(std::string(text.substr(start)));
      break;
    }
    Add(std::string(text.substr(start, end - start)));
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
}

// SetUpdateState(true) runs while update_count_ is still 0, so TStringList's Changing still fires
// OnChanging once at the start of the batch.
void TStrings::BeginUpdate() {
  if (update_count_ == 0) SetUpdateState(true);
  ++update_count_;
}

// An unmatched EndUpdate is ignored, so the count never goes negative; SetUpdateState(false) runs
// after the count is back at 0, so Changed fires OnChange.
void TStrings::EndUpdate() {
  if (update_count_ == 0) return;
  if (--update_count_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::IndexError(int index) const { throw EListError(msg::ListIndexError(index)); }

void TStrings::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const TStrings*>(source)) {
    // Self-assignment returns early, because Clear would otherwise empty the source before it is
    // copied.
    if (other == this) return;
    BeginUpdate();
    ScopeExit end_update([this] { EndUpdate(); });
    Clear();
    AddStrings(*other);
    return;
  }
  TPersistent::Assign(source);
}

void TStrings::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "Strings", [this](TReader& r) { ReadData(r); }, [this](TWriter& w) { WriteData(w); }, Count() > 0);
}

void TStrings::ReadData(TReader& reader) {
  reader.ReadListBegin();
  {
    // The update bracket closes at the end of the inner block, so the change notification fires
    // before ReadListEnd; the lines read replace any existing ones.
    BeginUpdate();
    ScopeExit end_update([this] { EndUpdate(); });
    Clear();
    while (!reader.EndOfList()) Add(reader.ReadString());
  }
  reader.ReadListEnd();
}

void TStrings::WriteData(TWriter& writer) const {
  writer.WriteListBegin();
  for (int i = 0; i < Count(); ++i) writer.WriteString(Get(i));
  writer.WriteListEnd();
}

std::string TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) IndexError(index);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, const std::string& text) {
  if (index < 0 || index >= Count()) IndexError(index);
  Changing();
  lines_[static_cast<std::size_t>(index)] = text;
  Changed();
}

void TStringList::Insert(int index, const std::string& text) {
  // Insert accepts index == Count() to append, where Get, Put and Delete reject it.
  if (index < 0 || index > Count()) IndexError(index);
  Changing();
  lines_.insert(lines_.begin() + index, text);
  Changed();
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) IndexError(index);
  Changing();
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list raises no events.
  if (lines_.empty()) return;
  Changing();
  lines_.clear();
  Changed();
}

void TStringList::Changing() {
  if (UpdateCount() == 0) OnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0) OnChange(this);
}

void TStringList::SetUpdateState(bool updating) {
  if (updating) {
    Changing();
  } else {
    Changed();
  }
}

}  // namespace fw

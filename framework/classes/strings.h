// TStrings, a list of text lines, and TStringList, the one that keeps them in memory. Controls that
// show lines (a memo's Lines) derive their own TStrings over their text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/method.h"
#include "framework/classes/persistent.h"

namespace fw {

class TReader;
class TWriter;

class TStrings : public TPersistent {
  Q88_CLASS(TStrings, TPersistent)
 public:
  virtual int Count() const = 0;
  virtual std::string Get(int index) const = 0;
  virtual void Put(int index, const std::string& text);
  virtual void Insert(int index, const std::string& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  int Add(const std::string& text);
  void AddStrings(const TStrings& other);
  // The first line equal to `text` ignoring ASCII case, or -1.
  virtual int IndexOf(std::string_view text) const;
  std::string operator[](int index) const { return Get(index); }

  // Every line followed by CR LF.
  std::string Text() const;
  // Splits at CR LF, LF or CR; a final line break adds no empty line.
  void SetText(std::string_view text);

  // Changes between BeginUpdate and the matching EndUpdate send one change notification at the end.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return update_count_; }

  void Assign(const TPersistent* source) override;
  // Streams the lines as the list property "Strings".
  void DefineProperties(TFiler& filer) override;

 protected:
  // Told when the list leaves or enters its updating state.
  virtual void SetUpdateState(bool updating);
  [[noreturn]] void IndexError(int index) const;

 private:
  void ReadData(TReader& reader);
  void WriteData(TWriter& writer) const;

  int update_count_ = 0;
};

class TStringList : public TStrings {
  Q88_CLASS(TStringList, TStrings)
 public:
  TStringList() = default;

  int Count() const override { return static_cast<int>(lines_.size()); }
  std::string Get(int index) const override;
  void Put(int index, const std::string& text) override;
  void Insert(int index, const std::string& text) override;
  void Delete(int index) override;
  void Clear() override;

  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  void SetUpdateState(bool updating) override;
  void Changing();
  void Changed();

 private:
  std::vector<std::string> lines_;
};

}  // namespace fw

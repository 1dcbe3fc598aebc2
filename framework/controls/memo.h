// TCustomMemo / TMemo: multi-line text over the platform's EDIT class. Lines is a view of the text
// (a line per CR LF); appending to it goes through the edit's own replace-selection, so the caret
// and the scroll bar follow the new lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/classes/strings.h"
#include "framework/controls/win_control.h"

namespace fw {

class TCustomMemo;

// The lines of a memo, read from and written to its text.
class TMemoStrings : public TStrings {
  Q88_CLASS(TMemoStrings, TStrings)
 public:
  explicit TMemoStrings(TCustomMemo* memo = nullptr) : memo_(memo) {}

  int Count() const override;
  std::string Get(int index) const override;
  void Put(int index, const std::string& text) override;
  void Insert(int index, const std::string& text) override;
  void Delete(int index) override;
  void Clear() override;

 protected:
  void SetUpdateState(bool updating) override;

 private:
  TCustomMemo* memo_;
};

class TCustomMemo : public TWinControl {
  Q88_CLASS(TCustomMemo, TWinControl)
 public:
  TCustomMemo();
  ~TCustomMemo() override;

  TStrings* Lines() const { return lines_.get(); }
  void SetLines(const TStrings* lines) { lines_->Assign(lines); }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value);
  TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  TBorderStyle BorderStyle() const { return border_style_; }
  // Only bsNone and bsSingle; other values count as bsSingle.
  void SetBorderStyle(TBorderStyle value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // Off: Enter goes to the form (its default button) instead of starting a new line.
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool value) { want_returns_ = value; }
  bool WantTabs() const { return want_tabs_; }
  void SetWantTabs(bool value) { want_tabs_ = value; }

  // The selection, in bytes of the text.
  int SelStart() const;
  int SelLength() const;
  void SetSelection(int start, int length);
  // Replaces the selection (and scrolls it into view).
  void SetSelText(const std::string& text);
  void Clear() { SetText(std::string()); }

  TNotifyEvent OnChange;

  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  virtual void Change() { OnChange(this); }

 private:
  std::unique_ptr<TMemoStrings> lines_;
  bool read_only_ = false;
  TScrollStyle scroll_bars_ = ssNone;
  bool word_wrap_ = true;
  TBorderStyle border_style_ = bsSingle;
  TAlignment alignment_ = taLeftJustify;
  bool want_returns_ = true;
  bool want_tabs_ = false;
  // The selection while there is no window.
  int pending_sel_start_ = 0;
  int pending_sel_length_ = 0;
};

class TMemo : public TCustomMemo {
  Q88_CLASS(TMemo, TCustomMemo)
};

// Splits memo text into lines at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitMemoLines(std::string_view text);
// The byte offset where line `index` starts (the text's length for index == line count).
std::size_t MemoLineOffset(std::string_view text, int index);

}  // namespace fw

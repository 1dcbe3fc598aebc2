/*
 * TMemo wraps a multi-line EDIT window. TMemoStrings keeps no lines of its own: each read
 * re-splits memo_->Text(). Each change turns a line index into a character offset and goes through
 * SetSelection and then SetSelText, so an edit is one replacement in the window. Without a window,
 * SetSelText edits the stored text itself, using the selection that SetSelection recorded. Changes
 * are reported from the edit's EN_CHANGE when a window exists, and from CM_TEXTCHANGED when none
 * does.
 */
#include "framework/controls/memo.h"

#include <algorithm>

#include "framework/classes/prop_list.h"
#include "platform/win/controls/controls.h"
#include "platform/win/win.h"

namespace fw {

namespace {

// The end of the line starting at `pos` and where the next one starts.
std::pair<std::size_t, std::size_t> LineEnd(std::string_view text, std::size_t pos) {
  // "\r\n", a lone "\r" and a lone "\n" each count as one break. For "a\r\nb" from 0, end is 1 and
  // next is 3.
  std::size_t end = text.find_first_of("\r\n", pos);
  // A last line without a break ends at the end of the text.
  if (end == std::string_view::npos) return {text.size(), text.size()};
  std::size_t next = end + 1;
  if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
  return {end, next};
}

}  // namespace

std::vector<std::string> SplitMemoLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // A trailing break adds no empty line: "a\r\n" gives ["a"], "a\r\n\r\nb" gives ["a", "", "b"],
  // and "" gives no lines.
  while (pos < text.size()) {
    auto [end, next] = LineEnd(text, pos);
    lines.emplace_back(text.substr(pos, end - pos));
    pos = next;
  }
  return lines;
}

std::size_t MemoLineOffset(std::string_view text, int index) {
  std::size_t pos = 0;
  // Stepping past the last line stops at text.size(), so an index equal to the count gives the end
  // of the text, which Insert uses to append.
  for (int i = 0; i < index && pos < text.size(); ++i) pos = LineEnd(text, pos).second;
  return pos;
}

// --- TMemoStrings

const TClassInfo& TMemoStrings::StaticClass() {
  static const auto info = MakeClassInfo<TMemoStrings>("TMemoStrings");
  return *info;
}

// Each call splits the whole text again.
int TMemoStrings::Count() const { return static_cast<int>(SplitMemoLines(memo_->Text()).size()); }

std::string TMemoStrings::Get(int index) const {
  const std::vector<std::string> lines = SplitMemoLines(memo_->Text());
  if (index < 0 || index >= static_cast<int>(lines.size())) IndexError(index);
  return lines[static_cast<std::size_t>(index)];
}

void TMemoStrings::Put(int index, const std::string& text) {
  const std::string all = memo_->Text();
  if (index < 0 || index >= static_cast<int>(SplitMemoLines(all).size())) IndexError(index);
  const std::size_t start = MemoLineOffset(all, index);
  // Put replaces only the line's characters; its line break stays.
  const std::size_t end = LineEnd(all, start).first;
  memo_->SetSelection(static_cast<int>(start), static_cast<int>(end - start));
  memo_->SetSelText(text);
}

void TMemoStrings::Insert(int index, const std::string& text) {
  const std::string all = memo_->Text();
  const int count = static_cast<int>(SplitMemoLines(all).size());
  if (index < 0 || index > count) IndexError(index);
  const std::size_t at = MemoLineOffset(all, index);
  // The new line carries its own CRLF, so it lands before the line now at `index`. For "a\r\nb",
  // inserting "X" at 2 gives piece "\r\nX\r\n" and the text "a\r\nb\r\nX\r\n".
  std::string piece = text + "\r\n";
  // Appending after a last line that has no line break of its own: give it one first.
  if (at == all.size() && !all.empty() && all.back() != '\n' && all.back() != '\r') piece = "\r\n" + piece;
  memo_->SetSelection(static_cast<int>(at), 0);
  memo_->SetSelText(piece);
}

void TMemoStrings::Delete(int index) {
  const std::string all = memo_->Text();
  if (index < 0 || index >= static_cast<int>(SplitMemoLines(all).size())) IndexError(index);
  const std::size_t start = MemoLineOffset(all, index);
  // The line is removed up to the start of the next one, so its break goes too and later lines
  // move up. Deleting "b" from "a\r\nb" leaves "a\r\n", which splits as ["a"].
  const std::size_t next = LineEnd(all, start).second;
  memo_->SetSelection(static_cast<int>(start), static_cast<int>(next - start));
  memo_->SetSelText(std::string());
}

void TMemoStrings::Clear() { memo_->Clear(); }

void TMemoStrings::SetUpdateState(bool updating) {
  if (memo_->HandleAllocated()) {
    // Redrawing is switched off for the update and on again afterwards, with an Invalidate to show
    // what changed meanwhile. Without a window there is nothing to redraw.
    plat::SendMessage(memo_->WindowHandle(), plat::WM_SETREDRAW, updating ? FALSE : TRUE, 0);
    if (!updating) memo_->Invalidate();
  }
}

// --- TCustomMemo

const TClassInfo& TCustomMemo::StaticClass() {
  static const auto info = MakeClassInfo<TCustomMemo>("TCustomMemo", [](auto& p) {
    p.Strings("Lines", &TCustomMemo::Lines, &TCustomMemo::SetLines);
    p.Boolean("ReadOnly", &TCustomMemo::ReadOnly, &TCustomMemo::SetReadOnly).Default(false);
    p.Enumeration("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars).Default(ssNone);
    p.Boolean("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
    p.Enumeration("BorderStyle", &TCustomMemo::BorderStyle, &TCustomMemo::SetBorderStyle).Default(bsSingle);
    p.Enumeration("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment).Default(taLeftJustify);
    p.Boolean("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).Default(true);
    p.Boolean("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).Default(false);
    p.Boolean("TabStop", &TCustomMemo::TabStop, &TCustomMemo::SetTabStop).Default(true);
    p.Event("OnChange", &TCustomMemo::OnChange);
    p.Ignored("MaxLength");
    p.Ignored("OEMConvert");
    p.Ignored("ImeMode");
    p.Ignored("ImeName");
  });
  return *info;
}

const TClassInfo& TMemo::StaticClass() {
  static const auto info = MakeClassInfo<TMemo>("TMemo");
  return *info;
}

TCustomMemo::TCustomMemo() : lines_(std::make_unique<TMemoStrings>(this)) {
  // The text is the Lines property; it is not streamed a second time as a caption.
  control_style_ = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks};
  SetBounds(0, 0, 185, 89);
  SetTabStop(true);
  SetColor(clWindow);
  SetParentColor(false);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  p.win_class_name = "EDIT";
  // ES_NOHIDESEL keeps the selection shown without the focus. ES_AUTOHSCROLL is added only without
  // word wrap, since wrapped lines break at the edge.
  p.style |= plat::ES_MULTILINE | plat::ES_AUTOVSCROLL | plat::ES_NOHIDESEL;
  if (!word_wrap_) p.style |= plat::ES_AUTOHSCROLL;
  if (read_only_) p.style |= plat::ES_READONLY;
  if (want_returns_) p.style |= plat::ES_WANTRETURN;
  if (alignment_ == taCenter) p.style |= plat::ES_CENTER;
  if (alignment_ == taRightJustify) p.style |= plat::ES_RIGHT;
  if (scroll_bars_ == ssVertical || scroll_bars_ == ssBoth) p.style |= plat::WS_VSCROLL;
  // A horizontal scroll bar is added only without word wrap, because wrapped lines never run past
  // the width.
  if ((scroll_bars_ == ssHorizontal || scroll_bars_ == ssBoth) && !word_wrap_) p.style |= plat::WS_HSCROLL;
  if (border_style_ == bsSingle) p.ex_style |= plat::WS_EX_CLIENTEDGE;
}

void TCustomMemo::CreateHandle() {
  TWinControl::CreateHandle();
  // The text may have come in with the window; the edit reports that as a change we do not want.
}

void TCustomMemo::SetReadOnly(bool value) {
  if (value == read_only_) return;
  read_only_ = value;
  // Read-only can be changed on the live window; the scroll bar, wrap, border and alignment
  // settings are style bits read at creation, so their setters recreate the window.
  if (HandleAllocated()) plat::SendMessage(WindowHandle(), plat::EM_SETREADONLY, value ? TRUE : FALSE, 0);
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  if (value == scroll_bars_) return;
  scroll_bars_ = value;
  RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  RecreateWnd();
}

void TCustomMemo::SetBorderStyle(TBorderStyle value) {
  // Any value other than bsNone becomes bsSingle, so the memo has two border states.
  value = value == bsNone ? bsNone : bsSingle;
  if (value == border_style_) return;
  border_style_ = value;
  RecreateWnd();
}

void TCustomMemo::SetAlignment(TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  RecreateWnd();
}

int TCustomMemo::SelStart() const {
  if (!HandleAllocated()) return 0;
  plat::DWORD start = 0, end = 0;
  // EM_GETSEL writes the start and end character positions; SelLength answers end - start.
  plat::SendMessage(WindowHandle(), plat::EM_GETSEL, reinterpret_cast<plat::WPARAM>(&start),
                    reinterpret_cast<plat::LPARAM>(&end));
  return static_cast<int>(start);
}

int TCustomMemo::SelLength() const {
  if (!HandleAllocated()) return 0;
  plat::DWORD start = 0, end = 0;
  plat::SendMessage(WindowHandle(), plat::EM_GETSEL, reinterpret_cast<plat::WPARAM>(&start),
                    reinterpret_cast<plat::LPARAM>(&end));
  return static_cast<int>(end - start);
}

void TCustomMemo::SetSelection(int start, int length) {
  if (!HandleAllocated()) {
    // Without a window, the selection is only recorded for SetSelText to use.
    pending_sel_start_ = start;
    pending_sel_length_ = length;
    return;
  }
  // EM_SETSEL takes start and end positions, so end is start + length.
  plat::SendMessage(WindowHandle(), plat::EM_SETSEL, static_cast<plat::WPARAM>(start), start + length);
}

void TCustomMemo::SetSelText(const std::string& text) {
  if (HandleAllocated()) {
    // FALSE means the replacement cannot be undone; EM_SCROLLCARET then brings the caret into
    // view.
    plat::SendMessage(WindowHandle(), plat::EM_REPLACESEL, FALSE, reinterpret_cast<plat::LPARAM>(text.c_str()));
    plat::SendMessage(WindowHandle(), plat::EM_SCROLLCARET, 0, 0);
    return;
  }
  // Without a window the text is ours to edit.
  std::string all = text_;
  // The recorded selection is clamped into the text. For "abc" with start 5 and length 2, start
  // becomes 3 and length 0, so the text is appended. Afterwards the caret sits after the inserted
  // text with nothing selected, so repeated calls insert in sequence.
  const auto start = std::min<std::size_t>(static_cast<std::size_t>(std::max(pending_sel_start_, 0)), all.size());
  const auto length = std::min<std::size_t>(static_cast<std::size_t>(std::max(pending_sel_length_, 0)), all.size() - start);
  all.replace(start, length, text);
  pending_sel_start_ = static_cast<int>(start + text.size());
  pending_sel_length_ = 0;
  SetText(all);
}

void TCustomMemo::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CN_COMMAND:
      // The edit's EN_CHANGE reaches the memo as CN_COMMAND. It is ignored while csCreating is
      // set.
      if (plat::HIWORD(static_cast<plat::DWORD_PTR>(m.WParam)) == plat::EN_CHANGE &&
          !control_state_.Contains(csCreating)) {
        Change();
      }
      return;
    case plat::WM_GETDLGCODE:
      TWinControl::Dispatch(m);
      // Removing these codes leaves Tab, and unless WantReturns is on Enter, to dialog navigation
      // instead of the edit.
      if (!want_tabs_) m.Result &= ~plat::DLGC_WANTTAB;
      if (!want_returns_) m.Result &= ~plat::DLGC_WANTALLKEYS;
      return;
    case CM_TEXTCHANGED:
      // Without a window the edit cannot report the change itself.
      if (!HandleAllocated() && !ComponentState().Contains(csLoading)) Change();
      return;
    default:
      break;
  }
  TWinControl::Dispatch(m);
}

}  // namespace fw

// The state of one EDIT window and the operations its message handlers share.
//
// Positions are byte offsets into the UTF-8 text, always on character boundaries; the selection
// runs between `anchor` and `caret` (the end that moves).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/types.h"
#include "platform/win/control_state.h"
#include "platform/win/controls/edit_layout.h"

namespace plat::controls {

// Owned by the edit window (see control_state.h).
struct EditState : win::ControlState {
  HWND hwnd = nullptr;
  std::string text;
  std::size_t anchor = 0;
  std::size_t caret = 0;
  std::vector<EditLine> lines{EditLine{}};
  int first_line = 0;      // top visible line
  int x_offset = 0;        // horizontal scroll in pixels (unwrapped edits only)
  int preferred_x = -1;    // the column kept while moving up and down (-1: none)
  HFONT font = nullptr;    // null: the default GUI font
  int line_height = 13;
  std::unordered_map<char32_t, int> advances;
  bool focused = false;
  bool caret_shown = false;  // blink phase
  bool selecting = false;    // the left button is down
  bool modified = false;

  DWORD Style() const;
  bool MultiLine() const;
  bool ReadOnly() const;
  bool Wraps() const;

  // --- measurement and layout (edit_view.cpp)
  HFONT Font() const;
  int Advance(char32_t c);
  // The text area inside the client rectangle.
  RECT FormatRect() const;
  int VisibleLines() const;
  void Relayout();
  int LineOf(std::size_t pos) const;
  // Pixel x of `pos` on `line`, from the line's left edge (no scrolling applied).
  int XOf(int line, std::size_t pos);
  // The position nearest to pixel `x` on `line`.
  std::size_t PosAtX(int line, int x);
  // The position under a client point.
  std::size_t PosAtPoint(POINT p);
  int LineWidth(int line);

  // --- scrolling
  void ScrollTo(int first_line, int x_offset);
  void ScrollCaretIntoView();
  void UpdateScrollBars();

  // --- editing (edit_control.cpp)
  void SetSelection(std::size_t anchor, std::size_t caret);
  void ReplaceSelection(std::string_view with, bool notify);
  std::string SelectedText() const;
  void Notify(WORD code);
  void InvalidateAll();

  // --- painting
  void Paint(HDC dc, const RECT& update);
};

EditState* EditOf(HWND hwnd);

// Keyboard and mouse input (edit_input.cpp).
void EditKeyDown(EditState& e, UINT vk);
void EditChar(EditState& e, char16_t unit);
void EditMouse(EditState& e, UINT msg, WPARAM wparam, LPARAM lparam);
void EditScroll(EditState& e, int bar, WORD code, int pos);

}  // namespace plat::controls

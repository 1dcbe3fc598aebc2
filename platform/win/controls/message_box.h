// Modal message boxes.
//
// MessageBox shows a box owned by the given window's top-level window (else the active window),
// centred on it, with the text (line breaks allowed), the caption, an icon and a row of buttons.
// The owner is disabled while the box runs its own message loop, which serves every window of the
// program. Enter presses the focused button (the default one at first), Esc and the close button
// answer IDCANCEL where the box has a Cancel button (IDOK for a lone OK button), and a button's
// marked letter (Y, N, R, A, I) presses it. The answer is the pressed button's code. While it runs
// the box is the active window, of class "#32770"; its text is the child with identifier 0xFFFF
// and its buttons are children whose identifiers are their codes.
#pragma once

#include "platform/core/types.h"
#include "platform/win/controls/control_styles.h"

namespace plat {

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_TYPEMASK = 0x0000000F;

constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x000000F0;

constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFMASK = 0x00000F00;

constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_TOPMOST = 0x00040000;

// The identifier of the box's text child.
constexpr int kMessageBoxTextId = 0xFFFF;

// Text and caption in UTF-8 (the W form: UTF-16). Answers 0 when the box cannot be made.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
inline int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) { return MessageBox(owner, text, caption, type); }
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// The child of `dialog` with the identifier, or null.
HWND GetDlgItem(HWND dialog, int id);

}  // namespace plat

// Text typed on the keyboard, through the X input method when one can be opened (dead keys,
// compose sequences, input-method servers for CJK text), and from the key symbol otherwise.
#pragma once

#include "platform/display/x11/xlib.h"

#include <map>
#include <string>

namespace plat::display::x11 {

class TextInput {
 public:
  explicit TextInput(Display* display);
  ~TextInput();
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  bool has_input_method() const { return method_ != nullptr; }

  // Input contexts follow the windows; call for each native window created and destroyed.
  void AddWindow(Window window);
  void RemoveWindow(Window window);
  void SetFocus(Window window, bool focused);

  // True when the input method consumed the event (part of a composition); the event must then
  // not be handled further. Must see every event before it is handled.
  bool Filter(XEvent& event);

  // The UTF-8 text a key press produces; empty for none. Control characters are kept (Ctrl+A is
  // U+0001, Return is CR) except DEL, which the Delete key produces but no text control expects.
  std::string LookupText(XKeyEvent& event);

  // The event mask the input method needs on a window beyond our own.
  long EventMask(Window window) const;

 private:
  // The input-method server went away: its contexts are gone with it, text comes from key
  // symbols from now on.
  static void OnMethodDestroyed(XIM method, XPointer client_data, XPointer call_data);

  Display* display_;
  XIM method_ = nullptr;
  std::map<Window, XIC> contexts_;
};

// UTF-8 for a key symbol, for key presses without an input method; empty for symbols that are not
// characters.
std::string TextFromKeysym(KeySym symbol);

}  // namespace plat::display::x11
